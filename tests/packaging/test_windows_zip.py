# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""The zip for Windows users: what it holds, and its texts as Notepad reads
them (Windows-1252, CR LF line ends)."""

import os
import struct
import unittest
import xml.etree.ElementTree as ElementTree
import zipfile

SOURCE_DIR = os.environ.get("CELESTRIX_SOURCE_DIR", "")
ZIP = os.environ.get("CELESTRIX_WINDOWS_ZIP", "")
GPL_3 = "/usr/share/common-licenses/GPL-3"


def source(*parts):
    with open(os.path.join(SOURCE_DIR, *parts), "rb") as f:
        return f.read()


def as_windows_text(utf8):
    return utf8.decode("utf-8").replace("\r\n", "\n").replace("\n", "\r\n").encode("cp1252")


RT_MANIFEST = 24
CREATEPROCESS_MANIFEST_RESOURCE_ID = 1
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITY = "{urn:schemas-microsoft-com:compatibility.v1}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
WINDOWS_8_1 = "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"
WINDOWS_8 = "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"
WINDOWS_7 = "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"


def resource(program, type_id, name_id):
    """The bytes of a resource of a PE32+ program, by type and name number,
    in its first language, read as the loader reads the resource section."""
    pe = struct.unpack_from("<I", program, 0x3C)[0]
    assert program[pe:pe + 4] == b"PE\0\0"
    sections = struct.unpack_from("<H", program, pe + 6)[0]
    optional_size = struct.unpack_from("<H", program, pe + 20)[0]
    optional = pe + 24
    assert struct.unpack_from("<H", program, optional)[0] == 0x20B, "PE32+"
    resources_rva = struct.unpack_from("<I", program, optional + 112 + 2 * 8)[0]
    table = optional + optional_size

    def file_offset(rva):
        for at in range(table, table + 40 * sections, 40):
            size, address, _, raw = struct.unpack_from("<IIII", program, at + 8)
            if address <= rva < address + size:
                return raw + rva - address
        raise AssertionError("RVA %#x in no section" % rva)

    base = file_offset(resources_rva)

    def entry(directory, wanted):
        named, numbered = struct.unpack_from("<HH", program, base + directory + 12)
        for at in range(base + directory + 16, base + directory + 16 + 8 * (named + numbered), 8):
            name, target = struct.unpack_from("<II", program, at)
            if wanted is None or name == wanted:
                return target
        return None

    types = entry(0, type_id)
    names = types is not None and entry(types & 0x7FFFFFFF, name_id)
    language = names and entry(names & 0x7FFFFFFF, None)
    if not language:
        return None
    rva, size = struct.unpack_from("<II", program, base + language)
    return program[file_offset(rva):file_offset(rva) + size]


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
            "celestrix/languages/cs/language.txt",
            "celestrix/languages/de/language.txt",
            "celestrix/languages/es/language.txt",
            "celestrix/languages/fr/language.txt",
            "celestrix/languages/it/language.txt",
            "celestrix/languages/nl/language.txt",
            "celestrix/languages/pl/language.txt",
            "celestrix/languages/pt/language.txt",
            "celestrix/languages/ru/language.txt",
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

    def test_the_program_declares_density_awareness_common_controls_6_its_windows_and_no_elevation(self):
        manifest = resource(self.files["celestrix/celestrix.exe"], RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID)
        self.assertIsNotNone(manifest, "no application manifest")
        assembly = ElementTree.fromstring(manifest)
        self.assertEqual(assembly.tag, ASM_V1 + "assembly")
        self.assertEqual(assembly.get("manifestVersion"), "1.0")
        controls = [identity.attrib for identity in assembly.iter(ASM_V1 + "assemblyIdentity")
                    if identity.get("name") == "Microsoft.Windows.Common-Controls"]
        self.assertEqual(controls, [{
            "type": "win32", "name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0",
            "processorArchitecture": "*", "publicKeyToken": "6595b64144ccf1df", "language": "*"}])
        dependency = assembly.find(ASM_V1 + "dependency/" + ASM_V1 + "dependentAssembly/" + ASM_V1
                                   + "assemblyIdentity")
        self.assertEqual(dependency.attrib, controls[0])
        levels = [element.attrib for element in assembly.iter(ASM_V3 + "requestedExecutionLevel")]
        self.assertEqual(levels, [{"level": "asInvoker", "uiAccess": "false"}])
        self.assertEqual(assembly.find(ASM_V3 + "trustInfo/" + ASM_V3 + "security/" + ASM_V3
                                       + "requestedPrivileges/" + ASM_V3 + "requestedExecutionLevel").attrib,
                         levels[0])
        systems = [os_.get("Id") for os_ in assembly.findall(
            COMPATIBILITY + "compatibility/" + COMPATIBILITY + "application/" + COMPATIBILITY + "supportedOS")]
        self.assertEqual(sorted(systems), sorted([WINDOWS_10_AND_11, WINDOWS_8_1, WINDOWS_8, WINDOWS_7]))
        settings = assembly.find(ASM_V3 + "application/" + ASM_V3 + "windowsSettings")
        self.assertIsNotNone(settings)
        self.assertEqual(settings.findtext(SETTINGS_2005 + "dpiAware"), "true/pm")
        self.assertEqual(settings.findtext(SETTINGS_2016 + "dpiAwareness"), "PerMonitorV2")

    @unittest.skipUnless(os.path.exists(GPL_3), "needs Debian's copy of the GPL")
    def test_its_translations_are_utf8_with_a_byte_order_mark_as_notepad_saves_it(self):
        folder = os.path.join(SOURCE_DIR, "data", "languages")
        for language in sorted(os.listdir(folder)):
            with self.subTest(language):
                utf8 = source("data", "languages", language, "language.txt")
                text = self.files["celestrix/languages/%s/language.txt" % language]
                self.assertEqual(text, b"\xef\xbb\xbf" + utf8.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n"))
                self.assertEqual(len(text.decode("utf-8-sig").split("\r\n")), 8, "seven lines")

    def test_the_programs_licence_is_the_gpl_version_3(self):
        self.assertEqual(self.files["celestrix/LICENSE.txt"], as_windows_text(open(GPL_3, "rb").read()))


if __name__ == "__main__":
    unittest.main()
