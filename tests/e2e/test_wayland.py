# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""The real program on a Wayland desktop (weston, headless): its window opens
and carries the desktop entry's id, and copies recognise each other, on
Wayland and across an X11 and a Wayland copy of the same session. Message
boxes are read and answered through the accessibility bus, since a Wayland
client cannot see another's windows."""

import os
import tempfile
import unittest

from catalogue_fixture import SMALL_CATALOGUE
from program import Program
from screen_reader import AccessibilityBus, have_screen_reader_tools
from wayland import WaylandSession, have_wayland_tools
from xsession import XSession, have_tools

APP_ID = b'set_app_id("io.github.celestrix.Celestrix")'
ALREADY_RUNNING = "Celestrix is already running!"


class Platform:
    """Starts copies on one platform of the shared desktop session."""

    def __init__(self, session, bus, runtime_dir):
        self.session = session
        self.env = dict(bus.env(), XDG_RUNTIME_DIR=runtime_dir)

    def program(self, folder):
        return Program(self.session, folder=folder, env=self.env)


@unittest.skipUnless(have_wayland_tools() and have_screen_reader_tools(),
                     "needs weston, qt6-wayland, dbus and python3-pyatspi")
class OnWayland(unittest.TestCase):
    def setUp(self):
        self.wayland = WaylandSession().__enter__()
        self.addCleanup(self.wayland.__exit__, None, None, None)
        self.bus = AccessibilityBus(self.wayland).__enter__()
        self.addCleanup(self.bus.__exit__, None, None, None)
        self.folder = tempfile.mkdtemp(prefix="celestrix-wayland-e2e-")
        with open(os.path.join(self.folder, "m_ngc_ic.txt"), "wb") as f:
            f.write(SMALL_CATALOGUE)

    def start(self, platform, stderr=None):
        copy = platform.program(self.folder)
        self.addCleanup(copy.stop)
        return copy.start(stderr=stderr) if stderr else copy.start()

    def wait_for_window(self, copy):
        contents = self.bus.window_contents(copy.process.pid, timeout=30)
        self.assertIn(("push button", "Generate link"), contents)

    def second_copy_warns_and_ends(self, first, second_platform):
        second = self.start(second_platform)
        self.assertIn(ALREADY_RUNNING, self.bus.press_ok(second.process.pid, timeout=30))
        self.assertEqual(second.wait(), 0, (second.errors or b"").decode(errors="replace")[-3000:])
        self.assertIsNone(first.process.poll(), "the first copy ended")

    def test_the_window_opens_with_the_desktop_entrys_id_and_a_second_copy_warns_and_ends(self):
        wayland = Platform(self.wayland, self.bus, self.wayland.runtime_dir)
        with open(os.path.join(self.folder, "wayland.log"), "wb") as log:
            first = Program(self.wayland, folder=self.folder, env=dict(wayland.env, WAYLAND_DEBUG="client"))
            self.addCleanup(first.stop)
            first.start(stderr=log)
            self.wait_for_window(first)
        with open(os.path.join(self.folder, "wayland.log"), "rb") as log:
            app_ids = [line.strip() for line in log if b"set_app_id(" in line]
        self.assertTrue(app_ids and all(APP_ID in line for line in app_ids), app_ids)
        self.second_copy_warns_and_ends(first, wayland)

    @unittest.skipUnless(have_tools(), "needs Xvfb, xdotool and xprop")
    def test_copies_on_x11_and_on_wayland_recognise_each_other(self):
        with XSession() as x11_session:
            x11 = Platform(x11_session, self.bus, self.wayland.runtime_dir)
            wayland = Platform(self.wayland, self.bus, self.wayland.runtime_dir)
            for first_platform, second_platform, case in ((x11, wayland, "X11, then Wayland"),
                                                          (wayland, x11, "Wayland, then X11")):
                with self.subTest(case):
                    first = self.start(first_platform)
                    try:
                        self.wait_for_window(first)
                        self.second_copy_warns_and_ends(first, second_platform)
                    finally:
                        first.stop()


if __name__ == "__main__":
    unittest.main()
