#!/usr/bin/env bash
# Start-up and idle figures of build/talveron against a minimal Qt 6 Widgets program (the
# floor), under Xvfb, in one run:
#   - wall time from starting the program to its window being mapped, and to the program's
#     first drawing into it (medians of RUNS starts, taken by talveron-window-timer from the X
#     server's notices, without polling),
#   - peak memory (VmHWM) after IDLE seconds,
#   - CPU time used while idling for IDLE seconds.
# Usage: bench/startup.sh [BUILD_DIR]   (run it through xvfb-run when there is no display:
#        xvfb-run -a bench/startup.sh)
set -euo pipefail
build=${1:-build}
runs=${RUNS:-7}
idle=${IDLE:-5}
ticks=$(getconf CLK_TCK)
timer=$(realpath "$build/talveron-window-timer")

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# start PROGRAM WINDOW_NAME IDLE_TOO -> "mapped_ms drawn_ms peak_kb idle_cpu_ms", the last two
# only when IDLE_TOO is 1.
start() {
  local program=$1 name=$2 idle_too=$3 map draw pid peak=- cpu=- cpu0
  read -r map draw pid < <(cd "$dir" && "$timer" "$name" "$program")
  if ((idle_too)); then
    sleep 1
    cpu0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep "$idle"
    cpu=$((($(awk '{print $14 + $15}' "/proc/$pid/stat") - cpu0) * 1000 / ticks))
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  fi
  kill "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
  echo "$map $draw $peak $cpu"
}

# The two programs start in turn, so that a change in the machine's load hits both alike.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
game=$(realpath "$build/talveron")
floor=$(realpath "$build/talveron-floor")
game_maps=() game_draws=() floor_maps=() floor_draws=()
for ((i = 0; i < runs; i++)); do
  last=$((i == runs - 1))
  read -r map draw game_peak game_cpu < <(start "$game" TALVERON "$last")
  game_maps+=("$map") game_draws+=("$draw")
  read -r map draw floor_peak floor_cpu < <(start "$floor" TALVERON-FLOOR "$last")
  floor_maps+=("$map") floor_draws+=("$draw")
done
game_map=$(median "${game_maps[@]}") game_draw=$(median "${game_draws[@]}")
floor_map=$(median "${floor_maps[@]}") floor_draw=$(median "${floor_draws[@]}")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "n/a"; else printf "%.2f", a / b }'; }
printf '%-22s %12s %12s %8s\n' "" talveron floor ratio
printf '%-22s %12s %12s %8s\n' "start to window (ms)" "$game_map" "$floor_map" "$(ratio "$game_map" "$floor_map")"
printf '%-22s %12s %12s %8s\n' "start to drawn (ms)" "$game_draw" "$floor_draw" "$(ratio "$game_draw" "$floor_draw")"
printf '%-22s %12s %12s %8s\n' "peak memory (KiB)" "$game_peak" "$floor_peak" "$(ratio "$game_peak" "$floor_peak")"
printf '%-22s %12s %12s %8s\n' "CPU in ${idle}s idle (ms)" "$game_cpu" "$floor_cpu" "-"
