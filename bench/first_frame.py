#!/usr/bin/python3
"""Start-up benchmark: the time from starting a program to its window being
mapped with every picture painted, and its memory (RSS, PSS) at that moment,
for each program against a floor of the benchmark's own that shows the same
window with seven pictures of the same sizes. Runs alternate; the figures are
medians and are printed, never judged.

Usage: first_frame.py linux|wine [runs]
"""

import os
import statistics
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))
import harness  # noqa: E402
import showcase_layout as layout  # noqa: E402

SOURCE = Path(__file__).resolve().parent.parent


def showcase_probes():
    """One point a picture where the stored picture is not white, and its colour."""
    probes = []
    for element in layout.ELEMENTS:
        picture = layout.picture(element.picture)
        x, y = next((x, y) for y in range(element.height // 2, element.height)
                    for x in range(element.width) if picture.getpixel((x, y)) != layout.BACKGROUND)
        probes.append((element.left + x, element.top + y, picture.getpixel((x, y))))
    return probes


def floor_probes():
    """Both floors fill the picture in the place of img i with (51, 51 + 25 i, 153)."""
    return [(*layout.centre(element), (51, 51 + 25 * element.index, 153))
            for element in layout.ELEMENTS]


def memory_kib(pid):
    """(RSS, PSS) in KiB of a process and its descendants' main process."""
    fields = {}
    for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines()[1:]:
        name, value = line.split(":", 1)
        fields[name] = int(value.split()[0])
    return fields["Rss"], fields["Pss"]


def first_frame(session, argv, title, probes, env=None):
    """Seconds to the first complete frame, and (RSS, PSS) at that moment."""
    start = time.monotonic()
    process = session.start(argv, env=env)

    def complete():
        window = next((w for w in session.windows() if w["title"] == title), None)
        if not window:
            return None
        pixels = session.capture(window)
        if all(pixels.getpixel((x, y)) == colour for x, y, colour in probes):
            return window
        return None

    window = harness.wait_for(complete, f"the first frame of {title}", timeout=60)
    elapsed = time.monotonic() - start
    rss, pss = memory_kib(window.get("pid") or process.pid)
    session.close_window(window)
    try:
        process.wait(timeout=20)
    except Exception:
        harness.stop(process)
    return elapsed, rss, pss


def compare(name, program, floor, runs):
    results = {"program": [], "floor": []}
    # One start of each, not counted: the first start of a newly built program
    # also fills the system's caches (under Wine, many times a warm start).
    program()
    floor()
    for _ in range(runs):
        results["program"].append(program())
        results["floor"].append(floor())
    print(f"{name}: median of {runs} alternating runs")
    medians = {}
    for which, values in results.items():
        times, rss, pss = zip(*values)
        medians[which] = (statistics.median(times), statistics.median(rss),
                          statistics.median(pss))
        print(f"  {which:8} first frame {medians[which][0] * 1000:7.1f} ms   "
              f"RSS {medians[which][1] / 1024:6.1f} MiB   PSS {medians[which][2] / 1024:6.1f} MiB")
    ratio = [p / f for p, f in zip(medians["program"], medians["floor"])]
    print(f"  ratio    first frame {ratio[0]:.2f}x   RSS {ratio[1]:.2f}x   PSS {ratio[2]:.2f}x"
          "   (target: at most 1.15x)")


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else "linux"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    build = SOURCE / "build"
    with harness.Session(f"bench-{target}") as session:
        if target == "linux":
            showcase = showcase_probes()
            floor = floor_probes()
            compare("Linux (GTK3)",
                    lambda: first_frame(session, [build / "linux" / "mirelta"], "Demo", showcase),
                    lambda: first_frame(session, [build / "linux" / "bench" / "floor" /
                                                  "gtk_floor"], "Floor", floor),
                    runs)
        else:
            wine = {"WINEPREFIX": os.environ.get("MIRELTA_WINE_PREFIX",
                                                  str(build / "wine-prefix")),
                    "WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}
            showcase = showcase_probes()
            floor = floor_probes()
            exe = build / "windows" / "Mirelta.exe"
            floor_exe = build / "windows" / "bench" / "floor" / "win32_floor.exe"
            # A warm start: the Wine server and the prefix are up before the first run.
            session.run(["wineboot", "-u"], env=wine, timeout=120)
            compare("Windows (Wine)",
                    lambda: first_frame(session, ["wine", exe], "Demo", showcase, wine),
                    lambda: first_frame(session, ["wine", floor_exe], "Floor", floor, wine),
                    runs)
            session.run(["wineserver", "-k"], env=wine)


if __name__ == "__main__":
    main()
