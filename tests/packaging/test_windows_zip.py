# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""The zip for Windows users: what it holds, and its texts as Notepad reads
them (Windows-1252, CR LF line ends)."""

import os
import unittest
import zipfile

SOURCE_DIR = os.environ.get("CELESTRIX_SOURCE_DIR", "")
ZIP = os.environ.get("CELESTRIX_WINDOWS_ZIP", "")
GPL_3 = "/usr/share/common-licenses/GPL-3"


def source(*parts):
    with open(os.path.join(SOURCE_DIR, *parts), "rb") as f:
        return f.read()


def as_windows_text(utf8):
    return utf8.decode("utf-8").replace("\r\n", "\n").replace("\n", "\r\n").encode("cp1252")


@unittest.skipUnless(ZIP, "needs CELESTRIX_WINDOWS_ZIP")
class WindowsZip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with zipfile.ZipFile(ZIP) as archive:
            cls.files = {info.filename: archive.read(info) for info in archive.infolist() if not info.is_dir()}

    def test_it_holds_the_program_catalogue_languages_read_me_and_both_licences(self):
        self.assertEqual(sorted(self.files), [
            "celestrix/LICENSE-OpenNGC.txt",
            "celestrix/LICENSE.txt",
            "celestrix/README-Windows.txt",
            "celestrix/celestrix.exe",
            "celestrix/languages/de/language.txt",
            "celestrix/languages/es/language.txt",
            "celestrix/languages/fr/language.txt",
            "celestrix/m_ngc_ic.txt",
        ])
        self.assertEqual(self.files["celestrix/celestrix.exe"][:2], b"MZ")
        self.assertEqual(self.files["celestrix/m_ngc_ic.txt"], source("data", "m_ngc_ic.txt"))

    def test_its_texts_are_windows_1252_with_cr_lf_line_ends(self):
        cases = [
            ("the read-me", "README-Windows.txt", source("app", "win32", "README-Windows.txt")),
            ("the program's licence", "LICENSE.txt", source("LICENSE")),
            ("the catalogue's licence", "LICENSE-OpenNGC.txt", source("data", "LICENSE-OpenNGC.txt")),
        ]
        for name, file_name, utf8 in cases:
            with self.subTest(name):
                text = self.files["celestrix/" + file_name]
                self.assertEqual(text, as_windows_text(utf8))
                self.assertEqual(text.count(b"\n"), text.count(b"\r\n"), "every line ends with CR LF")
                self.assertTrue(text.endswith(b"\r\n"))
        # The read-me's copyright sign and the catalogue licence's quotation
        # marks are single Windows-1252 bytes, not UTF-8 pairs.
        self.assertIn(b"Celestrix \xa9 The Celestrix developers", self.files["celestrix/README-Windows.txt"])
        self.assertIn(b"\x93Creative Commons\x94", self.files["celestrix/LICENSE-OpenNGC.txt"])

    @unittest.skipUnless(os.path.exists(GPL_3), "needs Debian's copy of the GPL")
    def test_the_programs_licence_is_the_gpl_version_3(self):
        self.assertEqual(self.files["celestrix/LICENSE.txt"], as_windows_text(open(GPL_3, "rb").read()))


if __name__ == "__main__":
    unittest.main()
