#!/usr/bin/env bash
# Usage: saves.sh [KILLS]
# Does to the real program what no test can: kills it while it saves, and a fifth as often between
# a session's last win and the main screen, fills its disk, and takes away its right to write. It needs no privileges, only a system that lets users make namespaces.
set -euo pipefail
playtest=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../build/release/playtest")
kills=${1:-100}
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -r "$scratch"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# A level refresh saves.
save_gems() { printf 'debug Gems %d\ndebug ApplyPendingLevel\nwait 0.6\n' "$1"; }
start_with_gems() { { echo 'until MainScreen 5' && save_gems "$2"; } | "$playtest" --data-dir "$1" >/dev/null; }
saved_gems() {
  printf 'until MainScreen 5\ndebug Gems\n' | "$playtest" --data-dir "$1" | sed -n 's/.*"value":"\(.*\)".*/\1/p'
}

# Plays a whole session in the folder, through the command that follows.
expect_one_complaint() {
  local folder=$1
  shift
  echo 'bot 3000' | "$@" "$playtest" --data-dir "$folder" >"$scratch/answers" 2>"$scratch/errors" ||
    fail "the game could not be played: $(cat "$scratch/answers" "$scratch/errors")"
  [[ $(wc -l <"$scratch/errors") == 1 ]] && grep 'Cannot save' "$scratch/errors" ||
    fail "expected one complaint, and got: $(cat "$scratch/errors")"
}

echo "== $kills kills"
data=$scratch/killed
start_with_gems "$data" 1000
gems=1000
torn=0
for ((round = 1; round <= kills; round++)); do
  { echo 'until MainScreen 5' && for more in {1..500}; do save_gems $((gems + more)); done; } >"$scratch/script"
  rm -f "$data/preferences.json.new"
  "$playtest" --data-dir "$data" "$scratch/script" >"$scratch/answers" &
  sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
  # Every other kill waits for the draft of a save to appear.
  while ((round % 2)) && [[ ! -e $data/preferences.json.new ]] && kill -0 $!; do :; done
  kill -KILL $!
  wait $! 2>/dev/null || true
  if [[ -e $data/preferences.json.new ]]; then torn=$((torn + 1)); fi

  # Each save is three answers, after the first.
  finished=$((gems + ($(wc -l <"$scratch/answers") - 1) / 3))
  gems=$(saved_gems "$data")
  ((gems == finished || gems == finished + 1)) || fail "$gems gems are left of $finished"
done
! grep -rqs unreadable "$data" || fail "a save was damaged"
echo "none lost anything; $torn fell in the middle of a save"

echo "== $((kills / 5)) kills from the last win to the main screen"
# A session of one level, so that its win is the last. After it, a frame or two for each answer.
mkdir -p "$scratch/assets/tables"
printf 'levelNumber,levelIds,coinRewardAmount,stageType,gemRewardAmount\n1,[Jungle01],10,1,2\n' \
  >"$scratch/assets/tables/LevelGeneration.csv"
{
  printf '%s\n' 'until MainScreen 5' 'tap PlayButton' 'until none 5' 'bot 300'
  printf 'wait 0.03\n%.0s' {1..30}
  echo 'tap ContinueButton'
  printf 'wait 0.03\n%.0s' {1..30}
  printf '%s\n' 'until MainScreen 5' 'wait 1'
} >"$scratch/session"
answers=$(wc -l <"$scratch/session")
one_level() { "$playtest" --assets "$scratch/assets" --data-dir "$@"; }
stage_done() { grep -q '\\"1\\":true' "$1/preferences.json"; }
saved_gems_of_one_level() {
  printf 'until MainScreen 5\ndebug Gems\n' | one_level "$1" | sed -n 's/.*"value":"\(.*\)".*/\1/p'
}

data=$scratch/finished
one_level "$data" "$scratch/session" >/dev/null
earned=$(saved_gems_of_one_level "$data")
stage_done "$data" || fail "a whole session leaves the stage undone"
first=$answers last=0
for ((round = 1; round <= kills / 5; round++)); do
  data=$scratch/closed
  rm -rf "$data"
  # From the answer that the session-finish screen is up to the last one.
  killed_at=$((4 + RANDOM % (answers - 3)))
  # Not through the function, whose shell would be killed in its place.
  "$playtest" --assets "$scratch/assets" --data-dir "$data" "$scratch/session" >"$scratch/answers" &
  while [[ $(wc -l <"$scratch/answers") -lt $killed_at ]] && kill -0 $!; do :; done
  kill -KILL $! 2>/dev/null || true
  wait $! 2>/dev/null || true
  given=$(wc -l <"$scratch/answers")
  ((given < first)) && first=$given
  ((given > last)) && last=$given
  at="after $given of $answers answers"
  stage_done "$data" || fail "a kill $at left the stage undone"
  for launch in first second; do
    gems=$(saved_gems_of_one_level "$data")
    ((gems == earned)) || fail "a kill $at, and then the $launch launch has $gems gems of $earned"
  done
done
echo "each kept the stage and all $earned gems; they fell after $first to $last of $answers answers"

echo "== A folder that cannot be written"
data=$scratch/locked
start_with_gems "$data" 77
chmod -R a-w "$data"
# In a namespace of its own even root is bound by the permissions.
expect_one_complaint "$data" unshare --user
chmod -R u+w "$data"
[[ $(saved_gems "$data") == 77 ]] || fail "the progress is lost"

echo "== A full disk"
data=$scratch/full
start_with_gems "$data" 77
mkdir "$scratch/disk"
expect_one_complaint "$scratch/disk" unshare --map-root-user --mount bash -ec '
  disk=$1 data=$2
  shift 2
  mount -t tmpfs -o size=64k none "$disk"
  cp "$data/preferences.json" "$disk"
  cat /dev/zero >"$disk/filler" 2>/dev/null || true
  "$@"
  cp "$disk/preferences.json" "$data"' - "$scratch/disk" "$data"
[[ $(saved_gems "$data") == 77 ]] || fail "the progress is lost"
echo "== All passed"
