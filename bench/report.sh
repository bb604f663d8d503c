#!/usr/bin/env bash
# Every speed figure of the game against its floor, in one run (under Xvfb when there is no
# display: xvfb-run -a -s "-screen 0 1280x1024x24" bench/report.sh):
#   - start-up: instructions up to the title window drawn (callgrind), the game against the floor
#     program; the times and the peak memory as bench/startup.sh measures them;
#   - every window built and painted for the first time, pictures cached, against 1 ms;
#   - village to cave in real windows, from the click to the cave painted, against one 60 Hz
#     frame, with the save's flush to disk beside it;
#   - continue with a save near the size limit against continue with a normal save.
# Usage: bench/report.sh [BUILD_DIR]
set -euo pipefail
build=$(realpath "${1:-build}")
source_dir=$(realpath "$(dirname "$0")/..")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

row() { printf '%-46s %14s %14s %9s  %s\n' "$@"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "n/a"; else printf "%.2f", a / b }'; }

# Instructions from the start to the first drawing into the window, under callgrind: its counts
# are written out the moment the window timer sees the drawing.
instructions() {
  local program=$1 title=$2 out=$dir/callgrind.$2 pid
  read -r _ _ pid < <(cd "$dir" && "$build/talveron-window-timer" "$title" \
    "$(command -v valgrind)" --tool=callgrind --callgrind-out-file="$out" "$program")
  callgrind_control --dump "$pid" >/dev/null
  kill "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
  awk '/^summary:/ {print $2}' "$out.1"
}

# A Google Benchmark figure: NAME's column (real_time or cpu_time) from CSV output.
figure() { awk -F, -v name="\"$2\"" -v column="$3" '
  NR == 1 { for (i = 1; i <= NF; i++) if ($i == column) c = i; next }
  $1 == name { print $c }' "$1"; }

row "" talveron floor ratio goal
game=$(instructions "$build/talveron" TALVERON)
floor=$(instructions "$build/talveron-floor" TALVERON-FLOOR)
row "start-up instructions (M)" "$((game / 1000000))" "$((floor / 1000000))" \
  "$(ratio "$game" "$floor")" "<= 1.1"
RUNS=${RUNS:-7} "$source_dir/bench/startup.sh" "$build" | tail -n +2 |
  while read -r line; do echo "  startup.sh: $line"; done

"$build/talveron-bench" --benchmark_filter='BM_BuildAndPaintWindow/' --benchmark_format=csv \
  2>/dev/null >"$dir/windows.csv"
# The CSV names each run by its number; the label (the screen's name) is its own column.
awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) { if ($i == "cpu_time") c = i; if ($i == "label") l = i }; next }
  { gsub(/"/, "", $l); printf "%-46s %14.3f %14.3f %9.2f  %s\n", "build + paint (ms): " $l, $c / 1000, 1, $c / 1000, "<= 1" }' \
  "$dir/windows.csv"

QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-xcb} "$build/talveron-bench" \
  --benchmark_filter='BM_VillageToCavePainted|BM_SaveOnly|BM_ContinuePainted' \
  --benchmark_format=csv --benchmark_repetitions=${REPETITIONS:-9} \
  --benchmark_report_aggregates_only=true 2>/dev/null >"$dir/changes.csv"
change=$(figure "$dir/changes.csv" BM_VillageToCavePainted/real_time_median real_time)
flush=$(figure "$dir/changes.csv" BM_SaveOnly/real_time_median real_time)
row "village -> cave painted (ms, median)" "$change" 16.7 "$(ratio "$change" 16.7)" "<= 1 frame"
row "  the save's flush alone (ms, median)" "$flush" "" "" ""
normal=$(figure "$dir/changes.csv" BM_ContinuePainted/0/real_time_median cpu_time)
largest=$(figure "$dir/changes.csv" BM_ContinuePainted/1/real_time_median cpu_time)
row "continue, largest save (CPU ms, median)" "$largest" "$normal" "$(ratio "$largest" "$normal")" \
  "<= 2 (the floor: a normal save)"
