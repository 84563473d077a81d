# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""celestrix.exe in Wine's virtual desktop, where windows are activated by
Windows' own rules rather than by an X window manager: the window scaled to
the screen's density, and the keyboard focus coming back to the control last
used. Runs on the fixture of test_windows, in a Wine prefix of its own whose
desktop is virtual."""

import os
import subprocess
import unittest

import test_windows
from catalogue_fixture import SMALL_CATALOGUE
from layout import placements
from test_windows_desktop import read_ppm

MAIN_TITLE = test_windows.MAIN_TITLE
APPLICATION_TITLE = "celestrix"  # of celestrix.exe: the error boxes' caption
DENSITIES = (96, 144, 192)


def load_tests(loader, tests, pattern):
    """Only this module's tests: the fixture's own run in test_windows."""
    names = [name for name in loader.getTestCaseNames(VirtualDesktop) if name in vars(VirtualDesktop)]
    return unittest.TestSuite(VirtualDesktop(name) for name in names)


def mul_div(value, numerator, denominator):
    """Windows' MulDiv: the product divided, rounded half away from zero."""
    magnitude = (abs(value * numerator) * 2 + denominator) // (2 * denominator)
    return -magnitude if value * numerator < 0 else magnitude


def scaled(placement, dpi):
    return tuple(mul_div(value, dpi, 96) for value in placement)


class VirtualDesktop(test_windows.WindowsProgram):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.reg("HKCU\\Software\\Wine\\Explorer", "Desktop", "REG_SZ", "Default")
        cls.reg("HKCU\\Software\\Wine\\Explorer\\Desktops", "Default", "REG_SZ", "1024x768")
        # The desktop is read when the prefix's explorer starts: end the one
        # that wineboot and reg may have left running without it.
        for flag in ("-k", "-w"):
            subprocess.run([os.environ["CELESTRIX_WINESERVER"], flag], env=cls.env, check=False, timeout=120)

    @classmethod
    def reg(cls, key, name, kind, value):
        subprocess.run([os.environ["CELESTRIX_WINE"], "reg", "add", key, "/v", name, "/t", kind, "/d", str(value),
                        "/f"], env=cls.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120,
                       check=True)

    def set_density(self, dpi):
        """The screen's density for the programs started next."""
        self.reg("HKCU\\Control Panel\\Desktop", "LogPixels", "REG_DWORD", dpi)
        self.end_programs()
        self.dpi = dpi

    def setUp(self):
        super().setUp()
        self.dpi = 96

    def tearDown(self):
        super().tearDown()
        self.set_density(96)

    def start_main_window(self, folder_entries=()):
        with open(os.path.join(self.folder, "m_ngc_ic.txt"), "wb") as out:
            out.write(SMALL_CATALOGUE)
        for name in folder_entries:
            os.mkdir(os.path.join(self.folder, name))
        self.start()
        self.desktop = self.x.wait_for_window("Wine desktop", 120)
        self.x.wait_for(lambda: self.layout() is not None, "the main window", 120)
        self.x.xdotool("windowfocus", "--sync", self.desktop)

    def layout(self):
        """The main window's client origin and size, its children's
        placements and its density awareness, as the probe reads them."""
        out = self.probe("layout", MAIN_TITLE)
        if out is None:
            return None
        lines = out.splitlines()
        client = tuple(int(n) for n in lines[0].split())
        children = {}
        for line in lines[1:-1]:
            left, top, width, height = (int(n) for n in line.split())
            children[(left, top)] = (width, height)
        return client, children, int(lines[-1].split()[1])

    def focused(self):
        out = self.probe("focus", MAIN_TITLE)
        if out is None:
            return None
        corner = tuple(int(n) for n in out.split())
        return next((name for name, placement in placements().items()
                     if scaled(placement, self.dpi)[:2] == corner), corner)

    def wait_for_focus(self, control):
        self.x.wait_for(lambda: self.focused() == control, "the focus on " + control, 30)
        self.assertEqual(self.focused(), control)

    def key(self, *keys):
        self.x.xdotool("windowfocus", "--sync", self.desktop)
        self.x.key(*keys)

    def client_picture(self, client):
        """The main window's client area as the screen shows it: RGB rows."""
        left, top, width, height = client
        shot = subprocess.run(["import", "-window", self.desktop, "-depth", "8", "ppm:-"], env=self.x.env(),
                              capture_output=True, check=True).stdout
        _, _, rows = read_ppm(shot)
        return [row[3 * left:3 * (left + width)] for row in rows[top:top + height]]

    def test_the_window_and_its_controls_scale_with_the_screen_s_density(self):
        for dpi in DENSITIES:
            with self.subTest(dpi=dpi):
                self.set_density(dpi)
                self.start_main_window()
                client, children, awareness = self.layout()
                self.assertEqual(awareness, 2, "per-monitor aware, as the manifest declares")
                self.assertEqual(client[2:], scaled((353, 202), dpi))
                for name, placement in placements().items():
                    if name == "Image1":
                        continue
                    left, top, width, height = scaled(placement, dpi)
                    self.assertIn((left, top), children, name)
                    # A drop-down list's closed field is as high as its font makes it.
                    if name.startswith("ComboBox"):
                        self.assertEqual(children[(left, top)][0], width, name)
                    else:
                        self.assertEqual(children[(left, top)], (width, height), name)
                self.check_pictures(dpi, client)
                self.end_programs()
                self.new_folder()

    def check_pictures(self, dpi, client):
        """The check box's glyph whole inside the control, and a catalogue's
        "31.97" shown as whole in its narrow box as in the wide link box."""
        self.wait_for_focus("ComboBox1")
        self.key(*["Tab"] * 6)
        self.wait_for_focus("CheckBox1")
        self.key("space", "shift+Tab", "shift+Tab")
        self.wait_for_focus("Edit1")
        self.x.type("31.97")
        self.key("Tab")
        self.wait_for_focus("Button3")
        self.wait_for_text("Edit1", "31.97")
        rows = self.client_picture(client)
        if os.environ.get("CELESTRIX_SCREENSHOTS"):
            with open(os.path.join(os.environ["CELESTRIX_SCREENSHOTS"], "window-%d.ppm" % dpi), "wb") as out:
                out.write(b"P6\n%d %d\n255\n" % (client[2], client[3]) + b"".join(rows))

        def pixels(control, inset, test):
            left, top, width, height = scaled(placements()[control], dpi)
            return {(x - left, y - top) for y in range(top + inset, top + height - inset)
                    for x in range(left + inset, left + width - inset) if test(rows[y][3 * x:3 * x + 3])}

        # The glyph's white square lies inside the control, with the glyph's
        # frame around it on every side: filled from the control's centre, the
        # white stops short of the control's edges. A glyph larger than its
        # control is cut, and its white reaches them.
        left, top, width, height = scaled(placements()["CheckBox1"], dpi)
        white, reached = set(), [(width // 2, height // 2)]
        while reached:
            x, y = reached.pop()
            if (x, y) in white or not (0 <= x < width and 0 <= y < height):
                continue
            if min(rows[top + y][3 * (left + x):3 * (left + x) + 3]) == 255:
                white.add((x, y))
                reached += [(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)]
        self.assertTrue(white, "no white at the check box's centre")
        xs, ys = sorted({x for x, _ in white}), sorted({y for _, y in white})
        self.assertTrue(xs[0] > 0 and ys[0] > 0 and xs[-1] < width - 1 and ys[-1] < height - 1,
                        "the check box's glyph is cut: white in columns %d..%d, rows %d..%d of %dx%d"
                        % (xs[0], xs[-1], ys[0], ys[-1], width, height))

        def ink_columns(control):
            return {x for x, _ in pixels(control, 2, lambda rgb: sum(rgb) < 3 * 128)}

        wide, narrow = ink_columns("Edit1"), ink_columns("Edit7")
        self.assertTrue(wide)
        self.assertEqual((min(narrow), max(narrow)), (min(wide), max(wide)), "the ink of 31.97 is cut")

    def test_the_focus_comes_back_to_the_control_last_used(self):
        def after_an_error_box_closed_with_return():
            # A folder named link.url cannot be written.
            self.key("Tab", "Tab", "Tab")
            self.wait_for_focus("Button1")
            self.key("Return")
            self.x.wait_for(lambda: "File access denied." in self.texts(APPLICATION_TITLE), "the error box", 30)
            self.key("Return")
            self.x.wait_for(lambda: self.texts(APPLICATION_TITLE) == [], "the box to close", 30)
            return "Button1", "Edit1"

        def after_minimising_and_restoring():
            self.key("Tab")
            self.wait_for_focus("Edit8")
            self.assertIsNotNone(self.probe("send", MAIN_TITLE, "minimize"))
            self.assertIsNotNone(self.probe("send", MAIN_TITLE, "restore"))
            return "Edit8", "ComboBox3"

        for name, act in (("after an error box closed with Return", after_an_error_box_closed_with_return),
                          ("after minimising and restoring", after_minimising_and_restoring)):
            with self.subTest(name):
                self.end_programs()
                self.new_folder()
                self.start_main_window(folder_entries=["link.url"])
                self.wait_for_focus("ComboBox1")
                last_used, next_in_tab_order = act()
                self.wait_for_focus(last_used)
                self.assertEqual(self.probe("active", MAIN_TITLE).splitlines()[0], MAIN_TITLE)
                # The keyboard works on: Tab moves the focus on.
                self.key("Tab")
                self.wait_for_focus(next_in_tab_order)

    def test_a_second_copy_s_warning_comes_to_the_foreground(self):
        self.start_main_window()
        self.wait_for_focus("ComboBox1")
        self.start("cELESTRIX.2.exe")
        self.x.wait_for(lambda: "Celestrix is already running!" in self.texts("Warning"), "the warning", 60)
        self.assertEqual(self.probe("active", "Warning").splitlines(), ["Warning", "Warning"])


if __name__ == "__main__":
    unittest.main()
