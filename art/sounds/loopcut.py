#!/usr/bin/env python3
"""Cuts one seamless pass out of a render of three passes of a tune.

usage: loopcut.py IN.raw OUT.raw CHANNELS PASS_SAMPLES FADE_SAMPLES  (raw 32-bit float)

The middle pass [T, 2T) already carries the tails that the first pass rings into it, as the loop
will. Its last samples are cross-faded with the first samples of the third pass, which continue
the middle pass's end: so the file's last sample leads into its first without a step.
"""
import array
import sys


def main(src, dst, channels, period, fade):
    data = array.array("f")
    with open(src, "rb") as f:
        data.frombytes(f.read())
    c, t, n = int(channels), int(period), int(fade)
    if len(data) < c * (2 * t + n):
        sys.exit(f"{src}: render too short for a pass of {t} samples")
    out = data[c * t:c * 2 * t]
    head = data[c * 2 * t:c * (2 * t + n)]
    for i in range(n):
        # out's head must end up equal to the third pass, whose start continues out's end.
        w = i / n
        for ch in range(c):
            k = c * i + ch
            out[k] = out[k] * w + head[k] * (1.0 - w)
    with open(dst, "wb") as f:
        out.tofile(f)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
