#!/usr/bin/env bash
# Usage: saves.sh [KILLS]
# Does to the real program what no test can: kills it while it saves, fills its disk, and takes away
# its right to write. It needs no privileges, only a system that lets users make namespaces.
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
