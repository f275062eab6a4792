# A wooden drawer pulled out on its runners: a rubbing slide that ends with a knock at its stop.
sox -n $R rub.wav synth 0.42 pinknoise gain -10 sinc 350-2200 tremolo 31 55 fade q 0.07 0.42 0.12
sox -n $R knock1.wav synth 0.12 sine 196 fade l 0 0.12 0.118
sox -n $R knock2.wav synth 0.06 sine 467 fade l 0 0.06 0.059 gain -6
sox -n $R knock3.wav synth 0.008 brownnoise gain -5 fade t 0 0.008 0.007
sox -m knock1.wav knock2.wav knock3.wav knock.wav
sox knock.wav knock_late.wav pad 0.4 0
sox -m rub.wav knock_late.wav out.wav pad 0 0.04
