#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed programs
# from there as a user without a build tree would: another folder, a fresh
# home, a bare environment. Checks that the installed tree holds exactly the
# expected files, and validates the desktop entry and the AppStream metainfo.
# Usage: install_check.sh BUILD-FOLDER VERSION
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir -p "$work/home"
cd "$work/home"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

installed() {
  env -i HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    PATH=/usr/bin:/bin "$@"
}

# The build tree must not be what the installed programs lean on.
programs=(corvane-cli corvane-tide)
[ -x "$build/bin/corvane" ] && programs+=(corvane)
for program in "${programs[@]}"; do
  binary=$prefix/bin/$program
  [ -x "$binary" ] || { fail "$program is not installed"; continue; }
  if readelf -d "$binary" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    fail "$program looks for libraries in the build tree"
  fi
  answer=$(installed "$binary" --version) || fail "$program --version failed"
  [ "$answer" = "$program $version" ] || fail "$program --version said \"$answer\""
  installed "$binary" --help | grep -q "usage: $program" || fail "$program --help gave no usage"
  [ -s "$prefix/share/man/man1/$program.1.gz" ] || fail "no manual page for $program"
done

# Exactly what belongs, and nothing a run left in the build tree.
data=$prefix/share/corvane
expected=(
  bin/corvane-cli bin/corvane-tide
  share/applications/org.corvane.Corvane.desktop
  share/metainfo/org.corvane.Corvane.metainfo.xml
  share/icons/hicolor/scalable/apps/org.corvane.Corvane.svg
  share/man/man1/corvane-cli.1.gz share/man/man1/corvane-tide.1.gz
  share/doc/corvane/CREDITS share/doc/corvane/LICENSE
)
for file in CREDITS LICENSE WXTIDE32.DAT station-details.tsv location.csv tides-worldwide.tcd \
  solunar_info_report.template solunar_report.template examples/levels.json help.css index.html \
  maindisplay.html timezone.html hemisphere.html location.html phasecategories.html phasesettings.html \
  phasetimings.html solunareffect.html reports.html tides.html glossary.html journal.html; do
  expected+=("share/corvane/$file")
done
for language in de es fr pt_BR; do expected+=("share/corvane/translations/corvane_$language.qm"); done
for picture in main-window main-window-compact sun-and-moon solunar-effect day-report categories phase-settings \
  phase-settings-calculate time-zone location report-headings setup-guide; do
  expected+=("share/corvane/pictures/$picture.png" "share/corvane/pictures/$picture@2x.png")
done
[ -x "$build/bin/corvane" ] && expected+=(bin/corvane share/man/man1/corvane.1.gz)
# The command line's drawing module, in the library folder the build chose.
drawing=$(cd "$prefix" && find lib* -path '*/corvane/corvane-cli-drawing.so' 2>/dev/null | head -1)
if [ -n "$drawing" ]; then expected+=("$drawing"); else fail "the drawing module is not installed"; fi
# The window's printing and journal modules beside it.
if [ -x "$build/bin/corvane" ]; then
  for module in corvane-printing corvane-journal; do
    found=$(cd "$prefix" && find lib* -path "*/corvane/$module.so" 2>/dev/null | head -1)
    if [ -n "$found" ]; then expected+=("$found"); else fail "the module $module.so is not installed"; fi
  done
fi
compgen -G "$build/dist/icons/*/org.corvane.Corvane.png" >/dev/null &&
  for size in 48 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/org.corvane.Corvane.png"); done
[ -f "$build/dist/debian/changelog.gz" ] && expected+=(share/doc/corvane/copyright share/doc/corvane/changelog.gz)
(cd "$prefix" && find . -type f -printf '%P\n' | sort) >"$work/installed.txt"
printf '%s\n' "${expected[@]}" | sort >"$work/expected.txt"
if ! diff -u "$work/expected.txt" "$work/installed.txt" >"$work/tree.diff"; then
  grep '^[-+][^-+]' "$work/tree.diff" | sed 's/^-/missing: /; s/^+/not expected: /'
  fail "the installed tree is not the expected one"
fi
for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || fail "$file is empty"
done

# The command line from the installed tree.
installed "$prefix/bin/corvane-cli" month 2006-03 --zone +10:00 --dst 0 --json >"$work/month.json" ||
  fail "corvane-cli month failed"
grep -q '"days"' "$work/month.json" || fail "corvane-cli month gave no days"
# The example of calculate's help, as the manual page gives it.
installed "$prefix/bin/corvane-cli" calculate "$data/examples/levels.json" >"$work/calculate.txt" ||
  fail "corvane-cli calculate failed on the installed example"
[ "$(grep -cE '^(Full Moon|Last Quarter|New Moon|First Quarter) +[1-4]{7}$' "$work/calculate.txt")" = 4 ] ||
  fail "corvane-cli calculate gave no four phase settings for the example"

# Printing loads the drawing module from where it is installed; the other
# commands do without QtGui.
installed "$prefix/bin/corvane-cli" print 2006-03 --pdf "$work/march.pdf" || fail "corvane-cli print failed"
[ "$(head -c 5 "$work/march.pdf" 2>/dev/null)" = "%PDF-" ] || fail "corvane-cli print wrote no PDF"
if ldd "$prefix/bin/corvane-cli" | grep -q libQt6Gui; then fail "corvane-cli loads QtGui for every command"; fi

# A station from the installed station list, predicted by the installed tide
# program from the system's harmonic database.
station=$(grep -m1 'Boston, Boston Harbor' "$data/WXTIDE32.DAT" | cut -c29- | tr -d '\r' || true)
if compgen -G "/usr/share/xtide/*.tcd" >/dev/null && [ -n "$station" ]; then
  installed "$prefix/bin/corvane-tide" -nowarn -gstart 2031:07:04:01:00 -tz -04:00 -location "$station" \
    -units m -text 1 -csv -textfile "$work/tides.txt" || fail "corvane-tide failed for \"$station\""
  grep -qF "$station" "$work/tides.txt" || fail "corvane-tide wrote no events for \"$station\""
else
  echo "no harmonic database or no Boston station: the tide program's run is skipped"
fi

# Desktop integration.
desktop=$prefix/share/applications/org.corvane.Corvane.desktop
metainfo=$prefix/share/metainfo/org.corvane.Corvane.metainfo.xml
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net --explain "$metainfo" >"$work/metainfo.log" 2>&1 ||
  { cat "$work/metainfo.log"; fail "the metainfo is not valid"; }
icons=$prefix/share/icons/hicolor
[ -s "$icons/scalable/apps/org.corvane.Corvane.svg" ] || fail "no scalable icon"
for size in 48 128 256; do
  png=$icons/${size}x${size}/apps/org.corvane.Corvane.png
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" 2>/dev/null |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}') || true
  [ "${width:-}" = "$size" ] && [ "${height:-}" = "$size" ] || fail "the ${size}px icon is ${width:-missing}x${height:-}"
done

[ $failures -eq 0 ] && echo "installed programs, data and desktop files are in order"
exit $((failures > 0))
