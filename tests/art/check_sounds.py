#!/usr/bin/env python3
"""Checks the rendered sounds of the kit against the rules the game's mix relies on.

usage: check_sounds.py SOURCE_DIR RENDER_DIR

Every NAME.abc in SOURCE_DIR must have become a loop RENDER_DIR/NAME.ogg and every NAME.fx an
effect. Loops last 30 s or more, share one RMS level within 1 dB, and close their seam without a
step; effects are short and louder than any loop; nothing reaches full scale.
"""
import array
import math
import pathlib
import subprocess
import sys

EFFECTS = ["quor_arrowsnd", "quor_click", "quor_itemcollect", "quor_slide", "quor_dooropen",
           "quor_drawer"]
PEAK_MAX = 10 ** (-0.5 / 20)   # half a decibel of headroom below full scale
SEAM_MS = 10


class Sound:
    def __init__(self, path):
        self.name = path.stem
        self.rate, self.channels = (int(subprocess.run(["soxi", flag, str(path)], check=True,
                                                       capture_output=True, text=True).stdout)
                                    for flag in ("-r", "-c"))
        raw = subprocess.run(["sox", str(path), "-t", "f32", "-"], capture_output=True,
                             check=True).stdout
        self.samples = array.array("f")
        self.samples.frombytes(raw)
        self.frames = len(self.samples) // self.channels

    @property
    def seconds(self):
        return self.frames / self.rate

    def channel(self, ch, start=0, stop=None):
        stop = self.frames if stop is None else stop
        return self.samples[self.channels * start + ch:self.channels * stop:self.channels]

    def peak(self):
        return max(max(self.samples), -min(self.samples))

    def rms(self, start=0, stop=None):
        stop = self.frames if stop is None else stop
        part = self.samples[self.channels * start:self.channels * stop]
        return math.sqrt(sum(x * x for x in part) / max(1, len(part)))

    def loudest_window_rms(self, ms=50):
        width = self.rate * ms // 1000
        return max(self.rms(s, s + width) for s in range(0, max(1, self.frames - width), width // 2))


def db(x):
    return 20 * math.log10(max(x, 1e-9))


def seam_faults(loop):
    """Why the end of the loop does not run smoothly into its start, if it does not."""
    n = loop.rate * SEAM_MS // 1000
    faults = []
    for ch in range(loop.channels):
        tail, head = loop.channel(ch, loop.frames - n), loop.channel(ch, 0, n)
        joined = list(tail) + list(head)
        # A click is a kink: the curvature at the seam stands out from the curvature around it.
        # The floor is the encoder's own noise at a file's two ends, about -50 dBFS.
        bend = [abs(joined[i + 1] - 2 * joined[i] + joined[i - 1]) for i in range(1, 2 * n - 1)]
        seam, usual = max(bend[n - 2], bend[n - 1]), max(bend[:n - 2] + bend[n:])
        if seam > 1.5 * usual + 0.004:
            faults.append(f"channel {ch}: a kink of {seam:.4f} at the seam, {usual:.4f} around it")
    level = loop.rms()
    for part, (a, b) in (("last", (loop.frames - n, loop.frames)), ("first", (0, n))):
        if db(loop.rms(a, b)) < db(level) - 30:
            faults.append(f"its {part} {SEAM_MS} ms are near silence: a gap at the seam")
    return faults


def main(source_dir, render_dir):
    source, render = pathlib.Path(source_dir), pathlib.Path(render_dir)
    failures = []

    def expect(ok, message):
        if not ok:
            failures.append(message)

    loop_names = sorted(p.stem for p in source.glob("*.abc"))
    effect_names = sorted(p.stem for p in source.glob("*.fx"))
    expect(set(EFFECTS) <= set(effect_names), f"effects without a recipe: "
           f"{sorted(set(EFFECTS) - set(effect_names))}")
    expect(loop_names, "no loop at all")
    sounds = {}
    for name in loop_names + effect_names:
        path = render / f"{name}.ogg"
        if not path.exists():
            failures.append(f"{name}: not rendered into {render}")
            continue
        sounds[name] = Sound(path)
    loops = [sounds[n] for n in loop_names if n in sounds]
    effects = [sounds[n] for n in effect_names if n in sounds]

    for s in sounds.values():
        expect(s.peak() < PEAK_MAX, f"{s.name}: peaks at {db(s.peak()):.2f} dBFS")
    for loop in loops:
        expect(loop.seconds >= 30, f"{loop.name}: a loop of {loop.seconds:.1f} s, under 30 s")
        for fault in seam_faults(loop):
            failures.append(f"{loop.name}: {fault}")
    for fx in effects:
        expect(0.05 <= fx.seconds <= 2.5, f"{fx.name}: an effect of {fx.seconds:.2f} s")
    if loops:
        levels = {loop.name: db(loop.rms()) for loop in loops}
        spread = max(levels.values()) - min(levels.values())
        expect(spread <= 1.0, f"loop levels differ by {spread:.2f} dB: {levels}")
        loudest_loop, loop_peak = max(levels.values()), max(loop.peak() for loop in loops)
        for fx in effects:
            level = db(fx.loudest_window_rms())
            expect(level >= loudest_loop + 3,
                   f"{fx.name}: {level:.1f} dB at its loudest, the loops {loudest_loop:.1f} dB")
            expect(fx.peak() > loop_peak, f"{fx.name}: its peak is below a loop's")

    for s in sounds.values():
        kind = "loop" if s.name in loop_names else "effect"
        extra = f" loudest 50 ms {db(s.loudest_window_rms()):6.1f} dB" if kind == "effect" else ""
        print(f"{kind:6} {s.name:18} {s.seconds:6.2f} s  peak {db(s.peak()):6.1f} dBFS  "
              f"rms {db(s.rms()):6.1f} dBFS{extra}")
    for f in failures:
        print("FAIL", f)
    print(f"{len(sounds)} sounds checked, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
