#!/usr/bin/env python3
"""Checks that a level's committed layout and pictures are what its draw script writes, so that
neither drifts from the script: it draws into a folder of its own and compares file by file.

usage: check_drawn.py DRAW_SCRIPT
"""
import filecmp
import pathlib
import subprocess
import sys
import tempfile


def drawn_files(folder):
    folder = pathlib.Path(folder)
    return {p.relative_to(folder).as_posix() for p in [folder / "package.yaml", *folder.glob("pics/*.svg")]
            if p.is_file()}


def main():
    script = pathlib.Path(sys.argv[1]).resolve()
    home = script.parent
    with tempfile.TemporaryDirectory() as out:
        run = subprocess.run([sys.executable, "-B", str(script), out], cwd=home, capture_output=True, text=True)
        if run.returncode != 0:
            print(f"{script.name} failed:\n{run.stderr}")
            return 1
        drawn, committed = drawn_files(out), drawn_files(home)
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
