#!/usr/bin/env bash
# Every speed figure of the game against its floor, in one run, measured on the path a player
# takes (under Xvfb when there is no display: xvfb-run -a -s "-screen 0 1280x1024x24"
# bench/report.sh):
#   - start-up: instructions (callgrind) up to the title window's first paint shown and up to idle
#     (everything queued by then done), the game against the floor program; the times, the CPU
#     time and the peak memory as bench/startup.sh measures them;
#   - screen changes as bench/screen_changes.sh measures them, from an X click to the new screen's
#     window drawn, against the floor's next window, with the offscreen figure (the new screen's
#     window built and painted, pictures cached, CPU) beside them;
#   - continue with a save near the size limit against continue with a normal save.
# Usage: bench/report.sh [BUILD_DIR]
set -euo pipefail
build=$(realpath "${1:-build}")
source_dir=$(realpath "$(dirname "$0")/..")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

row() { printf '%-42s %20s %20s %6s  %-21s %s\n' "$@"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "n/a"; else printf "%.2f", a / b }'; }
millions() { awk -v n="$1" 'BEGIN { printf "%.1f", n / 1e6 }'; }

# Instructions from the start to the first paint shown (callgrind writes its counts out as each
# flush of a window's backing store returns, each dump counting from the one before) and on to
# idle (the last counts written when the program is ended, once the window timer has seen it
# idle). Prints "TO_FIRST_PAINT TO_IDLE".
instructions() {
  local program=$1 title=$2 out=$dir/callgrind.$2 pid timed
  exec {timed}< <(cd "$dir" && QUIET_MS=1000 exec "$build/talveron-window-timer" start "$title" \
    "$(command -v valgrind)" --tool=callgrind --dump-after='QBackingStore::flush*' \
    --callgrind-out-file="$out" "$program")
  read -r -u "$timed" _ _ pid
  read -r -u "$timed" _
  exec {timed}<&-
  kill "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
  awk '/^summary:/ { total += $2; if (FILENAME ~ /\.1$/) first = $2 }
    END { print first, total }' "$out" "$out".*
}

# A Google Benchmark figure: NAME's column (real_time or cpu_time) from CSV output.
figure() { awk -F, -v name="\"$2\"" -v column="$3" '
  NR == 1 { for (i = 1; i <= NF; i++) if ($i == column) c = i; next }
  $1 == name { print $c }' "$1"; }

row "" talveron floor ratio goal "offscreen"
read -r game_drawn game_idle < <(instructions "$build/talveron" TALVERON)
read -r floor_drawn floor_idle < <(instructions "$build/talveron-floor" TALVERON-FLOOR)
row "start-up to first paint, instructions (M)" "$(millions "$game_drawn")" \
  "$(millions "$floor_drawn")" "$(ratio "$game_drawn" "$floor_drawn")" "<= 1.1"
row "start-up to idle, instructions (M)" "$(millions "$game_idle")" "$(millions "$floor_idle")" \
  "$(ratio "$game_idle" "$floor_idle")" "<= 1.1"
row "  after the first paint (M)" "$(millions $((game_idle - game_drawn)))" \
  "$(millions $((floor_idle - floor_drawn)))" "" "<= 1 ms"
RUNS=${RUNS:-7} "$source_dir/bench/startup.sh" "$build" | tail -n +2 |
  while read -r line; do echo "  startup.sh: $line"; done

# The offscreen figure of each screen's window: built and painted, pictures cached (CPU ms).
"$build/talveron-bench" --benchmark_filter='BM_BuildAndPaintWindow/' --benchmark_format=csv \
  2>/dev/null >"$dir/windows.csv"
declare -A offscreen
while IFS=, read -r screen cpu; do offscreen[$screen]=$cpu; done < <(awk -F, '
  NR == 1 { for (i = 1; i <= NF; i++) { if ($i == "cpu_time") c = i; if ($i == "label") l = i }; next }
  { gsub(/"/, "", $l); printf "%s,%.3f\n", $l, $c / 1000 }' "$dir/windows.csv")

# The real path: medians (and ranges) of every change, against the floor's next window.
RUNS=${RUNS:-7} "$source_dir/bench/screen_changes.sh" "$build" >"$dir/changes.txt"
read -r _ floor floor_min floor_max < <(grep '^floor ' "$dir/changes.txt")
declare -A destination=([title->village]=呪紋師の集落 [village->cave]=精霊の洞窟
  [cave->battle]=戦闘 [battle->cave]=精霊の洞窟 [status->skills]=スキル表示)
for change in title-\>village village-\>cave cave-\>battle battle-\>cave status-\>skills; do
  read -r _ median low high < <(grep "^$change " "$dir/changes.txt")
  row "$change, click to drawn (ms)" "$median ($low-$high)" "$floor ($floor_min-$floor_max)" \
    "$(ratio "$median" "$floor")" "<= 1.0 x, <= 16.7 ms" \
    "${offscreen[${destination[$change]}]:-?} ms build + paint"
done

QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-xcb} "$build/talveron-bench" \
  --benchmark_filter='BM_ContinuePainted' --benchmark_format=csv \
  --benchmark_repetitions=${REPETITIONS:-9} --benchmark_report_aggregates_only=true \
  2>/dev/null >"$dir/continue.csv"
normal=$(figure "$dir/continue.csv" BM_ContinuePainted/0/real_time_median cpu_time)
largest=$(figure "$dir/continue.csv" BM_ContinuePainted/1/real_time_median cpu_time)
row "continue, largest save (CPU ms, median)" "$(printf %.2f "$largest")" \
  "$(printf %.2f "$normal")" "$(ratio "$largest" "$normal")" "<= 2 (a normal save)"
