#!/usr/bin/env bash
# Builds the Debian package corvane_<version>_<arch>.deb with Debian's
# hardening flags into build-deb/ (or $CORVANE_PACKAGE_BUILD_DIR) and checks
# it with lintian. Usage: scripts/package.sh [OUTPUT-FOLDER]   (default: .)
# The package names its builder as maintainer: CORVANE_PACKAGE_MAINTAINER=
# "Name <address>", DEBFULLNAME and DEBEMAIL, DEBEMAIL="Name <address>" alone,
# else git's user.name and user.email, else the author of the commit packaged.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CORVANE_PACKAGE_BUILD_DIR:-$root/build-deb}
output=$(mkdir -p "${1:-.}" && cd "${1:-.}" && pwd)
"$root/scripts/setup.sh" dpkg-dev fakeroot file lintian

# Every hardening feature (bindnow and PIE too). CMake reads no CPPFLAGS, so
# the preprocessor's part (fortify) goes with the compiler flags; the flags
# are given on the command line so that a second run in the same tree uses
# them too.
if [[ -z ${CORVANE_PACKAGE_MAINTAINER:-} && -z ${DEBEMAIL:-} ]]; then
  name=$(git -C "$root" config user.name 2>/dev/null || true)
  email=$(git -C "$root" config user.email 2>/dev/null || true)
  if [[ -n $name && -n $email ]]; then
    CORVANE_PACKAGE_MAINTAINER="$name <$email>"
  else
    CORVANE_PACKAGE_MAINTAINER=$(git -C "$root" log -1 --format='%an <%ae>' 2>/dev/null || true)
  fi
fi

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  ${CORVANE_PACKAGE_MAINTAINER:+"-DCORVANE_PACKAGE_MAINTAINER=$CORVANE_PACKAGE_MAINTAINER"} \
  -DCORVANE_DEBIAN_PACKAGE=ON -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build"
(cd "$build" && cpack -G DEB -B "$output" >/dev/null)
rm -rf "$output/_CPack_Packages"

package=$(ls -t "$output"/corvane_*.deb | head -1)
echo "Built $package"
# Lintian's errors fail the build; its warnings are shown.
lintian --fail-on error "$package"
