# The dial of a lock turning one step: a bright metal detent snaps, and settles a moment later.
# Sourced by render.sh inside an empty work folder; writes out.wav. $R holds the format options.
sox -n $R snap.wav synth 0.005 whitenoise gain -8 highpass 1800 fade t 0.0005 0.005 0.0045
sox -n $R ring1.wav synth 0.10 sine 3150 fade l 0 0.10 0.098 gain -14
sox -n $R ring2.wav synth 0.07 sine 4870 fade l 0 0.07 0.069 gain -18
sox -m snap.wav ring1.wav ring2.wav tick.wav
sox tick.wav settle.wav pad 0.048 0 gain -6 lowpass 5000
sox -m tick.wav settle.wav out.wav pad 0 0.03
