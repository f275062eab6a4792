# Something taken into the bag: a small rising chime of three bell strokes (E, B, E) that rings out.
# A bell stroke is a sine with two inharmonic partials, each dying away on its own time.
bell() {  # bell FILE HZ DELAY
  sox -n $R f.wav synth 1.1 sine "$2" fade l 0.0015 1.1 1.09
  sox -n $R p.wav synth 0.5 sine "$(awk "BEGIN{print $2 * 2.76}")" fade l 0.0015 0.5 0.49 gain -9
  sox -n $R q.wav synth 0.25 sine "$(awk "BEGIN{print $2 * 5.4}")" fade l 0.0015 0.25 0.24 gain -15
  sox -m f.wav p.wav q.wav "$1" pad "$3" 0
}
bell b1.wav 1318.5 0
bell b2.wav 1975.5 0.085
bell b3.wav 2637.0 0.17
sox -m b1.wav b2.wav b3.wav dry.wav
sox dry.wav out.wav reverb 25 50 40 60 0 -4 pad 0 0.1
