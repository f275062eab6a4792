#!/usr/bin/env bash
# Renders the kit's sounds into a build folder:
#   NAME.abc  a tune, played on the General MIDI sound font and cut into a seamless loop NAME.ogg
#   NAME.fx   a SoX recipe for a short effect NAME.ogg
# Loops all come out at one RMS level, softer than the effects, which are normalised to one peak.
# A sound whose sources are unchanged since its last render is kept (NAME.key holds their hash).
#
# usage: render.sh OUT_DIR [NAME...]    (no NAME: every sound beside this script)
set -euo pipefail
# SoX seeds its noise and its dither from the clock unless told otherwise: fixed seeds make every
# render of a source the same file, so a check that passed once passes on every machine.
export SOX_OPTS="${SOX_OPTS:-} -R"

SRC=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SOUNDFONT=${QUORVELS_SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
RATE=48000          # a beat of the tunes' tempos is a whole number of the synth's 64-sample blocks
LOOP_RMS_DB=-27     # every loop's RMS level, in dBFS
LOOP_PEAK_MAX=0.7   # a loop louder than this after levelling is refused (about -3 dBFS)
EFFECT_PEAK_DB=-1.5 # every effect's peak, in dBFS
EFFECT_OVERSHOOT_DB=0.3 # how far the encoded effect's peak may stray above it before it is redone
SEAM_FADE_MS=20     # the cross-fade that closes a loop's seam
OGG_QUALITY=4
LOOP_OGG_QUALITY=2  # the loops are most of a package's bytes; soft music loses nothing audible at 2

die() { echo "render.sh: $*" >&2; exit 1; }

[ $# -ge 1 ] || { echo "render.sh: usage: render.sh OUT_DIR [NAME...]" >&2; exit 2; }
OUT=$(mkdir -p "$1" && cd "$1" && pwd)
shift
for tool in abc2midi fluidsynth sox oggenc python3; do
  command -v "$tool" >/dev/null || die "$tool is missing (see scripts/packages.txt)"
done
[ -r "$SOUNDFONT" ] || die "sound font $SOUNDFONT is missing (package timgm6mb-soundfont)"

# The hash of everything a sound's file depends on: its source, this script and its helpers.
key_of() {
  cat "$1" "$SRC/render.sh" "$SRC/loopcut.py" "$SRC/midilength.py" | sha256sum | cut -c1-16
  echo "$SOUNDFONT $(stat -c %s "$SOUNDFONT")"
}

# stat_of FILE WHAT: one figure of `sox -n stat` ("RMS amplitude", "Maximum amplitude", ...).
stat_of() {
  sox "$1" -n stat 2>&1 | awk -F: -v what="$2" '$1 ~ what { gsub(/ /, "", $2); print $2 }'
}

# abc_passes ABC N: the tune with its body (everything after the K: line) played N times.
abc_passes() {
  awk -v n="$2" 'body { b = b $0 "\n"; next } { print } /^K:/ { body = 1 }
                 END { for (i = 0; i < n; i++) printf "%s", b }' "$1"
}

render_loop() {
  local abc=$1 work=$2 dest=$3 len1 len2 period fade rms gain peak
  for n in 1 2 3; do
    abc_passes "$abc" "$n" >"$work/p$n.abc"
    abc2midi "$work/p$n.abc" -o "$work/p$n.mid" >"$work/abc2midi.log" 2>&1 ||
      die "$(basename "$abc"): abc2midi failed: $(tail -3 "$work/abc2midi.log")"
    if grep -qi "error" "$work/abc2midi.log"; then
      die "$(basename "$abc"): $(grep -i error "$work/abc2midi.log" | head -3)"
    fi
  done
  len1=$(python3 "$SRC/midilength.py" "$work/p1.mid")
  len2=$(python3 "$SRC/midilength.py" "$work/p2.mid")
  # One pass lasts the difference: whatever the writer adds after the last note cancels out.
  period=$(awk -v a="$len1" -v b="$len2" -v r="$RATE" 'BEGIN { printf "%d", (b - a) * r + 0.5 }')
  [ "$period" -ge $((30 * RATE)) ] || die "$(basename "$abc"): one pass is shorter than 30 s"
  fluidsynth -ni -q -C0 -R1 -g 0.5 -r "$RATE" -O float -T wav -F "$work/p3.wav" "$SOUNDFONT" \
    "$work/p3.mid" >/dev/null 2>&1 || die "$(basename "$abc"): fluidsynth failed"
  # The filter runs over all three passes, so the middle one is cut from its steady state.
  sox "$work/p3.wav" -t f32 -c 2 "$work/p3.raw" highpass 25 2>/dev/null
  fade=$((SEAM_FADE_MS * RATE / 1000))
  python3 "$SRC/loopcut.py" "$work/p3.raw" "$work/loop.raw" 2 "$period" "$fade"
  sox -t f32 -r "$RATE" -c 2 "$work/loop.raw" "$work/loop.wav"
  rms=$(stat_of "$work/loop.wav" "RMS *amplitude")
  gain=$(awk -v r="$rms" -v t="$LOOP_RMS_DB" 'BEGIN { printf "%.3f", t - 20 * log(r) / log(10) }')
  sox "$work/loop.wav" -b 16 "$work/level.wav" gain "$gain"
  peak=$(stat_of "$work/level.wav" "Maximum amplitude")
  awk -v p="$peak" -v m="$LOOP_PEAK_MAX" 'BEGIN { exit !(p < m) }' ||
    die "$(basename "$abc"): peaks at $peak at the loop level; soften its loudest notes"
  oggenc -Q -q "$LOOP_OGG_QUALITY" -o "$dest" "$work/level.wav"
}

render_effect() {
  local fx=$1 work=$2 dest=$3
  (cd "$work" && R="-r $RATE -c 1 -e floating-point -b 32" && source "$fx") ||
    die "$(basename "$fx"): its recipe failed"
  [ -s "$work/out.wav" ] || die "$(basename "$fx"): its recipe wrote no out.wav"
  # Infrasound and offset go first: the encoder drops them, which would shift the peak. The
  # encoder still rings over a sharp transient (a latch's clack), so the decoded peak is measured
  # and the level lowered by any overshoot until it lands at the target.
  local target=$EFFECT_PEAK_DB peak over
  for _ in 1 2 3 4; do
    sox "$work/out.wav" -b 16 "$work/level.wav" highpass 35 gain -n "$target"
    oggenc -Q -q "$OGG_QUALITY" -o "$dest" "$work/level.wav"
    peak=$(sox "$dest" -n stats 2>&1 | awk '$1 == "Pk" && $2 == "lev" { print $4 }')
    over=$(awk -v p="$peak" -v t="$EFFECT_PEAK_DB" 'BEGIN { printf "%.2f", p - t }')
    awk -v o="$over" -v m="$EFFECT_OVERSHOOT_DB" 'BEGIN { exit !(o > m) }' || return 0
    target=$(awk -v g="$target" -v o="$over" 'BEGIN { printf "%.2f", g - o }')
  done
  die "$(basename "$fx"): its encoded peak stays $over dB over $EFFECT_PEAK_DB dBFS"
}

render_one() {
  local src=$1 name work key
  name=$(basename "${src%.*}")
  key=$(key_of "$src")
  if [ -s "$OUT/$name.ogg" ] && [ "$(cat "$OUT/$name.key" 2>/dev/null)" = "$key" ]; then
    return
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' RETURN
  rm -f "$OUT/$name.key"
  case "$src" in
    *.abc) render_loop "$src" "$work" "$work/$name.ogg" ;;
    *.fx) render_effect "$src" "$work" "$work/$name.ogg" ;;
  esac
  mv "$work/$name.ogg" "$OUT/$name.ogg"
  echo "$key" >"$OUT/$name.key"
  echo "rendered $name.ogg"
  rendered=1
}

sources=()
if [ $# -eq 0 ]; then
  sources=("$SRC"/*.abc "$SRC"/*.fx)
else
  for name in "$@"; do
    found=$(ls "$SRC/$name.abc" "$SRC/$name.fx" 2>/dev/null | head -1) || true
    [ -n "$found" ] || die "no source for the sound $name"
    sources+=("$found")
  done
fi
rendered=0
for src in "${sources[@]}"; do
  render_one "$src"
done
# The packages depend on this file, which changes only when a sound does.
[ "$rendered" = 0 ] && [ -e "$OUT/rendered.stamp" ] || touch "$OUT/rendered.stamp"
