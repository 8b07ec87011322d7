#!/usr/bin/env bash
# Usage: replay.sh [SEEDS]
# Plays one script three times for each seed, the last time with frames drawn, and compares the
# states along the way.
set -euo pipefail
playtest="$(dirname "${BASH_SOURCE[0]}")/../../build/release/playtest"
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT

{
  printf 'until MainScreen 5\ndebug Gems 5000\n'
  for _ in {1..8}; do
    printf '%s\nshot %s\nstate\n' 'bot 30' "$scratch/shot.png" 'monkey 8' "$scratch/shot.png"
  done
} >"$scratch/drawn"
grep -v '^shot' "$scratch/drawn" >"$scratch/blind"

# The bot runs out of time on purpose.
states() { { "$playtest" --seed "$1" "$scratch/$2" || (($? == 1)); } | grep '"frame"'; }

for seed in $(seq "${1:-10}"); do
  states "$seed" blind >"$scratch/first"
  for script in blind drawn; do
    states "$seed" $script | cmp - "$scratch/first"
  done
  echo "ok: seed $seed, $(wc -l <"$scratch/first") states"
done
