#!/usr/bin/env bash
# Usage: loudness.sh [FOLDER [SECONDS [LISTEN OPTIONS...]]]
# Records the main screen, the combat music alone, a level's calm start, that whole level played by
# the bot, the chains of barrels of a level and the busiest firefight as the speakers would play
# them before their limiter: `listen` mixes them as the speakers' thread does, in step with the
# game. Then the main screen of the real game in a window on a virtual display, as its speakers
# play it, limiter and all, through SDL's disk driver. It measures each take: integrated loudness,
# loudness range, true peak, sample peak, the short-term loudness that half of the take passes
# (from its third second, when that window is full) and the momentary loudness of its loudest
# moments, which 1 % of it passes. The takes stay in FOLDER when one is given. Needs ffmpeg, SoX,
# xvfb-run and a release build of `listen` and `hushfire`; the options of `listen` (`--walk LEVEL`,
# ...) follow.
set -euo pipefail
build="$(dirname "${BASH_SOURCE[0]}")/../build/release"
listen="$build/listen"
folder=${1:-$(mktemp -d)}
[[ -n ${1:-} ]] || trap 'rm -r "$folder"' EXIT

"$listen" "$folder" --seconds "${2:-120}" "${@:3}" >/dev/null

# The main screen comes to rest within five seconds of the start; the take begins after them.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$folder/Window.raw" \
  timeout --signal=INT "$((${2:-120} + 5))" xvfb-run -a -s "-screen 0 540x960x24" \
  "$build/hushfire" --size 540x960 --data-dir "$folder/window-data" >/dev/null 2>&1 || true
sox -t raw -e floating-point -b 32 -c 2 -r 44100 "$folder/Window.raw" "$folder/Window.wav" trim 5

# The summary that ebur128 prints last: integrated, range, true peak.
loudness() {
  ffmpeg -nostats -hide_banner -i "$1" -af ebur128=peak=true -f null - 2>&1 |
    awk '/Summary/ { s = 1 } s && /I:/ { i = $2 } s && /LRA:/ { r = $2 } s && /Peak:/ { p = $2 }
         END { print i, r, p }'
}
# The median short-term loudness and the 99th percentile of the momentary, from ebur128's log of
# every 100 ms.
moments() {
  local log
  log=$(ffmpeg -nostats -hide_banner -loglevel verbose -i "$1" -af ebur128=framelog=verbose \
    -f null - 2>&1 | sed -n 's/.* t: *\([0-9.]*\) .* M: *\([-0-9.]*\) S: *\([-0-9.]*\) .*/\1 \2 \3/p')
  echo "$(awk '$1 >= 3 { print $3 }' <<<"$log" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')" \
    "$(awk '{ print $2 }' <<<"$log" | sort -g | awk '{ v[NR] = $1 } END { print v[int(0.99 * NR)] }')"
}
samplePeak() { sox "$1" -n stats 2>&1 | awk '/Pk lev dB/ { print $4 }'; }

printf '%-12s %9s %7s %10s %12s %9s %9s\n' take LUFS 'LRA LU' 'true peak' 'sample peak' \
  'S median' 'M 99 %'
for take in MainScreen CombatMusic LevelStart Level BarrelChains Firefight Window; do
  read -r integrated range truePeak < <(loudness "$folder/$take.wav")
  read -r median loudest < <(moments "$folder/$take.wav")
  printf '%-12s %9s %7s %10s %12s %9s %9s\n' $take "$integrated" "$range" "$truePeak" \
    "$(samplePeak "$folder/$take.wav")" "$median" "$loudest"
  declare "$take=$integrated" "${take}Median=$median" "${take}Loudest=$loudest"
done
difference() { awk "BEGIN { print $1 - $2 }"; }
echo "The firefight's short-term median stands $(difference "$FirefightMedian" \
  "$CombatMusicMedian") LU over the music's alone."
echo "The barrels' loudest moments stand $(difference "$BarrelChainsLoudest" \
  "$CombatMusicLoudest") LU over the music's."
echo "A level starts $(difference "$MainScreen" "$LevelStart") LU under the main screen."
