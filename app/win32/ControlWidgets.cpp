// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/win32/ControlWidgets.h"

#include "app/Layout.h"

#include "app/win32/PanelClass.h"
#include "app/win32/WindowText.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Buttons and the check box read right to left on a right-to-left system,
// keeping their alignment.
DWORD CaptionReadingOrder()
{
    return GetSystemMetrics(SM_MIDEASTENABLED) ? WS_EX_RTLREADING : 0;
}

void ShowCaption(HWND handle, const std::string& caption)
{
    if (WindowText(handle) != caption)
        SetWindowTextA(handle, caption.c_str());
}

void ShowEnabled(HWND handle, bool enabled)
{
    if (!IsWindowEnabled(handle) != !enabled)
        EnableWindow(handle, enabled);
}
}

void ControlWidget::Create(TControl& control, const char* className, DWORD style, DWORD extendedStyle, HWND parent,
    int id, const DisplayScale& scale, HFONT font)
{
    control_ = &control;
    const RECT area = scale.Area(control.Placement());
    handle_ = CreateWindowExA(extendedStyle, className, "", WS_CHILD | WS_VISIBLE | style, area.left, area.top,
        area.right - area.left, area.bottom - area.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        GetModuleHandleA(nullptr), nullptr);
    if (!handle_)
        throw std::runtime_error("cannot create the control " + control.Name());
    SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    refreshOnChange_.emplace(control.OnInvalidate, [this] { Refresh(); });
}

void ControlWidget::Place(const DisplayScale& scale, HFONT font)
{
    const RECT area = scale.Area(control_->Placement());
    SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetWindowPos(handle_, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
        SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle_, nullptr, TRUE);
}

EditBox::EditBox(TEdit& edit, HWND parent, int id, const DisplayScale& scale, HFONT font)
    : edit_(edit)
{
    Create(edit, "EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, parent, id, scale, font);
    RemoveMargins();
    // The limit holds typing and pasting only; text the program sets is never cut.
    SendMessageA(handle_, EM_LIMITTEXT, static_cast<WPARAM>(edit.MaxLength()), 0);
    edit.ShowAsItStands();
}

// No margins beside the text beyond the control's own: a catalogue's seconds
// ("31.97") then show whole in a 33-pixel box. Setting the font resets the
// margins, so this comes after it.
void EditBox::RemoveMargins()
{
    SendMessageA(handle_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(0, 0));
}

void EditBox::Place(const DisplayScale& scale, HFONT font)
{
    ControlWidget::Place(scale, font);
    RemoveMargins();
}

// Setting the text makes the control report a change of its own, which the
// state knows for the program's.
void EditBox::Refresh()
{
    ShowEnabled(handle_, edit_.Enabled());
    tip_.Show(handle_, edit_.Hint());
    if (WindowText(handle_) != edit_.Text())
        SetWindowTextA(handle_, edit_.Text().c_str());
}

void EditBox::Notify(WORD code)
{
    if (code == EN_CHANGE)
        edit_.UserEdit(WindowText(handle_));
}

DropDownList::DropDownList(TComboBox& list, HWND parent, int id, const DisplayScale& scale, HFONT font)
    : list_(list)
{
    Create(list, "COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, parent, id, scale, font);
    for (const auto& item : list.Items())
        SendMessageA(handle_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    FitDroppedHeight(scale);
    list.ShowAsItStands();
}

void DropDownList::Place(const DisplayScale& scale, HFONT font)
{
    ControlWidget::Place(scale, font);
    FitDroppedHeight(scale);
}

// A drop-down list's window height is its closed field and its open list
// together: the list shows at most ListVisibleItems items and scrolls.
void DropDownList::FitDroppedHeight(const DisplayScale& scale)
{
    const RECT area = scale.Area(list_.Placement());
    RECT closed;
    GetWindowRect(handle_, &closed);
    const int fieldHeight = std::max<int>(area.bottom - area.top, closed.bottom - closed.top);
    const int itemHeight = static_cast<int>(SendMessageA(handle_, CB_GETITEMHEIGHT, 0, 0));
    const int shown = std::min<int>(ListVisibleItems, static_cast<int>(list_.Items().size()));
    SetWindowPos(handle_, nullptr, 0, 0, area.right - area.left, fieldHeight + shown * itemHeight + 2,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DropDownList::Refresh()
{
    ShowEnabled(handle_, list_.Enabled());
    if (SendMessageA(handle_, CB_GETCURSEL, 0, 0) != list_.ItemIndex())
        SendMessageA(handle_, CB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0);
}

void DropDownList::TakeSelection()
{
    list_.UserSelect(static_cast<int>(SendMessageA(handle_, CB_GETCURSEL, 0, 0)));
}

// A choice made with the mouse may report its selection change only after
// the list has closed, so the closing carries the selection: the lookup that
// runs on closing must see the chosen item.
void DropDownList::Notify(WORD code)
{
    if (code == CBN_SELCHANGE)
        TakeSelection();
    else if (code == CBN_DROPDOWN)
        list_.UserOpen();
    else if (code == CBN_CLOSEUP)
        list_.UserClose(static_cast<int>(SendMessageA(handle_, CB_GETCURSEL, 0, 0)));
}

CheckBox::CheckBox(TCheckBox& checkBox, HWND parent, int id, const DisplayScale& scale, HFONT font)
    : checkBox_(checkBox)
{
    Create(checkBox, "BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, CaptionReadingOrder(), parent, id, scale, font);
    checkBox.ShowAsItStands();
}

void CheckBox::Refresh()
{
    ShowEnabled(handle_, checkBox_.Enabled());
    ShowCaption(handle_, checkBox_.Caption());
    const WPARAM mark = checkBox_.Checked() ? BST_CHECKED : BST_UNCHECKED;
    if (static_cast<WPARAM>(SendMessageA(handle_, BM_GETCHECK, 0, 0)) != mark)
        SendMessageA(handle_, BM_SETCHECK, mark, 0);
}

void CheckBox::Notify(WORD code)
{
    if (code == BN_CLICKED)
        checkBox_.UserSetChecked(SendMessageA(handle_, BM_GETCHECK, 0, 0) == BST_CHECKED);
}

PushButton::PushButton(TButton& button, HWND parent, int id, const DisplayScale& scale, HFONT font)
    : button_(button)
{
    Create(button, "BUTTON", WS_TABSTOP | BS_PUSHBUTTON, CaptionReadingOrder(), parent, id, scale, font);
    button.ShowAsItStands();
}

void PushButton::Refresh()
{
    ShowEnabled(handle_, button_.Enabled());
    ShowCaption(handle_, button_.Caption());
}

void PushButton::Notify(WORD code)
{
    if (code == BN_CLICKED)
        button_.Click();
}

LabelPanel::LabelPanel(TPanel& panel, HWND parent, int id, const DisplayScale& scale, HFONT font)
    : panel_(panel)
{
    Create(panel, PanelClassName, 0, 0, parent, id, scale, font);
    panel.ShowAsItStands();
}

void LabelPanel::Refresh()
{
    ShowEnabled(handle_, panel_.Enabled());
    ShowCaption(handle_, panel_.Caption());
}
