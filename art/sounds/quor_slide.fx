# A stone block sliding over stone: a dry grinding rumble that roughens, slows and stops on a thud.
sox -n $R grind.wav synth 0.85 brownnoise gain -6 sinc 90-900 tremolo 17 60 tremolo 41 35 fade q 0.08 0.85 0.3
sox -n $R grit.wav synth 0.85 whitenoise gain -26 sinc 1200-3500 tremolo 29 80 fade q 0.1 0.85 0.35
sox -n $R thud.wav synth 0.22 sine 62 fade l 0 0.22 0.21
sox -n $R thud2.wav synth 0.03 brownnoise gain -4 lowpass 400 fade t 0 0.03 0.028
sox -m thud.wav thud2.wav stop.wav
sox stop.wav stop_late.wav pad 0.78 0 gain -2
sox -m grind.wav grit.wav stop_late.wav out.wav pad 0 0.05
