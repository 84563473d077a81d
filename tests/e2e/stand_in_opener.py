# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""The stand-in for xdg-open (tests/support/xdg-open) in a folder of its own,
to put first on PATH, and the calls it wrote down."""

import collections
import os
import shutil
import tempfile

from xsession import source_dir

# A call: the opener's process id, the number of its arguments, its parent's
# name ("gone" when that had ended) and the arguments, as bytes.
Call = collections.namedtuple("Call", "pid count parent arguments")


class StandInOpener:
    def __init__(self, prefix="celestrix-bin-"):
        self.bin = tempfile.mkdtemp(prefix=prefix)
        self.folder = os.path.join(self.bin, "calls")
        os.mkdir(self.folder)
        opener = os.path.join(self.bin, "xdg-open")
        shutil.copyfile(os.path.join(source_dir(), "tests", "support", "xdg-open"), opener)
        os.chmod(opener, 0o755)

    def path_before(self, path):
        """A PATH with the stand-in first."""
        return self.bin + ":" + path

    def calls(self):
        """The calls written down whole so far, in the order they were made."""
        names = [name for name in os.listdir(self.folder) if not name.endswith(".tmp")]
        names.sort(key=lambda n: os.stat(os.path.join(self.folder, n)).st_mtime_ns)
        calls = []
        for name in names:
            with open(os.path.join(self.folder, name), "rb") as f:
                pid, count, parent, arguments = f.read().split(b"\n", 3)
            calls.append(Call(int(pid), int(count), parent.decode(), arguments.split(b"\0")[:-1]))
        return calls

    def writing(self):
        """Whether a call is being written down."""
        return any(name.endswith(".tmp") for name in os.listdir(self.folder))

    def forget(self):
        for name in os.listdir(self.folder):
            os.remove(os.path.join(self.folder, name))

    def remove(self):
        shutil.rmtree(self.bin, ignore_errors=True)
