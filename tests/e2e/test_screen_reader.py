# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""The real program as a screen reader meets it: over the AT-SPI bus.

Run under dbus-run-session with Debian's /usr/bin/python3, which has pyatspi:
the session bus is the test's own, and the accessibility bus and its
registry are started on it on demand and end with it."""

import os
import unittest

from captions import CONTROLS, caption_of, list_names
from catalogue_fixture import SMALL_CATALOGUE, query, shortcut
from program import Program
from xsession import XSession, have_tools

try:
    import pyatspi
except ImportError:
    pyatspi = None

EDIT_BOXES = ["Link", "Object number", "Right ascension hours", "Right ascension minutes",
              "Right ascension seconds", "Declination sign", "Declination degrees", "Declination minutes",
              "Declination seconds"]
LIST_LABELS = set(list_names().values())
M1_RIGHT_ASCENSION = (b"05", b"34", b"31.97")
M1_DECLINATION = (b"+", b"22", b"00", b"52.1")


def role(accessible):
    return accessible.getRoleName()


def labelled_by(accessible):
    return [relation.getTarget(i).name for relation in accessible.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def enabled(accessible):
    return accessible.getState().contains(pyatspi.STATE_ENABLED)


def act(accessible, name):
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if name not in names:
        raise AssertionError("%s %r offers %r, not %r" % (role(accessible), accessible.name, names, name))
    actions.doAction(names.index(name))


@unittest.skipUnless(pyatspi and have_tools() and os.environ.get("DBUS_SESSION_BUS_ADDRESS"),
                     "needs pyatspi, Xvfb and a session bus of its own (dbus-run-session)")
class TheScreenReadersView(unittest.TestCase):
    def setUp(self):
        self.session = XSession().__enter__()
        self.addCleanup(self.session.__exit__, None, None, None)

    def start(self, language=None):
        # On this test's own bus, where its reader looks, not the X session's.
        program = Program(self.session, env={"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                                             "DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"]})
        self.addCleanup(program.__exit__, None, None, None)
        program.write("m_ngc_ic.txt", SMALL_CATALOGUE)
        if language is not None:
            program.write("language.txt", language)
        program.start()
        return program, self.frame_of(program)

    def frame_of(self, program):
        """The main window as the bus shows it, once all its controls are there."""
        found = []

        def frame_shown():
            if program.process.poll() is not None:
                raise AssertionError("the program ended with %r" % program.process.returncode)
            desktop = pyatspi.Registry.getDesktop(0)
            for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
                if app is None or app.name != "celestrix" or app.get_process_id() != program.process.pid:
                    continue
                for window in (app.getChildAtIndex(i) for i in range(app.childCount)):
                    if window is not None and role(window) == "frame" and window.childCount >= 20:
                        found[:] = [window]
                        return True
            return False

        self.session.wait_for(frame_shown, "the window on the accessibility bus", timeout=30)
        return found[0]

    def controls(self, frame):
        return [frame.getChildAtIndex(i) for i in range(frame.childCount)]

    def control(self, frame, kind, name):
        matches = [c for c in self.controls(frame) if role(c) == kind and c.name == name]
        self.assertEqual(len(matches), 1, "one %s named %r" % (kind, name))
        return matches[0]

    def box(self, frame, name):
        return self.control(frame, "text", name)

    def wait_for_text(self, accessible, text):
        self.session.wait_for(lambda: text_of(accessible) == text, "%r to read %r" % (accessible.name, text))

    def wait_for_link_file(self, program, expected):
        self.session.wait_for(lambda: program.exists("link.url") and program.read("link.url") == expected,
                              "link.url to hold %r" % expected)

    def test_every_control_is_named_and_the_star_field_is_not_read(self):
        _, frame = self.start()
        self.assertEqual(frame.name, "Celestrix v.3")
        controls = self.controls(frame)
        kinds = sorted(role(c) for c in controls)
        # Beside the controls, the notices by which the window tells what it does.
        self.assertEqual(kinds, sorted(["push button"] * 2 + ["text"] * 9 + ["combo box"] * 3 + ["check box"]
                                       + ["label"] * 5 + ["notification"] * 4), "no filler, picture or unnamed control")
        self.assertEqual(sorted(c.name for c in controls if role(c) == "text"), sorted(EDIT_BOXES))
        self.assertEqual({c.name for c in controls if role(c) == "push button"},
                         {caption_of("Button1"), caption_of("Button3")})
        self.control(frame, "check box", "Catalogue mode")
        labels = {c.name for c in controls if role(c) == "label"}
        self.assertEqual(labels, {caption_of(c) for c in CONTROLS if c.startswith("Panel")})
        lists = [c for c in controls if role(c) == "combo box"]
        self.assertEqual(sorted(label for c in lists for label in labelled_by(c)), sorted(LIST_LABELS))
        self.assertEqual({c.name: labelled_by(c) for c in lists},
                         {"all": [list_names()["ComboBox4"]], "5'": [list_names()["ComboBox3"]],
                          "M": [list_names()["ComboBox1"]]})
        self.assertEqual({c.name: c.description for c in lists}, {"all": "all", "5'": "5'", "M": "M"},
                         "each list's choice is read with its focus")
        notices = [c for c in controls if role(c) == "notification"]
        self.assertFalse(any(c.getState().contains(pyatspi.STATE_SHOWING) for c in notices), "nothing told yet")
        self.assertEqual(text_of(self.box(frame, "Right ascension hours")), "05")

    def test_a_language_file_relabels_what_the_reader_says_for_the_lists(self):
        _, frame = self.start(language=b"Link erzeugen\r\nLink \xf6ffnen\r\nAufnahme\r\nBildfeld\r\nKatalog\r\n"
                                       b"Alpha:\r\nDelta:\r\n")
        lists = [c for c in self.controls(frame) if role(c) == "combo box"]
        self.assertEqual({c.name: labelled_by(c) for c in lists},
                         {"all": ["Aufnahme"], "5'": ["Bildfeld"], "M": ["Katalog"]})
        self.control(frame, "push button", "Link \u00f6ffnen")
        self.control(frame, "check box", "Catalogue mode")

    def test_actions_through_the_bus_work_as_the_keys_and_the_mouse_do(self):
        program, frame = self.start()
        mode = self.control(frame, "check box", "Catalogue mode")
        generate = self.control(frame, "push button", "Generate link")
        hours = self.box(frame, "Right ascension hours")
        number = self.box(frame, "Object number")
        link = self.box(frame, "Link")

        # Toggling the check box switches to manual mode: the boxes open for typing.
        self.assertFalse(enabled(hours))
        act(mode, "Toggle")
        self.session.wait_for(lambda: enabled(hours) and not enabled(number), "manual mode")
        hours.queryEditableText().setTextContents("11")
        self.wait_for_text(hours, "11")
        act(generate, "Press")
        typed = query((b"11",) + M1_RIGHT_ASCENSION[1:], M1_DECLINATION)
        self.wait_for_link_file(program, shortcut(typed))
        self.assertEqual(text_of(link).encode("cp1252"), typed, "the link box shows what was written")

        # Setting a coordinate empties the link box, as typing does.
        self.box(frame, "Declination sign").queryEditableText().setTextContents("-")
        self.wait_for_text(link, "")

        # Toggling back looks the object up again; setting the number looks the new one up.
        act(mode, "Toggle")
        self.session.wait_for(lambda: enabled(number) and not enabled(hours), "catalogue mode")
        self.wait_for_text(hours, "05")
        number.queryEditableText().setTextContents("3")
        self.wait_for_text(hours, "")
        number.queryEditableText().insertText(1, "1", 1)
        self.wait_for_text(number, "31")
        self.wait_for_text(hours, "00")
        act(generate, "Press")
        self.wait_for_link_file(program, shortcut(query((b"00", b"42", b"44.3"), (b"+", b"41", b"16", b"09"))))

    def test_a_disabled_box_takes_no_text_from_the_bus(self):
        program, frame = self.start()
        hours = self.box(frame, "Right ascension hours")
        hours.queryEditableText().setTextContents("11")
        act(self.control(frame, "push button", "Generate link"), "Press")
        self.wait_for_link_file(program, shortcut(query(M1_RIGHT_ASCENSION, M1_DECLINATION)))
        self.assertEqual(text_of(hours), "05")


if __name__ == "__main__":
    unittest.main()
