#!/usr/bin/python3
"""The pointer over the Linux program's window, read back from the X server:
the hand of hand.ico (20 x 20, hot spot at the fingertip) over the five links,
the screen's own pointer everywhere else. Where the pointer rests as the window
appears: mouse_scenarios.py."""

import os
import unittest

import harness
import showcase_layout as layout

PROGRAM = os.environ.get("MIRELTA_LINUX")
FEATURES = next(element for element in layout.ELEMENTS if element.index == 1)
SECOND_READ_MORE = next(element for element in layout.ELEMENTS if element.index == 3)
# With no window manager nothing moves a new window: GTK shows it at the
# screen's top-left corner, its client area right there (no frame).
WINDOW_PLACE = (0, 0)


def hand_cursor():
    """The hand as the X server must show it: premultiplied 0xAARRGGBB words."""
    (hand,) = layout.icon_images("hand.ico")
    words = []
    for r, g, b, a in hand.getdata():
        words.append((a << 24) | ((r * a // 255) << 16) | ((g * a // 255) << 8) | (b * a // 255))
    return {"width": hand.width, "height": hand.height, "xhot": layout.HOT_SPOT[0],
            "yhot": layout.HOT_SPOT[1], "pixels": words}


def shape(cursor):
    return {key: cursor[key] for key in ("width", "height", "xhot", "yhot", "pixels")}


class PointerTest(unittest.TestCase):
    def setUp(self):
        self.session = harness.Session("pointer")
        self.addCleanup(self.session.close)
        # The pointer rests off the window-to-be, on the screen's own pointer:
        # what a window shows that has set none.
        self.session.move_to((WINDOW_PLACE[0] + layout.CLIENT_SIZE[0] + 100,
                              WINDOW_PLACE[1] + 100))
        self.default = shape(self.session.cursor())
        self.program, self.window = self.session.start_with_window([PROGRAM])
        self.hand = hand_cursor()
        self.assertNotEqual(self.default, self.hand)

    def name(self, cursor):
        if cursor == self.default:
            return "the default pointer"
        if cursor == self.hand:
            return "the hand"
        return f"a {cursor['width']} x {cursor['height']} pointer"

    def move_and_expect(self, x, y, expected, what):
        self.session.move(self.window, x, y)
        cursor = harness.wait_for(
            lambda: (lambda c: c if c == expected else None)(shape(self.session.cursor())),
            f"the {what} pointer at ({x}, {y})", timeout=5)
        self.assertEqual(cursor, expected)

    def test_hand_over_links_and_the_default_pointer_elsewhere(self):
        elsewhere = [(f"img {element.index}", *layout.centre(element))
                     for element in layout.NOT_LINKS] + layout.BACKGROUND_POINTS
        # Each move changes the pointer, so waiting for the expected one shows
        # that the window has handled the move.
        for link, (place, x, y) in zip(layout.LINKS * 2, elsewhere):
            with self.subTest(link=link.index, then=place):
                self.move_and_expect(*layout.centre(link), self.hand, "hand")
                self.move_and_expect(x, y, self.default, "default")

    def test_the_hand_covers_each_link_to_its_edges(self):
        for link in layout.LINKS:
            with self.subTest(link=link.index):
                self.move_and_expect(link.left, link.top, self.hand, "hand")
                self.move_and_expect(link.left - 1, link.top, self.default, "default")
                right, bottom = link.left + link.width - 1, link.top + link.height - 1
                self.move_and_expect(right, bottom, self.hand, "hand")
                self.move_and_expect(right, bottom + 1 if link.index != 2 else bottom + 3,
                                     self.default, "default")

    def test_from_a_read_more_picture_up_onto_the_feature_panel(self):
        x = layout.centre(SECOND_READ_MORE)[0]
        self.move_and_expect(x, SECOND_READ_MORE.top, self.hand, "hand")
        self.move_and_expect(x, SECOND_READ_MORE.top - 1, self.default, "default")
        self.assertLess(FEATURES.top, SECOND_READ_MORE.top - 1)

    def test_leaving_the_window_keeps_the_hand(self):
        logo = layout.centre(layout.LINKS[0])
        outside = (self.window["x"] + layout.CLIENT_SIZE[0] + 100, self.window["y"] + logo[1])

        def drag_out():
            self.session.press(self.window, *logo)
            # Motion outside the window while the button is held is no movement
            # over it, though the window sees it: nothing sets the default pointer.
            self.session.move_to(outside)
            self.session.xdotool("mouseup", 1)

        cases = [("moved out", lambda: self.session.move_to(outside)),
                 ("dragged out", drag_out)]
        _, x, y = layout.BACKGROUND_POINTS[0]
        for name, leave in cases:
            with self.subTest(name):
                self.session.xdotool("windowmove", self.window["id"], *WINDOW_PLACE)
                harness.wait_for(lambda: any((w["id"], w["x"], w["y"]) == (self.window["id"],
                                                                            *WINDOW_PLACE)
                                             for w in self.session.windows()),
                                 "the window back in its place")
                self.move_and_expect(*logo, self.hand, "hand")
                leave()
                harness.wait_for(lambda: shape(self.session.cursor()) == self.default,
                                 "the screen's cursor outside the window")
                # Bring the window's background under the resting pointer: no
                # movement happens inside the window, so it shows the pointer it kept.
                self.session.xdotool("windowmove", self.window["id"], outside[0] - x,
                                     outside[1] - y)
                harness.wait_for(lambda: shape(self.session.cursor()) == self.hand,
                                 "the kept hand over the background")

if __name__ == "__main__":
    unittest.main(verbosity=2)
