#!/usr/bin/env bash
# Installs what is missing, builds Corvane with warnings as errors and runs
# every test (one of them installs the build and runs the installed programs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" -DCORVANE_WERROR=ON
cd "${CORVANE_BUILD_DIR:-$root/build}"
ctest --output-on-failure --timeout 600 -j2
