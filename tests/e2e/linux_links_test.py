#!/usr/bin/python3
"""Clicks on the Linux program's window: each link element hands exactly its
URL to the default browser (a recorder registered through the test's own XDG
directories); the other elements, the background and the holders' places open
nothing."""

import os
import unittest

import harness
import showcase_layout as layout

PROGRAM = os.environ.get("MIRELTA_LINUX")
BANNER = next(element for element in layout.ELEMENTS if element.index == 5)


class LinksTest(harness.SessionTestCase):
    session_name = "links"

    @classmethod
    def prepare(cls):
        cls.browser = cls.session.register_browser()
        cls.program, cls.window = cls.session.start_with_window([PROGRAM])

    def click_and_collect(self, points, expected_count):
        before = len(self.browser.received())
        for x, y in points:
            self.session.click(self.window, x, y)
        return self.browser.wait_count(before + expected_count)[before:]

    def test_each_link_element_opens_exactly_its_page(self):
        for element in layout.LINKS:
            with self.subTest(element=element.index):
                self.assertEqual(self.click_and_collect([layout.centre(element)], 1), [element.url])

    def test_the_links_corners_belong_to_them(self):
        for element in layout.LINKS:
            corners = [(element.left, element.top),
                       (element.left + element.width - 1, element.top + element.height - 1)]
            with self.subTest(element=element.index):
                self.assertEqual(self.click_and_collect(corners, 2), [element.url] * 2)

    def test_the_banners_home_face_opens_the_order_page(self):
        received = self.click_and_collect([(BANNER.left + 3, BANNER.top + 28),
                                           (BANNER.left + 91, BANNER.top + 28)], 2)
        self.assertEqual(received, [BANNER.url] * 2)

    def test_clicks_elsewhere_open_nothing(self):
        places = [layout.centre(element) for element in layout.NOT_LINKS]
        places += [(x, y) for _, x, y in layout.BACKGROUND_POINTS]
        places += [(100, 495), (16, 519)]  # img 1's last row; just below img 2
        # A link click after them marks the end: the program handles clicks in order.
        sentinel = layout.LINKS[0]
        received = self.click_and_collect(places + [layout.centre(sentinel)], 1)
        self.assertEqual(received, [sentinel.url])

    def test_a_press_and_release_on_different_elements_is_no_click(self):
        first, second = layout.LINKS[1], layout.LINKS[2]
        before = len(self.browser.received())
        self.session.move(self.window, *layout.centre(first))
        self.session.xdotool("mousedown", 1)
        self.session.move(self.window, *layout.centre(second))
        self.session.xdotool("mouseup", 1)
        sentinel = layout.LINKS[0]
        self.click_and_collect([layout.centre(sentinel)], 1)
        self.assertEqual(self.browser.received()[before:], [sentinel.url])

    def test_right_and_middle_clicks_open_nothing(self):
        element = layout.LINKS[1]
        before = len(self.browser.received())
        for button in (2, 3):
            self.session.click(self.window, *layout.centre(element), button=button)
        sentinel = layout.LINKS[0]
        self.click_and_collect([layout.centre(sentinel)], 1)
        self.assertEqual(self.browser.received()[before:], [sentinel.url])


if __name__ == "__main__":
    unittest.main(verbosity=2)
