# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""A private X server (Xvfb) for tests of the real program, with xdotool to
drive it, a session bus of its own and, on request, a reparenting window
manager (openbox, or a desktop's own) and the desktop's name in
XDG_CURRENT_DESKTOP. Without a bus of its own, Qt would start dbus-launch,
whose daemon outlives the program."""

import os
import resource
import shutil
import subprocess
import tempfile
import time


OPENBOX = ("openbox", "--sm-disable")


class XClient:
    """Driving an X display's windows with xdotool and the test's X helper;
    the session gives env(), the environment of its programs."""

    def xdotool(self, *args, check=True):
        result = subprocess.run(["xdotool", *args], env=self.env(), capture_output=True, text=True)
        if check and result.returncode != 0:
            raise RuntimeError("xdotool %s failed: %s" % (" ".join(args), result.stderr))
        return result.stdout.strip()

    def visible_windows(self, name_regex):
        out = self.xdotool("search", "--onlyvisible", "--name", name_regex, check=False)
        return [line for line in out.splitlines() if line]

    def wait_for_window(self, name_regex, timeout=20):
        found = []

        def seen():
            found[:] = self.visible_windows(name_regex)
            return bool(found)

        self.wait_for(seen, "a window named %r" % name_regex, timeout)
        return found[0]

    def window_geometry(self, window):
        """Left, top, width and height of a window's client area on the screen."""
        out = self.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def close(self, window):
        """Asks a window to close, as its title bar's close button does."""
        subprocess.run([x_helper_path(), "close", window], env=self.env(), check=True)

    def click(self, window, x, y):
        """Clicks at client coordinates of the window: the pointer's move and
        the click go out in this order in one request stream."""
        self.xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")

    def key(self, *keys):
        self.xdotool("key", "--delay", "30", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "30", text)

    @staticmethod
    def wait_for(condition, what, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.05)
        raise AssertionError("timed out waiting for " + what)


class XSession(XClient):
    """window_manager: False for none, True for openbox, or the command that
    starts another one. desktop: what XDG_CURRENT_DESKTOP names for every
    program of the session (by default nothing, whatever the caller's own
    desktop, since Qt chooses its platform theme by it)."""

    def __init__(self, window_manager=False, size="1024x768x24", desktop=None):
        self.window_manager = window_manager
        self.manager_command = list(OPENBOX if window_manager is True else window_manager or ())
        self.desktop = desktop
        self.size = size
        self.server = None
        self.manager = None
        self.bus = None
        self.bus_address = None
        self.display = None
        self.runtime_dir = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.server.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        if shutil.which("dbus-daemon"):
            self._start_bus()
        if self.manager_command:
            # muffin crashes as it is stopped: no core file in the working folder.
            self.manager = subprocess.Popen(self.manager_command, env=self.env(),
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                            preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE, (0, 0)))
            self.wait_for(lambda: self._manager_running(), "%s to manage the screen" % self.manager_command[0])
        return self

    def __exit__(self, *exc):
        for process in (self.manager, self.bus, self.server):
            stop_process(process)
        if self.runtime_dir:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def _start_bus(self):
        self.bus, self.bus_address = start_session_bus(None)

    def env(self, extra=None):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        if self.bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("XDG_CURRENT_DESKTOP", None)
        if self.desktop:
            env["XDG_CURRENT_DESKTOP"] = self.desktop
        if "XDG_RUNTIME_DIR" not in env:
            env["XDG_RUNTIME_DIR"] = self._runtime_dir()
        if extra:
            env.update(extra)
        return env

    def _runtime_dir(self):
        """One private runtime folder for the whole session, removed with it."""
        if self.runtime_dir is None:
            self.runtime_dir = private_runtime_dir("celestrix-runtime-")
        return self.runtime_dir

    def _manager_running(self):
        if self.manager.poll() is not None:
            raise RuntimeError("%s did not start" % self.manager_command[0])
        result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env(),
                                capture_output=True, text=True)
        return "window id" in result.stdout

def stop_process(process):
    """Asks a process of the test's to end, and makes it end."""
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def private_runtime_dir(prefix):
    """A new runtime folder (XDG_RUNTIME_DIR) only its owner may enter."""
    folder = tempfile.mkdtemp(prefix=prefix)
    os.chmod(folder, 0o700)
    return folder


def start_session_bus(env):
    """A dbus-daemon of the caller's own, started in env (None: this
    process's), and its address."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = bus.stdout.readline().strip()
    bus.stdout.close()
    if not address:
        bus.kill()
        bus.wait()
        raise RuntimeError("dbus-daemon did not start")
    return bus, address


def program_path():
    return os.environ["CELESTRIX_BIN"]


def source_dir():
    return os.environ["CELESTRIX_SOURCE_DIR"]


def x_helper_path():
    return os.environ["CELESTRIX_X_HELPER"]


def have_tools():
    return all(shutil.which(tool) for tool in ("Xvfb", "xdotool", "xprop"))
