# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""A second copy of the real program refuses to start where no X11 window
shows the first: through the per-user lock, on Qt's platforms without X11."""

import glob
import os
import shutil
import signal
import socket
import struct
import tempfile
import unittest

from test_guard import CopiesFixture
from xsession import XSession


def vnc_plugin_installed():
    return bool(glob.glob("/usr/lib/*/qt6/plugins/platforms/libqvnc.so")
                or glob.glob("/usr/lib/qt6/plugins/platforms/libqvnc.so"))


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class VncKeyboard:
    """Just enough of the RFB protocol to type keys into a program on Qt's
    vnc platform."""

    def __init__(self, port, timeout=20):
        XSession.wait_for(lambda: self._connect(port, timeout), "the program's VNC server on port %d" % port, timeout)
        version = self._receive(12)
        self.socket.sendall(version)
        if version == b"RFB 003.003\n":
            self._receive(4)  # the server's choice: no authentication
        else:
            self._receive(self._receive(1)[0])
            self.socket.sendall(b"\x01")
            self._receive(4)
        self.socket.sendall(b"\x01")  # shared
        self._receive(20)
        self._receive(struct.unpack(">I", self._receive(4))[0])

    def _connect(self, port, timeout):
        try:
            self.socket = socket.create_connection(("127.0.0.1", port), timeout=timeout)
            return True
        except OSError:
            return False

    def _receive(self, count):
        data = b""
        while len(data) < count:
            part = self.socket.recv(count - len(data))
            if not part:
                raise EOFError("the vnc server closed the connection")
            data += part
        return data

    def key(self, keysym):
        for down in (1, 0):
            self.socket.sendall(struct.pack(">BBHI", 4, down, 0, keysym))

    def close(self):
        self.socket.close()


RETURN_KEYSYM = 0xFF0D


class WithoutDisplay:
    """What Program asks of a session, for platforms that need no X server."""

    def __init__(self, extra_env):
        self.extra_env = extra_env

    def env(self, extra=None):
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        env.update(self.extra_env)
        env.update(extra or {})
        return env

    def visible_windows(self, name_regex):
        return []

    def xdotool(self, *args, check=True):
        return ""


class GuardWithoutX11(CopiesFixture):
    """Copies on Qt platforms without X11 share one per-user runtime folder."""

    def setUp(self):
        self.runtime = tempfile.mkdtemp(prefix="celestrix-runtime-")
        self.addCleanup(shutil.rmtree, self.runtime, True)
        self.session = WithoutDisplay({"QT_QPA_PLATFORM": "offscreen", "XDG_RUNTIME_DIR": self.runtime})

    def lock_holder(self, title):
        """The process that holds the lock for the title, read from the
        kernel's list of locks without touching the lock."""
        try:
            info = os.stat(os.path.join(self.runtime, "celestrix-%s.lock" % title))
        except FileNotFoundError:
            return None
        file_id = "%02x:%02x:%d" % (os.major(info.st_dev), os.minor(info.st_dev), info.st_ino)
        with open("/proc/locks") as f:
            for line in f:
                fields = line.split()
                if "FLOCK" in fields and file_id in fields:
                    return int(fields[fields.index(file_id) - 1])
        return None

    def wait_until_holding(self, program, title):
        def holding():
            if program.process.poll() is not None:
                raise AssertionError("the program ended with %s" % program.process.returncode)
            return self.lock_holder(title) == program.process.pid

        XSession.wait_for(holding, "process %d to hold the lock for %r" % (program.process.pid, title))

    def test_a_copy_holds_its_lock_while_it_runs_and_a_crash_leaves_none(self):
        first = self.start("cELESTRIX")
        self.wait_until_holding(first, "celestrix")
        self.assertIsNone(self.lock_holder("cELESTRIX"))
        first.process.send_signal(signal.SIGKILL)
        first.process.communicate()
        self.assertIsNone(self.lock_holder("celestrix"))
        self.wait_until_holding(self.start(), "celestrix")

    @unittest.skipUnless(vnc_plugin_installed(), "needs Qt's vnc platform to type into the program")
    def test_a_second_copy_shows_the_warning_and_ends_while_the_first_runs_on(self):
        first = self.start()
        self.wait_until_holding(first, "celestrix")
        port = free_port()
        second = self.start("celestrix.old", env={"QT_QPA_PLATFORM": "vnc:size=640x480:port=%d" % port})
        keyboard = VncKeyboard(port)
        self.addCleanup(keyboard.close)
        self.assertIsNone(second.process.poll(), "the warning waits for its OK")
        keyboard.key(RETURN_KEYSYM)
        self.assertEqual(second.wait(), 0)
        self.assertIsNone(first.process.poll())
        self.assertEqual(self.lock_holder("celestrix"), first.process.pid)


if __name__ == "__main__":
    unittest.main()
