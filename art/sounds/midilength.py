#!/usr/bin/env python3
"""Prints the length of a standard MIDI file in seconds (the end of its longest track).

The loop renderer cuts one pass out of several, so it needs the exact length of one pass:
tempo changes are followed, and the answer is exact for the tempos that the tunes use.
"""
import struct
import sys


def read_var(data, pos):
    value = 0
    while True:
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, pos


def track_events(chunk):
    """Yields (tick, tempo or None) for every event of one track, and the end tick last."""
    pos, tick, status = 0, 0, 0
    while pos < len(chunk):
        delta, pos = read_var(chunk, pos)
        tick += delta
        if chunk[pos] & 0x80:
            status = chunk[pos]
            pos += 1
        if status == 0xFF:
            kind = chunk[pos]
            length, pos = read_var(chunk, pos + 1)
            if kind == 0x51:
                yield tick, int.from_bytes(chunk[pos:pos + 3], "big")
            pos += length
        elif status in (0xF0, 0xF7):
            length, pos = read_var(chunk, pos)
            pos += length
        else:
            pos += 1 if status & 0xF0 in (0xC0, 0xD0) else 2
    yield tick, None


def main(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"MThd":
        sys.exit(f"{path}: not a MIDI file")
    _, _, division = struct.unpack(">HHH", data[8:14])
    pos, tempos, end = 14, [], 0
    while pos + 8 <= len(data):
        kind, length = data[pos:pos + 4], struct.unpack(">I", data[pos + 4:pos + 8])[0]
        if kind == b"MTrk":
            for tick, tempo in track_events(data[pos + 8:pos + 8 + length]):
                if tempo is None:
                    end = max(end, tick)
                else:
                    tempos.append((tick, tempo))
        pos += 8 + length
    tempos.sort()
    seconds, last_tick, tempo = 0.0, 0, 500000
    for tick, new_tempo in tempos:
        if tick >= end:
            break
        seconds += (tick - last_tick) * tempo / division / 1e6
        last_tick, tempo = tick, new_tempo
    seconds += (end - last_tick) * tempo / division / 1e6
    print(f"{seconds:.6f}")


if __name__ == "__main__":
    main(sys.argv[1])
