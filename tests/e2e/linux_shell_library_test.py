#!/usr/bin/python3
"""libshell32.so on its own: ShellExecuteA called through ctypes, as the
program binds it. The URL reaches the default browser byte for byte, shell
metacharacters and all; everything else that cannot be opened gives a result
of 32 or less.

The calls run in child processes (this file with --call), each with the
session's private XDG directories and locale, as the program would."""

import ctypes
import os
import sys
import unittest

import harness

LIBRARY = os.environ.get("MIRELTA_SHELL_LIBRARY")

# Every character a shell would act on, spaces, and text beyond ASCII.
AWKWARD_URL = ("http://www.quorvell.example/a b/$(touch injected);`touch injected`"
               "|&<>*?[x]{y}~!#'\"\\ \t%20/Grüße €/𝄞?q=1&r=$HOME")


def call(verb, file, directory=None):
    """Calls ShellExecuteA in this process; `verb` and `file` are bytes or None."""
    shell = ctypes.CDLL(LIBRARY)
    function = shell.ShellExecuteA
    function.restype = ctypes.c_ssize_t
    function.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_char_p,
                         ctypes.c_char_p, ctypes.c_int]
    return function(None, verb, file, None, directory, 1)


class ShellLibraryTest(unittest.TestCase):
    def setUp(self):
        self.session = harness.Session("shell-library", display=False)
        self.addCleanup(self.session.close)
        self.workdir = self.session.root / "work"
        self.workdir.mkdir()

    def shell_execute(self, verb, file, directory=None):
        """ShellExecuteA's result, called in a child process of the session."""
        argv = [sys.executable, __file__, "--call", encode(verb), encode(file), encode(directory)]
        child = self.session.start(argv, env={"MIRELTA_SHELL_LIBRARY": LIBRARY}, name="call",
                                   cwd=self.workdir)
        try:
            status = child.wait(timeout=harness.DEADLINE)
        except Exception:
            raise AssertionError(f"ShellExecuteA({verb!r}, {file!r}) did not return")
        stdout, stderr = self.session.output(child)
        self.assertEqual(status, 0, stderr)
        return int(stdout)

    def test_the_url_arrives_unchanged_and_no_shell_sees_it(self):
        browser = self.session.register_browser()
        for verb in (b"open", b"Open", None):
            with self.subTest(verb=verb):
                before = len(browser.received())
                self.assertGreater(self.shell_execute(verb, AWKWARD_URL.encode()), 32)
                self.assertEqual(browser.wait_count(before + 1)[before:], [AWKWARD_URL])
        self.assertEqual(list(self.workdir.iterdir()), [], "something ran a command of the URL")

    def test_a_browser_that_never_returns_does_not_hold_the_caller(self):
        browser = self.session.register_browser(never_returns=True)
        self.assertGreater(self.shell_execute(b"open", b"http://www.quorvell.example"), 32)
        self.assertEqual(browser.wait_count(1), ["http://www.quorvell.example"])

    def test_what_cannot_be_opened_gives_32_or_less(self):
        browser = self.session.register_browser()
        unknown_kind = self.workdir / "notes.mirelta-unknown"
        unknown_kind.write_text("nothing opens this\n")
        cases = [
            ("another verb", b"edit", b"http://www.quorvell.example", 31),
            ("printing", b"print", b"http://www.quorvell.example", 31),
            ("a scheme nobody handles", b"open", b"mirelta-nobody://x", 31),
            ("a file nobody handles", b"open", str(unknown_kind).encode(), 31),
            ("a missing file", b"open", str(self.workdir / "missing.txt").encode(), 2),
            ("a missing file, relative", b"open", b"missing.txt", 2),
            ("an empty name", b"open", b"", 2),
            ("no file at all", b"open", None, 0),
        ]
        for name, verb, file, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.shell_execute(verb, file, str(self.workdir).encode()),
                                 expected)
        self.assertEqual(browser.received(), [])

    def test_a_relative_file_is_found_in_the_given_directory(self):
        self.session.register_browser()
        (self.workdir / "page.mirelta-unknown").write_text("x")
        # Found (so not "missing", 2), though nothing opens it (31).
        self.assertEqual(self.shell_execute(b"open", b"page.mirelta-unknown",
                                            str(self.workdir).encode()), 31)


def encode(value):
    return "-" if value is None else (value if isinstance(value, bytes) else value).hex()


def decode(text):
    return None if text == "-" else bytes.fromhex(text)


if __name__ == "__main__":
    if sys.argv[1:2] == ["--call"]:
        print(call(*(decode(text) for text in sys.argv[2:5])))
    else:
        unittest.main(verbosity=2)
