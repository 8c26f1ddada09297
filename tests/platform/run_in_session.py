#!/usr/bin/python3
"""Runs a test program to its end in a private session of the end-to-end
harness: an X server of its own or, with --wine, the shared Wine prefix on
one. The program's output passes through; its exit status is this one's.

usage: run_in_session.py [--wine] PROGRAM [ARG...]
"""

import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))

import harness  # noqa: E402
import wine_harness  # noqa: E402

TIMEOUT = 120.0  # seconds; a cold wineserver takes a good part of it


def main(args):
    wine = args[:1] == ["--wine"]
    if wine:
        args = args[1:]
    if not args:
        sys.exit(__doc__)
    program = Path(args[0])
    if not program.is_file():
        preset = "windows" if wine else "linux"
        sys.exit(f"{program} is missing: build it with the {preset} preset first")
    if wine:
        session, command = wine_harness.WineSession(program.stem), ["wine", *args]
    else:
        session, command = harness.Session(program.stem), args
    with session:
        sys.stdout.flush()
        done = subprocess.run(command, env=session.env, cwd=session.root,
                              stdin=subprocess.DEVNULL, timeout=TIMEOUT)
    return done.returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
