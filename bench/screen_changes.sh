#!/usr/bin/env bash
# Screen changes on the path a player takes, against the floor, in one run (under X; without a
# display: xvfb-run -a -s "-screen 0 1280x1024x24" bench/screen_changes.sh): from a click made
# with XTEST to the first drawing into the new screen's window, as the X server reports it
# (XDamage), taken by talveron-window-timer. The game is talveron-scripted-game (the desktop
# program with every die showing 1) on a hero in the village, started afresh for each round:
#   title -> village (continue), village -> cave, cave -> battle (the step down meets a monster),
#   battle -> cave (after fleeing), status -> skills;
# the floor is talveron-floor, whose every click opens its next window of five Japanese labels
# the same way. The programs take turns, round after round, so that a change in the machine's
# load hits both alike; every step starts once the program has been idle for QUIET_MS.
# Prints "CHANGE MEDIAN MIN MAX" in milliseconds for each change, and "floor ..." for the floor.
# Usage: bench/screen_changes.sh [BUILD_DIR]   (RUNS rounds, 7 unless set)
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${RUNS:-7}
timer=$build/talveron-window-timer
game=$build/talveron-scripted-game
dir=$(mktemp -d)
pid=
cleanup() {
  if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT

# The hero's save: in the village, quick enough to get away at once.
mkdir "$dir/hero"
printf 'file new\nfile set location=1 floor=1 hp=30 maxHp=30\n' >"$dir/hero.scn"
"$build/talveron-scenario" --dir "$dir/hero" "$dir/hero.scn" >/dev/null

# Where each click goes, asked of the game once, on a copy of the save: the title of a screen's
# window (caption[SCREEN]) and the centre of a control in it (at["SCREEN CONTROL"]).
declare -A caption at
ask() {
  rm -rf "$dir/where"
  cp -r "$dir/hero" "$dir/where"
  (cd "$dir/where" && "$game" --where "$@")
}
locate() {
  [[ -n ${caption[$1]:-} ]] || caption[$1]=$(ask "$1")
  if (($# == 2)) && [[ -z ${at[$1 $2]:-} ]]; then at[$1 $2]=$(ask "$1" "$2" | cut -f2,3); fi
}

# click SCREEN CONTROL NEW_SCREEN: the milliseconds from the click to NEW_SCREEN drawn.
click() {
  locate "$1" "$2"
  locate "$3"
  local x y
  read -r x y <<<"${at[$1 $2]}"
  "$timer" idle "$pid"
  "$timer" click "${caption[$1]}" "$x" "$y" "${caption[$3]}"
}

# A key pressed in the window of SCREEN, not timed.
key() {
  locate "$1"
  "$timer" idle "$pid"
  xdotool search --sync --name "^${caption[$1]}\$" windowfocus --sync key "$2"
}

start() {
  rm -rf "$dir/run"
  cp -r "$dir/hero" "$dir/run"
  local title=$1
  shift
  exec {timed}< <(cd "$dir/run" && exec "$timer" start "$title" "$@")
  read -r -u "$timed" _ _ pid
  read -r -u "$timed" _
  exec {timed}<&-
}

stop() {
  kill "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
  pid=
}

declare -A times
note() { times[$1]+="$2 "; }

locate タイトル
for ((run = 0; run < runs; run++)); do
  start "${caption[タイトル]}" "$game"
  note "title->village" "$(click タイトル ボタンcontinue 呪紋師の集落)"
  note "village->cave" "$(click 呪紋師の集落 Image7 精霊の洞窟)"
  key 精霊の洞窟 Down
  note "cave->battle" "$(click 精霊の洞窟 決定ボタン 戦闘)"
  click 戦闘 逃げる 戦闘 >/dev/null
  note "battle->cave" "$(click 戦闘 逃げ成功 精霊の洞窟)"
  stop

  start "${caption[タイトル]}" "$game"
  click タイトル ボタンcontinue 呪紋師の集落 >/dev/null
  click 呪紋師の集落 Image2 ステータス >/dev/null
  note "status->skills" "$(click ステータス Image1 スキル表示)"
  stop

  start TALVERON-FLOOR "$build/talveron-floor"
  for ((window = 2; window <= 6; window++)); do
    before="TALVERON-FLOOR $((window - 1))"
    if ((window == 2)); then before=TALVERON-FLOOR; fi
    "$timer" idle "$pid"
    note floor "$("$timer" click "$before" 220 100 "TALVERON-FLOOR $window")"
  done
  stop
done

for change in title-\>village village-\>cave cave-\>battle battle-\>cave status-\>skills floor; do
  printf '%s %s\n' "$change" "$(printf '%s\n' ${times[$change]} | sort -g |
    awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)], a[1], a[NR]}')"
done
