# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""celestrix.exe under Wine on a private X server, driven with xdotool as a
user drives it; win_probe.exe, running in the same Wine prefix, reads the
texts of the program's windows."""

import os
import shutil
import subprocess
import tempfile
import unittest

from catalogue_fixture import SMALL_CATALOGUE, query, shortcut
from layout import centre_of, placements
from program import TITLE as MAIN_TITLE, read_link_file
from wine_session import WineSession, wine_ready

NGC_224_ALL_5 = query((b"00", b"42", b"44.3"), (b"+", b"41", b"16", b"09"))
IC_434_ALL_75 = query((b"05", b"40", b"59.0"), (b"-", b"02", b"27", b"30"), size=b"75")

# The controls that take the focus at start, in the Tab order.
TAB_ORDER_AT_START = ["ComboBox1", "Edit8", "ComboBox3", "Button1", "Edit1", "Button3", "CheckBox1", "ComboBox4"]


@unittest.skipUnless(wine_ready(), "needs wine64, Xvfb, xdotool and xprop")
class WindowsProgram(WineSession):
    def setUp(self):
        super().setUp()
        self.folders = []
        self.new_folder()

    def tearDown(self):
        self.end_programs()
        for folder in self.folders:
            shutil.rmtree(folder, ignore_errors=True)

    def new_folder(self):
        """A fresh working folder for the next programs started."""
        self.folder = tempfile.mkdtemp(prefix="celestrix-wine-")
        self.folders.append(self.folder)

    def start(self, exe_name="celestrix.exe"):
        exe = os.path.join(self.folder, exe_name)
        if not os.path.exists(exe):
            shutil.copyfile(os.environ["CELESTRIX_EXE"], exe)
        process = subprocess.Popen([os.environ["CELESTRIX_WINE"], exe], cwd=self.folder, env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def write_catalogue(self):
        with open(os.path.join(self.folder, "m_ngc_ic.txt"), "wb") as out:
            out.write(SMALL_CATALOGUE)

    def probe(self, *args):
        result = subprocess.run([os.environ["CELESTRIX_WINE"], os.environ["CELESTRIX_WIN_PROBE"], *args],
                                env=self.env, capture_output=True, timeout=60)
        if result.returncode != 0:
            return None
        return result.stdout.decode("cp1252").replace("\r\n", "\n")

    def texts(self, title):
        out = self.probe("texts", title)
        return [] if out is None else out.split("\n")[:-1]

    def text_of(self, control):
        x, y = centre_of(control)
        out = self.probe("text-at", MAIN_TITLE, str(x), str(y))
        return None if out is None else out[:-1]

    def wait_for_text(self, control, text, timeout=20):
        """Waits for the control to show the text; the caller then asserts it."""
        try:
            self.x.wait_for(lambda: self.text_of(control) == text, "%s to show %r" % (control, text), timeout)
        except AssertionError:
            pass

    def wait_for_window(self, title, timeout=120):
        return self.x.wait_for_window("^" + title.replace(".", r"\.") + "$", timeout)

    def wait_for_main_window(self):
        """The main window, once it shows the first lookup's M 1."""
        window = self.wait_for_window(MAIN_TITLE)
        self.wait_for_text("Edit3", "05", 60)
        return window

    def press_in(self, window, key):
        """Gives the window the keyboard focus and presses the key."""
        self.x.xdotool("windowfocus", "--sync", window)
        self.x.key(key)

    def wait_for_link_file(self, expected):
        try:
            self.x.wait_for(lambda: read_link_file(self.folder) == expected, "link.url", 20)
        except AssertionError:
            pass
        self.assertEqual(read_link_file(self.folder), expected)

    def open_catalogue_list(self, window):
        self.x.click(window, *centre_of("ComboBox1"))
        x, y = centre_of("ComboBox1")
        self.x.wait_for(lambda: self.probe("dropped", MAIN_TITLE, str(x), str(y)) == "1\n", "the list to open")

    def choose_catalogue_with_the_mouse(self, window, items_down):
        # The open list lies under the closed field; its rows are the items.
        self.open_catalogue_list(window)
        left, top, width, height = placements()["ComboBox1"]
        field_bottom, row = top + height, 13
        self.x.click(window, left + width // 2, field_bottom + row * items_down + row // 2 + 1)

    def choose_catalogue_with_the_keyboard(self, window, items_down):
        self.open_catalogue_list(window)
        self.x.key(*(["Down"] * items_down), "Return")

    def type_number(self, window, number):
        self.x.click(window, *centre_of("Edit8"))
        self.x.key("End", "BackSpace", "BackSpace", "BackSpace", "BackSpace")
        self.x.type(number)

    def test_a_chosen_object_gives_its_link_in_the_box_and_the_file(self):
        # The number is typed first, so that the lookup which closing the list
        # runs is the one that finds the object. Wine's list, like Windows',
        # reports the selection change of a choice made in the open list only
        # after its close-up, for a click and for Enter alike.
        cases = [
            ("NGC with the mouse", self.choose_catalogue_with_the_mouse, 1, "224", "00", [], "5'", NGC_224_ALL_5),
            # Tab twice from the catalogue list reaches the field of view;
            # Down on a closed list chooses the next item.
            ("IC with the keyboard", self.choose_catalogue_with_the_keyboard, 2, "434", "05",
             ["Tab", "Tab"] + ["Down"] * 6, "1\u00b015'", IC_434_ALL_75),
        ]
        for name, choose, items_down, number, hours, keys, field, url in cases:
            with self.subTest(name):
                self.write_catalogue()
                self.start()
                window = self.wait_for_main_window()
                self.type_number(window, number)
                self.wait_for_text("Edit8", number)
                choose(window, items_down)
                self.wait_for_text("Edit3", hours)
                self.assertEqual(self.text_of("Edit3"), hours)
                if keys:
                    self.x.key(*keys)
                self.wait_for_text("ComboBox3", field)
                self.assertEqual(self.text_of("ComboBox3"), field)
                self.x.click(window, *centre_of("Button1"))
                self.wait_for_link_file(shortcut(url))
                self.assertEqual(self.text_of("Edit1"), url.decode("cp1252"))
                self.end_programs()
                self.new_folder()

    def focused_control(self):
        out = self.probe("focus", MAIN_TITLE)
        if out is None:
            return None
        corner = tuple(int(n) for n in out.split())
        return next((name for name in TAB_ORDER_AT_START if placements()[name][:2] == corner), corner)

    def test_the_catalogue_list_has_the_focus_and_tab_walks_the_enabled_controls_in_order(self):
        self.write_catalogue()
        self.start()
        window = self.wait_for_main_window()
        self.x.xdotool("windowfocus", "--sync", window)
        seen = [self.focused_control()]
        for _ in TAB_ORDER_AT_START:
            self.x.key("Tab")
            # Each Tab moves the focus on; a Tab that does not shows in the order seen.
            try:
                self.x.wait_for(lambda: self.focused_control() != seen[-1], "the focus to move", 10)
            except AssertionError:
                pass
            seen.append(self.focused_control())
        self.assertEqual(seen, TAB_ORDER_AT_START + TAB_ORDER_AT_START[:1])

    def test_the_hidden_application_window_bears_the_title_and_owns_the_main_window(self):
        self.write_catalogue()
        self.start()
        self.wait_for_window(MAIN_TITLE)
        windows = self.probe("windows").split("\n")
        self.assertIn("0\t0\tcelestrix", windows)
        self.assertIn("1\t1\t" + MAIN_TITLE, windows)

    def test_a_missing_catalogue_is_reported_under_the_application_title_before_the_window_opens(self):
        # "CeleSTRIX.exe" gives the application title "Celestrix".
        self.start("CeleSTRIX.exe")
        box = self.wait_for_window("Celestrix")
        self.assertIn("File not found.", self.texts("Celestrix"))
        self.assertEqual(self.x.visible_windows("^" + MAIN_TITLE + "$"), [])
        self.press_in(box, "Return")
        self.wait_for_window(MAIN_TITLE, 30)
        self.wait_for_text("Edit2", "+")
        self.assertEqual(self.text_of("Edit2"), "+")
        self.assertEqual(self.text_of("Edit3"), "")

    def test_a_second_copy_with_the_same_title_warns_and_ends(self):
        cases = [
            ("the same program", "celestrix.exe", True),
            ("a name differing after its first letter and its first dot", "cELESTRIX.2.exe", True),
            ("a name with another first letter", "Celestrix.exe", False),
        ]
        for name, second_name, stopped in cases:
            with self.subTest(name):
                self.write_catalogue()
                first = self.start("celestrix.exe")
                self.wait_for_window(MAIN_TITLE)
                second = self.start(second_name)
                if stopped:
                    box = self.wait_for_window("Warning", 60)
                    self.assertIn("Celestrix is already running!", self.texts("Warning"))
                    self.assertEqual(len(self.x.visible_windows("^" + MAIN_TITLE + "$")), 1)
                    self.press_in(box, "Return")
                    self.assertEqual(second.wait(30), 0)
                    self.assertIsNone(first.poll())
                    self.assertEqual(len(self.x.visible_windows("^" + MAIN_TITLE + "$")), 1)
                else:
                    self.x.wait_for(lambda: len(self.x.visible_windows("^" + MAIN_TITLE + "$")) == 2,
                                    "both copies' windows", 60)
                    self.assertEqual(self.x.visible_windows("^Warning$"), [])
                self.end_programs()
                self.new_folder()


    def test_another_program_s_window_with_the_application_title_stops_the_start(self):
        # The probe shows an unowned window titled "celestrix", the title
        # celestrix.exe takes: taken for a running copy, though no copy runs.
        self.write_catalogue()
        holder = subprocess.Popen(
            [os.environ["CELESTRIX_WINE"], os.environ["CELESTRIX_WIN_PROBE"], "hold", "celestrix"],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(holder)
        self.wait_for_window("celestrix", 60)
        program = self.start()
        box = self.wait_for_window("Warning", 60)
        self.assertIn("Celestrix is already running!", self.texts("Warning"))
        self.press_in(box, "Return")
        self.assertEqual(program.wait(30), 0)
        self.assertEqual(self.x.visible_windows("^" + MAIN_TITLE + "$"), [])
        self.assertIsNone(holder.poll())


if __name__ == "__main__":
    unittest.main()
