#!/usr/bin/python3
"""The end-to-end tests' common ground: a private X server, a private home,
the program under test, the pointer and the keyboard (xdotool), and a look at
the screen (xprobe). Everything a Session starts, it stops, also on failure.

The build passes its paths in the environment (see CMakeLists.txt):
E2E_XPROBE, E2E_SOURCE_DIR, E2E_ARTEFACTS, MIRELTA_LINUX, MIRELTA_SHELL_LIBRARY.
Set E2E_KEEP=1 to keep a session's directory for a look afterwards.

Nothing here knows GTK: a window under Wine is found, captured and clicked
the same way.

A scenario, in short:

    with Session("links") as session:
        browser = session.register_browser()       # before the program starts
        program, window = session.start_with_window([program_path])
        session.click(window, 108, 38)             # client pixels of that window
        assert browser.wait_count(1) == ["http://www.quorvell.example"]

Tests that share one session derive from SessionTestCase: it opens the
session once for the class, readies it, and closes it again.
"""

import json
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image

DEADLINE = 10.0  # seconds for anything that the tests wait to see
POLL = 0.02
# Seconds that something must go on holding to show that nothing changes it:
# what a test cannot wait for (a pointer that must not change, say) would
# have changed within milliseconds.
HOLD = 1.0
# Two presses of a button this close in time and place may make a double
# click: GTK's time and distance, which the session sets (see
# _private_environment). Wine's defaults fall inside them: 500 ms, and less
# than half of SM_CXDOUBLECLK (4) in each direction, so within 1 pixel.
DOUBLE_CLICK_TIME = 0.5
DOUBLE_CLICK_DISTANCE = 5


def setting(name):
    value = os.environ.get(name)
    if not value:
        raise RuntimeError(f"{name} is not set: run the end-to-end tests through ctest")
    return value


def source_dir():
    return Path(setting("E2E_SOURCE_DIR"))


def artefacts_dir():
    path = Path(setting("E2E_ARTEFACTS"))
    path.mkdir(parents=True, exist_ok=True)
    return path


def wait_for(probe, what, timeout=DEADLINE, seen=None):
    """Polls `probe` until it gives a true value and returns that value. On
    failure, `seen()` says what there was instead."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            instead = f" (seen: {seen()})" if seen else ""
            raise AssertionError(f"gave up after {timeout:g} s waiting for {what}{instead}")
        time.sleep(POLL)


def holds(probe, what, duration=HOLD, seen=None):
    """Polls `probe` for `duration` seconds; fails as soon as it gives a false
    value. On failure, `seen()` says what there was instead."""
    end = time.monotonic() + duration
    while time.monotonic() < end:
        if not probe():
            instead = f" (seen: {seen()})" if seen else ""
            raise AssertionError(f"{what} stopped holding{instead}")
        time.sleep(POLL)


def settles(probe, what, timeout=DEADLINE, duration=HOLD, seen=None):
    """Waits until `probe` gives a true value and then goes on holding: what
    passes through other states on its way (a pointer that a program sets
    twice, say) settles on it."""
    wait_for(probe, what, timeout, seen)
    holds(probe, what, duration, seen)


class Session:
    """A private X server (optional), a private HOME and XDG directories, and
    the processes started in them. Use it as a context manager."""

    def __init__(self, name, display=True, screen="1280x1024x24"):
        self.root = Path(tempfile.mkdtemp(prefix=f"mirelta-{name}-"))
        self.processes = []
        self.last_press = None  # (time, screen place, button) of the last press
        self.xvfb = None
        self.display = None
        self.env = self._private_environment()
        if display:
            self._start_x(screen)

    # -- lifetime -----------------------------------------------------------

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        self.close()
        return False

    def close(self):
        for process in reversed(self.processes):
            stop(process)
        if self.xvfb:
            stop(self.xvfb)
        if not os.environ.get("E2E_KEEP"):
            shutil.rmtree(self.root, ignore_errors=True)

    def _private_environment(self):
        directories = {
            "HOME": "home",
            "XDG_CONFIG_HOME": "home/.config",
            "XDG_DATA_HOME": "home/.local/share",
            "XDG_CACHE_HOME": "home/.cache",
            "XDG_STATE_HOME": "home/.local/state",
            "XDG_RUNTIME_DIR": "runtime",
            # Nothing of the machine's own desktop: no browser unless the test registers one.
            "XDG_DATA_DIRS": "system/share",
            "XDG_CONFIG_DIRS": "system/config",
        }
        env = {name: str(self.root / path) for name, path in directories.items()}
        for path in env.values():
            Path(path).mkdir(parents=True, exist_ok=True)
        os.chmod(env["XDG_RUNTIME_DIR"], 0o700)
        gtk_settings = Path(env["XDG_CONFIG_HOME"]) / "gtk-3.0"
        gtk_settings.mkdir()
        (gtk_settings / "settings.ini").write_text(
            f"[Settings]\ngtk-double-click-time={int(DOUBLE_CLICK_TIME * 1000)}\n"
            f"gtk-double-click-distance={DOUBLE_CLICK_DISTANCE}\n")
        env.update({
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "NO_AT_BRIDGE": "1",
            "GDK_BACKEND": "x11",
            "GSETTINGS_BACKEND": "memory",
            # No session bus: nothing may start one or wait for one.
            "DBUS_SESSION_BUS_ADDRESS": f"unix:path={self.root}/no-session-bus",
        })
        return env

    def _start_x(self, screen):
        read_end, write_end = os.pipe()
        try:
            with open(self.root / "xvfb.log", "wb") as log:
                self.xvfb = subprocess.Popen(
                    ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten",
                     "tcp", "-noreset"],
                    pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log,
                    stderr=subprocess.STDOUT, start_new_session=True)
            os.close(write_end)
            write_end = None
            number = b""
            end = time.monotonic() + DEADLINE
            while not number.endswith(b"\n"):
                if not select.select([read_end], [], [], max(0.0, end - time.monotonic()))[0]:
                    raise AssertionError("Xvfb did not report its display in time")
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise AssertionError("Xvfb ended before it reported its display: "
                                         + (self.root / "xvfb.log").read_text(errors="replace"))
                number += chunk
        except BaseException:
            self.close()
            raise
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        self.display = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display

    # -- processes -----------------------------------------------------------

    def start(self, argv, env=None, name=None, cwd=None):
        """Starts a program in the session (in the session directory unless
        `cwd` says otherwise); its output goes to files there (see output())."""
        name = name or Path(argv[0]).name
        log = self.root / f"{name}.{len(self.processes)}"
        with open(f"{log}.out", "wb") as out, open(f"{log}.err", "wb") as err:
            process = subprocess.Popen(
                [str(arg) for arg in argv], env={**self.env, **(env or {})},
                stdin=subprocess.DEVNULL, stdout=out, stderr=err, start_new_session=True,
                cwd=cwd or self.root)
        process.log = log
        self.processes.append(process)
        return process

    def start_with_window(self, argv, env=None, what="the program's window"):
        """Starts a program and waits for its main window: the first viewable
        top-level window of its process that is not override-redirect (a menu,
        a tooltip). Returns (process, window)."""
        process = self.start(argv, env=env)
        window = self.wait_window(lambda w: w["pid"] == process.pid and not w["override_redirect"],
                                  what)
        return process, window

    @staticmethod
    def output(process):
        """(stdout, stderr) that a started process has written so far."""
        return (Path(f"{process.log}.out").read_text(errors="replace"),
                Path(f"{process.log}.err").read_text(errors="replace"))

    def run(self, argv, env=None, without=(), timeout=DEADLINE):
        """Runs a command in the session to its end: a CompletedProcess with byte
        output. `env` adds variables, `without` names variables to leave out."""
        environment = {name: value for name, value in {**self.env, **(env or {})}.items()
                       if name not in without}
        return subprocess.run([str(arg) for arg in argv], env=environment, cwd=self.root,
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout)

    def tool(self, *argv):
        done = self.run(argv)
        if done.returncode != 0:
            raise AssertionError(f"{' '.join(map(str, argv))} failed: "
                                 + done.stderr.decode(errors="replace"))
        return done.stdout.decode()

    # -- looking at the screen -------------------------------------------------

    def xprobe(self, *args):
        return self.tool(setting("E2E_XPROBE"), *args)

    def windows(self):
        """The viewable top-level windows: dicts of id, title, x, y, width, height,
        transient_for, pid, override_redirect."""
        return [json.loads(line) for line in self.xprobe("windows").splitlines()]

    def wait_window(self, match, what, timeout=DEADLINE):
        """The first viewable top-level window for which `match(window)` holds."""
        return wait_for(lambda: next((w for w in self.windows() if match(w)), None), what,
                        timeout)

    def other_windows(self, window):
        """The viewable top-level windows besides `window` that a window manager
        would manage (not override-redirect): a dialog, say."""
        return [w for w in self.windows()
                if w["id"] != window_id(window) and not w["override_redirect"]]

    def wait_gone(self, window, what, timeout=DEADLINE):
        """Waits until `window` is no longer a viewable top-level window."""
        wait_for(lambda: all(w["id"] != window_id(window) for w in self.windows()), what,
                 timeout)

    def wait_titled(self, title, timeout=DEADLINE):
        return self.wait_window(lambda w: w["title"] == title, f'a window titled "{title}"',
                                timeout)

    def capture(self, window):
        """The window's pixels as an RGB image (`window` a dict or an id, or "root")."""
        path = self.root / "capture.ppm"
        self.xprobe("capture", str(window_id(window)), str(path))
        with Image.open(path) as image:
            return image.convert("RGB")

    def cursor(self):
        """The current cursor image: width, height, xhot, yhot, pixels (0xAARRGGBB)."""
        return json.loads(self.xprobe("cursor"))

    def icons(self, window):
        return json.loads(self.xprobe("icons", str(window_id(window))))

    def close_window(self, window):
        self.xprobe("close", str(window_id(window)))

    # -- pointer and keyboard ----------------------------------------------------

    def xdotool(self, *args):
        return self.tool("xdotool", *args)

    def pointer(self):
        """The pointer's place on the screen, (x, y)."""
        fields = dict(item.split(":") for item in self.xdotool("getmouselocation").split())
        return int(fields["x"]), int(fields["y"])

    def move(self, window, x, y):
        """Moves the pointer to (x, y) from the window's top-left corner and
        waits until the X server has it there."""
        self.move_to((window["x"] + x, window["y"] + y))

    def move_to(self, place):
        """Moves the pointer to a place (x, y) of the screen and waits until the
        X server has it there."""
        place = tuple(place)
        # Not --sync: it waits forever when the pointer is already there.
        self.xdotool("mousemove", *place)
        wait_for(lambda: self.pointer() == place, f"the pointer at {place}")

    def click(self, window, x, y, button=1, times=1):
        """One click (`times` clicks in quick succession make a double or a triple
        click). When the last press was close enough in place for this one to
        make a double click with it, waits first until it is not in time."""
        self.move(window, x, y)
        self._wait_out_double_click(button)
        self.xdotool("click", "--repeat", times, "--delay", 50, button)
        self._pressed(button)

    def clicks(self, window, points, button=1):
        """Clicks at each of `points` (client pixels) in turn, as quickly as
        xdotool goes: two of them close enough in place make a double click."""
        places = [(window["x"] + x, window["y"] + y) for x, y in points]
        self.move(window, *points[0])
        self._wait_out_double_click(button)
        steps = ["click", button]
        for place in places[1:]:
            steps += ["mousemove", *place, "click", button]
        self.xdotool(*steps)
        wait_for(lambda: self.pointer() == places[-1], f"the pointer at {places[-1]}")
        self._pressed(button)

    def press(self, window, x, y, button=1):
        """Moves to (x, y) and presses `button`, not as the second press of a double click."""
        self.move(window, x, y)
        self._wait_out_double_click(button)
        self.xdotool("mousedown", button)
        self._pressed(button)

    def release(self, window, x, y, button=1):
        """Moves to (x, y), also outside the window, and lets go of `button`."""
        self.move(window, x, y)
        self.xdotool("mouseup", button)

    def _wait_out_double_click(self, button):
        if not self.last_press:
            return
        at, last_place, last_button = self.last_press
        place = self.pointer()
        near = all(abs(a - b) <= DOUBLE_CLICK_DISTANCE for a, b in zip(place, last_place))
        if near and last_button == button:
            time.sleep(max(0.0, at + DOUBLE_CLICK_TIME + 0.05 - time.monotonic()))

    def _pressed(self, button):
        self.last_press = (time.monotonic(), self.pointer(), button)

    def key(self, name):
        self.xdotool("key", name)

    # -- a test default browser ------------------------------------------------

    def register_browser(self, schemes=("http", "https"), never_returns=False):
        """Makes a recorder the default application for `schemes`, through the
        session's own XDG directories. Returns a Recorder of what it receives.
        A browser that never returns records and then waits until it is stopped."""
        recorder = Recorder(self.root / "received-urls")
        script = self.root / "record-url"
        script.write_text('#!/bin/sh\nprintf \'%s\\n\' "$@" >> "$MIRELTA_E2E_RECEIVED"\n'
                          + ("exec sleep 3600\n" if never_returns else ""))
        script.chmod(0o755)
        self.env["MIRELTA_E2E_RECEIVED"] = str(recorder.path)

        applications = Path(self.env["XDG_DATA_HOME"]) / "applications"
        applications.mkdir(parents=True, exist_ok=True)
        mime_types = ";".join(f"x-scheme-handler/{scheme}" for scheme in schemes)
        (applications / "mirelta-test-browser.desktop").write_text(
            "[Desktop Entry]\nType=Application\nName=Test browser\n"
            f'Exec="{script}" %u\nMimeType={mime_types};\nNoDisplay=true\n')
        defaults = "".join(f"x-scheme-handler/{scheme}=mirelta-test-browser.desktop\n"
                           for scheme in schemes)
        (Path(self.env["XDG_CONFIG_HOME"]) / "mimeapps.list").write_text(
            "[Default Applications]\n" + defaults)
        return recorder


class SessionTestCase(unittest.TestCase):
    """Tests that share one session. setUpClass opens it with open_session()
    and readies it with prepare(): starts the program and waits for what the
    tests rely on. The session closes after the last test, and also when
    opening or readying fails."""

    session_type = Session
    session_name = None  # names the session's directory

    @classmethod
    def open_session(cls):
        """The session for the class's tests; by default a session_type named session_name."""
        if not cls.session_name:
            raise NotImplementedError(f"{cls.__name__} sets no session_name")
        return cls.session_type(cls.session_name)

    @classmethod
    def prepare(cls):
        """Readies cls.session for the tests; nothing to do by default."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.session = cls.open_session()
        # Class cleanups run after tearDownClass, and also when setUpClass fails.
        cls.addClassCleanup(cls.session.close)
        cls.prepare()


class Recorder:
    """The URLs that the test browser has received, one per line, in order."""

    def __init__(self, path):
        self.path = Path(path)

    def received(self):
        try:
            return self.path.read_text(encoding="utf-8", errors="surrogateescape").splitlines()
        except FileNotFoundError:
            return []

    def wait_count(self, count, timeout=DEADLINE):
        """Waits until `count` URLs have arrived and returns all received so far."""
        wait_for(lambda: len(self.received()) >= count, f"{count} URL(s) at the test browser",
                 timeout)
        return self.received()


def window_id(window):
    return window["id"] if isinstance(window, dict) else window


def stop(process, grace=3.0):
    """Ends a started process, politely first, and whatever it started in its
    process group (a browser it launched, say), also after it has ended."""
    if process.poll() is None:
        signal_group(process, signal.SIGTERM)
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            pass
    signal_group(process, signal.SIGKILL)
    process.wait()


def signal_group(process, number):
    try:
        os.killpg(process.pid, number)
    except ProcessLookupError:
        pass
