# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""language.txt as Windows users save it, read by celestrix.exe under Wine:
Notepad's UTF-8 with and without a byte-order mark, an ANSI file, and bytes
that are not UTF-8. win_probe.exe reads the captions back in the ANSI code
page: Windows-1252, as on a Western Windows; and 1250 and 1251, as on a
Polish and a Russian Windows, for which Wine takes the code page from the
locale. The lists' names for screen readers follow the file too."""

import os
import shutil
import subprocess
import tempfile
import unittest

from captions import BUILT_IN, list_names
from catalogue_fixture import SMALL_CATALOGUE
from layout import placements
from program import TITLE as MAIN_TITLE
from wine_session import WineSession, wine_ready

GERMAN = ["Link erzeugen", "Link \u00f6ffnen", "Version", "Bildfeld", "Katalog", "Alpha (h,m,s):",
          "Delta (+ oder -, \u00b0, ', \"):"]
POLISH = ["Generuj \u0142\u0105cze", "Otw\u00f3rz \u0142\u0105cze", "Wersja", "Pole widzenia", "Katalog",
          "Rekt. (h, m, s):", "Dekl. (+ lub -, \u00b0, ', \"):"]
UTF8_MARK = b"\xef\xbb\xbf"


def lines(captions, encoding):
    return "".join(c + "\r\n" for c in captions).encode(encoding)


@unittest.skipUnless(wine_ready(), "needs wine64, Xvfb, xdotool and xprop")
class WindowsLanguageFile(WineSession):
    # A Western locale for Wine, whatever the machine's: ANSI is Windows-1252.
    WINE_ENV = {"LC_ALL": "C.UTF-8"}

    def setUp(self):
        super().setUp()
        self.addCleanup(self.end_programs)

    def probe(self, env, code_page, *args):
        result = subprocess.run([os.environ["CELESTRIX_WINE"], os.environ["CELESTRIX_WIN_PROBE"], *args],
                                env=env, capture_output=True, timeout=60)
        return None if result.returncode != 0 else result.stdout.decode(code_page).replace("\r\n", "\n")

    def start(self, language_file, locale=None, code_page="cp1252"):
        """celestrix.exe with that language.txt (none for None), in a folder
        of its own, with Wine in that locale (made here), once its first
        lookup shows; the environment to probe it in and its texts."""
        env = dict(self.env)
        if locale:
            locales = tempfile.mkdtemp(prefix="celestrix-locales-")
            self.addCleanup(shutil.rmtree, locales, True)
            subprocess.run(["localedef", "-i", locale.split(".")[0], "-f", "UTF-8", os.path.join(locales, locale)],
                           check=True, capture_output=True)
            env.update({"LOCPATH": locales, "LC_ALL": locale})
        folder = tempfile.mkdtemp(prefix="celestrix-wine-language-")
        self.addCleanup(shutil.rmtree, folder, True)
        with open(os.path.join(folder, "m_ngc_ic.txt"), "wb") as f:
            f.write(SMALL_CATALOGUE)
        if language_file is not None:
            with open(os.path.join(folder, "language.txt"), "wb") as f:
                f.write(language_file)
        exe = os.path.join(folder, "celestrix.exe")
        shutil.copyfile(os.environ["CELESTRIX_EXE"], exe)
        self.processes.append(subprocess.Popen([os.environ["CELESTRIX_WINE"], exe], cwd=folder, env=env,
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.x.wait_for_window("^" + MAIN_TITLE.replace(".", r"\.") + "$", 120)
        texts = []

        def lookup_done():
            out = self.probe(env, code_page, "texts", MAIN_TITLE)
            texts[:] = [] if out is None else out.split("\n")[:-1]
            return "05" in texts

        self.x.wait_for(lookup_done, "the main window with the first lookup", 120)
        return env, texts

    def captions_shown(self, language_file, locale=None, code_page="cp1252"):
        """The texts of the main window's controls with that language.txt."""
        _, texts = self.start(language_file, locale, code_page)
        self.end_programs()
        return texts

    def names_given(self, language_file):
        """For each control, by the position its row gives it, the text of
        the hidden label directly before it in Z order, where Windows looks
        for the name of a list or an edit box."""
        env, _ = self.start(language_file)
        out = self.probe(env, "cp1252", "names", MAIN_TITLE)
        self.end_programs()
        self.assertIsNotNone(out)
        at = {(left, top): name for name, (left, top, _, _) in placements().items()}
        labels = {}
        for line in out.splitlines():
            position, _, label = line.split("\t")
            left, top = (int(n) for n in position.split())
            labels[at.get((left, top), position)] = label
        return labels

    def test_the_file_is_read_as_notepad_saved_it(self):
        cases = [
            ("UTF-8 with Notepad's byte-order mark", UTF8_MARK + lines(GERMAN, "utf-8"), GERMAN),
            ("UTF-8 without a mark", lines(GERMAN, "utf-8"), GERMAN),
            ("ANSI, Windows-1252", lines(GERMAN, "cp1252"), GERMAN),
            # Letters Windows-1252 lacks become "?", not look-alikes ("l", "a").
            ("UTF-8 with letters ANSI lacks", UTF8_MARK + lines(POLISH, "utf-8"),
             ["Generuj ??cze", "Otw\u00f3rz ??cze"] + POLISH[2:]),
            ("bytes that are not UTF-8, read as ANSI", b"\xc3(\r\nLink \xf6ffnen\r\n\xc3\xb6\r\n",
             ["\u00c3(", "Link \u00f6ffnen", "\u00c3\u00b6"]),
            ("a byte-order mark before bytes that are not UTF-8", UTF8_MARK + b"Link \xf6ffnen\r\nGo\r\n",
             ["Link ?ffnen", "Go"]),
        ]
        for name, language_file, expected in cases:
            with self.subTest(name):
                shown = self.captions_shown(language_file)
                for caption in expected:
                    self.assertIn(caption, shown)
                self.assertFalse([text for text in shown if "\u00ef\u00bb\u00bf" in text], "the mark is not shown")

    def test_each_translation_in_the_zip_form_shows_its_letters_or_question_marks(self):
        folder = os.path.join(os.environ["CELESTRIX_SOURCE_DIR"], "data", "languages")
        for language in sorted(os.listdir(folder)):
            with self.subTest(language):
                with open(os.path.join(folder, language, "language.txt"), "rb") as f:
                    utf8 = f.read()
                captions = utf8.decode("utf-8").split("\r\n")[:7]
                shown = self.captions_shown(UTF8_MARK + utf8)
                for caption in captions:
                    self.assertIn(caption.encode("cp1252", errors="replace").decode("cp1252"), shown)

    def test_the_lists_are_named_by_their_panels_as_a_language_file_relabels_them(self):
        # Captions of its own for every line, so that each list's name shows
        # which line it came from.
        relabelled = ["Erzeugen", "\u00d6ffnen", "Durchmusterung", "Bildfeld", "Verzeichnis", "Rekt.:", "Dekl.:"]
        cases = [("without a language.txt", None, BUILT_IN),
                 ("with a language.txt", UTF8_MARK + lines(relabelled, "utf-8"), relabelled)]
        for name, language_file, captions in cases:
            with self.subTest(name):
                labels = self.names_given(language_file)
                for control, list_name in list_names(captions).items():
                    self.assertEqual(labels.get(control), list_name, control)
                # The edit boxes keep their roles whatever the language file says.
                self.assertEqual(labels.get("Edit8"), "Object number")

    @unittest.skipUnless(shutil.which("localedef"), "needs localedef")
    def test_a_polish_or_russian_windows_shows_its_translation_in_its_own_letters(self):
        folder = os.path.join(os.environ["CELESTRIX_SOURCE_DIR"], "data", "languages")
        for language, locale, code_page in (("pl", "pl_PL.UTF-8", "cp1250"), ("ru", "ru_RU.UTF-8", "cp1251")):
            with self.subTest(language):
                with open(os.path.join(folder, language, "language.txt"), "rb") as f:
                    utf8 = f.read()
                shown = self.captions_shown(UTF8_MARK + utf8, locale, code_page)
                for caption in utf8.decode("utf-8").split("\r\n")[:7]:
                    self.assertIn(caption, shown)
        self.end_programs()


if __name__ == "__main__":
    unittest.main()
