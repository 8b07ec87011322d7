#!/usr/bin/env bash
# Usage: levels.sh PLAYER SEEDS LEVEL...
# PLAYER (bot or novice) plays each level first in a session from a new save, with the starter's
# gear, once for each seed from 1 to SEEDS, three at a time. Prints a line a level and seed: its
# seconds, health lost, losses and the times that a corner held the player, or that the player ran
# out of time in it. The playtest commands in BEFORE, if it is set, run as the session starts:
# "debug WeaponId Magnum", "debug EquipWeapon".
set -euo pipefail
here="$(dirname "${BASH_SOURCE[0]}")"
playtest="$here/../../build/release/playtest"
player=${1:?"bot or novice"}
seeds=${2:?"how many seeds"}
shift 2
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT

# The level swaps places with the first of the first stage.
swap_first() {
  mkdir -p "$scratch/$1/tables"
  awk -F, -v OFS=, -v level="$1" '
    NR == 2 { first = substr($2, 2, length($2) - 2); $2 = "[" level "]"; print; next }
    NR > 2 { gsub(level, first, $2) } { print }' \
    "$here/../../assets/tables/campaign/LevelGeneration.csv" \
    >"$scratch/$1/tables/LevelGeneration.csv"
}

play() {
  local level=$1 seed=$2
  printf 'until MainScreen 5\ntap PlayButton\nuntil none 5\n%s\n%s 1500\n' "${BEFORE:-}" "$player" |
    "$playtest" --assets "$scratch/$level" --seed "$seed" | tail -n 1 |
    jq -r --arg level "$level" --arg seed "$seed" '
      if .ok then .played[0] | "\(.id) seed \($seed): \(.seconds | round) s,"
        + " health lost \(.healthLost | round), losses \(.losses), stepped aside \(.stepsAside)"
      elif (.error | contains($level)) then "\($level) seed \($seed): ran out of time"
      else "\($level) seed \($seed): \(.error)" end'
}
export -f play
export playtest player scratch BEFORE

for level in "$@"; do swap_first "$level"; done
for level in "$@"; do for seed in $(seq "$seeds"); do echo "$level $seed"; done; done |
  xargs -P 3 -L 1 bash -c 'play "$0" "$1"'
