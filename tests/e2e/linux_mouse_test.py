#!/usr/bin/python3
"""The Linux program and the mouse (see mouse_scenarios.py): quick clicks,
releases off the window, the pointer under the failure message and where it
rests. A fresh program for each."""

import os
import unittest

import harness
import mouse_scenarios as scenarios

PROGRAM = os.environ.get("MIRELTA_LINUX")


class MouseTest(scenarios.DoubleClicks, scenarios.ReleasesOffTheWindow,
                scenarios.PointerUnderTheMessage, scenarios.RestingPointer, unittest.TestCase):
    browser_timeout = harness.DEADLINE
    # With no window manager nothing moves a new window: GTK shows it at the
    # screen's top-left corner, its client area right there (no frame).
    client_place = (0, 0)

    def start(self, browser, rest=None):
        # The session's desktop has no browser unless the test registers one.
        session = harness.Session("mouse")
        self.addCleanup(session.close)
        recorder = session.register_browser() if browser else None
        if rest:
            session.move_to((self.client_place[0] + rest[0], self.client_place[1] + rest[1]))
        _, window = session.start_with_window([PROGRAM])
        return session, window, recorder

    def start_another(self, session):
        _, window = session.start_with_window([PROGRAM], what="the second program's window")
        return window


if __name__ == "__main__":
    unittest.main(verbosity=2)
