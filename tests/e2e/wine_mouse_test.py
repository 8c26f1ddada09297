#!/usr/bin/python3
"""The Windows program under Wine and the mouse (see mouse_scenarios.py):
quick clicks, releases off the window, the pointer under the failure message
box and where it rests. A fresh program for each."""

import unittest

import harness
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
            place = (self.client_place[0] + rest[0], self.client_place[1] + rest[1])
            session.xdotool("mousemove", *place)
            harness.wait_for(lambda: session.pointer() == place, f"the pointer at {place}")
        _, window = session.start_program()
        return session, window, recorder

    def start_another(self, session):
        known = {w["id"] for w in session.windows()}
        session.start(["wine", wine_harness.program_path()], name="Mirelta")
        return session.wait_window(
            lambda w: w["id"] not in known and w["title"] == "Demo" and not w["transient_for"],
            "the second program's window", timeout=wine_harness.WINE_START)


if __name__ == "__main__":
    unittest.main(verbosity=2)
