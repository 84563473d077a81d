# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""The window's texts in the code page of the user's locale, as Windows holds
them in its ANSI code page: language files in UTF-8 shown in the locale's
letters, "?" for what its code page lacks; every shipped translation in its
language's locale; the application title and the lock's name; and the link,
byte for byte, under every locale."""

import os
import shutil
import subprocess
import tempfile
import unittest

from catalogue_fixture import SMALL_CATALOGUE, query, shortcut
from layout import centre_of
from program import MAIN_TITLE, Program
from screen_reader import AccessibilityBus, have_screen_reader_tools
from xsession import XSession, have_tools, program_path, source_dir

M1_LINK = shortcut(query((b"05", b"34", b"31.97"), (b"+", b"22", b"00", b"52.1")))

# The captions a language file relabels, in the order of its lines, with the
# roles a screen reader gives their controls.
RELABELLED_ROLES = ("push button",) * 2 + ("label",) * 5

# Locales this test makes for itself with localedef, in a folder of its own
# (LOCPATH), so that the C library and Qt see them as a user's system would;
# and the Windows code page each language gets.
LOCALES = {
    "pl_PL.UTF-8": "cp1250", "cs_CZ.UTF-8": "cp1250", "ru_RU.UTF-8": "cp1251", "el_GR.UTF-8": "cp1253",
    "de_DE.UTF-8": "cp1252", "fr_FR.UTF-8": "cp1252", "es_ES.UTF-8": "cp1252", "it_IT.UTF-8": "cp1252",
    "nl_NL.UTF-8": "cp1252", "pt_PT.UTF-8": "cp1252", "th_TH.UTF-8": "cp1252", "en_US.UTF-8": "cp1252",
}

# The shipped translations and the locales of their users.
SHIPPED = {"de": "de_DE.UTF-8", "fr": "fr_FR.UTF-8", "es": "es_ES.UTF-8", "pl": "pl_PL.UTF-8",
           "cs": "cs_CZ.UTF-8", "ru": "ru_RU.UTF-8", "it": "it_IT.UTF-8", "nl": "nl_NL.UTF-8",
           "pt": "pt_PT.UTF-8"}


def shown_in(code_page, text):
    """The text as a window holding it in that code page shows it: "?" for
    what the code page lacks."""
    return text.encode(code_page, errors="replace").decode(code_page)


def language_file(captions, mark=False):
    return (b"\xef\xbb\xbf" if mark else b"") + "".join(c + "\r\n" for c in captions).encode("utf-8")


def shipped_captions(folder):
    with open(os.path.join(source_dir(), "data", "languages", folder, "language.txt"), "rb") as f:
        return f.read().decode("utf-8").split("\r\n")[:7]


class Locales:
    """The locales above, made in a temporary folder; removed with the object."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="celestrix-locales-")
        for name in LOCALES:
            source = name.split(".")[0]
            subprocess.run(["localedef", "-i", source, "-f", "UTF-8", os.path.join(self.folder, name)],
                           check=True, capture_output=True)

    def env(self, variables):
        env = {"LOCPATH": self.folder, "LC_ALL": "", "LC_CTYPE": "", "LANG": ""}
        env.update(variables)
        return env

    def seen_by_the_c_library(self, variables):
        """The character set the C library takes from those variables."""
        env = dict(os.environ)
        env.update(self.env(variables))
        return subprocess.run(["locale", "charmap"], env=env, capture_output=True, text=True).stdout.strip()

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


def have_locale_tools():
    return all(shutil.which(tool) for tool in ("localedef", "locale")) and os.path.isdir("/usr/share/i18n/locales")


@unittest.skipUnless(have_tools() and have_screen_reader_tools() and have_locale_tools(),
                     "needs Xvfb, xdotool, xprop, dbus-daemon, the system's python3 with pyatspi, and localedef")
class CodePageOfTheLocale(unittest.TestCase):
    """The window in the user's own letters, read back as a screen reader
    reads it, and the link it writes, byte for byte, under each locale."""

    @classmethod
    def setUpClass(cls):
        cls.locales = Locales()

    @classmethod
    def tearDownClass(cls):
        cls.locales.remove()

    def setUp(self):
        self.session = XSession().__enter__()
        self.addCleanup(self.session.__exit__, None, None, None)
        self.bus = AccessibilityBus(self.session).__enter__()
        self.addCleanup(self.bus.__exit__, None, None, None)

    def run_window(self, variables, language_file_bytes, screenshot=None):
        """The window's contents as a screen reader reads them, and the link
        "Generate link" writes, with the program started under those locale
        variables."""
        for name in variables.values():
            if name in LOCALES:
                self.assertEqual(self.locales.seen_by_the_c_library(variables), "UTF-8", variables)
        env = self.bus.env()
        env.update(self.locales.env(variables))
        program = Program(self.session, env=env)
        self.addCleanup(program.__exit__, None, None, None)
        program.write("m_ngc_ic.txt", SMALL_CATALOGUE)
        if language_file_bytes is not None:
            program.write("language.txt", language_file_bytes)
        program.start()
        window = self.session.wait_for_window(MAIN_TITLE)
        contents = self.bus.window_contents(program.process.pid)
        if screenshot:
            self.screenshot(window, screenshot)
        self.session.click(window, *centre_of("Button1"))
        self.session.wait_for(program.link_file, "link.url")
        link = program.link_file()
        program.stop()
        return contents, link

    def screenshot(self, window, name):
        """Kept for a person to look at when CELESTRIX_SCREENSHOTS names a folder."""
        folder = os.environ.get("CELESTRIX_SCREENSHOTS")
        if folder and shutil.which("import"):
            os.makedirs(folder, exist_ok=True)
            subprocess.run(["import", "-window", window, os.path.join(folder, name + ".png")],
                           env=self.session.env(), check=True, capture_output=True)

    def assert_captions(self, contents, captions):
        for role, caption in zip(RELABELLED_ROLES, captions):
            self.assertIn((role, caption), contents)

    def test_a_utf8_label_file_shows_in_the_code_page_of_the_locale(self):
        polish = ["Generuj \u0142\u0105cze", "Za\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144",
                  "\u0141\u00f3d\u017a", "\u015a\u0106\u0143", "1\u00b0", "1\u00b015'", "\u00b0"]
        czech = ["P\u0159\u00edli\u0161 \u017elu\u0165ou\u010dk\u00fd k\u016f\u0148", "\u00daP\u011aL",
                 "\u010e\u00e1belsk\u00e9 \u00f3dy", "Rekt.", "Dekl.", "1\u00b0", "\u00b0"]
        russian = ["\u041f\u0440\u044f\u043c\u043e\u0435 \u0432\u043e\u0441\u0445\u043e\u0436\u0434\u0435\u043d\u0438\u0435",
                   "\u0441\u043a\u043b\u043e\u043d\u0435\u043d\u0438\u0435", "\u0401\u0436 \u0449\u0451",
                   "\u042d\u0445, \u0447\u0443\u0436\u0430\u043a", "\u0490\u0491", "1\u00b015'", "\u00b0"]
        greek = ["\u039f\u03c1\u03b8\u03ae \u03b1\u03bd\u03b1\u03c6\u03bf\u03c1\u03ac",
                 "\u0391\u03c0\u03cc\u03ba\u03bb\u03b9\u03c3\u03b7", "\u03a3\u03c9\u03c2", "\u0386\u03c9",
                 "\u03a9\u03bc\u03ad\u03b3\u03b1", "1\u00b0", "\u00b0"]
        german = ["Gr\u00f6\u00dfe", "\u00c4quator", "S\u00fcd", "\u00dcbung", "\u20ac", "1\u00b0", "\u00b0"]
        thai = ["\u0e44\u0e23\u0e15\u0e4c\u0e41\u0e2d\u0e40\u0e0b\u0e19\u0e0a\u0e31\u0e19", "Caf\u00e9",
                "\u0e01", "x", "y", "1\u00b0", "\u00b0"]
        cases = [
            # name, locale variables, file, code page, a caption spelt out
            ("Polish", {"LANG": "pl_PL.UTF-8"}, polish, "cp1250", "Generuj \u0142\u0105cze"),
            ("Czech, LC_ALL over LANG", {"LC_ALL": "cs_CZ.UTF-8", "LANG": "en_US.UTF-8"}, czech, "cp1250", None),
            ("Russian, LC_CTYPE over LANG", {"LC_CTYPE": "ru_RU.UTF-8", "LANG": "de_DE.UTF-8"}, russian, "cp1251",
             None),
            ("Greek", {"LANG": "el_GR.UTF-8"}, greek, "cp1253", None),
            ("German", {"LANG": "de_DE.UTF-8"}, german, "cp1252", "Gr\u00f6\u00dfe"),
            ("Thai, which has no code page of its own", {"LANG": "th_TH.UTF-8"}, thai, "cp1252", "?" * 12),
            ("Polish in a Western locale", {"LANG": "en_US.UTF-8"}, polish, "cp1252", "Generuj ??cze"),
            ("Russian in a Western locale", {"LC_ALL": "en_US.UTF-8", "LANG": "ru_RU.UTF-8"}, russian, "cp1252",
             "?????? ???????????"),
            ("Greek in a Polish locale, with a byte-order mark", {"LANG": "pl_PL.UTF-8"}, greek, "cp1250", None),
        ]
        for name, variables, captions, code_page, spelt in cases:
            with self.subTest(name):
                mark = "byte-order mark" in name
                contents, link = self.run_window(variables, language_file(captions, mark))
                expected = [shown_in(code_page, caption) for caption in captions]
                if spelt is not None:
                    self.assertEqual(expected[0], spelt)
                self.assert_captions(contents, expected)
                self.assertEqual(link, M1_LINK)

    def test_the_built_in_captions_and_the_link_are_the_same_under_every_locale(self):
        for locale in LOCALES:
            with self.subTest(locale):
                contents, link = self.run_window({"LANG": locale}, None)
                self.assertIn(("label", "Delta (+ or -, \u00b0, ', \"):"), contents)
                self.assertIn(("push button", "Generate link"), contents)
                self.assertEqual(link, M1_LINK)

    def test_the_application_title_and_the_lock_are_named_in_the_code_page_of_the_locale(self):
        # The title is the executable's name lower-cased after its first
        # letter; the missing catalogue's error box bears it.
        cases = [
            ("Polish", "pl_PL.UTF-8", "\u0141\u00d3D\u0179", "\u0141\u00f3d\u017a"),
            ("Russian", "ru_RU.UTF-8", "\u0417\u0412\u0415\u0417\u0414\u0410", "\u0417\u0432\u0435\u0437\u0434\u0430"),
            ("Greek", "el_GR.UTF-8", "\u0391\u03a3\u03a4\u03a1\u039f", "\u0391\u03c3\u03c4\u03c1\u03bf"),
            ("Polish in a Western locale", "en_US.UTF-8", "\u0141\u00d3D\u0179", "?\u00f3d?"),
        ]
        for name, locale, file_name, title in cases:
            with self.subTest(name):
                folder = tempfile.mkdtemp(prefix="celestrix-title-")
                self.addCleanup(shutil.rmtree, folder, True)
                executable = os.path.join(folder, file_name)
                shutil.copy2(program_path(), executable)
                runtime = os.path.join(folder, "runtime")
                os.mkdir(runtime, 0o700)
                env = self.locales.env({"LANG": locale})
                env["XDG_RUNTIME_DIR"] = runtime
                program = Program(self.session, executable=executable, env=env)
                self.addCleanup(program.__exit__, None, None, None)
                program.start()
                box = self.session.wait_for_window("^" + title.replace("?", r"\?") + "$")
                self.assertEqual(os.listdir(runtime), ["celestrix-%s.lock" % title])
                self.session.xdotool("windowfocus", "--sync", box)
                self.session.key("Return")
                self.session.wait_for_window(MAIN_TITLE)
                program.stop()

    def test_every_shipped_translation_relabels_the_window_in_its_locale(self):
        self.assertEqual(sorted(os.listdir(os.path.join(source_dir(), "data", "languages"))), sorted(SHIPPED))
        for folder, locale in SHIPPED.items():
            with self.subTest(folder):
                captions = shipped_captions(folder)
                self.assertEqual(len(captions), 7)
                self.assertEqual([shown_in(LOCALES[locale], c) for c in captions], captions, "no letter lost")
                contents, link = self.run_window({"LANG": locale}, language_file(captions),
                                                 screenshot="language-" + folder)
                self.assert_captions(contents, captions)
                self.assertEqual(link, M1_LINK)


if __name__ == "__main__":
    unittest.main()
