# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""The real Orca screen reader on a session bus of the test's own, and what
it speaks, read from its debug log.

Orca speaks through speech-dispatcher where there is one; without one it
still writes each utterance to its debug log as a "SPEECH OUTPUT:" line. It
writes that log block-buffered: an orca-customizations.py in its own
settings folder switches the log to line buffering, so that each utterance
can be read as soon as it is spoken. Orca runs once per session bus."""

import os
import re
import shutil
import subprocess
import tempfile
import time

from xsession import stop_process

# "SPEECH OUTPUT: 'Catalog combo box.'{'established': False}": the utterance,
# then the voice it is spoken in.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")
LINE_BUFFERED_LOG = "import orca.debug\norca.debug.debugFile.reconfigure(line_buffering=True)\n"


def have_orca():
    return bool(shutil.which("orca") and shutil.which("dbus-daemon"))


class Orca:
    """Orca started in an XSession on an AccessibilityBus; ends with the block."""

    def __init__(self, session, bus):
        self.session = session
        self.bus = bus
        self.folder = None
        self.process = None
        self.log = None

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="celestrix-orca-")
        settings = os.path.join(self.folder, "settings")
        os.mkdir(settings)
        with open(os.path.join(settings, "orca-customizations.py"), "w") as f:
            f.write(LINE_BUFFERED_LOG)
        self.log = os.path.join(self.folder, "debug.log")
        self.process = subprocess.Popen(["orca", "--debug-file", self.log, "-u", settings],
                                        env=self.session.env(self.bus.env()),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            self.wait_for_speech("Screen reader on.", timeout=60)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        stop_process(self.process)
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    def spoken(self):
        """Every utterance so far, in order."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return [m.group(1) for m in map(SPOKEN.search, f) if m]
        except FileNotFoundError:
            return []

    def mark(self):
        """A place in the speech: what is spoken after it is read with since()."""
        return len(self.spoken())

    def since(self, mark):
        return self.spoken()[mark:]

    def wait_for_speech(self, utterance, since=0, timeout=20):
        """Waits until the utterance is spoken after the mark; the speech since it."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise AssertionError("Orca ended with %s" % self.process.returncode)
            heard = self.since(since)
            if utterance in heard:
                return heard
            time.sleep(0.1)
        raise AssertionError("Orca did not say %r; it said %r" % (utterance, self.since(since)))

    def quiet_for(self, seconds, since):
        """The speech since the mark, once seconds pass with nothing new said."""
        heard = self.since(since)
        quiet_since = time.monotonic()
        while time.monotonic() - quiet_since < seconds:
            time.sleep(0.1)
            now = self.since(since)
            if now != heard:
                heard = now
                quiet_since = time.monotonic()
        return heard
