// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <string>
#include <vector>

class TControl;
class TPanel;

// Where a control sits in the window's client area, in pixels at 96 pixels
// per inch. A drop-down list's height is its least height.
struct ControlPlacement {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The Tab order of a control that takes no part in the Tab walk; the turns
// of the others count from 0.
inline constexpr int NoTabOrder = -1;

// The position of a control in an ordered group it does not belong to; the
// members of a group count from 0.
inline constexpr int NotInGroup = -1;

// Everything the program says about one control, written once, where the
// control is declared: the window state and both toolkit layers take what
// they need from it. The fields that do not apply to the control's kind stay
// at their defaults.
struct ControlRow {
    const char* Name = "";
    // Its initial contents: an edit box's text or the caption of a button, a
    // panel or the check box; a list's items and selection; the check mark.
    std::string Text{};
    std::vector<std::string> Items{};
    int ItemIndex = -1;
    bool Checked = false;
    // The most characters typing and pasting may make an edit box hold; 0
    // for no limit.
    int MaxLength = 0;
    ControlPlacement Placement;
    int TabOrder = NoTabOrder;
    bool HandCursor = false;
    // What the control is for, as a person would name it.
    const char* Role = "";
    // The panel whose caption names the control for screen readers.
    const TPanel* LabelledBy = nullptr;
    // The line of the language file that replaces its caption.
    int LanguageLine = NotInGroup;
    // Its turn when the mode switch enables or disables the coordinate boxes,
    // when a found object's fields are written into them, and when a lookup
    // that finds nothing empties them.
    int ModeOrder = NotInGroup;
    int FillOrder = NotInGroup;
    int EmptiedOrder = NotInGroup;
};

// The controls of a window in the order they were made; each control adds
// itself as it is made.
using ControlList = std::vector<TControl*>;
