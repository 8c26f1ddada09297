#!/usr/bin/python3
"""The Linux program and the mouse (see mouse_scenarios.py): double clicks,
releases off the window, the pointer under the failure message. A fresh
program for each."""

import os
import unittest

import harness
import mouse_scenarios as scenarios

PROGRAM = os.environ.get("MIRELTA_LINUX")


class MouseTest(scenarios.DoubleClicks, scenarios.ReleasesOffTheWindow,
                scenarios.PointerUnderTheMessage, unittest.TestCase):
    browser_timeout = harness.DEADLINE

    def start(self, browser):
        # The session's desktop has no browser unless the test registers one.
        session = harness.Session("mouse")
        self.addCleanup(session.close)
        recorder = session.register_browser() if browser else None
        _, window = session.start_with_window([PROGRAM])
        return session, window, recorder


if __name__ == "__main__":
    unittest.main(verbosity=2)
