#!/usr/bin/env bash
# Installs the packages of tools/packages.txt that are missing; with --ci also those that only
# .ci/run needs. When nothing is missing it prints nothing and needs no network.
set -euo pipefail

wanted_packages() {
  local last='/^\[ci\]/'
  [[ ${1:-} == --ci ]] && last='0'
  awk "$last { exit } /^[a-z0-9]/ { print \$1 }" "$(dirname "${BASH_SOURCE[0]}")/packages.txt"
}

mapfile -t wanted < <(wanted_packages "$@")

if ! command -v dpkg-query >/dev/null; then
  # The build may well work here all the same, and CMake names whatever it does not find.
  echo "This system has no Debian packages. The build needs its own versions of: ${wanted[*]}" >&2
  exit 0
fi

installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for package in "${wanted[@]}"; do
  grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

give_up() {
  echo "$1 Please install these packages: ${missing[*]}" >&2
  exit 1
}

command -v apt-get >/dev/null || give_up "There is no apt-get here."
as_root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || give_up "There is no sudo here."
  as_root=(sudo)
fi

echo "Installing the missing packages: ${missing[*]}" >&2
# One unreachable package source must not stop the installation from the others.
"${as_root[@]}" apt-get update -qq >&2 || true
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null >&2 ||
  give_up "The installation failed."
