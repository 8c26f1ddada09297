#!/usr/bin/python3
"""Clicks in the Windows program under Wine: each link hands exactly its URL
to the shell's http handler (a stand-in browser registered in the prefix);
other places open nothing; with no handler the failure message box shows."""

import unittest

import harness
import showcase_layout as layout
import wine_harness

MIDDLE_BUTTON, RIGHT_BUTTON = 2, 3  # xdotool's numbering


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
                self.session.close_window(box[0])
                harness.wait_for(lambda: not self.session.message_boxes(self.window),
                                 "the message box to close")
                self.assertIsNone(self.program.poll(), "the program ended")


if __name__ == "__main__":
    unittest.main(verbosity=2)
