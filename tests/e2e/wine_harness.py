#!/usr/bin/python3
"""The Windows program under Wine, in a harness Session: the shared Wine
prefix (made once by scripts/prepare-wine.sh), the program's start, the
registry, and a clean stop of everything Wine started.

All Wine scenarios share one prefix, so ctest runs them one at a time
(RESOURCE_LOCK in CMakeLists.txt). Each scenario sets the registry values it
relies on itself and ends every Wine process of the prefix when it is done.

The build passes MIRELTA_WINDOWS (the program) and MIRELTA_WINE_RECORDER (a
stand-in browser, wine_url_recorder.c) besides the harness's own settings.
"""

import os
import subprocess
from pathlib import Path, PureWindowsPath

import harness
import showcase_layout as layout

WINE_START = 60.0  # seconds: a cold wineserver on a slow machine takes a while
HTTP_COMMAND_KEY = r"HKLM\Software\Classes\http\shell\open\command"
HTTP_KEY = r"HKLM\Software\Classes\http"


def program_path():
    path = Path(harness.setting("MIRELTA_WINDOWS"))
    if not path.is_file():
        raise AssertionError(f"{path} is missing: build it with the windows preset first")
    return path


def prefix_path():
    configured = os.environ.get("MIRELTA_WINE_PREFIX")
    return Path(configured) if configured else harness.source_dir() / "build" / "wine-prefix"


def windows_path(path):
    """A Unix path as Wine's drive Z: shows it."""
    return str(PureWindowsPath("Z:\\", *Path(path).resolve().parts[1:]))


def prepare_prefix():
    script = harness.source_dir() / "scripts" / "prepare-wine.sh"
    done = subprocess.run(["sh", str(script)], stdin=subprocess.DEVNULL, capture_output=True,
                          env={**os.environ, "MIRELTA_WINE_PREFIX": str(prefix_path())},
                          timeout=300)
    if done.returncode != 0:
        raise AssertionError("prepare-wine.sh failed: " + done.stderr.decode(errors="replace"))


class WineSession(harness.Session):
    """A Session whose programs run under Wine in the shared prefix."""

    def __init__(self, name):
        prepare_prefix()
        super().__init__(name)
        self.env.update({
            "WINEPREFIX": str(prefix_path()),
            "WINEARCH": "win32",
            "WINEDEBUG": "-all",
            "WINEDLLOVERRIDES": "mscoree,mshtml=",
        })
        try:
            # Nothing of an earlier scenario may linger in the prefix: its processes
            # would still talk to that scenario's X server.
            self.end_wine()
        except BaseException:
            super().close()
            raise

    def close(self):
        try:
            self.end_wine()
        finally:
            super().close()

    def end_wine(self):
        """Ends every Wine process of the prefix and waits for its server to go."""
        self.run(["wineserver", "-k"], timeout=harness.DEADLINE)
        self.run(["wineserver", "-w"], timeout=harness.DEADLINE)

    def start_program(self):
        """Starts the Windows program; returns its process and its main window,
        the first of its caption that was not there before (another program's)."""
        earlier = {w["id"] for w in self.windows()}
        program = self.start(["wine", program_path()], name="Mirelta")
        window = self.wait_window(
            lambda w: w["title"] == layout.CAPTION and not w["transient_for"]
            and w["id"] not in earlier, "the Windows program's window", timeout=WINE_START)
        return program, window

    def registry(self, *args):
        """Runs Wine's reg.exe; returns its exit status."""
        return self.run(["wine", "reg", *args], timeout=WINE_START).returncode

    def use_url_recorder(self):
        """Makes the stand-in browser the handler of http URLs in the prefix and
        returns a harness.Recorder of the URLs it receives."""
        recorder = harness.Recorder(self.root / "received-urls")
        command = (f'"{windows_path(harness.setting("MIRELTA_WINE_RECORDER"))}" '
                   f'"{windows_path(recorder.path)}" "%1"')
        status = self.registry("add", HTTP_COMMAND_KEY, "/ve", "/d", command, "/f")
        if status != 0:
            raise AssertionError(f"reg add failed with status {status}")
        return recorder

    def remove_http_handler(self):
        """Leaves the prefix with no handler for http URLs."""
        self.registry("delete", HTTP_KEY, "/f")  # fails harmlessly when it is not there
        if self.registry("query", HTTP_COMMAND_KEY) == 0:
            raise AssertionError("the http handler is still registered")

    def message_boxes(self, window):
        """The viewable windows that the program's window owns."""
        return [w for w in self.windows() if w["transient_for"] == window["id"]]


class ProgramTestCase(harness.SessionTestCase):
    """Tests that share one WineSession with the Windows program started in it
    (cls.program, cls.window)."""

    session_type = WineSession

    @classmethod
    def prepare(cls):
        cls.program, cls.window = cls.session.start_program()
