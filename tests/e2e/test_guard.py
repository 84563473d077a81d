# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""A second copy of the real program refuses to start, under X11 with and
without a window manager (test_guard_lock has the platforms without X11)."""

import contextlib
import os
import shutil
import socket
import subprocess
import tempfile
import unittest

from catalogue_fixture import SMALL_CATALOGUE
from program import MAIN_TITLE, Program
from xsession import XSession, have_tools, program_path, x_helper_path

WARNING_TITLE = "^Warning$"


def copy_of_program(folder, name):
    """The program under another file name. A copy, not a link: the program
    takes its title from its executable's resolved path."""
    path = os.path.join(folder, name)
    shutil.copy2(program_path(), path)
    return path


class CopiesFixture(unittest.TestCase):
    """Copies of the program, each in a working folder of its own."""

    @classmethod
    def setUpClass(cls):
        cls.bin_folder = tempfile.mkdtemp(prefix="celestrix-copies-")
        cls.copies = {}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.bin_folder, ignore_errors=True)

    def executable(self, name):
        if name not in self.copies:
            self.copies[name] = copy_of_program(self.bin_folder, name)
        return self.copies[name]

    def start(self, name="celestrix", env=None, wrapper=()):
        program = Program(self.session, executable=self.executable(name), env=env, wrapper=wrapper)
        self.addCleanup(program.__exit__, None, None, None)
        program.write("m_ngc_ic.txt", SMALL_CATALOGUE)
        return program.start()


@unittest.skipUnless(have_tools() and shutil.which("xwininfo"), "needs Xvfb, xdotool, xprop and xwininfo")
class GuardUnderX11(CopiesFixture):
    window_manager = False

    def setUp(self):
        self.session = XSession(window_manager=self.window_manager).__enter__()
        self.addCleanup(self.session.__exit__, None, None, None)

    def windows_of(self, program, name_regex):
        out = self.session.xdotool("search", "--all", "--onlyvisible", "--pid", str(program.process.pid),
                                   "--name", name_regex, check=False)
        return [line for line in out.splitlines() if line]

    def wait_for_window_of(self, program, name_regex):
        found = []

        def seen():
            if program.process.poll() is not None:
                raise AssertionError("the program ended with %s: %s"
                                     % (program.process.returncode, program.process.stderr.read()))
            found[:] = self.windows_of(program, name_regex)
            return bool(found)

        self.session.wait_for(seen, "a window %r of process %d" % (name_regex, program.process.pid))
        return found[0]

    def running(self, name="celestrix"):
        program = self.start(name)
        self.wait_for_window_of(program, MAIN_TITLE)
        return program

    def press(self, window, key):
        self.session.xdotool("windowactivate" if self.window_manager else "windowfocus", "--sync", window)
        self.session.key(key)

    def assert_centred(self, window):
        left, top, width, height = self.session.window_geometry(window)
        screen_width, screen_height = (int(v) for v in self.session.size.split("x")[:2])
        # With a window manager the box's frame is centred, its title bar above the client area.
        allowance = 40 if self.window_manager else 2
        self.assertLessEqual(abs(left + width / 2 - screen_width / 2), allowance)
        self.assertLessEqual(abs(top + height / 2 - screen_height / 2), allowance)

    def assert_stopped(self, program, key="Return", check_centred=False):
        warning = self.wait_for_window_of(program, WARNING_TITLE)
        self.assertEqual(self.windows_of(program, "."), [warning], "the main window is never shown")
        if check_centred:
            self.assert_centred(warning)
        self.press(warning, key)
        self.assertEqual(program.wait(), 0)

    def assert_starts(self, program):
        self.wait_for_window_of(program, MAIN_TITLE)
        self.assertEqual(self.windows_of(program, WARNING_TITLE), [])

    def assert_still_running(self, program):
        self.assertIsNone(program.process.poll())
        # A search that meets a window being destroyed (the other copy's, just
        # ended) comes back short: ask again until the answer settles.
        self.session.wait_for(lambda: len(self.windows_of(program, MAIN_TITLE)) == 1,
                              "the first copy's one main window", timeout=10)

    @contextlib.contextmanager
    def window_held(self, title):
        """Another program's never-mapped, unowned top-level window."""
        helper = subprocess.Popen([x_helper_path(), "window", title], env=self.session.env(),
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        try:
            self.assertTrue(helper.stdout.readline().strip(), "x_helper made its window")
            yield
        finally:
            helper.stdin.close()
            helper.stdout.close()
            helper.wait()

    def root_children(self):
        out = subprocess.run(["xwininfo", "-root", "-children"], env=self.session.env(),
                             capture_output=True, text=True, check=True).stdout
        return [line.split()[0] for line in out.splitlines() if line.strip().startswith("0x")]

    def properties(self, window, *names):
        """The named properties a window has, each as xprop shows its value."""
        out = subprocess.run(["xprop", "-id", window, *names], env=self.session.env(),
                             capture_output=True, text=True).stdout
        found = {}
        for line in out.splitlines():
            if " = " in line or (": " in line and "not found" not in line):
                name, _, value = line.partition(" = ") if " = " in line else line.partition(": ")
                found[name.split("(")[0]] = value.strip()
        return found

    def test_a_second_copy_shows_the_warning_and_ends_while_the_first_runs_on(self):
        for key in ("Return", "Escape"):
            with self.subTest(key=key):
                first = self.running()
                self.assert_stopped(self.start(), key, check_centred=True)
                self.assert_still_running(first)
                first.stop()

    def test_the_application_window_is_a_never_mapped_unowned_root_child_with_the_title(self):
        first = self.running("cELESTRIX.bin")
        titled = []
        for window in self.root_children():
            found = self.properties(window, "WM_NAME", "_NET_WM_PID", "WM_TRANSIENT_FOR")
            if found.get("WM_NAME") == '"celestrix"':
                titled.append((window, found))
        self.assertEqual(len(titled), 1, titled)
        window, found = titled[0]
        self.assertEqual(found.get("_NET_WM_PID"), str(first.process.pid))
        self.assertNotIn("WM_TRANSIENT_FOR", found)
        info = subprocess.run(["xwininfo", "-id", window], env=self.session.env(),
                              capture_output=True, text=True).stdout
        self.assertIn("Map State: IsUnMapped", info)

    def test_copies_whose_names_give_the_same_title_are_stopped(self):
        cases = [
            ("celestrix", "cELESTRIX", True),
            # Qt names its own hidden windows after the file name as it is;
            # only the application window carries the title.
            ("cELESTRIX", "celestrix", True),
            ("celestrix", "celestrix.old", True),
            ("celestrix.2.0", "celestrix", True),
            ("celestrix", "Celestrix", False),
            ("celestrix", "celestrix2", False),
            # Both titles are the Windows-1252 bytes "Caf\xe9\x80".
            ("Caf\u00e9\u20ac", "CAF\u00c9\u20ac.exe", True),
        ]
        for first_name, second_name, stopped in cases:
            with self.subTest(first=first_name, second=second_name):
                first = self.running(first_name)
                second = self.start(second_name)
                if stopped:
                    self.assert_stopped(second)
                else:
                    self.assert_starts(second)
                    second.stop()
                self.assert_still_running(first)
                first.stop()

    def test_another_programs_window_titled_so_stops_the_start(self):
        long_name = "C" + "x" * 126
        cases = [
            ("celestrix", "celestrix", True),
            ("celestrix", "celestrix ", False),
            ("Celestrix", "celestrix", False),
            (long_name, long_name, True),
            (long_name + "x", long_name + "x", False),
        ]
        for window_title, program_name, stopped in cases:
            with self.subTest(window=window_title[:20], length=len(window_title)), self.window_held(window_title):
                program = self.start(program_name)
                if stopped:
                    self.assert_stopped(program)
                else:
                    self.assert_starts(program)
                    program.stop()

    def test_a_window_of_its_own_process_stops_it_only_when_made_on_another_host(self):
        # As a toolkit's theme makes one through an X connection of its own.
        this_host = socket.gethostname()
        cases = [
            ("this host", this_host, False),
            ("no host named", "", False),
            ("another host", this_host + "-other", True),
        ]
        for case, host, stopped in cases:
            with self.subTest(case):
                program = self.start(wrapper=[x_helper_path(), "exec", "celestrix", host])
                if stopped:
                    self.assert_stopped(program)
                else:
                    self.assert_starts(program)
                    program.stop()

    def test_a_title_longer_than_127_characters_never_stops_a_copy(self):
        name = "C" + "x" * 127
        first = self.running(name)
        self.assert_starts(self.start(name))
        self.assert_still_running(first)


class GuardUnderOpenbox(GuardUnderX11):
    window_manager = True

    @classmethod
    def setUpClass(cls):
        if not shutil.which("openbox"):
            raise unittest.SkipTest("needs openbox")
        super().setUpClass()


if __name__ == "__main__":
    unittest.main()
