#!/usr/bin/env bash
# The game in a real window on a virtual X screen: the demo stage is drawn, a click with the
# X test extension on the door sends the ball across, the stage stretches when the window is
# resized, and closing ends the game with status 0.
# Usage: window_check.sh GAME [SHOT.png]. Exits 77 (skipped) when the X tools are missing.
set -euo pipefail
GAME=$1
SHOT=${2:-}
for tool in xvfb-run xdotool xwd xwdtopnm pnmtopng python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

check() {
  set -euo pipefail
  local game=$1 shot=$2 wid pid
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  "$game" --demo --storage "$work/storage" >"$work/log" 2>&1 &
  pid=$!
  wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quorvels$' | head -1)
  eval "$(xdotool getwindowgeometry --shell "$wid")"  # WIDTH HEIGHT X Y

  # The colour at a stage point, as "r g b", from a picture of the whole screen.
  pixel() {
    xwd -root -silent | xwdtopnm 2>/dev/null >"$work/screen.ppm"
    python3 - "$work/screen.ppm" $((X + $1 * WIDTH / 800)) $((Y + $2 * HEIGHT / 500)) <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace(): pos += 1
    end = pos
    while not data[end:end + 1].isspace(): end += 1
    fields.append(data[pos:end]); pos = end
pos += 1
width, wide, x, y = int(fields[1]), int(fields[3]) > 255, int(sys.argv[2]), int(sys.argv[3])
size = 6 if wide else 3  # a maximum above 255 takes two bytes a channel, high byte first
at = pos + size * (y * width + x)
print(*data[at:at + size:size // 3])
PY
  }
  # Waits up to five seconds for the ball (golden) to show at a stage point.
  ballAt() {
    for _ in $(seq 50); do
      read -r r g b < <(pixel "$1" "$2")
      if [ "$r" -gt 180 ] && [ "$g" -gt 120 ] && [ "$b" -lt 140 ]; then return 0; fi
      sleep 0.1
    done
    echo "no ball at $1,$2 (last colour $r $g $b)"
    return 1
  }

  ballAt 150 250
  xdotool mousemove --window "$wid" $((140 * WIDTH / 800)) $((310 * HEIGHT / 500)) click 1
  ballAt 600 250
  if [ -n "$shot" ]; then pnmtopng "$work/screen.ppm" >"$shot"; fi

  # Resized to other proportions, the stage stretches with the window and clicks still find the door.
  xdotool windowsize --sync "$wid" 1000 400
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [ "$WIDTH" -eq 1000 ] && [ "$HEIGHT" -eq 400 ] || { echo "the window stayed at ${WIDTH}x${HEIGHT}"; exit 1; }
  xdotool mousemove --window "$wid" $((140 * WIDTH / 800)) $((310 * HEIGHT / 500)) click 1
  ballAt 150 250
  kill -TERM "$pid"
  wait "$pid"
  echo "window check passed"
}

exec xvfb-run -a -s "-screen 0 1280x800x24" bash -c "$(declare -f check); check '$GAME' '$SHOT'"
