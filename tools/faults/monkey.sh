#!/usr/bin/env bash
# Usage: monkey.sh PRESET [SEEDS [MINUTES [JOBS]]]
# Lets the monkey play each seed from a new save and from a rich one. A run fails on a crash, a
# sanitizer's report, a logged error, a debt or a dead end, and leaves its folder for a look.
set -euo pipefail
export playtest="$(dirname "${BASH_SOURCE[0]}")/../../build/$1/playtest"
export minutes=${3:-10}

# Every stage is open, and the coins are copied into each session.
write_rich_save() {
  local record='{"CharacterId": "Commando", "MaxLevel": 7,
    "StageData": {"StageStatus": {"0": true, "1": true, "2": true, "3": true}},
    "GlobalInventory": {"items": {"Commando": {"Amount": 1}, "Pistol": {"Amount": 1},
      "Gem": {"Amount": 100000}, "Coin": {"Amount": 100000}}}}'
  record=${record//$'\n'/}
  echo "{\"Player\": \"${record//\"/\\\"}\"}" >"$1/preferences.json"
}

play() {
  local save=$1 seed=$2 folder
  folder=$(mktemp -d)
  if [[ $save == rich ]]; then write_rich_save "$folder"; fi
  printf 'monkey %d\nstate\n' $((minutes * 60)) >"$folder/script"
  if "$playtest" --seed "$seed" --data-dir "$folder" "$folder/script" >"$folder/answers" \
    2>"$folder/errors" && grep -q '"errors":0,' "$folder/answers"; then
    echo "ok: $save save, seed $seed"
    rm -r "$folder"
  else
    echo "FAILED: $save save, seed $seed, in $folder"
    grep -h '"ok":false' "$folder/answers"
    head -n 20 "$folder/errors"
    return 1
  fi
}
export -f write_rich_save play

for seed in $(seq "${2:-20}"); do
  printf '%s\n' "new $seed" "rich $seed"
done | xargs -L 1 -P "${4:-$(nproc)}" bash -c 'play "$@"' -
