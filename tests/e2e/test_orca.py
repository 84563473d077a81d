# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""What a blind user hears: the real program under openbox with the real
Orca, driven by keys and the mouse, and Orca's speech read from its log."""

import unittest

from catalogue_fixture import SMALL_CATALOGUE, query, shortcut
from layout import placements
from orca_reader import Orca, have_orca
from program import MAIN_TITLE, Program
from screen_reader import AccessibilityBus
from xsession import XSession, have_tools

M1_TIP = "SNR Tau Crab Nebula. Right ascension 05h 34m 31.97s, declination +22\u00b0 00' 52.1\"."
N7000_TOLD = ("notification HII Cyg North America Nebula. "
              "Right ascension 20h 59m 17.1s, declination +44\u00b0 31' 44\".")
I434_TOLD = ("notification DrkN Ori Horsehead Nebula. "
             "Right ascension 05h 40m 59.0s, declination -02\u00b0 27' 30\".")
NOT_FOUND_TOLD = "notification Not in the catalogue."
LINK_TOLD = "notification Link written to link.url."
# Longer than the pause a lookup result waits for, with room for a loaded machine.
SETTLE = 1.5


def notifications(heard):
    return [said for said in heard if said.startswith("notification ")]


@unittest.skipUnless(have_orca() and have_tools(), "needs Orca, dbus-daemon, Xvfb and xdotool")
class WhatOrcaSays(unittest.TestCase):
    def setUp(self):
        self.session = XSession(window_manager=True).__enter__()
        self.addCleanup(self.session.__exit__, None, None, None)
        self.bus = AccessibilityBus(self.session).__enter__()
        self.addCleanup(self.bus.__exit__, None, None, None)
        self.orca = Orca(self.session, self.bus).__enter__()
        self.addCleanup(self.orca.__exit__, None, None, None)
        self.program = Program(self.session, env=self.bus.env())
        self.addCleanup(self.program.__exit__, None, None, None)
        self.program.write("m_ngc_ic.txt", SMALL_CATALOGUE)

    def step(self, *keys, typed=None, awaited=None):
        """Presses the keys (then types the text); what Orca says until it is
        quiet, after saying the awaited utterance where one is given."""
        mark = self.orca.mark()
        if keys:
            self.session.key(*keys)
        if typed:
            self.session.type(typed)
        if awaited:
            self.orca.wait_for_speech(awaited, since=mark)
        return self.orca.quiet_for(SETTLE, since=mark)

    def open_list(self, window, control):
        """Clicks the list open; its popup, the program's other shown window."""
        left, top, width, height = placements()[control]
        self.session.click(window, left + width // 2, top + height // 2)
        popups = []

        def shown():
            out = self.session.xdotool("search", "--onlyvisible", "--pid", str(self.program.process.pid),
                                       check=False)
            popups[:] = [w for w in out.splitlines() if w and w != window]
            return bool(popups)

        self.session.wait_for(shown, "the list to open")
        self.assertEqual(len(popups), 1, "one popup open")
        return popups[0]

    def test_a_session_heard_step_by_step(self):
        mark = self.orca.mark()
        self.program.start()
        window = self.session.wait_for_window(MAIN_TITLE)
        # The catalogue list has the focus: its label, its role and its value.
        heard = self.orca.wait_for_speech("M.", since=mark, timeout=30)
        self.assertIn("Catalog combo box.", heard)
        self.assertLess(heard.index("Catalog combo box."), heard.index("M."))
        self.assertEqual(notifications(self.orca.quiet_for(SETTLE, since=mark)), [], "the start tells nothing more")

        # Down in the closed list chooses NGC and runs no lookup.
        self.assertEqual(notifications(self.step("Down", awaited="notification NGC.")), ["notification NGC."])

        # A number typed: one result for the four lookups, none of the
        # intermediate "Not in the catalogue.".
        # The number box, reached by Tab, is read with its tip: the last result.
        self.assertIn(M1_TIP, self.step("Tab", "ctrl+a", awaited=M1_TIP))
        self.assertEqual(notifications(self.step(typed="7000", awaited=N7000_TOLD)), [N7000_TOLD])
        self.assertEqual(notifications(self.step("ctrl+a", typed="434", awaited=NOT_FOUND_TOLD)), [NOT_FOUND_TOLD])

        # IC chosen from the open list with the mouse: its value, then the
        # close-up's lookup.
        x, y, popup_width, popup_height = self.session.window_geometry(self.open_list(window, "ComboBox1"))
        mark = self.orca.mark()
        # The last of the three items.
        self.session.xdotool("mousemove", str(x + popup_width // 2), str(y + popup_height - 4), "click", "1")
        self.orca.wait_for_speech(I434_TOLD, since=mark)
        heard = self.orca.quiet_for(SETTLE, since=mark)
        self.assertEqual(notifications(heard), ["notification IC.", I434_TOLD])

        # Generate link, reached by Tab from the list: the link is told, its
        # lookup is not told again.
        heard = self.step("Tab", "Tab", "Tab", awaited="Generate link push button.")
        self.assertIn("Generate link push button.", heard)
        self.assertEqual(notifications(self.step("space", awaited=LINK_TOLD)), [LINK_TOLD])
        self.assertEqual(self.program.link_file(),
                         shortcut(query((b"05", b"40", b"59.0"), (b"-", b"02", b"27", b"30"))))


if __name__ == "__main__":
    unittest.main()
