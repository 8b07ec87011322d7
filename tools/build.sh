#!/usr/bin/env bash
# Usage: build.sh PRESET [TARGET...]
# Builds the targets, or everything, into build/PRESET, configuring it first if need be.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

preset=$1
shift

# A compiler needs up to a gigabyte, and a small machine that swaps is slower than one that waits.
jobs=$(nproc)
gigabytes=$(awk '/^MemTotal/ { print int($2 / 1000000) }' /proc/meminfo)
((gigabytes < jobs)) && jobs=$((gigabytes > 1 ? gigabytes : 1))

[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build "build/$preset" --parallel "$jobs" --target "${@:-all}"
