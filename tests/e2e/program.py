# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""Starts the real program in a folder of its own under an XSession."""

import os
import re
import shutil
import subprocess
import tempfile

from xsession import program_path

TITLE = "Celestrix v.3"
MAIN_TITLE = "^" + re.escape(TITLE) + "$"


def read_link_file(folder):
    """What link.url in the folder holds; None while there is none to read."""
    try:
        with open(os.path.join(folder, "link.url"), "rb") as f:
            return f.read()
    except OSError:
        return None


class Program:
    def __init__(self, session, folder=None, executable=None, env=None, wrapper=()):
        """wrapper: a command that becomes the program, given the
        executable's path as its last argument."""
        self.session = session
        self.wrapper = list(wrapper)
        self.folder = folder or tempfile.mkdtemp(prefix="celestrix-e2e-")
        self.executable = executable or program_path()
        self.extra_env = env
        self.process = None
        self.errors = None

    def write(self, name, data):
        with open(os.path.join(self.folder, name), "wb") as f:
            f.write(data)

    def read(self, name):
        with open(os.path.join(self.folder, name), "rb") as f:
            return f.read()

    def exists(self, name):
        return os.path.exists(os.path.join(self.folder, name))

    def link_file(self):
        return read_link_file(self.folder)

    def start(self, stderr=subprocess.PIPE):
        """Starts the program; stderr may name an open file that takes what it
        writes there, for output too long for a pipe nobody reads."""
        self.process = subprocess.Popen([*self.wrapper, self.executable], cwd=self.folder, env=self.session.env(self.extra_env),
                                        stdout=subprocess.PIPE, stderr=stderr)
        return self

    def wait(self, timeout=30):
        """The exit code (what the program wrote to stderr is kept in errors);
        on a time-out the error names the windows still shown."""
        try:
            _, self.errors = self.process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            shown = [self.session.xdotool("getwindowname", w, check=False)
                     for w in self.session.visible_windows(".")]
            raise AssertionError("the program did not end; windows shown: %r" % shown)
        return self.process.returncode

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.communicate()

    def remove_folder(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        self.remove_folder()
