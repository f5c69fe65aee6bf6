#!/usr/bin/env bash
# Renders the pictures of Corvane's windows that the help pages, the README
# and the AppStream metainfo show, into data/pictures/, at device pixel
# ratios 1 and 2 (NAME.png, NAME@2x.png). The windows are the program's own,
# drawn offscreen by tools/window_pictures on 24 December 2026 at a new
# user's place (Sydney) with a private home, so that the same build gives the
# same pictures; the day report is the page the Solunar Effect window writes,
# as Chromium shows it. optipng, when installed, makes the files smaller.
# Usage: scripts/render_pictures.sh [BUILD-FOLDER]   (default: build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
[ -f "$build/CMakeCache.txt" ] || { echo "no configured build in $build (run scripts/build.sh first)" >&2; exit 2; }
build=$(cd "$build" && pwd)
pictures=$top/data/pictures
chromium=$(command -v chromium || command -v chromium-browser || true)
[ -n "$chromium" ] || { echo "the day report needs Chromium: apt-get install chromium" >&2; exit 2; }

cmake --build "$build" --target window_pictures corvane-tide

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
  XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

for ratio in 1 2; do
  QT_SCALE_FACTOR=$ratio "$build/bin/window_pictures" "$work/$ratio" "$build/bin/data" "$build/bin/corvane-tide" \
    >/dev/null 2>"$work/windows.log" || { cat "$work/windows.log" >&2; exit 1; }
  suffix=$([ "$ratio" = 1 ] || echo "@${ratio}x")
  # The page as wide as a browser window beside the program, and long enough for all of it.
  "$chromium" --headless --no-sandbox --disable-gpu --hide-scrollbars --force-device-scale-factor="$ratio" \
    --window-size=720,1000 --screenshot="$work/$ratio/day-report$suffix.png" \
    "file://$work/1/day-report/solunar_report.html" >"$work/chromium.log" 2>&1 ||
    { cat "$work/chromium.log" >&2; exit 1; }
done

rm -f "$pictures"/*.png
mkdir -p "$pictures"
cp "$work"/1/*.png "$work"/2/*.png "$pictures/"
if command -v optipng >/dev/null; then
  optipng -quiet -o2 "$pictures"/*.png
else
  echo "optipng is not installed: the pictures are left as Qt and Chromium wrote them"
fi
ls "$pictures"
