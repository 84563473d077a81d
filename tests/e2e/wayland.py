# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""A private Wayland compositor (weston's headless backend) for tests of the
real program on Qt's Wayland platform."""

import os
import shutil
import subprocess

from xsession import XSession, private_runtime_dir, stop_process


def have_wayland_tools():
    plugins = ("/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so",)
    return bool(shutil.which("weston")) and any(os.path.exists(plugin) for plugin in plugins)


class WaylandSession:
    """weston with its socket in a runtime folder of its own. Copies started
    in this session and in the X sessions given share that runtime folder, as
    the programs of one desktop session do."""

    SOCKET = "celestrix-wayland"

    def __init__(self):
        self.runtime_dir = None
        self.compositor = None
        self.log = None

    def __enter__(self):
        self.runtime_dir = private_runtime_dir("celestrix-wayland-")
        self.log = open(os.path.join(self.runtime_dir, "weston.log"), "wb")
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        self.compositor = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=" + self.SOCKET, "--idle-time=0"],
            env=env, stdout=self.log, stderr=subprocess.STDOUT)
        socket = os.path.join(self.runtime_dir, self.SOCKET)

        def listening():
            if self.compositor.poll() is not None:
                raise RuntimeError("weston did not start: " + self.weston_log())
            return os.path.exists(socket)

        XSession.wait_for(listening, "weston to listen")
        return self

    def __exit__(self, *exc):
        stop_process(self.compositor)
        if self.log:
            self.log.close()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def weston_log(self):
        with open(os.path.join(self.runtime_dir, "weston.log"), "rb") as f:
            return f.read().decode(errors="replace")[-2000:]

    def env(self, extra=None):
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        env.update({"WAYLAND_DISPLAY": self.SOCKET, "QT_QPA_PLATFORM": "wayland",
                    "XDG_RUNTIME_DIR": self.runtime_dir})
        if extra:
            env.update(extra)
        return env

    def visible_windows(self, name_regex):
        return []  # a Wayland client cannot list other clients' windows
