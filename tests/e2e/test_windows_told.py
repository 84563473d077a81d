# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""What celestrix.exe tells screen readers, under Wine: the texts it hands
to its live region and the EVENT_OBJECT_LIVEREGIONCHANGED it raises for
each, as a screen reader's event hook in another process receives them.
Wine 8 has no screen reader that speaks live regions (neither Narrator nor
UI Automation's notifications), so the text handed over and the event
raised are what is checked here."""

import os
import subprocess
import threading
import time
import unittest

import test_windows
from catalogue_fixture import query, shortcut
from layout import centre_of
from program import read_link_file

MAIN_TITLE = test_windows.MAIN_TITLE
N_7000 = "HII Cyg North America Nebula. Right ascension 20h 59m 17.1s, declination +44\u00b0 31' 44\"."
I_434 = "DrkN Ori Horsehead Nebula. Right ascension 05h 40m 59.0s, declination -02\u00b0 27' 30\"."
NOT_FOUND = "Not in the catalogue."
LINK_WRITTEN = "Link written to link.url."
# Longer than the pause a lookup result waits for, with room for a loaded machine.
SETTLE = 2.0


def load_tests(loader, tests, pattern):
    """Only this module's tests: the fixture's own run in test_windows."""
    names = [name for name in loader.getTestCaseNames(WhatTheProgramTells) if name in vars(WhatTheProgramTells)]
    return unittest.TestSuite(WhatTheProgramTells(name) for name in names)


class Listener:
    """win_told_probe.exe hooked to the program's live-region events."""

    def __init__(self, test, seconds=120):
        self.heard = []
        self.process = subprocess.Popen(
            [os.environ["CELESTRIX_WINE"], os.environ["CELESTRIX_WIN_TOLD_PROBE"], MAIN_TITLE, str(seconds)],
            env=test.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        test.addCleanup(self.stop)
        self.ready = threading.Event()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        if not self.ready.wait(60):
            raise AssertionError("the probe did not find the window")

    def _read(self):
        for line in self.process.stdout:
            text = line.decode("cp1252").rstrip("\r\n")
            if text == "listening":
                self.ready.set()
            else:
                self.heard.append(text)

    def since(self, mark):
        return self.heard[mark:]

    def quiet_since(self, mark):
        """What was told since the mark, once nothing new comes for a while."""
        told = list(self.since(mark))
        quiet_from = time.monotonic()
        while time.monotonic() - quiet_from < SETTLE:
            time.sleep(0.1)
            if self.since(mark) != told:
                told = list(self.since(mark))
                quiet_from = time.monotonic()
        return told

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.process.stdout.close()


class WhatTheProgramTells(test_windows.WindowsProgram):
    def start_window(self):
        self.write_catalogue()
        self.start()
        window = self.wait_for_main_window()
        return window, Listener(self)

    def tip_over(self, window, control):
        """The tooltip shown once the mouse rests over the control."""
        self.x.xdotool("mousemove", "--window", window, *map(str, centre_of(control)))
        tip = []

        def shown():
            result = subprocess.run([os.environ["CELESTRIX_WINE"], os.environ["CELESTRIX_WIN_TIP_PROBE"], MAIN_TITLE],
                                    env=self.env, capture_output=True, timeout=60)
            tip[:] = [result.stdout.decode("cp1252").rstrip("\r\n")] if result.returncode == 0 else []
            return bool(tip)
        self.x.wait_for(shown, "a tooltip over " + control, 30)
        return tip[0]

    def step(self, listener, action):
        mark = len(listener.heard)
        action()
        return listener.quiet_since(mark)

    def test_lookups_and_the_written_link_are_told(self):
        window, listener = self.start_window()
        self.assertEqual(listener.quiet_since(0), [], "the start tells nothing")

        # Four lookups as "7000" is typed, one result told: typed with M
        # chosen, nothing is found.
        self.assertEqual(self.step(listener, lambda: self.type_number(window, "7000")), [NOT_FOUND])
        self.assertEqual(self.step(listener, lambda: self.choose_catalogue_with_the_mouse(window, 1)), [N_7000])
        self.assertEqual(self.step(listener, lambda: self.type_number(window, "434")), [NOT_FOUND])
        self.assertEqual(self.step(listener, lambda: self.choose_catalogue_with_the_keyboard(window, 1)), [I_434])

        # The link is told at once, its own lookup not again.
        told = self.step(listener, lambda: self.x.click(window, *centre_of("Button1")))
        self.assertEqual(told, [LINK_WRITTEN])
        self.assertEqual(read_link_file(self.folder),
                         shortcut(query((b"05", b"40", b"59.0"), (b"-", b"02", b"27", b"30"))))

        # The number box's tooltip shows the same result.
        self.assertEqual(self.tip_over(window, "Edit8"), I_434)

        # Back to catalogue mode: the lookup it runs is told.
        self.assertEqual(self.step(listener, lambda: self.x.click(window, *centre_of("CheckBox1"))), [])
        self.assertEqual(self.step(listener, lambda: self.x.click(window, *centre_of("CheckBox1"))), [I_434])


if __name__ == "__main__":
    unittest.main()
