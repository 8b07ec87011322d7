#!/usr/bin/env bash
# Usage: sessions.sh PLAYER [SEEDS] [JOBS]
# From a new save, PLAYER (bot, novice or campaign) plays the first stage, or with campaign every
# stage, once for each seed from 1 to SEEDS (8), or from FIRST to LAST when SEEDS is FIRST-LAST, on
# JOBS (3) processes. Prints a line a seed and a total: hearts lost, whether it finished, coins,
# seconds, and each level's health lost, losses (x) and the times that a corner held the player
# (aside).
# Files in the folder ASSETS, if it is set, win over the shipped ones.
set -euo pipefail
playtest="$(dirname "${BASH_SOURCE[0]}")/../../build/release/playtest"
player=${1:?"bot, novice or campaign"}
range=${2:-8}
[[ $range == *-* ]] || range="1-$range"
seeds=$(seq "${range%-*}" "${range#*-}")
jobs=${3:-3}
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT

case $player in
  bot | novice) play="tap PlayButton
until none 5
$player 3000" ;;
  campaign) play="campaign 30000" ;;
  *) echo "No player '$player'" >&2 && exit 2 ;;
esac

play_seed() {
  printf 'until MainScreen 5\n%s\n' "$play" |
    "$playtest" ${ASSETS:+--assets "$ASSETS"} --seed "$1" >"$scratch/$1" || true
}
export -f play_seed
export playtest play scratch ASSETS
echo "$seeds" | xargs -P "$jobs" -I{} bash -c 'play_seed {}'

# One line a session: the levels as the bot records them, or the failure that ended it.
summary='
  def losses: if .losses > 0 then " x\(.losses)" else "" end;
  def asides: if .stepsAside > 0 then " aside \(.stepsAside)" else "" end;
  def levels: [.played[] | "\(.id) \(.healthLost | round)\(losses)\(asides)"] | join(", ");
  def line($seed; $stage; $finished; $played):
    "seed \($seed)" + (if $stage then " stage \($stage)" else "" end)
    + ": hearts lost \([$played[].losses] | add // 0),"
    + " \(if $finished then "finished" else "not finished" end),"
    + " health lost \([$played[].healthLost] | add // 0 | round),"
    + " coins \([$played[].coins] | add // 0), seconds \([$played[].seconds] | add // 0 | round)";
  if .ok | not then "seed \($seed): \(.error)"
  elif .sessions then .sessions[] | line($seed; .stage; .finished; .played) + "; " + levels
  else line($seed; null; .popup == "SessionFinishScreen"; .played) + "; " + levels end'
for seed in $seeds; do
  tail -n 1 "$scratch/$seed" | jq -r --arg seed "$seed" "$summary"
done | tee "$scratch/lines"

[[ $player == campaign ]] && exit 0
awk -v seeds="$(echo "$seeds" | wc -l)" '
  /hearts lost [1-9]/ { hurt++ } /, finished,/ { done++ }
  END { printf "%d of %d lost a heart, %d of %d finished\n", hurt, seeds, done, seeds }' \
  "$scratch/lines"
