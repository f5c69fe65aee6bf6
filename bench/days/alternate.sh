# Sourced by the whole-process benchmarks beside it. Runs two commands
# alternately, a few runs of each per round under hyperfine, and prints each
# one's median CPU time (user + system, children included) and the median of
# the per-round ratios second/first, so that a machine busy with other work
# slows both sides of each ratio alike.
#   alternate LABEL ROUNDS FIRST-COMMAND SECOND-COMMAND
alternate() {
    local label=$1 rounds=$2 first=$3 second=$4
    local results
    results=$(mktemp -d)
    hyperfine -N --warmup 1 --runs 2 --output=null --style none "$first" "$second" > /dev/null 2>&1  # warm the caches
    for round in $(seq "$rounds"); do
        hyperfine -N --runs 3 --output=null --style none --export-json "$results/$round.json" "$first" "$second" \
            > /dev/null 2>&1
    done
    python3 - "$label" "$results" << 'PYTHON'
import json, pathlib, statistics, sys
label, folder = sys.argv[1], pathlib.Path(sys.argv[2])
cpu = [[r["user"] + r["system"] for r in json.loads(f.read_text())["results"]] for f in folder.glob("*.json")]
first = statistics.median(c[0] for c in cpu) * 1000
second = statistics.median(c[1] for c in cpu) * 1000
ratio = statistics.median(c[1] / c[0] for c in cpu)
print(f"{label}: {first:.1f} ms against {second:.1f} ms CPU; ratio {ratio:.2f} (median of {len(cpu)} rounds)")
PYTHON
    rm -rf "$results"
}
