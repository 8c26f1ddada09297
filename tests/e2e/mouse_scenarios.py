#!/usr/bin/python3
"""What both programs do with the mouse beyond single clicks, written once:
a double click opens one page, a release off the window completes no click,
and the pointer over the window is the default one while the failure message
is up.

The scenarios are mixins for a unittest.TestCase that starts the program in
a fresh session: start(browser) returns (session, window, recorder). With
`browser` true the recorder has the URLs that the program opens; with it
false there is no browser at all, and the recorder is None. browser_timeout
is how long an opened URL may take to reach the recorder.
"""

import harness
import showcase_layout as layout

LOGO, _, _, THIRD_READ_MORE, BANNER = layout.LINKS
SMALL_SIZE = (120, 80)


def message_boxes(session, window):
    """The viewable windows that the program's window owns: its message box."""
    return [w for w in session.windows() if w["transient_for"] == window["id"]]


def covers(box, window, x, y):
    """Whether `box` lies over the client point (x, y) of `window`."""
    sx, sy = window["x"] + x, window["y"] + y
    return box["x"] <= sx < box["x"] + box["width"] and box["y"] <= sy < box["y"] + box["height"]


def looks_like_the_hand(cursor):
    """The hand by its size and hot spot (the pointer tests compare its pixels)."""
    return (cursor["width"], cursor["height"], cursor["xhot"], cursor["yhot"]) == (
        20, 20, *layout.HOT_SPOT)


def places(element):
    """An element's first pixel, centre and last pixel, in client pixels."""
    return [(element.left, element.top), layout.centre(element),
            (element.left + element.width - 1, element.top + element.height - 1)]


class DoubleClicks:
    def test_a_double_click_opens_the_page_once(self):
        session, window, browser = self.start(browser=True)
        logo = layout.centre(LOGO)
        edge, beside = (LOGO.left + LOGO.width - 1, logo[1]), (LOGO.left + LOGO.width, logo[1])
        cases = [
            ("a double click", lambda: session.click(window, *logo, times=2), [LOGO.url]),
            # The third press is a plain one again: it starts a click.
            ("a triple click", lambda: session.click(window, *logo, times=3), [LOGO.url] * 2),
            # The harness waits out the double-click time between the two.
            ("two clicks, the second after the double-click time",
             lambda: [session.click(window, *logo) for _ in range(2)], [LOGO.url] * 2),
            ("quick clicks on two links",
             lambda: session.clicks(window, [logo, layout.centre(BANNER)]),
             [LOGO.url, BANNER.url]),
            # One pixel apart is a double click to GTK and to Wine, but its first
            # press was on the background: the second is the logo's first click.
            ("a double click from just beside the logo onto its edge",
             lambda: session.clicks(window, [beside, edge]), [LOGO.url]),
        ]
        # A link clicked last shows that every click before it has been handled.
        sentinel = THIRD_READ_MORE
        for name, act, expected in cases:
            with self.subTest(name):
                before = len(browser.received())
                act()
                session.click(window, *layout.centre(sentinel))
                received = browser.wait_count(before + len(expected) + 1, self.browser_timeout)
                # Each page may open in a browser process of its own: in any order.
                self.assertEqual(sorted(received[before:]), sorted(expected + [sentinel.url]))


class ReleasesOffTheWindow:
    def test_a_release_outside_the_shrunk_window_completes_no_click(self):
        session, window, browser = self.start(browser=True)
        # Smaller than the window asks for: with no window manager GTK and Wine
        # both take it as it is.
        session.xdotool("windowsize", window["id"], *SMALL_SIZE)

        def current():
            return next((w for w in session.windows() if w["id"] == window["id"]), None)

        def size_of(w):
            return w and (w["width"], w["height"])

        window = harness.wait_for(lambda: (lambda w: w if size_of(w) == SMALL_SIZE else None)(
            current()), "the window at 120 x 80")
        press = (40, 20)
        # (180, 20) is beyond the right edge, yet on the logo's place in the full layout.
        cases = [
            ("released on the logo", [(100, 20)], [LOGO.url]),
            ("released outside", [(180, 20)], []),
            ("dragged outside and back onto the logo", [(180, 20), (60, 20)], [LOGO.url]),
        ]
        for name, path, expected in cases:
            with self.subTest(name):
                before = len(browser.received())
                session.press(window, *press)
                for place in path:
                    session.move(window, *place)
                # Still that small as the button goes up.
                self.assertEqual(size_of(current()), SMALL_SIZE)
                session.release(window, *path[-1])
                # The logo is the only link left in sight: one more click on it marks the end.
                session.click(window, *press)
                received = browser.wait_count(before + len(expected) + 1, self.browser_timeout)
                self.assertEqual(received[before:], expected + [LOGO.url])


class PointerUnderTheMessage:
    def test_the_default_pointer_over_the_window_while_the_message_shows(self):
        session, window, _ = self.start(browser=False)

        def wait_cursor(x, y, match, what):
            session.move(window, x, y)
            return harness.wait_for(lambda: (lambda c: c if match(c) else None)(session.cursor()),
                                    f"{what} at ({x}, {y})")

        # The program's own pointers, read from it: the hand over a link, and
        # the arrow that replaces it elsewhere.
        hand = wait_cursor(*layout.centre(BANNER), looks_like_the_hand, "the hand")
        background = layout.BACKGROUND_POINTS[0][1:]
        arrow = wait_cursor(*background, lambda c: c != hand, "the arrow")

        session.click(window, *layout.centre(LOGO))
        box, = harness.wait_for(lambda: message_boxes(session, window), "the failure message")
        self.assertFalse(covers(box, window, *layout.centre(LOGO)))
        harness.wait_for(lambda: session.cursor() == arrow,
                         "the arrow on the clicked logo, with no movement")

        visits = {name: [(x, y)] for name, x, y in layout.BACKGROUND_POINTS}
        visits.update({f"img {element.index}": places(element) for element in layout.ELEMENTS})
        for name, points in visits.items():
            shown = [point for point in points if not covers(box, window, *point)]
            with self.subTest(name):
                self.assertTrue(shown, "the message box covers every place to look at")
                for point in shown:
                    wait_cursor(*point, lambda c: c == arrow, f"the arrow over {name}")
        self.assertEqual(message_boxes(session, window), [box])

        session.close_window(box)
        harness.wait_for(lambda: not message_boxes(session, window), "the message to close")
        # From the hand over the logo on, each step changes the pointer, so each
        # shows that the program took the movement.
        feature_panel = layout.NOT_LINKS[0]
        for element, expected in [(LOGO, hand), (feature_panel, arrow), (BANNER, hand)]:
            wait_cursor(*layout.centre(element), lambda c: c == expected,
                        f"the {'hand' if expected == hand else 'arrow'} over img {element.index}")
        wait_cursor(*background, lambda c: c == arrow, "the arrow over the background")
