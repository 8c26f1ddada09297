#!/usr/bin/python3
"""What both programs do with the mouse beyond single clicks, written once:
quick clicks pair into double clicks, each pair opening one page; a release
off the window completes no click; the pointer over the window is the default
one while the failure message is up; and a pointer that rests while the
window under it appears or becomes usable again shows what a movement there
would show.

The scenarios are mixins for a unittest.TestCase that starts the program in
a fresh session: start(browser, rest=None) returns (session, window,
recorder). With `browser` true the recorder has the URLs that the program
opens; with it false there is no browser at all, and the recorder is None.
With `rest`, a client point, the pointer rests there before the window
appears; client_place is where the client area appears on the screen.
start_another(session) starts a second program in the session and returns
its window. browser_timeout is how long an opened URL may take to reach the
recorder.
"""

import harness
import showcase_layout as layout

LOGO, _, _, THIRD_READ_MORE, BANNER = layout.LINKS
looks_like_the_hand = layout.looks_like_the_hand
SMALL_SIZE = (120, 80)


def message_boxes(session, window):
    """The viewable windows that the program's window owns: its message box."""
    return [w for w in session.windows() if w["transient_for"] == window["id"]]


def covers(box, window, x, y):
    """Whether `box` lies over the client point (x, y) of `window`."""
    sx, sy = window["x"] + x, window["y"] + y
    return box["x"] <= sx < box["x"] + box["width"] and box["y"] <= sy < box["y"] + box["height"]


def close_by_keyboard(session, box):
    """Closes a message box with its OK button's key: with no window manager,
    the box has the keyboard only once it is given it."""
    session.xdotool("windowfocus", "--sync", box["id"])
    session.key("Return")
    session.wait_gone(box, "the message box to close")


def wait_cursor(session, match, what):
    return harness.wait_for(lambda: (lambda c: c if match(c) else None)(session.cursor()), what,
                            seen=lambda: cursor_name(session.cursor()))


def settles_on_cursor(session, match, what):
    harness.settles(lambda: match(session.cursor()), what,
                    seen=lambda: cursor_name(session.cursor()))


def cursor_name(cursor):
    """A cursor in a few words, for a failure's message."""
    kind = "the hand" if looks_like_the_hand(cursor) else "a pointer"
    return (f"{kind} of {cursor['width']} x {cursor['height']}, hot spot "
            f"({cursor['xhot']}, {cursor['yhot']}), {hash(tuple(cursor['pixels'])) & 0xFFFF:04x}")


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
            # Paired as Windows pairs them: the 1st and 2nd, the 3rd and 4th...
            ("four quick clicks", lambda: session.click(window, *logo, times=4), [LOGO.url] * 2),
            ("six quick clicks", lambda: session.click(window, *logo, times=6), [LOGO.url] * 3),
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


    def test_a_release_over_another_window_completes_no_click(self):
        session, window, browser = self.start(browser=True)
        logo = layout.centre(LOGO)
        before = len(browser.received())
        session.press(window, *logo)
        # A second program appears at the same place, over the logo, while the
        # button is held; the button's release goes to the first one all the same.
        other = self.start_another(session)
        self.assertTrue(covers(other, window, *logo), "the second window is not over the logo")
        session.release(window, *logo)
        session.close_window(other)
        session.wait_gone(other, "the second window to close")
        # Only the next click, a link clicked in sight, opens a page.
        session.click(window, *layout.centre(BANNER))
        received = browser.wait_count(before + 1, self.browser_timeout)
        self.assertEqual(received[before:], [BANNER.url])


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


class RestingPointer:
    """Windows reports a movement when the window under a resting pointer
    appears, or becomes usable again after a message box: the pointer then
    shows what the program sets for that place, without a real movement."""

    def arrow_of(self, session, window):
        """The arrow, as the program shows it over the background once it has
        shown the hand: what a window shows before its program sets a pointer
        may be another."""
        session.move(window, *layout.centre(BANNER))
        wait_cursor(session, looks_like_the_hand, "the hand over the banner")
        session.move(window, *layout.BACKGROUND_POINTS[0][1:])
        arrow = wait_cursor(session, lambda c: not looks_like_the_hand(c), "the arrow")
        harness.holds(lambda: session.cursor() == arrow, "the arrow",
                      seen=lambda: cursor_name(session.cursor()))
        return arrow

    def test_the_window_appears_under_a_resting_pointer(self):
        feature_panel = layout.NOT_LINKS[0]
        for element, hand in [(BANNER, True), (feature_panel, False)]:
            with self.subTest(f"img {element.index}"):
                rest = layout.centre(element)
                session, window, _ = self.start(browser=False, rest=rest)
                self.assertEqual((window["x"], window["y"]), self.client_place,
                                 "the window is not where the pointer rests")
                expected = layout.expected_client_area()
                harness.wait_for(lambda: not layout.describe_differences(
                    session.capture(window), expected), "the window painted")
                if hand:
                    wait_cursor(session, looks_like_the_hand, "the hand, with no movement")
                else:
                    settles_on_cursor(session, lambda c: not looks_like_the_hand(c),
                                      "no hand over a picture that is no link")
                resting = session.cursor()
                self.assertEqual(session.pointer(), (window["x"] + rest[0], window["y"] + rest[1]))
                if not hand:
                    self.assertEqual(resting, self.arrow_of(session, window))

    def test_a_message_closed_from_the_keyboard_beside_the_pointer(self):
        session, window, _ = self.start(browser=False)
        arrow = self.arrow_of(session, window)
        session.click(window, *layout.centre(LOGO))
        box, = harness.wait_for(lambda: message_boxes(session, window), "the failure message")
        # Beside the box, over the background: the pointer rests there as the box
        # goes, after the hand was last set over the logo.
        background = next((x, y) for _, x, y in layout.BACKGROUND_POINTS
                          if not covers(box, window, x, y))
        session.move(window, *background)
        wait_cursor(session, lambda c: c == arrow,
                    f"the arrow ({cursor_name(arrow)}) while the message shows")
        close_by_keyboard(session, box)
        settles_on_cursor(session, lambda c: c == arrow,
                          f"the arrow ({cursor_name(arrow)}) over the background")

    def test_a_message_closed_while_the_pointer_rests_on_it(self):
        session, window, _ = self.start(browser=False)
        arrow = self.arrow_of(session, window)
        session.click(window, *layout.centre(LOGO))
        box, = harness.wait_for(lambda: message_boxes(session, window), "the failure message")
        # Every element that the box lies over, at a point well inside both.
        inset = 8
        left, top = box["x"] - window["x"] + inset, box["y"] - window["y"] + inset
        right = box["x"] - window["x"] + box["width"] - inset
        bottom = box["y"] - window["y"] + box["height"] - inset
        under = []
        for element in layout.ELEMENTS:
            x0, y0 = max(left, element.left), max(top, element.top)
            x1 = min(right, element.left + element.width)
            y1 = min(bottom, element.top + element.height)
            if x0 < x1 and y0 < y1:
                under.append((element, ((x0 + x1) // 2, (y0 + y1) // 2)))
        self.assertTrue(under, "the message box lies over no picture")
        for element, point in under:
            with self.subTest(f"img {element.index}"):
                if not box:
                    session.click(window, *layout.centre(LOGO))
                    box, = harness.wait_for(lambda: message_boxes(session, window),
                                            "the failure message again")
                session.move(window, *point)
                self.assertTrue(covers(box, window, *point))
                close_by_keyboard(session, box)
                box = None
                if element.url:
                    wait_cursor(session, looks_like_the_hand, "the hand, with no movement")
                else:
                    settles_on_cursor(session, lambda c: c == arrow,
                                      f"the arrow ({cursor_name(arrow)}) over a picture that "
                                      "is no link")
