# Moving to another view: an airy swish that ends on a soft hollow wooden tock.
sox -n $R swish.wav synth 0.22 pinknoise gain -14 sinc 700-2600 fade h 0.12 0.22 0.1
sox -n $R tock1.wav synth 0.09 sine 640 fade l 0 0.09 0.088
sox -n $R tock2.wav synth 0.05 sine 1710 fade l 0 0.05 0.049 gain -10
sox -n $R knock.wav synth 0.006 brownnoise gain -6 fade t 0 0.006 0.005
sox -m tock1.wav tock2.wav knock.wav tock.wav
sox tock.wav tock_late.wav pad 0.17 0 gain -4
sox -m swish.wav tock_late.wav out.wav pad 0 0.04
