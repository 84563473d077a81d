# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""celestrix.exe under Wine as a user meets it on a desktop: "Open link"
reaching the browser, the digits in the boxes, the keys, the close-up of the
catalogue list and the names screen readers announce. Runs on the fixture of
test_windows (a private X server, a Wine prefix, win_probe.exe beside the
program), in a Wine prefix of its own."""

import os
import subprocess
import unittest

import test_windows
from captions import list_names
from catalogue_fixture import query, shortcut
from layout import centre_of, placements
from program import read_link_file
from stand_in_opener import StandInOpener

MAIN_TITLE = test_windows.MAIN_TITLE
M_1 = query((b"05", b"34", b"31.97"), (b"+", b"22", b"00", b"52.1"))


def load_tests(loader, tests, pattern):
    """Only this module's tests: the fixture's own run in test_windows."""
    names = [name for name in loader.getTestCaseNames(WindowsDesktop) if name in vars(WindowsDesktop)]
    return unittest.TestSuite(WindowsDesktop(name) for name in names)


def expected_from_wine_shell(url):
    """Wine's shell alters a URL on its way from link.url to the browser: it
    drops the double quote and hands the degree sign on as UTF-8. The program
    hands the file over as it is; this is Wine's doing."""
    return url.replace(b'"', b"").replace(b"\xb0", b"\xc2\xb0")


def read_ppm(data):
    """Width, height and RGB rows of a binary PPM (P6) picture, one byte a
    channel."""
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    magic, width, height, maximum = fields
    assert (magic, maximum) == (b"P6", b"255"), (magic, maximum)
    width, height = int(width), int(height)
    pixels = data[at + 1:]
    return width, height, [pixels[y * width * 3:(y + 1) * width * 3] for y in range(height)]


class WindowsDesktop(test_windows.WindowsProgram):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # A browser stand-in first on PATH: Wine's winebrowser hands URLs to
        # xdg-open. It writes down its arguments.
        cls.opener = StandInOpener("celestrix-wine-bin-")
        cls.env["PATH"] = cls.opener.path_before(cls.env["PATH"])

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.opener.remove()

    def setUp(self):
        super().setUp()
        self.opener.forget()

    def start_window(self):
        self.write_catalogue()
        self.start()
        window = self.wait_for_window(MAIN_TITLE)
        self.x.xdotool("windowfocus", "--sync", window)
        self.wait_for_focus("ComboBox1")
        return window

    def control_at(self, left, top):
        return next((name for name, (x, y, _, _) in placements().items() if (x, y) == (left, top)), (left, top))

    def focused(self):
        out = self.probe("focus", MAIN_TITLE)
        return None if out is None else self.control_at(*(int(n) for n in out.split()))

    def wait_for_focus(self, control):
        self.x.wait_for(lambda: self.focused() == control, "the focus on " + control)

    def wait_for_text(self, control, text):
        self.x.wait_for(lambda: self.text_of(control) == text, "%s to show %r" % (control, text))

    def send(self, what):
        self.assertIsNotNone(self.probe("send", MAIN_TITLE, what), what)

    def test_open_link_hands_the_shortcut_in_the_working_folder_to_the_browser(self):
        window = self.start_window()
        self.x.click(window, *centre_of("Button1"))
        self.x.wait_for(lambda: read_link_file(self.folder) == shortcut(M_1), "link.url")
        self.x.click(window, *centre_of("Button3"))
        self.x.wait_for(lambda: self.opener.calls(), "the browser to be called", 60)
        self.assertEqual(self.opener.calls()[0].arguments, [expected_from_wine_shell(M_1)])

    def test_a_catalogue_s_five_character_seconds_show_whole_in_their_box(self):
        # M 1's right-ascension seconds are "31.97". With typed coordinates
        # their box is enabled and its text as dark as the link box's; the
        # same text typed into the wide link box shows its ink uncut.
        window = self.start_window()
        self.x.click(window, *centre_of("CheckBox1"))
        self.x.key("Tab")
        self.wait_for_focus("Edit3")
        self.x.click(window, *centre_of("Edit1"))
        self.x.type("31.97")
        self.x.key("Tab")
        self.wait_for_focus("Button3")  # no caret in the link box
        self.wait_for_text("Edit1", "31.97")
        self.wait_for_text("Edit7", "31.97")
        shot = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], env=self.x.env(),
                              capture_output=True, check=True).stdout
        width, height, rows = read_ppm(shot)
        self.assertEqual((width, height), (353, 202))

        def ink_columns(control):
            """The columns inside the box's sunken border that hold dark text."""
            left, top, box_width, box_height = placements()[control]
            columns = set()
            for y in range(top + 2, top + box_height - 2):
                for x in range(left + 2, left + box_width - 2):
                    if sum(rows[y][3 * x:3 * x + 3]) < 3 * 128:
                        columns.add(x - left)
            return columns

        wide, narrow = ink_columns("Edit1"), ink_columns("Edit7")
        self.assertTrue(wide)
        self.assertEqual((min(narrow), max(narrow)), (min(wide), max(wide)), "the ink of 31.97 is cut")

    def press_and_see_link_written(self, keys):
        for key in keys:
            with self.subTest(key):
                self.x.key(key)
                self.x.wait_for(lambda: read_link_file(self.folder) is not None, "link.url after " + key)
                os.remove(os.path.join(self.folder, "link.url"))

    def test_return_keypad_enter_and_space_press_the_focused_button_and_nothing_else(self):
        window = self.start_window()
        # The focus reached with Tab.
        for _ in range(3):
            self.x.key("Tab")
        self.wait_for_focus("Button1")
        self.press_and_see_link_written(["Return", "KP_Enter", "space"])
        # The focus left on the button by a click.
        self.x.click(window, *centre_of("Edit8"))
        self.wait_for_focus("Edit8")
        self.x.click(window, *centre_of("Button1"))
        self.x.wait_for(lambda: read_link_file(self.folder) is not None, "link.url after the click")
        os.remove(os.path.join(self.folder, "link.url"))
        self.wait_for_focus("Button1")
        self.press_and_see_link_written(["Return", "KP_Enter"])
        # No button is the window's default: Return in a box presses nothing.
        # The letter typed after it shows that the Return has been handled.
        self.x.key("Tab")
        self.wait_for_focus("Edit1")
        self.x.key("Return")
        self.x.type("z")
        self.wait_for_text("Edit1", "z")
        self.assertIsNone(read_link_file(self.folder))

    def choose_ngc_with_the_list_closed(self):
        """Down on the closed catalogue list chooses NGC and looks nothing up:
        the boxes still show M 1. A lookup of NGC 1 would find nothing and
        empty them."""
        self.x.key("Down")
        self.wait_for_text("ComboBox1", "NGC")
        self.assertEqual(self.text_of("Edit3"), "05")

    def test_the_catalogue_list_looks_up_only_when_its_open_list_closes(self):
        def minimise_and_restore():
            self.send("minimize")
            self.send("restore")

        def disable_and_enable_the_window():
            self.send("disable")
            self.send("enable")

        def switch_to_typed_coordinates():
            # The switch disables the list; Tab then reaches the first box.
            for _ in range(6):
                self.x.key("Tab")
            self.wait_for_focus("CheckBox1")
            self.x.key("space", "Tab")
            self.wait_for_focus("Edit3")

        cases = [
            ("minimised and restored", minimise_and_restore),
            ("the window disabled and enabled", disable_and_enable_the_window),
            ("the list disabled by the mode switch", switch_to_typed_coordinates),
        ]
        for name, act in cases:
            with self.subTest(name):
                self.start_window()
                self.choose_ngc_with_the_list_closed()
                act()
                self.assertEqual(self.text_of("Edit3"), "05", "a lookup ran")
                self.assertEqual(self.text_of("ComboBox1"), "NGC")
                self.end_programs()
                self.new_folder()
        # Whatever closes an open list looks NGC 1 up, which empties the boxes.
        # Wine leaves the list open while the window is minimised and closes
        # it when the window is restored.
        closing = [
            ("Escape", lambda: self.x.key("Escape")),
            ("minimising and restoring the window", minimise_and_restore),
        ]
        for name, close in closing:
            with self.subTest("the open list closed by " + name):
                self.start_window()
                self.choose_ngc_with_the_list_closed()
                self.x.key("alt+Down")
                self.x.wait_for(lambda: self.probe("list-open", MAIN_TITLE) == "1\n", "the list to open")
                close()
                self.wait_for_text("Edit3", "")
                self.end_programs()
                self.new_folder()

    def test_tab_and_shift_tab_skip_the_disabled_controls_with_typed_coordinates(self):
        window = self.start_window()
        self.x.click(window, *centre_of("CheckBox1"))
        self.wait_for_focus("CheckBox1")
        forward = ["CheckBox1", "Edit3", "Edit4", "Edit7", "Edit5", "Edit6", "Edit9", "ComboBox4", "Edit2",
                   "ComboBox3", "Button1", "Edit1", "Button3", "CheckBox1"]
        for key, walk in (("Tab", forward), ("shift+Tab", forward[::-1])):
            with self.subTest(key):
                for control in walk[1:]:
                    self.x.key(key)
                    self.wait_for_focus(control)

    def test_each_box_and_the_check_box_is_named_by_its_role_and_each_list_by_its_panel(self):
        roles = {
            "Edit1": "Link", "Edit8": "Object number",
            "Edit3": "Right ascension hours", "Edit4": "Right ascension minutes",
            "Edit7": "Right ascension seconds", "Edit2": "Declination sign", "Edit5": "Declination degrees",
            "Edit6": "Declination minutes", "Edit9": "Declination seconds",
            "CheckBox1": "Catalogue mode",
        }
        roles.update(list_names())
        self.start_window()
        out = self.probe("names", MAIN_TITLE)
        self.assertIsNotNone(out)
        names, labels = {}, {}
        for line in out.splitlines():
            position, name, label = line.split("\t")
            control = self.control_at(*(int(n) for n in position.split()))
            names[control], labels[control] = name, label
        for control, role in roles.items():
            with self.subTest(control):
                # The hidden label directly before the control in Z order,
                # where Windows looks for an edit box's or a list's name.
                self.assertEqual(labels[control], role)
                if control.startswith("Edit"):
                    self.assertEqual(names[control], role)
        # Wine's Active Accessibility stops here: it names a list by its
        # current item and the check box by its (hidden) caption "CheckBox1",
        # and its IAccPropServices::SetHwndPropStr, which gives the check box
        # and the lists their names on Windows, is not implemented
        # (E_NOTIMPL). Buttons and panels keep their captions as names.
        for control, caption in (("Button1", "Generate link"), ("Button3", "Open link"), ("Panel1", "Version")):
            with self.subTest(control):
                self.assertEqual(names[control], caption)
                self.assertEqual(labels[control], "(none)")


if __name__ == "__main__":
    unittest.main()
