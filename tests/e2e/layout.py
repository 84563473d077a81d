# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""Where the window's controls sit, read from the rows the program declares its controls with."""

import os
import re

from xsession import source_dir


def placements():
    with open(os.path.join(source_dir(), "app", "Unit1.h")) as f:
        text = f.read()
    rows = re.findall(r'\.Name = "(\w+)"[^;]*?\.Placement = \{(\d+), (\d+), (\d+), (\d+)\}', text)
    return {name: tuple(int(v) for v in values) for name, *values in rows}


def centre_of(control):
    left, top, width, height = placements()[control]
    return left + width // 2, top + height // 2
