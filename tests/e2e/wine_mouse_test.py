#!/usr/bin/python3
"""The Windows program under Wine and the mouse (see mouse_scenarios.py):
quick clicks, releases off the window, the pointer under the failure message
box and where it rests. A fresh program for each."""

import unittest

import mouse_scenarios as scenarios
import wine_harness


class MouseTest(scenarios.DoubleClicks, scenarios.ReleasesOffTheWindow,
                scenarios.PointerUnderTheMessage, scenarios.RestingPointer, unittest.TestCase):
    browser_timeout = wine_harness.WINE_START
    # Wine puts a window of the system's default place at the screen's top-left
    # corner and, with no window manager, draws its frame and caption itself.
    client_place = (4, 23)

    def start(self, browser, rest=None):
        session = wine_harness.WineSession("wine-mouse")
        self.addCleanup(session.close)
        if browser:
            recorder = session.use_url_recorder()
        else:
            recorder = None
            session.remove_http_handler()
        if rest:
            session.move_to((self.client_place[0] + rest[0], self.client_place[1] + rest[1]))
        _, window = session.start_program()
        return session, window, recorder

    def start_another(self, session):
        _, window = session.start_program()
        return window


if __name__ == "__main__":
    unittest.main(verbosity=2)
