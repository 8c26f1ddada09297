#!/usr/bin/python3
"""The Linux program's window: its title, client size, icon and pixels, and
how the program starts and ends."""

import os
import unittest

import harness
import showcase_layout as layout

PROGRAM = os.environ.get("MIRELTA_LINUX")


class WindowTest(harness.SessionTestCase):
    session_name = "window"

    @classmethod
    def prepare(cls):
        # Arguments are ignored, GTK's own included.
        cls.program, cls.window = cls.session.start_with_window(
            [PROGRAM, "--display=:9999", "--help", "extra"])
        harness.wait_for(
            lambda: cls.session.capture(cls.window).getpixel((0, 0)) == layout.BACKGROUND,
            "the first frame")

    def test_title_and_client_size(self):
        self.assertEqual(self.window["title"], layout.CAPTION)
        self.assertEqual((self.window["width"], self.window["height"]), layout.CLIENT_SIZE)

    def test_client_area_is_background_with_every_picture_at_its_place(self):
        expected = layout.expected_client_area()
        shots = []

        def painted():
            shots.append(self.session.capture(self.window))
            return not layout.describe_differences(shots[-1], expected)

        try:
            # The first frame may still be on its way right after mapping.
            harness.wait_for(painted, "the window fully painted", timeout=3)
        except AssertionError:
            raise AssertionError("the client area differs from the pictures on white: "
                                 + layout.describe_differences(shots[-1], expected)) from None
        finally:
            shots[-1].save(harness.artefacts_dir() / "mirelta.png")

    def test_places_that_must_stay_background(self):
        shot = self.session.capture(self.window)
        for name, x, y in layout.BACKGROUND_POINTS:
            with self.subTest(name):
                self.assertEqual(shot.getpixel((x, y)), layout.BACKGROUND)
        # The holders never show: their whole places are background.
        holders = shot.crop((232, 16, 276, 40))
        self.assertEqual(holders.getcolors(), [(holders.width * holders.height, layout.BACKGROUND)])

    def test_window_icon_is_every_image_of_the_program_icon(self):
        shown = self.session.icons(self.window)
        stored = layout.icon_images("program.ico")
        self.assertEqual([(icon["width"], icon["height"]) for icon in shown],
                         [(48, 48), (32, 32), (16, 16), (48, 48), (32, 32), (16, 16)])
        for number, icon in enumerate(shown):
            with self.subTest(image=number):
                candidates = [image for image in stored if image.size == (icon["width"], icon["height"])]
                self.assertTrue(any(same_premultiplied(icon["pixels"], image) for image in candidates),
                                "no image of program.ico has these pixels")

    def another_window(self):
        """A second instance of the program, stopped at the end of the test: it
        stands on the first one's place and would hide it."""
        program = self.session.start([PROGRAM])
        self.addCleanup(harness.stop, program)
        return program, self.session.wait_window(lambda w: w["pid"] == program.pid,
                                                 "another window")

    def test_a_larger_window_moves_and_scales_nothing_and_shows_white_beyond(self):
        _, window = self.another_window()
        self.session.xdotool("windowsize", window["id"], 1000, 800)
        window = self.session.wait_window(
            lambda w: w["id"] == window["id"] and (w["width"], w["height"]) == (1000, 800),
            "the window at 1000 x 800")
        expected = layout.expected_client_area()
        white = layout.BACKGROUND
        larger = harness.wait_for(
            lambda: (lambda shot: shot if shot.getpixel((999, 799)) == white and not
                     layout.describe_differences(shot.crop((0, 0, *layout.CLIENT_SIZE)), expected)
                     else None)(self.session.capture(window)), "the larger window painted")
        for box in ((800, 0, 1000, 800), (0, 653, 800, 800)):
            part = larger.crop(box)
            self.assertEqual(part.getcolors(), [(part.width * part.height, white)], box)

    def test_closing_the_window_ends_the_program_with_status_0(self):
        program, window = self.another_window()
        self.session.close_window(window)
        self.assertEqual(program.wait(timeout=harness.DEADLINE), 0)
        self.assertEqual(self.session.output(program), ("", ""))

    def test_without_a_display_one_line_on_stderr_and_a_failure_status(self):
        done = self.session.run([PROGRAM], without=("DISPLAY",))
        self.assertNotEqual(done.returncode, 0)
        self.assertEqual(done.stderr.decode(), "mirelta: cannot open display\n")
        self.assertEqual(done.stdout, b"")


def same_premultiplied(argb_pixels, rgba_image, tolerance=2):
    """Whether straight ARGB words show the same pixels as an RGBA image, compared
    premultiplied (so fully transparent pixels match whatever their colour)."""

    def premultiplied(r, g, b, a):
        return (r * a // 255, g * a // 255, b * a // 255, a)

    for word, (r, g, b, a) in zip(argb_pixels, rgba_image.getdata()):
        shown = premultiplied((word >> 16) & 255, (word >> 8) & 255, word & 255, word >> 24)
        if any(abs(x - y) > tolerance for x, y in zip(shown, premultiplied(r, g, b, a))):
            return False
    return True


if __name__ == "__main__":
    unittest.main(verbosity=2)
