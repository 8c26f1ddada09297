#!/usr/bin/python3
"""The Linux installation: `cmake --install` puts the program and its shell
library side by side, a command on the PATH, a valid desktop entry and the
program icon at 16, 32 and 48 pixels; the installed command runs and opens a
page through the library beside it."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

import harness
import showcase_layout as layout

BUILD = os.environ.get("E2E_BUILD_DIR")
LOGO = next(element for element in layout.ELEMENTS if element.index == 0)


class InstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="mirelta-install-")
        cls.prefix = Path(cls.scratch.name) / "usr"
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix], check=True,
                       capture_output=True)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_the_program_and_its_shell_library_lie_side_by_side(self):
        program = self.prefix / "bin" / "mirelta"
        self.assertTrue(program.is_symlink())
        folder = program.resolve().parent
        self.assertEqual(program.resolve().name, "mirelta")
        self.assertTrue((folder / "libshell32.so").is_file())

    def test_the_desktop_entry_is_valid_and_names_the_program_and_its_icon(self):
        entry = self.prefix / "share" / "applications" / "mirelta.desktop"
        subprocess.run(["desktop-file-validate", entry], check=True)
        lines = entry.read_text().splitlines()
        self.assertIn("Name=Mirelta", lines)
        self.assertIn("Exec=mirelta", lines)
        self.assertIn("Icon=mirelta", lines)

    def test_the_icon_is_there_at_each_size(self):
        for size in (16, 32, 48):
            path = self.prefix / "share" / "icons" / "hicolor" / f"{size}x{size}" / "apps"
            with Image.open(path / "mirelta.png") as icon:
                self.assertEqual(icon.size, (size, size))
                self.assertEqual(icon.format, "PNG")

    def test_the_installed_command_opens_a_page(self):
        with harness.Session("install") as session:
            browser = session.register_browser()
            _, window = session.start_with_window([self.prefix / "bin" / "mirelta"])
            session.click(window, *layout.centre(LOGO))
            self.assertEqual(browser.wait_count(1), [LOGO.url])


if __name__ == "__main__":
    unittest.main()
