#!/usr/bin/python3
"""The Windows program's window under Wine: caption, client size, pixels,
icon, and the end of the program when the window closes."""

import unittest

from PIL import Image

import harness
import showcase_layout as layout
import wine_harness


class WindowTest(wine_harness.ProgramTestCase):
    session_name = "wine-window"

    def test_caption_and_client_size(self):
        self.assertEqual(self.window["title"], layout.CAPTION)
        self.assertEqual((self.window["width"], self.window["height"]), layout.CLIENT_SIZE)

    def test_client_area_is_background_with_every_picture_at_its_place(self):
        # Holders' places, strips and gaps are covered too: everything but the
        # pictures must be background.
        expected = layout.expected_client_area()
        last = {}

        def painted():
            last["shot"] = self.session.capture(self.window)
            return layout.differences(last["shot"], expected)[0] == 0

        try:
            harness.wait_for(painted, "the window fully painted", timeout=5)
        finally:
            if "shot" in last:
                last["shot"].save(harness.artefacts_dir() / "mirelta-wine.png")

    def test_window_icon_is_the_program_icon(self):
        # Wine offers the class icons, which the program loads from its resources at
        # the big and small sizes: at this depth the 32-bit images, pixel for pixel.
        shown = self.session.icons(self.window)
        self.assertEqual([(icon["width"], icon["height"]) for icon in shown], [(32, 32), (16, 16)])
        stored = layout.icon_images("program.ico")
        for icon in shown:
            with self.subTest(size=icon["width"]):
                self.assertIn(icon["pixels"],
                              [[argb(pixel) for pixel in image.getdata()] for image in stored
                               if image.size == (icon["width"], icon["height"])])


class FrameTest(unittest.TestCase):
    """What the frame lets the user do, each in a fresh program."""

    def setUp(self):
        self.session = wine_harness.WineSession("wine-frame")
        self.addCleanup(self.session.close)
        self.program, self.window = self.session.start_program()

    def test_a_larger_window_moves_and_scales_nothing_and_shows_background_beyond(self):
        size = (900, 720)
        self.session.xdotool("windowsize", self.window["id"], *size)
        expected = Image.new("RGB", size, layout.BACKGROUND)
        expected.paste(layout.expected_client_area(), (0, 0))
        harness.wait_for(
            lambda: (lambda shot: shot.size == size and layout.differences(shot, expected)[0] == 0)(
                self.session.capture(self.window)), "the larger window painted")

    def test_closing_the_window_ends_the_program_with_status_0(self):
        self.session.close_window(self.window)
        self.assertEqual(self.program.wait(timeout=harness.DEADLINE), 0)


def argb(rgba):
    red, green, blue, alpha = rgba
    return alpha << 24 | red << 16 | green << 8 | blue


if __name__ == "__main__":
    unittest.main(verbosity=2)
