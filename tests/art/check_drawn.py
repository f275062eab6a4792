#!/usr/bin/env python3
"""Checks that what a drawing script writes beside itself is what is committed there, so that the
two cannot drift: it runs the script with a folder of its own as its one argument and compares
file by file. A level's draw script writes package.yaml and pics/*.svg (the default patterns).

usage: check_drawn.py SCRIPT [PATTERN...]
"""
import filecmp
import pathlib
import subprocess
import sys
import tempfile


def drawn_files(folder, patterns):
    folder = pathlib.Path(folder)
    return {p.relative_to(folder).as_posix() for pattern in patterns for p in folder.glob(pattern) if p.is_file()}


def main():
    script = pathlib.Path(sys.argv[1]).resolve()
    patterns = sys.argv[2:] or ["package.yaml", "pics/*.svg"]
    home = script.parent
    with tempfile.TemporaryDirectory() as out:
        run = subprocess.run([sys.executable, "-B", str(script), out], cwd=home, capture_output=True, text=True)
        if run.returncode != 0:
            print(f"{script.name} failed:\n{run.stderr}")
            return 1
        drawn, committed = drawn_files(out, patterns), drawn_files(home, patterns)
        faults = [f"{n}: written by {script.name} but not committed" for n in sorted(drawn - committed)]
        faults += [f"{n}: committed but no longer written by {script.name}" for n in sorted(committed - drawn)]
        faults += [f"{n}: differs from what {script.name} writes" for n in sorted(drawn & committed)
                   if not filecmp.cmp(pathlib.Path(out) / n, home / n, shallow=False)]
    for f in faults:
        print(f)
    if faults:
        print(f"run python3 {script} and commit what it writes")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
