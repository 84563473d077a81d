# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""The real program under a window manager (openbox), as a desktop treats it:
minimised and restored, and driven by the keys on its buttons."""

import os
import shutil
import subprocess
import unittest

from catalogue_fixture import SMALL_CATALOGUE, query, shortcut
from layout import centre_of, placements
from program import MAIN_TITLE, Program
from stand_in_opener import StandInOpener
from test_window import grab
from xsession import XSession, have_tools

M1 = ((b"05", b"34", b"31.97"), (b"+", b"22", b"00", b"52.1"))
M31 = ((b"00", b"42", b"44.3"), (b"+", b"41", b"16", b"09"))
EARLIER_URL = b"http://example.invalid/earlier"


@unittest.skipUnless(have_tools() and shutil.which("openbox") and shutil.which("import"),
                     "needs Xvfb, xdotool, xprop, openbox and ImageMagick")
class OnADesktop(unittest.TestCase):
    def setUp(self):
        self.session = XSession(window_manager=True).__enter__()
        self.addCleanup(self.session.__exit__, None, None, None)
        self.opener = StandInOpener()
        self.addCleanup(self.opener.remove)

    def start(self):
        program = Program(self.session, env={"PATH": self.opener.path_before(os.environ["PATH"])})
        self.addCleanup(program.__exit__, None, None, None)
        program.write("m_ngc_ic.txt", SMALL_CATALOGUE)
        program.start()
        window = self.session.wait_for_window(MAIN_TITLE)
        self.session.xdotool("windowfocus", "--sync", window)
        return program, window

    def click(self, window, control):
        self.session.click(window, *centre_of(control))

    def buttons_shown(self, window):
        """The pixels of the two buttons, as the screen shows them."""
        shown = grab(self.session, window)
        return [shown.at(x, y) for name in ("Button1", "Button3")
                for left, top, width, height in [placements()[name]]
                for y in range(top, top + height) for x in range(left, left + width)]

    def minimise_and_restore(self, window):
        before = self.buttons_shown(window)
        self.session.xdotool("windowminimize", "--sync", window)
        self.session.wait_for(lambda: "Iconic" in wm_state(self.session, window), "the window minimised")
        self.session.xdotool("windowactivate", "--sync", window)
        self.session.wait_for(lambda: "Normal" in wm_state(self.session, window), "the window restored")
        # The window manager shows the frame before the program has shown its
        # controls again; a click until then would miss them.
        self.session.wait_for(lambda: self.buttons_shown(window) == before, "the controls shown again")

    def generate(self, program, window, expected_url):
        self.click(window, "Button1")
        self.wait_for_link_file(program, expected_url)

    def wait_for_link_file(self, program, url):
        def held():
            return program.read("link.url") if program.exists("link.url") else None
        try:
            self.session.wait_for(lambda: held() == shortcut(url), "link.url")
        except AssertionError:
            self.assertEqual(held(), shortcut(url))

    def opened(self):
        """The first argument of each call of the opener."""
        return [call.arguments[0] if call.arguments else b"" for call in self.opener.calls()]

    def wait_for_opened(self, urls):
        self.session.wait_for(lambda: self.opened() == urls, "the opener to be called with %r" % urls)

    def test_minimising_keeps_the_typed_coordinates(self):
        program, window = self.start()
        self.click(window, "CheckBox1")
        self.click(window, "Edit3")
        self.session.key("ctrl+a")
        self.session.type("11")
        self.minimise_and_restore(window)
        self.generate(program, window, query((b"11", b"34", b"31.97"), M1[1]))

    def test_minimising_looks_up_no_choice_made_in_the_closed_list(self):
        program, window = self.start()
        self.session.key("Down")  # the catalogue list has the focus: NGC, with the list closed
        self.minimise_and_restore(window)
        self.click(window, "CheckBox1")  # manual mode keeps the coordinates shown
        self.generate(program, window, query(*M1))

    def test_return_enter_and_space_press_the_focused_button_and_only_a_button(self):
        program, window = self.start()
        program.write("link.url", shortcut(EARLIER_URL))
        self.session.key("Tab")  # the number box, its text selected
        self.session.type("31")
        self.session.key("Return", "KP_Enter")
        self.session.key("Tab", "Tab", "Tab")  # past the field of view and "Generate link" to the link box
        self.session.key("Return", "KP_Enter")
        self.session.key("Tab", "KP_Enter")  # "Open link"
        self.wait_for_opened([EARLIER_URL])
        self.assertEqual(program.read("link.url"), shortcut(EARLIER_URL), "Enter in a box generated nothing")

        self.session.key("shift+Tab", "shift+Tab", "Return")  # "Generate link"
        m31 = query(*M31)
        self.wait_for_link_file(program, m31)
        self.session.key("Tab", "Tab", "space")  # "Open link"
        self.wait_for_opened([EARLIER_URL, m31.replace(b"\xb0", b"%B0")])


def wm_state(session, window):
    """The window's state as the window manager sets it: Normal or Iconic."""
    return subprocess.run(["xprop", "-id", window, "WM_STATE"], env=session.env(), capture_output=True,
                          text=True).stdout


if __name__ == "__main__":
    unittest.main()
