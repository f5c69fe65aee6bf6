#!/usr/bin/env bash
# Installs, from Debian's packages, whatever Corvane needs to build, run and
# test that is not installed yet. Safe to run again.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libtcd-dev xtide-data libsqlite3-dev sqlite3
  libhowardhinnant-date-dev tzdata
  xvfb xauth x11-utils openbox
  python3 python3-ephem python3-icalendar
  clang libclang-rt-14-dev
  librsvg2-bin desktop-file-utils appstream poppler-utils
  help2man hyperfine
  qt6-l10n-tools qt6-translations-l10n at-spi2-core dbus
)
# Callers may need more (scripts/package.sh: the packaging tools).
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
