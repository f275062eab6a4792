#!/usr/bin/env bash
# The game in a real window on a virtual X screen: the demo stage is drawn, a click with the
# X test extension on the door sends the ball across, and closing ends the game with status 0.
# Usage: window_check.sh GAME [SHOT.png]. Exits 77 (skipped) when the X tools are missing.
set -euo pipefail
GAME=$1
SHOT=${2:-}
for tool in xvfb-run xdotool xwd xwdtopnm pnmtopng python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

check() {
  local game=$1 shot=$2 work wid pid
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
width, x, y = int(fields[1]), int(sys.argv[2]), int(sys.argv[3])
at = pos + 3 * (y * width + x)
print(*data[at:at + 3])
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
  kill -TERM "$pid"
  wait "$pid"
  echo "window check passed (${WIDTH}x${HEIGHT})"
}

exec xvfb-run -a -s "-screen 0 1280x800x24" bash -c "$(declare -f check); check '$GAME' '$SHOT'"
