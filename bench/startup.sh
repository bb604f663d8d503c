#!/usr/bin/env bash
# Start-up and idle figures of build/talveron against a minimal Qt 6 Widgets program (the
# floor), under Xvfb, in one run:
#   - wall time from starting the program to its window being mapped, to the program's first
#     drawing into it, and to idle (everything queued by then done); the CPU time used to the
#     first drawing, and after it until idle (medians of RUNS starts, taken by
#     talveron-window-timer from the X server's notices and the scheduler's counts),
#   - peak memory (VmHWM) after IDLE seconds,
#   - CPU time used while idling for IDLE seconds.
# Usage: bench/startup.sh [BUILD_DIR]   (run it through xvfb-run when there is no display:
#        xvfb-run -a bench/startup.sh)
set -euo pipefail
build=${1:-build}
runs=${RUNS:-7}
idle_seconds=${IDLE:-5}
ticks=$(getconf CLK_TCK)
timer=$(realpath "$build/talveron-window-timer")

# start PROGRAM WINDOW_NAME IDLE_TOO -> "mapped_ms drawn_ms idle_ms cpu_drawn_ms cpu_after_ms
# peak_kb idle_cpu_ms", the last two only when IDLE_TOO is 1.
start() {
  local program=$1 name=$2 idle_too=$3 peak=- cpu=-
  local map draw pid idle cpu_drawn cpu_idle cpu0 timed
  exec {timed}< <(cd "$dir" && exec "$timer" start "$name" "$program")
  read -r -u "$timed" map draw pid
  read -r -u "$timed" idle cpu_drawn cpu_idle
  exec {timed}<&-
  if ((idle_too)); then
    cpu0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep "$idle_seconds"
    cpu=$((($(awk '{print $14 + $15}' "/proc/$pid/stat") - cpu0) * 1000 / ticks))
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  fi
  kill "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
  local cpu_after
  cpu_after=$(awk -v a="$cpu_idle" -v b="$cpu_drawn" 'BEGIN {printf "%.2f", a - b}')
  echo "$map $draw $idle $cpu_drawn $cpu_after $peak $cpu"
}

# The two programs start in turn, so that a change in the machine's load hits both alike.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
game=$(realpath "$build/talveron")
floor=$(realpath "$build/talveron-floor")
declare -A figures
for ((i = 0; i < runs; i++)); do
  last=$((i == runs - 1))
  for who in game floor; do
    program=$game name=TALVERON
    [[ $who == floor ]] && program=$floor name=TALVERON-FLOOR
    read -r map draw idle cpu_drawn cpu_after peak cpu < <(start "$program" "$name" "$last")
    figures[$who map]+="$map " figures[$who draw]+="$draw " figures[$who idle]+="$idle "
    figures[$who cpu_drawn]+="$cpu_drawn " figures[$who cpu_after]+="$cpu_after "
    if ((last)); then figures[$who peak]=$peak figures[$who cpu]=$cpu; fi
  done
done

median() { printf '%s\n' $1 | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "n/a"; else printf "%.2f", a / b }'; }
line() {
  printf '%-34s %12s %12s %8s\n' "$1" "$2" "$3" "${4:-$(ratio "$2" "$3")}"
}
printf '%-34s %12s %12s %8s\n' "" talveron floor ratio
for figure in "map:start to window (ms)" "draw:start to drawn (ms)" "idle:start to idle (ms)" \
  "cpu_drawn:CPU to drawn (ms)" "cpu_after:CPU after drawn to idle (ms)"; do
  key=${figure%%:*}
  line "${figure#*:}" "$(median "${figures[game $key]}")" "$(median "${figures[floor $key]}")"
done
line "peak memory (KiB)" "${figures[game peak]}" "${figures[floor peak]}"
line "CPU in ${idle_seconds}s idle (ms)" "${figures[game cpu]}" "${figures[floor cpu]}" -
