#!/usr/bin/env bash
# Wall time of whole processes: an empty Qt main window against the main
# window up to its first drawn month, on the offscreen platform. The two are
# run alternately so that a busy machine slows both alike; medians reported.
# Usage: startup.sh BUILD-DIR [RUNS]
set -euo pipefail
probe=$1/bench/ui_startup_probe
runs=${2:-30}
export QT_QPA_PLATFORM=offscreen
time_us() {
    local start end
    start=$(date +%s%N)
    "$probe" "$1" 2>/dev/null
    end=$(date +%s%N)
    echo $(( (end - start) / 1000 ))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
"$probe" empty 2>/dev/null; "$probe" mainWindow 2>/dev/null  # warm the file cache
empty_times=() main_window_times=()
for _ in $(seq "$runs"); do
    empty_times+=("$(time_us empty)")
    main_window_times+=("$(time_us mainWindow)")
done
empty=$(printf '%s\n' "${empty_times[@]}" | median)
mainWindow=$(printf '%s\n' "${main_window_times[@]}" | median)
printf 'empty window: %d.%03d ms\n' $((empty / 1000)) $((empty % 1000))
printf 'main window to first drawn month: %d.%03d ms\n' $((mainWindow / 1000)) $((mainWindow % 1000))
echo "ratio: $(( mainWindow * 100 / empty ))%"
