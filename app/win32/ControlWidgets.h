// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/Controls.h"
#include "app/win32/ControlTip.h"
#include "app/win32/DisplayScale.h"

#include <windows.h>

#include <optional>

// A standard Windows control showing one control of the window state, where
// the control's placement puts it. It shows every change of the state (texts
// through the A functions, so the program's bytes reach it unconverted)
// without raising events back, and forwards the user's actions from the
// control's notifications.
class ControlWidget {
public:
    virtual ~ControlWidget() = default;
    ControlWidget(const ControlWidget&) = delete;
    ControlWidget& operator=(const ControlWidget&) = delete;

    HWND Handle() const { return handle_; }

    // Brings the widget up to its control.
    virtual void Refresh() = 0;
    // A WM_COMMAND notification code from the widget.
    virtual void Notify(WORD code) = 0;
    // Moves and sizes the widget to its control's placement at the scale,
    // in the font given (made for that scale).
    virtual void Place(const DisplayScale& scale, HFONT font);

protected:
    ControlWidget() = default;
    // Creates the native control as a child of parent; the control's changes
    // are shown from then on, until the widget goes.
    void Create(TControl& control, const char* className, DWORD style, DWORD extendedStyle, HWND parent, int id,
        const DisplayScale& scale, HFONT font);

    HWND handle_ = nullptr;

private:
    const TControl* control_ = nullptr;
    std::optional<InvalidateBinding> refreshOnChange_;
};

class EditBox : public ControlWidget {
public:
    EditBox(TEdit& edit, HWND parent, int id, const DisplayScale& scale, HFONT font);
    void Refresh() override;
    void Notify(WORD code) override;
    void Place(const DisplayScale& scale, HFONT font) override;

private:
    void RemoveMargins();

    TEdit& edit_;
    ControlTip tip_;
};

class DropDownList : public ControlWidget {
public:
    DropDownList(TComboBox& list, HWND parent, int id, const DisplayScale& scale, HFONT font);
    void Refresh() override;
    void Notify(WORD code) override;
    void Place(const DisplayScale& scale, HFONT font) override;

private:
    void FitDroppedHeight(const DisplayScale& scale);
    void TakeSelection();

    TComboBox& list_;
};

class CheckBox : public ControlWidget {
public:
    CheckBox(TCheckBox& checkBox, HWND parent, int id, const DisplayScale& scale, HFONT font);
    void Refresh() override;
    void Notify(WORD code) override;

private:
    TCheckBox& checkBox_;
};

class PushButton : public ControlWidget {
public:
    PushButton(TButton& button, HWND parent, int id, const DisplayScale& scale, HFONT font);
    void Refresh() override;
    void Notify(WORD code) override;

private:
    TButton& button_;
};

class LabelPanel : public ControlWidget {
public:
    LabelPanel(TPanel& panel, HWND parent, int id, const DisplayScale& scale, HFONT font);
    void Refresh() override;
    void Notify(WORD) override {}

private:
    TPanel& panel_;
};
