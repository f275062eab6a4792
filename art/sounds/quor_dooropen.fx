# A heavy wooden door: the iron latch clacks, the hinges creak as it swings, the air moves.
sox -n $R latch1.wav synth 0.05 sine 2210 sine 3390 remix 1,2 fade l 0 0.05 0.048 gain -8
sox -n $R latch2.wav synth 0.006 whitenoise gain -10 highpass 1500
sox -m latch1.wav latch2.wav latch.wav
# Stick-slip of a hinge: a low pulse train whose rate wanders, through a wooden body resonance.
sox -n $R creak.wav synth 0.95 square 38:66 gain -12 bandpass 820 4q bandpass 1650 3q tremolo 7 40 fade h 0.15 0.95 0.35
sox -n $R air.wav synth 1.0 pinknoise gain -30 sinc 200-1200 fade h 0.35 1.0 0.5
sox creak.wav creak_late.wav pad 0.12 0
sox -m latch.wav creak_late.wav air.wav mix.wav
sox mix.wav out.wav reverb 20 50 30 pad 0 0.05
