#!/usr/bin/python3
"""Clicks in the Windows program under Wine: each link hands exactly its URL
to the shell's http handler (a stand-in browser registered in the prefix);
other places open nothing; with no handler the failure message box shows, with
the information icon."""

import unittest

import harness
import showcase_layout as layout
import wine_harness

MIDDLE_BUTTON, RIGHT_BUTTON = 2, 3  # xdotool's numbering
# Fewest pixels of a colour that make an icon, and not an edge or a half-painted box.
ICON_PIXELS = 300


def message_box_icon(picture):
    """Which of Wine's message box icons a capture of the box shows, told by colour and
    shape: "information" (a blue disc with a narrow white "i"), "question" (the same disc
    with a wide "?"), "warning or error" (an orange triangle, a red disc), None for none yet.
    The box's text, button and ground are black, white and greys."""
    pixels = picture.load()
    width, height = picture.size
    blue_in_row = {}
    warm = 0
    for y in range(height):
        for x in range(width):
            red, green, blue = pixels[x, y]
            if blue > red + 40 and blue > green:
                blue_in_row.setdefault(y, set()).add(x)
            elif red > 150 and blue < 80:
                warm += 1
    if warm >= ICON_PIXELS:
        return "warning or error"
    if sum(len(row) for row in blue_in_row.values()) < ICON_PIXELS:
        return None
    # The glyph: what is not blue inside the disc, row by row.
    glyph = {x for row in blue_in_row.values()
             for x in range(min(row), max(row) + 1) if x not in row}
    if not glyph:
        return None
    disc_width = (max(max(row) for row in blue_in_row.values())
                  - min(min(row) for row in blue_in_row.values()) + 1)
    glyph_width = max(glyph) - min(glyph) + 1
    return "information" if glyph_width * 4 < disc_width else "question"


class LinksTest(wine_harness.ProgramTestCase):
    session_name = "wine-links"

    def test_each_link_opens_exactly_its_url_and_nothing_else_opens_anything(self):
        recorder = self.session.use_url_recorder()
        # One at a time: each click starts a browser of its own, and they may finish in any order.
        for count, link in enumerate(layout.LINKS, start=1):
            with self.subTest(link=link.index):
                self.session.click(self.window, *layout.centre(link))
                received = recorder.wait_count(count, timeout=wine_harness.WINE_START)
                self.assertEqual(received[count - 1:], [link.url])

        # Nothing to wait for after a click that opens nothing: a link clicked last
        # shows that every click before it has been handled.
        sentinel = layout.LINKS[0]
        nothing = [(*layout.centre(element), 1) for element in layout.NOT_LINKS]
        nothing += [(x, y, 1) for _, x, y in layout.BACKGROUND_POINTS]
        nothing += [(*layout.centre(link), button)
                    for link in layout.LINKS for button in (MIDDLE_BUTTON, RIGHT_BUTTON)]
        before = len(recorder.received())
        for x, y, button in nothing:
            self.session.click(self.window, x, y, button)
        self.session.click(self.window, *layout.centre(sentinel))
        self.assertEqual(recorder.wait_count(before + 1)[before:], [sentinel.url])
        self.assertEqual(self.session.message_boxes(self.window), [])

    def test_with_no_http_handler_each_click_shows_the_message_box_once(self):
        self.session.remove_http_handler()
        for attempt in (1, 2):
            with self.subTest(attempt=attempt):
                self.session.click(self.window, *layout.centre(layout.LINKS[attempt]))
                box = harness.wait_for(lambda: self.session.message_boxes(self.window),
                                       "the failure message box")
                self.assertEqual(len(box), 1)
                self.assertEqual(box[0]["title"], "")
                icon = harness.wait_for(
                    lambda: message_box_icon(self.session.capture(box[0])),
                    "an icon in the message box")
                self.assertEqual(icon, "information")
                self.session.close_window(box[0])
                harness.wait_for(lambda: not self.session.message_boxes(self.window),
                                 "the message box to close")
                self.assertIsNone(self.program.poll(), "the program ended")


if __name__ == "__main__":
    unittest.main(verbosity=2)
