# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""A private session bus on which the real program offers its widgets to
screen readers (AT-SPI), and the texts a screen reader reads in its message
boxes."""

import json
import os
import shutil
import subprocess

from xsession import private_runtime_dir, start_session_bus, stop_process

READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_read.py")
# pyatspi serves Debian's own Python, which may not be the first on PATH.
SYSTEM_PYTHON = "/usr/bin/python3"


def have_screen_reader_tools():
    if not (shutil.which("dbus-daemon") and os.path.exists(SYSTEM_PYTHON)):
        return False
    return subprocess.run([SYSTEM_PYTHON, "-c", "import pyatspi"], capture_output=True).returncode == 0


class AccessibilityBus:
    """A session bus of the test's own: the accessibility bus is started on
    it when first asked for, with its socket in a runtime folder of its own
    (not the one in the home folder that every other bus of the user shares),
    and ends with it."""

    def __init__(self, session):
        self.session = session
        self.daemon = None
        self.address = None
        self.runtime_dir = None

    def __enter__(self):
        self.runtime_dir = private_runtime_dir("celestrix-a11y-")
        self.daemon, self.address = start_session_bus(self.session.env({"XDG_RUNTIME_DIR": self.runtime_dir}))
        return self

    def __exit__(self, *exc):
        stop_process(self.daemon)
        if self.runtime_dir:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def env(self):
        """What the program and the reader need to meet on this bus."""
        return {"DBUS_SESSION_BUS_ADDRESS": self.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    def alert_texts(self, pid, timeout=20):
        """The texts of the message boxes the process with that id shows, as
        a screen reader reads them; waits for one to be shown."""
        return self._read(pid, "alerts", timeout)

    def press_ok(self, pid, timeout=20):
        """Presses OK in the message box the process with that id shows, as a
        screen reader's user does; the box's texts."""
        return self._read(pid, "press-ok", timeout)

    def window_contents(self, pid, timeout=20):
        """(role, name) of everything a screen reader finds in the main window
        of the process with that id."""
        return [tuple(entry) for entry in self._read(pid, "window", timeout)]

    def _read(self, pid, what, timeout):
        result = subprocess.run([SYSTEM_PYTHON, READER, str(pid), what, str(timeout)],
                                env=self.session.env(self.env()),
                                capture_output=True, text=True, timeout=timeout + 30)
        if result.returncode != 0:
            raise AssertionError("nothing reached the screen reader: " + result.stderr[-2000:])
        return json.loads(result.stdout)
