#!/usr/bin/env bash
# Usage: loudness.sh [FOLDER [SECONDS [LISTEN OPTIONS...]]]
# Records the main screen, the combat music alone, a level's calm start, that whole level played by
# the bot, the chains of barrels of a level and the busiest firefight as the speakers would play
# them before their limiter, and measures each: integrated loudness, loudness range, true peak and
# sample peak. The takes stay in FOLDER when one is given. Needs ffmpeg and a release build of
# `listen`, whose options (`--walk LEVEL`, ...) follow.
set -euo pipefail
listen="$(dirname "${BASH_SOURCE[0]}")/../build/release/listen"
folder=${1:-$(mktemp -d)}
[[ -n ${1:-} ]] || trap 'rm -r "$folder"' EXIT

"$listen" "$folder" --seconds "${2:-120}" "${@:3}" >/dev/null

# The summary that ebur128 prints last: integrated, range, true peak.
loudness() {
  ffmpeg -nostats -hide_banner -i "$1" -af ebur128=peak=true -f null - 2>&1 |
    awk '/Summary/ { s = 1 } s && /I:/ { i = $2 } s && /LRA:/ { r = $2 } s && /Peak:/ { p = $2 }
         END { print i, r, p }'
}
samplePeak() { sox "$1" -n stats 2>&1 | awk '/Pk lev dB/ { print $4 }'; }

printf '%-12s %9s %7s %10s %12s\n' take LUFS 'LRA LU' 'true peak' 'sample peak'
for take in MainScreen CombatMusic LevelStart Level BarrelChains Firefight; do
  read -r integrated range truePeak < <(loudness "$folder/$take.wav")
  printf '%-12s %9s %7s %10s %12s\n' $take "$integrated" "$range" "$truePeak" \
    "$(samplePeak "$folder/$take.wav")"
  declare "$take=$integrated"
done
echo "The music lies $(awk "BEGIN { print $Firefight - $CombatMusic }") LU under the firefight."
echo "A level starts $(awk "BEGIN { print $MainScreen - $LevelStart }") LU under the main screen."
