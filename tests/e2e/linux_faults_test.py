#!/usr/bin/python3
"""What the desktop can do to the Linux program: close its window while the
failure message shows, take the X server away, give it a default browser
that fails or never returns, a session bus that never answers, or a damaged
shell library or a FIFO in its place. The program ends cleanly or goes on
working; it never hangs and never crashes."""

import os
import shutil
import signal
import socket
import threading
import time
import unittest
from pathlib import Path

import harness
import showcase_layout as layout

PROGRAM = os.environ.get("MIRELTA_LINUX")
SHELL_LIBRARY = os.environ.get("MIRELTA_SHELL_LIBRARY")
HAND_SIZE = (20, 20)
# Opening a page gives up on a desktop that does not answer after this many
# seconds...
OPEN_DEADLINE = 3.0
# ...and the failure message shows within this many seconds of the click,
# which a deadline of 4 s cannot meet.
GIVE_UP_BOUND = OPEN_DEADLINE + 0.9
GIVE_UPS = 4  # clicks on a link while the session bus never answers
LOGO, FIRST_READ_MORE = layout.LINKS[0], layout.LINKS[1]
TOOLKIT_COMPLAINTS = ("-CRITICAL", "-WARNING", "ERROR")


class FaultsTest(unittest.TestCase):
    def open_session(self):
        self.session = harness.Session("faults")
        self.addCleanup(self.session.close)

    def start(self):
        self.program, self.window = self.session.start_with_window([PROGRAM])

    def dialogs(self):
        return self.session.other_windows(self.window)

    def open_failure_message(self, timeout=harness.DEADLINE):
        """A click on a link that cannot be opened brings the message up."""
        self.session.click(self.window, *layout.centre(LOGO))
        return harness.wait_for(self.dialogs, "the failure message", timeout)[0]

    def wait_end(self):
        try:
            return self.program.wait(timeout=harness.DEADLINE)
        except Exception:
            raise AssertionError("the program did not end") from None

    def stderr(self):
        return self.session.output(self.program)[1]

    def cursor_shape(self):
        cursor = self.session.cursor()
        return cursor["width"], cursor["height"], cursor["pixels"]

    def wait_hand_over_a_link(self):
        """The window follows the pointer again: the arrow over the background,
        then the hand over a link."""
        def cursor_size():
            return self.cursor_shape()[:2]
        self.session.move(self.window, *layout.BACKGROUND_POINTS[0][1:])
        harness.wait_for(lambda: cursor_size() != HAND_SIZE, "the arrow over the background")
        self.session.move(self.window, *layout.centre(FIRST_READ_MORE))
        harness.wait_for(lambda: cursor_size() == HAND_SIZE, "the hand over a link")

    def test_closing_the_window_under_the_failure_message_ends_the_program(self):
        self.open_session()
        self.start()
        self.open_failure_message()
        self.session.close_window(self.window)
        self.assertEqual(self.wait_end(), 0, self.stderr())
        complaints = [line for line in self.stderr().splitlines()
                      if any(word in line for word in TOOLKIT_COMPLAINTS)]
        self.assertEqual(complaints, [])

    def test_the_x_server_going_away_ends_the_program_with_an_error_status(self):
        for state in ("idle", "showing the failure message"):
            with self.subTest(state=state):
                self.open_session()
                self.start()
                if state != "idle":
                    self.open_failure_message()
                harness.signal_group(self.session.xvfb, signal.SIGKILL)
                status = self.wait_end()
                # A signal (a crash, an abort) shows as a negative status.
                self.assertGreater(status, 0, self.stderr())

    def test_a_browser_that_fails_or_never_returns_leaves_the_window_working(self):
        for browser in ("fails", "never returns"):
            with self.subTest(browser=browser):
                self.open_session()
                if browser == "fails":
                    recorder = register_failing_browser(self.session, status=3)
                else:
                    recorder = self.session.register_browser(never_returns=True)
                self.start()

                self.session.click(self.window, *layout.centre(LOGO))
                self.assertEqual(recorder.wait_count(1), [LOGO.url])
                # The click has returned: the window follows the pointer again...
                self.wait_hand_over_a_link()
                # ...and takes the next click, with no failure message.
                self.session.click(self.window, *layout.centre(FIRST_READ_MORE))
                self.assertEqual(recorder.wait_count(2), [LOGO.url, FIRST_READ_MORE.url])
                self.assertEqual(self.dialogs(), [])
                self.assertIsNone(self.program.poll())

    def start_with_silent_bus(self):
        self.open_session()
        self.session.register_browser()  # GIO asks the bus before it starts one
        bus = SilentBus(self.session.root / "silent-bus")
        self.addCleanup(bus.close)
        self.program, self.window = self.session.start_with_window(
            [PROGRAM], env={"DBUS_SESSION_BUS_ADDRESS": bus.address})
        return bus

    def timed_failure_message(self):
        """Clicks a link and waits for the failure message: (the message,
        seconds from just before the click until it showed)."""
        self.session.move(self.window, *layout.centre(LOGO))
        clicked = time.monotonic()
        dialog = self.open_failure_message()
        return dialog, time.monotonic() - clicked

    def dismiss(self, dialog):
        self.session.move(dialog, dialog["width"] // 2, dialog["height"] // 2)
        self.session.key("Return")
        harness.wait_for(lambda: not self.dialogs(), "the message to close")

    def thread_count(self):
        status = Path(f"/proc/{self.program.pid}/status").read_text()
        return int(next(line.split()[1] for line in status.splitlines()
                        if line.startswith("Threads:")))

    def test_a_session_bus_that_never_answers_holds_the_window_only_briefly(self):
        bus = self.start_with_silent_bus()

        dialog, seconds = self.timed_failure_message()
        self.assertLess(seconds, GIVE_UP_BOUND)
        self.assertTrue(bus.connections, "the program never went to the bus")
        self.dismiss(dialog)
        self.wait_hand_over_a_link()
        # The opening that gave up still waits on the bus; it holds up no exit.
        self.session.close_window(self.window)
        self.assertEqual(self.wait_end(), 0, self.stderr())

    def test_clicks_while_an_opening_waits_on_the_bus_start_no_more_threads(self):
        self.start_with_silent_bus()

        threads, waits = [], []
        for _ in range(GIVE_UPS):
            dialog, seconds = self.timed_failure_message()
            threads.append(self.thread_count())
            waits.append(seconds)
            self.dismiss(dialog)
        # The first opening still waits on the bus; the later clicks give up
        # at once, with no thread of their own.
        self.assertEqual(threads, threads[:1] * GIVE_UPS)
        self.assertLess(max(waits[1:]), OPEN_DEADLINE, waits)
        self.session.close_window(self.window)
        self.assertEqual(self.wait_end(), 0, self.stderr())

    def test_a_damaged_shell_library_or_a_fifo_in_its_place_gives_the_failure_message(self):
        def cut_short(path):
            # Cut well inside its loadable segments, as an interrupted copy leaves it.
            path.write_bytes(Path(SHELL_LIBRARY).read_bytes()[:8000])

        for library, make in (("cut short", cut_short), ("a FIFO", os.mkfifo)):
            with self.subTest(library=library):
                self.open_session()
                browser = self.session.register_browser()  # a sound library would open it
                folder = self.session.root / "damaged"
                folder.mkdir()
                shutil.copy2(PROGRAM, folder / "mirelta")
                make(folder / "libshell32.so")
                self.program, self.window = self.session.start_with_window([folder / "mirelta"])

                self.open_failure_message()
                self.assertIsNone(self.program.poll(), self.stderr())
                self.assertEqual(browser.received(), [])
                self.session.close_window(self.window)
                self.assertEqual(self.wait_end(), 0, self.stderr())


class SilentBus:
    """A session bus that takes connections and never answers, as a hung
    desktop session's does."""

    def __init__(self, path):
        self.address = f"unix:path={path}"
        self.connections = []
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(str(path))
        self.listener.listen()
        threading.Thread(target=self._take_connections, daemon=True).start()

    def _take_connections(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:  # closed
                return
            self.connections.append(connection)

    def close(self):
        self.listener.shutdown(socket.SHUT_RDWR)  # wakes accept()
        self.listener.close()
        for connection in self.connections:
            connection.close()


def register_failing_browser(session, status):
    """A default browser that records its URL and exits with `status`."""
    recorder = harness.Recorder(session.root / "failing-browser-received")
    script = session.root / "failing-browser"
    script.write_text(f'#!/bin/sh\nprintf \'%s\\n\' "$@" >> "{recorder.path}"\nexit {status}\n')
    script.chmod(0o755)
    applications = Path(session.env["XDG_DATA_HOME"]) / "applications"
    applications.mkdir(parents=True, exist_ok=True)
    (applications / "mirelta-failing-browser.desktop").write_text(
        "[Desktop Entry]\nType=Application\nName=Failing browser\n"
        f'Exec="{script}" %u\nMimeType=x-scheme-handler/http;\nNoDisplay=true\n')
    (Path(session.env["XDG_CONFIG_HOME"]) / "mimeapps.list").write_text(
        "[Default Applications]\nx-scheme-handler/http=mirelta-failing-browser.desktop\n")
    return recorder


if __name__ == "__main__":
    unittest.main(verbosity=2)
