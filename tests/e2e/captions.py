# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
"""The captions a language file relabels, as the end-to-end tests expect them:
the program's own, line by line, with the controls that show them, and the
lists whose screen-reader names they give."""

BUILT_IN = ["Generate link", "Open link", "Version", "Field of view", "Catalog", "Alpha (H,M,S):",
            "Delta (+ or -, \u00b0, ', \"):"]

# The control each line of a language file relabels.
CONTROLS = ["Button1", "Button3", "Panel1", "Panel2", "Panel3", "Panel4", "Panel5"]

# Each list with the panel above it, whose caption names it for screen readers.
LIST_PANELS = {"ComboBox4": "Panel1", "ComboBox3": "Panel2", "ComboBox1": "Panel3"}


def caption_of(control, captions=BUILT_IN):
    return captions[CONTROLS.index(control)]


def list_names(captions=BUILT_IN):
    """What screen readers call each list with those captions shown."""
    return {name: caption_of(panel, captions) for name, panel in LIST_PANELS.items()}
