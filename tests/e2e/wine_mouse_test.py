#!/usr/bin/python3
"""The Windows program under Wine and the mouse (see mouse_scenarios.py):
double clicks, releases off the window, the pointer under the failure message
box. A fresh program for each."""

import unittest

import mouse_scenarios as scenarios
import wine_harness


class MouseTest(scenarios.DoubleClicks, scenarios.ReleasesOffTheWindow,
                scenarios.PointerUnderTheMessage, unittest.TestCase):
    browser_timeout = wine_harness.WINE_START

    def start(self, browser):
        session = wine_harness.WineSession("wine-mouse")
        self.addCleanup(session.close)
        if browser:
            recorder = session.use_url_recorder()
        else:
            recorder = None
            session.remove_http_handler()
        _, window = session.start_program()
        return session, window, recorder


if __name__ == "__main__":
    unittest.main(verbosity=2)
