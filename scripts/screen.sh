# The virtual screen of the measure scripts; sourced, not run. `screen` holds xvfb-run's choice
# of display: -a, the first one free, or -n N for the one given with --display.
screen=(-a)

# A display number given is taken again by each run: waits until the last server let go of it.
free_screen() {
  [ "${screen[0]}" = -n ] || return 0
  for _ in $(seq 50); do
    [ -e "/tmp/.X${screen[1]}-lock" ] || return 0
    sleep 0.1
  done
}
