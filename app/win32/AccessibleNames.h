// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

// Gives controls the names that screen readers and other assistive technology
// announce (the Microsoft Active Accessibility and UI Automation name), for
// controls without a visible label of their own beside them. Needs COM on the
// calling thread.
class AccessibleNames {
public:
    AccessibleNames();
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    // Names the control, in two ways Windows offers: an annotation of its
    // name, which every kind of control takes, and a hidden static label
    // placed directly before it in the Z order, where Windows looks for the
    // label of an edit box or a list when no annotation is set.
    void Name(const std::string& name, HWND control);
    // Takes the annotations back; while the controls still exist.
    void Clear();

private:
    void Annotate(const std::string& name, HWND control);

    IAccPropServices* services_ = nullptr;
    std::vector<HWND> annotated_;
};
