#!/usr/bin/python3
"""The Windows program's pointer under Wine, read from the X server (XFixes):
the hand of the hand icon over the five links and the arrow everywhere else.
Where the pointer rests as the window appears: mouse_scenarios.py."""

import functools
import unittest

import harness
import showcase_layout as layout
import wine_harness


@functools.cache
def hand_pixels():
    """The hand icon as the X server shows it: straight ARGB, transparent pixels 0."""
    (image,) = layout.icon_images("hand.ico")
    return [alpha << 24 | red << 16 | green << 8 | blue if alpha else 0
            for red, green, blue, alpha in image.getdata()]


def is_hand(cursor):
    return (cursor["width"], cursor["height"]) == (20, 20) and cursor["pixels"] == hand_pixels()


def corners(element):
    """An element's first and last pixel and its centre, in client pixels."""
    return [(element.left, element.top), layout.centre(element),
            (element.left + element.width - 1, element.top + element.height - 1)]


class PointerTest(wine_harness.ProgramTestCase):
    session_name = "wine-pointer"

    @classmethod
    def prepare(cls):
        super().prepare()
        # The arrow: what replaces the hand when the pointer leaves a link.
        cls.session.move(cls.window, *layout.centre(layout.LINKS[0]))
        harness.wait_for(lambda: is_hand(cls.session.cursor()), "the hand")
        _, x, y = layout.BACKGROUND_POINTS[0]
        cls.session.move(cls.window, x, y)
        cls.arrow = harness.wait_for(
            lambda: (lambda c: None if is_hand(c) else c)(cls.session.cursor()),
            "the arrow back")

    def wait_pointer(self, x, y, hand, after=""):
        """Moves to (x, y) of the client area and waits for the hand or the arrow.
        The first pointer that does not come ends the test: the places after it
        would only wait in vain."""
        self.session.move(self.window, x, y)
        what = f"the {'hand' if hand else 'arrow'} at {x},{y}{after}"
        if hand:
            return harness.wait_for(lambda: (lambda c: c if is_hand(c) else None)(
                self.session.cursor()), what)
        return harness.wait_for(lambda: (lambda c: c if c == self.arrow else None)(
            self.session.cursor()), what)

    def test_hand_over_every_link_and_arrow_after_it_everywhere_else(self):
        # Each link visit sets the hand, so every other place shows that the arrow came back.
        elsewhere = [(f"img {element.index}", *point)
                     for element in layout.NOT_LINKS for point in corners(element)]
        elsewhere += layout.BACKGROUND_POINTS
        for link in layout.LINKS:
            for name, x, y in elsewhere:
                hand = self.wait_pointer(*layout.centre(link), hand=True)
                self.assertEqual((hand["xhot"], hand["yhot"]), layout.HOT_SPOT)
                self.wait_pointer(x, y, hand=False, after=f" ({name}, after img {link.index})")

    def test_hand_reaches_the_edges_of_every_link(self):
        _, x, y = layout.BACKGROUND_POINTS[0]
        for link in layout.LINKS:
            for point in corners(link):
                self.wait_pointer(x, y, hand=False)
                self.wait_pointer(*point, hand=True, after=f" (img {link.index})")

    def test_up_from_a_read_more_picture_onto_the_feature_panel_gives_the_arrow(self):
        # Row 496 is the read-more row, row 495 the panel: no background between them.
        for link in [element for element in layout.LINKS if element.top == 496]:
            x = layout.centre(link)[0]
            self.wait_pointer(x, 496, hand=True, after=f" (img {link.index})")
            self.wait_pointer(x, 495, hand=False, after=" (img 1)")


if __name__ == "__main__":
    unittest.main(verbosity=2)
