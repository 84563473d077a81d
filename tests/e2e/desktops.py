# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""The desktops people run, as far as a test can start them here: each one's
name in XDG_CURRENT_DESKTOP with its own X window manager, and mutter as a
headless Wayland compositor with its XWayland."""

import glob
import os
import re
import shutil
import subprocess
from dataclasses import dataclass

from xsession import XClient, XSession, private_runtime_dir, start_session_bus, stop_process


@dataclass(frozen=True)
class Desktop:
    name: str  # as XDG_CURRENT_DESKTOP names it
    window_manager: tuple
    # Debian 12 has no Qt 6 platform theme for KDE: Qt's GTK theme serves
    # the other desktops.
    gtk_theme: bool = True

    def runnable(self):
        return bool(shutil.which(self.window_manager[0]))


# Each window manager as its desktop's session starts it, replacing none
# here. marco and muffin end at once without their desktops' settings
# schemas (mate-settings-daemon-common, cinnamon-settings-daemon); all five
# run in a container.
DESKTOPS = (
    Desktop("XFCE", ("xfwm4",)),
    Desktop("GNOME", ("mutter", "--x11", "--replace")),
    Desktop("MATE", ("marco", "--replace")),
    Desktop("X-Cinnamon", ("muffin", "--replace")),
    Desktop("KDE", ("kwin_x11", "--replace"), gtk_theme=False),
)


def gtk_theme_installed():
    return bool(glob.glob("/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so"))


def have_mutter_wayland():
    return all(shutil.which(tool) for tool in ("mutter", "dbus-daemon"))


class MutterWayland:
    """mutter as a headless Wayland compositor on a virtual monitor, with a
    session bus and a runtime folder of its own. It starts XWayland when the
    first X client connects."""

    SOCKET = "celestrix-mutter"

    def __init__(self):
        self.runtime_dir = None
        self.bus = None
        self.bus_address = None
        self.compositor = None
        self.log_path = None
        self.log = None

    def __enter__(self):
        self.runtime_dir = private_runtime_dir("celestrix-mutter-")
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "XDG_CURRENT_DESKTOP"):
            env.pop(name, None)
        try:
            self.bus, self.bus_address = start_session_bus(env)
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
            self.log_path = os.path.join(self.runtime_dir, "mutter.log")
            self.log = open(self.log_path, "wb")
            self.compositor = subprocess.Popen(
                ["mutter", "--headless", "--wayland", "--virtual-monitor", "1024x768",
                 "--wayland-display=" + self.SOCKET],
                env=env, stdout=self.log, stderr=subprocess.STDOUT)
            XSession.wait_for(self._listening, "mutter to listen", timeout=30)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _listening(self):
        if self.compositor.poll() is not None:
            raise RuntimeError("mutter did not start: " + self.mutter_log())
        return os.path.exists(os.path.join(self.runtime_dir, self.SOCKET)) and self.x_display() is not None

    def __exit__(self, *exc):
        stop_process(self.compositor)
        stop_process(self.bus)
        if self.log:
            self.log.close()
        if self.runtime_dir:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def mutter_log(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")[-2000:]

    def x_display(self):
        """The X display mutter's XWayland serves, once mutter has said it."""
        found = re.search(r"Using public X11 display (:\d+)", self.mutter_log())
        return found and found.group(1)

    def x_authority(self):
        files = glob.glob(os.path.join(self.runtime_dir, ".mutter-Xwaylandauth.*"))
        return files[0] if files else None

    def env(self, extra=None):
        """For a program on Wayland; xcb_env for one on XWayland."""
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        env.pop("XDG_CURRENT_DESKTOP", None)
        env.update({"WAYLAND_DISPLAY": self.SOCKET, "QT_QPA_PLATFORM": "wayland",
                    "XDG_RUNTIME_DIR": self.runtime_dir, "DBUS_SESSION_BUS_ADDRESS": self.bus_address})
        if extra:
            env.update(extra)
        return env

    def visible_windows(self, name_regex):
        return []  # a Wayland client cannot list other clients' windows


class OnXWayland(XClient):
    """What Program asks of a session, for a copy of the program on mutter's
    XWayland, as a GNOME session without Qt's Wayland platform runs it."""

    def __init__(self, mutter, desktop="GNOME"):
        self.mutter = mutter
        self.desktop = desktop

    def env(self, extra=None):
        env = self.mutter.env()
        env.pop("WAYLAND_DISPLAY")
        env.update({"DISPLAY": self.mutter.x_display(), "QT_QPA_PLATFORM": "xcb",
                    "XDG_CURRENT_DESKTOP": self.desktop})
        if self.mutter.x_authority():
            env["XAUTHORITY"] = self.mutter.x_authority()
        if extra:
            env.update(extra)
        return env
