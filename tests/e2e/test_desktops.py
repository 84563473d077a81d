# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""The real program on the desktops people run: on X11 under each desktop's
own window manager, with the Qt theme Debian installs for it, and on mutter
as a Wayland compositor, natively and through its XWayland."""

import contextlib
import os
import shutil
import subprocess
import unittest

from catalogue_fixture import SMALL_CATALOGUE, query, shortcut
from desktops import DESKTOPS, MutterWayland, OnXWayland, gtk_theme_installed, have_mutter_wayland
from layout import placements
from program import MAIN_TITLE, Program
from screen_reader import AccessibilityBus, have_screen_reader_tools
from test_window import CLIENT_SIZE, background_points, grab, star_field, window_info
from wayland import WaylandSession, have_wayland_tools
from xsession import XSession, have_tools

WARNING_TITLE = "^Warning$"
M1 = ((b"05", b"34", b"31.97"), (b"+", b"22", b"00", b"52.1"))
M31 = ((b"00", b"42", b"44.3"), (b"+", b"41", b"16", b"09"))
APP_ID = b'set_app_id("io.github.celestrix.Celestrix")'
ALREADY_RUNNING = "Celestrix is already running!"


def windows_of(session, program, name_regex):
    out = session.xdotool("search", "--all", "--onlyvisible", "--pid", str(program.process.pid),
                          "--name", name_regex, check=False)
    return [line for line in out.splitlines() if line]


def wait_for_window_of(session, program, name_regex, refused_if_warned=False, timeout=30):
    found = []

    def seen():
        if program.process.poll() is not None:
            raise AssertionError("the program ended with %s: %s"
                                 % (program.process.returncode, program.process.stderr.read()[-2000:]))
        if refused_if_warned and windows_of(session, program, WARNING_TITLE):
            raise AssertionError("the first copy was refused as if another ran")
        found[:] = windows_of(session, program, name_regex)
        return bool(found)

    session.wait_for(seen, "a window %r of process %d" % (name_regex, program.process.pid), timeout)
    return found[0]


def wm_state(session, window):
    return subprocess.run(["xprop", "-id", window, "WM_STATE"], env=session.env(), capture_output=True,
                          text=True).stdout


@unittest.skipUnless(have_tools() and shutil.which("import") and shutil.which("convert") and shutil.which("xwininfo"),
                     "needs Xvfb, xdotool, xprop, xwininfo and ImageMagick")
class OnEachX11Desktop(unittest.TestCase):
    """One row per desktop; each row starts its own X server, session bus and
    window manager."""

    def test_the_window_opens_refuses_a_second_copy_presses_buttons_and_keeps_coordinates(self):
        for desktop in DESKTOPS:
            with self.subTest(desktop=desktop.name):
                if not desktop.runnable():
                    self.skipTest("needs %s" % desktop.window_manager[0])
                if desktop.gtk_theme and not gtk_theme_installed():
                    self.skipTest("needs qt6-gtk-platformtheme, as Debian installs it with Qt")
                with contextlib.ExitStack() as stack:
                    self.session = stack.enter_context(
                        XSession(window_manager=desktop.window_manager, desktop=desktop.name))
                    self.first = stack.enter_context(self.program())
                    self.window = wait_for_window_of(self.session, self.first.start(), MAIN_TITLE,
                                                     refused_if_warned=True)
                    self.assert_opened_and_drawn()
                    self.assert_second_copy_refused()
                    self.assert_return_presses_the_focused_button()
                    self.assert_minimising_keeps_the_typed_coordinates()

    def program(self):
        program = Program(self.session)
        program.write("m_ngc_ic.txt", SMALL_CATALOGUE)
        return program

    def activate(self, window):
        self.session.xdotool("windowactivate", "--sync", window)

    def assert_opened_and_drawn(self):
        self.assertEqual(window_info(self.session, self.window)[2:], CLIENT_SIZE)
        picture = star_field()
        points = list(background_points())

        def drawn():
            shown = grab(self.session, self.window)
            differing = [(x, y) for x, y in points
                         if max(abs(a - b) for a, b in zip(shown.at(x, y), picture.at(x, y))) > 2]
            return len(differing) <= len(points) // 100

        self.session.wait_for(drawn, "the star field drawn behind the controls")

    def assert_second_copy_refused(self):
        with self.program() as second:
            warning = wait_for_window_of(self.session, second.start(), WARNING_TITLE)
            self.assertEqual(windows_of(self.session, second, MAIN_TITLE), [], "its main window is never shown")
            self.activate(warning)
            self.session.key("Return")
            self.assertEqual(second.wait(), 0)
        self.assertIsNone(self.first.process.poll(), "the first copy runs on")
        self.session.wait_for(lambda: windows_of(self.session, self.first, MAIN_TITLE) == [self.window],
                              "the first copy's window", timeout=10)

    def wait_for_link_file(self, url):
        try:
            self.session.wait_for(lambda: self.first.link_file() == shortcut(url), "link.url")
        except AssertionError:
            self.assertEqual(self.first.link_file(), shortcut(url))

    def assert_return_presses_the_focused_button(self):
        self.activate(self.window)
        self.session.key("Tab")  # from the catalogue list to the number box, its text selected
        self.session.type("31")
        self.session.key("Tab", "Tab", "Return")  # past the field of view to "Generate link"
        self.wait_for_link_file(query(*M31))

    def buttons_shown(self):
        shown = grab(self.session, self.window)
        return [shown.at(x, y) for name in ("Button1", "Button3")
                for left, top, width, height in [placements()[name]]
                for y in range(top, top + height) for x in range(left, left + width)]

    def assert_minimising_keeps_the_typed_coordinates(self):
        # By the keys from "Generate link": xfwm4 now and then takes a click
        # just after it activated the window for itself.
        self.session.key("Tab", "Tab", "Tab", "space")  # past the link box and "Open link": manual mode
        self.session.key("Tab", "ctrl+a")  # the hours of right ascension
        self.session.type("11")
        self.session.key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "Return")  # "Generate link"
        typed = query((b"11",) + M31[0][1:], M31[1])
        self.wait_for_link_file(typed)
        os.remove(os.path.join(self.first.folder, "link.url"))
        before = self.buttons_shown()
        self.session.xdotool("windowminimize", "--sync", self.window)
        self.session.wait_for(lambda: "Iconic" in wm_state(self.session, self.window), "the window minimised")
        self.activate(self.window)
        self.session.wait_for(lambda: "Normal" in wm_state(self.session, self.window), "the window restored")
        # The frame comes back before the controls are drawn again.
        self.session.wait_for(lambda: self.buttons_shown() == before, "the controls shown again")
        self.session.key("Return")  # "Generate link" has the focus again
        self.wait_for_link_file(typed)


class OnWaylandCompositors(unittest.TestCase):
    """The program on Qt's Wayland platform, one row per compositor; message
    boxes are read and answered through the accessibility bus, since a
    Wayland client cannot see another's windows."""

    @unittest.skipUnless(have_wayland_tools() and have_mutter_wayland() and have_screen_reader_tools(),
                         "needs weston, mutter, qt6-wayland, dbus and python3-pyatspi")
    def test_the_window_carries_the_desktop_entrys_id_and_a_second_copy_is_refused(self):
        # mutter as GNOME runs it, Qt's GTK theme loaded: its own accessibility
        # bridge shows the reader a second application of the same process.
        for name, compositor, desktop in (("weston", WaylandSession, None), ("mutter", MutterWayland, "GNOME")):
            with self.subTest(compositor=name), contextlib.ExitStack() as stack:
                session = stack.enter_context(compositor())
                bus = stack.enter_context(AccessibilityBus(session))
                env = bus.env()
                if desktop:
                    env["XDG_CURRENT_DESKTOP"] = desktop
                first = stack.enter_context(Program(session, env=dict(env, WAYLAND_DEBUG="client")))
                first.write("m_ngc_ic.txt", SMALL_CATALOGUE)
                log_path = os.path.join(first.folder, "wayland.log")
                with open(log_path, "wb") as log:
                    first.start(stderr=log)
                    self.assertIn(("push button", "Generate link"), bus.window_contents(first.process.pid, timeout=30))
                with open(log_path, "rb") as log:
                    app_ids = [line.strip() for line in log if b"set_app_id(" in line]
                self.assertTrue(app_ids and all(APP_ID in line for line in app_ids), app_ids)

                second = Program(session, folder=first.folder, env=env)
                stack.callback(second.stop)
                self.assertIn(ALREADY_RUNNING, bus.press_ok(second.start().process.pid, timeout=30))
                self.assertEqual(second.wait(), 0, (second.errors or b"").decode(errors="replace")[-3000:])
                self.assertIsNone(first.process.poll(), "the first copy runs on")

    @unittest.skipUnless(have_mutter_wayland() and have_tools() and shutil.which("Xwayland"),
                         "needs mutter, Xwayland and xdotool")
    def test_on_gnome_without_the_wayland_platform_the_window_opens_through_xwayland(self):
        with MutterWayland() as mutter:
            session = OnXWayland(mutter)
            with Program(session) as program:
                program.write("m_ngc_ic.txt", SMALL_CATALOGUE)
                window = wait_for_window_of(session, program.start(), MAIN_TITLE, refused_if_warned=True)
                self.assertEqual(window_info(session, window)[2:], CLIENT_SIZE)


if __name__ == "__main__":
    unittest.main()
