# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""The program's icon on its windows, as the real program under Xvfb sets
it: the error box at start-up and the main window after it both carry the
icon at 16, 32, 48 and 64 pixels (_NET_WM_ICON), drawn as the shipped icon
files are."""

import os
import struct
import subprocess
import unittest
import zlib

from program import MAIN_TITLE, Program
from xsession import XSession, have_tools, source_dir

ERROR_BOX = "^celestrix$"
SIZES = [16, 32, 48, 64]


def shipped_icon(size):
    """The straight-alpha RGBA rows of resources/icons/celestrix-SIZE.png, an
    8-bit RGBA PNG with unfiltered rows as tools/make_icon writes it."""
    with open(os.path.join(source_dir(), "resources", "icons", "celestrix-%d.png" % size), "rb") as f:
        png = f.read()
    at, data = 8, b""
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        if kind == b"IDAT":
            data += png[at + 8:at + 8 + length]
        at += 12 + length
    raw = zlib.decompress(data)
    stride = size * 4 + 1
    assert all(raw[row * stride] == 0 for row in range(size)), "only unfiltered rows are read here"
    return [raw[row * stride + 1 + x * 4:row * stride + 5 + x * 4] for row in range(size) for x in range(size)]


def window_icons(session, window):
    """_NET_WM_ICON of the window: {size: [0xAARRGGBB, ...]}."""
    out = subprocess.run(["xprop", "-id", window, "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"],
                         env=session.env(), capture_output=True, text=True, check=True).stdout
    if "=" not in out:
        return {}
    values = [int(v) for v in out.split("=", 1)[1].replace(",", " ").split()]
    icons, at = {}, 0
    while at + 2 <= len(values):
        width, height = values[at], values[at + 1]
        assert width == height, "a square icon"
        icons[width] = values[at + 2:at + 2 + width * height]
        at += 2 + width * height
    return icons


@unittest.skipUnless(have_tools(), "needs Xvfb, xdotool and xprop")
class TheProgramsIcon(unittest.TestCase):
    def assert_is_the_program_icon(self, icons, what):
        self.assertEqual(sorted(icons), SIZES, what)
        for size in SIZES:
            for index, (word, rgba) in enumerate(zip(icons[size], shipped_icon(size))):
                alpha = word >> 24
                self.assertEqual(alpha, rgba[3], "%s, %d px, pixel %d: alpha" % (what, size, index))
                if alpha == 255:  # fainter pixels pass through premultiplied alpha on the way
                    self.assertEqual(word & 0xFFFFFF, rgba[0] << 16 | rgba[1] << 8 | rgba[2],
                                     "%s, %d px, pixel %d" % (what, size, index))

    def test_the_error_box_and_the_main_window_carry_it(self):
        session = XSession().__enter__()
        self.addCleanup(session.__exit__, None, None, None)
        program = Program(session)  # no catalogue: an error box before the window
        self.addCleanup(program.__exit__, None, None, None)
        program.start()

        box = session.wait_for_window(ERROR_BOX)
        self.assert_is_the_program_icon(window_icons(session, box), "error box")
        session.xdotool("windowfocus", "--sync", box)
        session.key("Return")

        window = session.wait_for_window(MAIN_TITLE)
        self.assert_is_the_program_icon(window_icons(session, window), "main window")
        session.close(window)
        self.assertEqual(program.wait(), 0)


if __name__ == "__main__":
    unittest.main()
