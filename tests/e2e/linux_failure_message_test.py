#!/usr/bin/python3
"""With no default browser, a click on a link shows the failure message: one
dialog with an empty title, transient for the window, once per click; the
window takes no clicks while it shows, and the program goes on after it."""

import os
import shutil
import unittest

import harness
import showcase_layout as layout

PROGRAM = os.environ.get("MIRELTA_LINUX")
LOGO, FIRST_READ_MORE = layout.LINKS[0], layout.LINKS[1]
HAND_SIZE = (20, 20)


class FailureMessageTest(unittest.TestCase):
    def setUp(self):
        self.session = harness.Session("failure-message")
        self.addCleanup(self.session.close)

    def start(self, program=PROGRAM):
        self.program, self.window = self.session.start_with_window([program])

    def dialogs(self):
        return self.session.other_windows(self.window)

    def wait_dialog(self):
        dialog = harness.wait_for(self.dialogs, "the failure message")[0]
        self.assertEqual(dialog["title"], "")
        self.assertEqual(dialog["transient_for"], self.window["id"])
        self.assertEqual(dialog["pid"], self.program.pid)
        return dialog

    def assert_program_takes_input_and_shows_no_dialog(self):
        # The hand over a link proves that the window handles input again, so
        # a second dialog from the same click would be up by now.
        self.session.move(self.window, *layout.centre(layout.NOT_LINKS[0]))
        self.session.move(self.window, *layout.centre(LOGO))
        harness.wait_for(lambda: self.cursor_size() == HAND_SIZE, "the hand over the logo")
        self.assertEqual(self.dialogs(), [])
        self.assertIsNone(self.program.poll())

    def assert_shows_the_information_icon(self, dialog):
        # The blue disc of the "i", drawn by the program beside the text.
        def blue(pixel):
            red, green, blue_ = pixel
            return blue_ > 150 and red < 80 and 80 < green < 130
        harness.wait_for(
            lambda: sum(blue(p) for p in self.session.capture(dialog).getdata()) > 500,
            "the information icon")

    def cursor_size(self):
        cursor = self.session.cursor()
        return cursor["width"], cursor["height"]

    def test_message_once_per_click_and_the_program_goes_on(self):
        self.start()
        self.session.click(self.window, *layout.centre(LOGO))
        dialog = self.wait_dialog()
        self.assertEqual(len(self.dialogs()), 1)
        self.assert_shows_the_information_icon(dialog)

        # Dismissed with the keyboard: Return presses OK.
        self.session.move(dialog, dialog["width"] // 2, dialog["height"] // 2)
        self.session.key("Return")
        harness.wait_for(lambda: not self.dialogs(), "the message to close")
        self.assert_program_takes_input_and_shows_no_dialog()

        # The next click tries again and fails again.
        self.session.click(self.window, *layout.centre(FIRST_READ_MORE))
        dialog = self.wait_dialog()
        self.session.close_window(dialog)  # closed from the frame, not with OK
        harness.wait_for(lambda: not self.dialogs(), "the message to close")
        self.assert_program_takes_input_and_shows_no_dialog()

    def test_the_window_takes_no_clicks_while_the_message_shows(self):
        self.start()
        self.session.click(self.window, *layout.centre(LOGO))
        dialog = self.wait_dialog()
        self.session.click(self.window, *layout.centre(FIRST_READ_MORE))
        self.session.click(self.window, 5, 5)  # the background, for good measure
        self.assertEqual([w["id"] for w in self.dialogs()], [dialog["id"]])

        # Yet it repaints: move the message off the window, and what it covered shows again.
        self.assertTrue(overlaps(dialog, self.window), "the message does not cover the window")
        self.session.xdotool("windowmove", dialog["id"], 900, 700)
        expected = layout.expected_client_area()
        harness.wait_for(
            lambda: not layout.describe_differences(self.session.capture(self.window), expected),
            "the window repainted where the message was")
        self.session.close_window(dialog)
        harness.wait_for(lambda: not self.dialogs(), "the message to close")
        self.assert_program_takes_input_and_shows_no_dialog()

    def test_without_the_shell_library_beside_it_every_click_shows_the_message(self):
        # A copy of the program alone in a directory: the binding fails at each click.
        lonely = self.session.root / "alone" / "mirelta"
        lonely.parent.mkdir()
        shutil.copy2(PROGRAM, lonely)
        browser = self.session.register_browser()  # there, but out of reach
        self.start(lonely)
        for link in (LOGO, FIRST_READ_MORE):
            with self.subTest(link=link.index):
                self.session.click(self.window, *layout.centre(link))
                self.session.close_window(self.wait_dialog())
                harness.wait_for(lambda: not self.dialogs(), "the message to close")
                self.assert_program_takes_input_and_shows_no_dialog()
        self.assertEqual(browser.received(), [])


def overlaps(a, b):
    return (a["x"] < b["x"] + b["width"] and b["x"] < a["x"] + a["width"]
            and a["y"] < b["y"] + b["height"] and b["y"] < a["y"] + a["height"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
