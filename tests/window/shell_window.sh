#!/usr/bin/env bash
# The game's shell in a real window on a virtual X screen, driven by the X test extension's clicks
# at stage points mapped through the window's geometry; every screen passed is saved as a PNG.
#
#   shell_window.sh GAME SHOTS shipped   the intro, the title, both menu pages, a level shipped with
#                                        the app (the loading animation), the popup on focus loss,
#                                        Home back to the menu and the level again from the cache
#   shell_window.sh GAME SHOTS served    the update notice, a level from a loopback server: the
#                                        error panel, retry, the progress bar; Home to the menu
#   shell_window.sh GAME SHOTS idle      a level left alone for 40 seconds: the popup, Continue, Home
#
# GAME is the test build (tests/window/test_game.cpp), whose level 2 travels with it and whose
# levels 5 and 6 come from the asset host. Exits 77 (skipped) when the X tools are missing.
set -euo pipefail
GAME=$1
SHOTS=$2
ROAD=$3
HERE=$(cd "$(dirname "$0")" && pwd)
for tool in xvfb-run xdotool xwd xwdtopnm pnmtopng xmessage python3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
mkdir -p "$SHOTS"

road() {
  set -euo pipefail
  local game=$1 shots=$2 road=$3 here=$4 wid gamePid other
  work=$(mktemp -d)
  pids=()
  trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

  # Waits for a screen, saving it as shots/NAME.png when a name is given.
  see() {
    python3 "$here/screen.py" wait "$1" ${2:+--shot "$shots/$road-$2.png"} --timeout "${3:-15}" --missed "$shots"
  }
  # A click at a stage point.
  click() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    xdotool mousemove --window "$wid" $(($1 * WIDTH / 800)) $(($2 * HEIGHT / 500)) click 1
  }
  # Clicks a level button until the screen it leads to shows: it takes presses once it has
  # played in.
  press() {
    for _ in $(seq 30); do
      click "$1" "$2"
      if python3 "$here/screen.py" wait "$3" --timeout 0.3 2>/dev/null; then return 0; fi
    done
    see "$3" "" 1
  }
  # Enters the level whose icon is at a stage point; waits for its start screen.
  enter() {
    click "$1" "$2"
    click 610 270  # the preview
  }
  toGame() {
    see level-start
    press 400 272 level-instructions  # Play
    press 400 362 game                # the instructions' back button
  }

  local host=()
  if [ "$road" = served ]; then
    mkdir -p "$work/site/quorvels/assets" "$work/site/verxml"
    echo '<versions><New id="2"/></versions>' >"$work/site/verxml/Quorvel.xml"
    python3 "$here/serve.py" "$work/site" "$work/port" --part 16384 --pause 40 --lifetime 90 &
    pids+=($!)
    for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
    host=(--asset-host "http://127.0.0.1:$(cat "$work/port")")
  fi
  "$game" --storage "$work/storage" "${host[@]}" >"$work/log" 2>&1 &
  gamePid=$!
  pids+=($gamePid)
  wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quorvels$' | head -1)

  see intro intro
  see title title
  if [ "$road" = served ]; then
    see notice update-notice
    click 530 444  # its store button opens the store page (the browser is not there)
    click 608 444  # closes it
    see title
  fi
  click 400 310  # Play
  see menu-page1 menu-page1

  if [ "$road" = shipped ]; then
    click 336 406  # the next page
    see menu-page2 menu-page2
    click 100 406  # and back
    see menu-page1
    enter 148 212  # level 2
    see loading loading-animation
    toGame
    python3 "$here/screen.py" shot "$shots/$road-game.png"

    # Focus moves to another window: the popup shows over the level; Continue takes it away.
    xmessage -geometry -0-0 "another window" &
    pids+=($!)
    other=$(timeout 10 xdotool search --sync --onlyvisible --name '^xmessage$' | head -1)
    xdotool windowfocus --sync "$other"
    see popup popup
    xdotool windowfocus --sync "$wid"
    sleep 0.5
    click 395 255  # Continue
    see game
    click 30 30  # Home
    see menu
    # The level again, from the cache this time: its start screen without loading.
    click 610 270
    see level-start level-again
  elif [ "$road" = idle ]; then
    enter 148 212  # level 2
    see loading
    toGame
    # Nobody touches the game for 40 seconds: the popup shows over the level; Continue goes on.
    see popup idle-popup 50
    click 395 255  # Continue
    see game
    click 30 30  # Home
    see menu
  else
    enter 78 322  # level 6, not on the server yet
    see error error-panel
    cp "$(dirname "$game")/packages/quorvels/assets/quorvel6.pack" "$work/site/quorvels/assets/"
    click 400 356  # Try again
    see progress progress-bar
    toGame
    click 30 30  # Home
    see menu
  fi
  kill -TERM "$gamePid"
  wait "$gamePid"
  echo "window road $road passed"
}

exec xvfb-run -a -s "-screen 0 1280x800x24" \
  bash -c "$(declare -f road); road '$GAME' '$SHOTS' '$ROAD' '$HERE'"
