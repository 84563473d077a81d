# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""What a screen reader reads of the application whose process id is given,
printed as JSON, waiting up to the given seconds for it to be shown:
  alerts   the labels of its message boxes (AT-SPI alerts), once one is shown
  window   the role and name of every accessible in its windows, once one
           holds a push button
  press-ok presses the OK button of its message box, once one is shown, and
           prints the box's labels
Runs under the system's Python, which has pyatspi."""

import json
import sys
import time

import pyatspi


def applications_of(pid):
    """Every application the process has on the bus: with Qt's GTK platform
    theme loaded, GTK registers one of its own beside Qt's."""
    found = []
    for application in pyatspi.Registry.getDesktop(0):
        try:
            if application is not None and application.get_process_id() == pid:
                found.append(application)
        except Exception:
            pass  # an application that went away while asked
    return found


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def windows(application, role):
    return [window for window in application if window is not None and window.getRole() == role]


def alert_labels(application):
    return [node.name for alert in windows(application, pyatspi.ROLE_ALERT) for node in descendants(alert)
            if node.getRole() == pyatspi.ROLE_LABEL and node.name]


def press_ok(application):
    """The labels of the message box whose OK button was pressed."""
    for alert in windows(application, pyatspi.ROLE_ALERT):
        labels = [node.name for node in descendants(alert) if node.getRole() == pyatspi.ROLE_LABEL and node.name]
        for node in descendants(alert):
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name.replace("&", "") == "OK":
                node.queryAction().doAction(0)
                return labels
    return []


def window_contents(application):
    """Empty until the window's controls are there."""
    contents = [[node.getRoleName(), node.name] for node in descendants(application)]
    return contents if any(role == "push button" for role, _ in contents) else []


def main():
    pid, what, timeout = int(sys.argv[1]), sys.argv[2], float(sys.argv[3])
    read = {"alerts": alert_labels, "window": window_contents, "press-ok": press_ok}[what]
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = next((result for result in map(read, applications_of(pid)) if result), [])
        if found:
            print(json.dumps(found))
            return 0
        time.sleep(0.1)
    print("nothing of process %d to read" % pid, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
