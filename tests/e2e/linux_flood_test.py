#!/usr/bin/python3
"""A flood on the Linux program: 20,000 pointer movements over every element
and the background, and 200 clicks on the links, each of which hands its URL
to the test browser exactly once, in order; then the window is closed and the
program ends with status 0.

In the sanitized build (MIRELTA_E2E_SANITIZED=1) the program runs under
AddressSanitizer and UndefinedBehaviorSanitizer: a finding aborts it, and the
leak report at its end may hold no leak of the program's own. A leak whose
stack lies wholly in the system's libraries (fontconfig's and GTK's caches)
is theirs; one with a frame of the program's code (or of its shell library)
is ours, also when it was made through a toolkit call."""

import os
import random
import unittest
from pathlib import Path

import harness
import showcase_layout as layout

PROGRAM = os.environ.get("MIRELTA_LINUX")
SHELL_LIBRARY = os.environ.get("MIRELTA_SHELL_LIBRARY")
SANITIZED = os.environ.get("MIRELTA_E2E_SANITIZED") == "1"

MOVEMENTS = 20_000
CLICKS = 200
ROUNDS = 20  # each: a batch of movements in one xdotool call, then its share of clicks
EXIT_DEADLINE = 60.0  # the leak check at exit takes a while under the slow unwinder

SANITIZER_ENVIRONMENT = {
    # A finding aborts the program (a signal, never status 0). Leaks leave the
    # status alone and are judged by their stacks below; the slow unwinder
    # follows stacks through libraries built without frame pointers, so a
    # leak made through a toolkit call still shows the frame that made it.
    "ASAN_OPTIONS": "detect_leaks=1:halt_on_error=1:abort_on_error=1:exitcode=0:"
                    "fast_unwind_on_malloc=0:malloc_context_size=30",
    "UBSAN_OPTIONS": "halt_on_error=1:abort_on_error=1:print_stacktrace=1",
    # GLib's slice allocator keeps freed and leaked objects alike in chunks of
    # its own, which hides a leaked GObject from the check.
    "G_SLICE": "always-malloc",
}
FINDINGS = ("ERROR: AddressSanitizer", "runtime error:")
OWN_SOURCES = ("runtime", "showcase", "platform", "assets")


def leaks(report):
    """The leak reports of a LeakSanitizer report: one list of lines (the
    heading, then the frames) per leak."""
    found, current = [], None
    for line in report.splitlines():
        if line.startswith(("Direct leak of", "Indirect leak of")):
            current = [line]
            found.append(current)
        elif current is not None and line.lstrip().startswith("#"):
            current.append(line)
        else:
            current = None
    return found


def own_leaks(report, source_dir, own_binaries):
    """The leaks with a frame in the program's own code: its sources, or its
    binaries where a frame has no source line."""
    marks = [f"{source_dir}/{name}/" for name in OWN_SOURCES]
    marks += [f"({binary}+0x" for binary in own_binaries]
    return [leak for leak in leaks(report)
            if any(mark in frame for frame in leak[1:] for mark in marks)]


def movements(count, seed=6):
    """Client points that visit each element and each background place in
    turn, at a random point of it: (x, y) pairs."""
    places = [(element.left, element.top, element.width, element.height)
              for element in layout.ELEMENTS]
    places += [(x, y, 1, 1) for _, x, y in layout.BACKGROUND_POINTS]
    chooser = random.Random(seed)
    points = []
    for number in range(count):
        left, top, width, height = places[number % len(places)]
        points.append((left + chooser.randrange(width), top + chooser.randrange(height)))
    return points


class FloodTest(harness.SessionTestCase):
    session_name = "flood"

    @classmethod
    def prepare(cls):
        cls.browser = cls.session.register_browser()
        cls.program, cls.window = cls.session.start_with_window(
            [PROGRAM], env=SANITIZER_ENVIRONMENT if SANITIZED else {})

    def screen_args(self, command, points):
        args = []
        for x, y in points:
            args += [command, self.window["x"] + x, self.window["y"] + y]
        return args

    def cursor_shape(self):
        cursor = self.session.cursor()
        return cursor["width"], cursor["height"], cursor["xhot"], cursor["yhot"], cursor["pixels"]

    def wait_cursor(self, expected, what):
        harness.wait_for(lambda: self.cursor_shape() == expected, what)

    def test_the_flood_delivers_every_click_once_in_order_and_ends_cleanly(self):
        try:
            expected = self.flood()
        except AssertionError as failure:
            if self.program.poll() is None:
                raise
            # Most likely a sanitizer's finding: show it rather than the timeout.
            raise AssertionError(f"{failure}\nThe program ended with status "
                                 f"{self.program.returncode}:\n{self.stderr()[-4000:]}") from None

        self.session.close_window(self.window)
        try:
            status = self.program.wait(timeout=EXIT_DEADLINE)
        except Exception:
            raise AssertionError("the program did not end after its window was closed") from None
        self.assertEqual(status, 0, self.stderr()[-4000:])
        self.assertEqual(self.browser.received(), expected)
        if SANITIZED:
            self.assert_no_finding(self.stderr())

    def flood(self):
        """Moves and clicks; returns the URLs that the clicks must have opened."""
        # The program's own two pointers. The window may have appeared with
        # the hand already, under a pointer resting on a link.
        background = layout.BACKGROUND_POINTS[0][1:]
        self.session.move(self.window, *layout.centre(layout.LINKS[0]))
        harness.wait_for(lambda: layout.looks_like_the_hand(self.session.cursor()),
                         "the hand over a link")
        hand = self.cursor_shape()
        self.session.move(self.window, *background)
        harness.wait_for(lambda: self.cursor_shape() != hand, "the arrow over the background")
        arrow = self.cursor_shape()

        points = movements(MOVEMENTS)
        batch = MOVEMENTS // ROUNDS
        clicks = random.Random(60)
        expected = []
        for round_number in range(ROUNDS):
            # The batch ends over a link or the background, alternately; the
            # pointer shows that the program has caught up with it.
            over_link = round_number % 2 == 1
            last = layout.centre(layout.LINKS[round_number % len(layout.LINKS)]) \
                if over_link else background
            moves = points[round_number * batch:(round_number + 1) * batch - 1] + [last]
            self.session.xdotool(*self.screen_args("mousemove", moves))
            self.wait_cursor(hand if over_link else arrow,
                             f"the pointer after movement batch {round_number}")

            # One click at a time: the browser is started anew for each, so
            # two in flight could record in either order.
            for _ in range(CLICKS // ROUNDS):
                link = layout.LINKS[len(expected) % len(layout.LINKS)]
                place = (link.left + clicks.randrange(link.width),
                         link.top + clicks.randrange(link.height))
                self.session.xdotool(*self.screen_args("mousemove", [place]), "click", 1)
                expected.append(link.url)
                received = self.browser.wait_count(len(expected))
                self.assertEqual(received, expected, f"after click {len(expected)}")
        return expected

    def stderr(self):
        return self.session.output(self.program)[1]

    def assert_no_finding(self, stderr):
        own = own_leaks(stderr, harness.source_dir(),
                        [Path(PROGRAM).resolve(), Path(SHELL_LIBRARY).resolve()])
        self.assertEqual(own, [], "leaks of the program's own:\n\n"
                         + "\n\n".join("\n".join(leak) for leak in own))
        findings = [line for line in stderr.splitlines()
                    if any(finding in line for finding in FINDINGS)]
        self.assertEqual(findings, [], stderr[-4000:])


if __name__ == "__main__":
    unittest.main(verbosity=2)
