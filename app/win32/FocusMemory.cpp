// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/win32/FocusMemory.h"

void FocusMemory::Remember()
{
    const HWND focus = GetFocus();
    // Without a focused child of the window, the control noted last is kept.
    if (focus && IsChild(window_, focus))
        control_ = focus;
}

bool FocusMemory::CanTakeFocus(HWND control) const
{
    return control && IsChild(window_, control) && IsWindowEnabled(control) && IsWindowVisible(control);
}

void FocusMemory::Restore() const
{
    if (IsIconic(window_) || !IsWindowEnabled(window_))
        return;
    // A control that is gone, disabled or hidden gives way to the first Tab stop.
    const HWND control = CanTakeFocus(control_) ? control_ : GetNextDlgTabItem(window_, nullptr, FALSE);
    if (control && GetFocus() != control)
        SetFocus(control);
}
