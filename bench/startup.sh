#!/usr/bin/env bash
# Start-up and idle figures of build/talveron against a minimal Qt 6 Widgets program (the
# floor), under Xvfb, in one run:
#   - wall time from starting the program to its window being mapped (median of RUNS starts,
#     taken by talveron-map-timer from the X server's map notice, without polling),
#   - peak memory (VmHWM) after IDLE seconds,
#   - CPU time used while idling for IDLE seconds.
# Usage: bench/startup.sh [BUILD_DIR]   (run it through xvfb-run when there is no display:
#        xvfb-run -a bench/startup.sh)
set -euo pipefail
build=${1:-build}
runs=${RUNS:-7}
idle=${IDLE:-5}
ticks=$(getconf CLK_TCK)
timer=$(realpath "$build/talveron-map-timer")

measure() {  # measure PROGRAM WINDOW_NAME -> "start_ms peak_kb idle_cpu_ms"
  local program=$1 name=$2 starts=() ms pid peak cpu0 cpu1
  local dir
  dir=$(mktemp -d)
  for ((i = 0; i < runs; i++)); do
    read -r ms pid < <(cd "$dir" && "$timer" "$name" "$program")
    starts+=("$ms")
    if ((i == runs - 1)); then
      sleep 1
      cpu0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
      sleep "$idle"
      cpu1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
      peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    fi
    kill "$pid"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
  done
  rm -rf "$dir"
  local median
  median=$(printf '%s\n' "${starts[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  echo "$median $peak $(((cpu1 - cpu0) * 1000 / ticks))"
}

read -r game_start game_peak game_cpu < <(measure "$(realpath "$build/talveron")" TALVERON)
read -r floor_start floor_peak floor_cpu < <(measure "$(realpath "$build/talveron-floor")" TALVERON-FLOOR)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "n/a"; else printf "%.2f", a / b }'; }
printf '%-22s %12s %12s %8s\n' "" talveron floor ratio
printf '%-22s %12s %12s %8s\n' "start to window (ms)" "$game_start" "$floor_start" "$(ratio "$game_start" "$floor_start")"
printf '%-22s %12s %12s %8s\n' "peak memory (KiB)" "$game_peak" "$floor_peak" "$(ratio "$game_peak" "$floor_peak")"
printf '%-22s %12s %12s %8s\n' "CPU in ${idle}s idle (ms)" "$game_cpu" "$floor_cpu" "-"
