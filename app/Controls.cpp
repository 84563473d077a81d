// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/Controls.h"

TControl::TControl(std::string name)
    : name_(std::move(name))
{
}

// Copies the whole row, so Row() and its accessors keep the description as it was when the control
// was made, whatever the caller's row later becomes.
TControl::TControl(ControlList& controls, const ControlRow& row)
    : name_(row.Name)
    , row_(row)
{
    // The list holds a plain pointer to this control, so the window's order is the order in which
    // the controls were constructed.
    controls.push_back(this);
}

void TControl::SetEnabled(bool enabled)
{
    // Like every setter here, an unchanged value returns early, so the showing layer is told only
    // of real changes.
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    Invalidate();
}

void TControl::SetHint(const std::string& hint)
{
    if (hint_ == hint)
        return;
    hint_ = hint;
    Invalidate();
}

void TControl::Invalidate()
{
    // The earlier value is restored rather than false: an Invalidate nested inside OnInvalidate
    // then leaves the outer one still marked as showing.
    const bool wasShowing = showing_;
    showing_ = true;
    try {
        Fire(OnInvalidate);
    } catch (...) {
        // Restored before rethrowing too, or a failing refresh would leave the control refusing
        // every later user action.
        showing_ = wasShowing;
        throw;
    }
    showing_ = wasShowing;
}

bool TControl::RefusesUserAction()
{
    // Checked before Enabled: an echo during showing is refused without a second Invalidate, which
    // would re-enter the layer.
    if (showing_)
        return true;
    if (Enabled())
        return false;
    // Re-showing a disabled control makes the widget drop what the user tried.
    Invalidate();
    return true;
}

void TControl::Fire(const TNotifyEvent& event)
{
    // An unset (empty) event is skipped.
    if (event)
        event();
}

TCaptionedControl::TCaptionedControl(std::string name, std::string caption)
    : TControl(std::move(name))
    , caption_(std::move(caption))
{
}

TCaptionedControl::TCaptionedControl(ControlList& controls, const ControlRow& row)
    : TControl(controls, row)
    , caption_(row.Text)
{
}

void TCaptionedControl::SetCaption(const std::string& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    Invalidate();
}

TEdit::TEdit(std::string name, int maxLength, std::string text)
    : TControl(std::move(name))
    , text_(std::move(text))
    , maxLength_(maxLength)
{
}

TEdit::TEdit(ControlList& controls, const ControlRow& row)
    : TControl(controls, row)
    , text_(row.Text)
    , maxLength_(row.MaxLength)
{
}

void TEdit::SetText(const std::string& text)
{
    if (text_ == text)
        return;
    text_ = text;
    // Invalidate comes first and has restored the showing flag before OnChange runs, so changes a
    // handler makes are not taken as echoes.
    Invalidate();
    Fire(OnChange);
}

bool TEdit::AcceptsTyped(const std::string& proposed) const
{
    // Example with MaxLength 5 and a 7-character text the program set: a 6-character proposal is
    // shorter, so it is accepted; an 8-character one is refused; any proposal of up to 5 is
    // accepted.
    return maxLength_ == 0 || proposed.size() <= static_cast<std::size_t>(maxLength_) || proposed.size() < text_.size();
}

bool TEdit::UserEdit(const std::string& proposed)
{
    if (RefusesUserAction())
        return false;
    if (!AcceptsTyped(proposed)) {
        // Re-shows the old text so the widget drops the refused typing.
        Invalidate();
        return false;
    }
    SetText(proposed);
    return true;
}

TComboBox::TComboBox(std::string name, std::vector<std::string> items, int itemIndex)
    : TControl(std::move(name))
    , items_(std::move(items))
    , itemIndex_(itemIndex)
{
}

TComboBox::TComboBox(ControlList& controls, const ControlRow& row)
    : TControl(controls, row)
    , items_(row.Items)
    , itemIndex_(row.ItemIndex)
{
}

std::string TComboBox::Text() const
{
    if (itemIndex_ < 0 || itemIndex_ >= static_cast<int>(items_.size()))
        return {};
    return items_[static_cast<std::size_t>(itemIndex_)];
}

void TComboBox::SetItemIndex(int index)
{
    // Any out-of-range index means no selection: with 3 items, index 3 or -2 becomes -1.
    if (index < -1 || index >= static_cast<int>(items_.size()))
        index = -1;
    if (itemIndex_ == index)
        return;
    itemIndex_ = index;
    Invalidate();
}

void TComboBox::UserSelect(int index)
{
    if (RefusesUserAction())
        return;
    const int before = itemIndex_;
    SetItemIndex(index);
    // Compared after clamping, so choosing the already selected item fires nothing.
    if (itemIndex_ != before)
        Fire(OnChange);
}

void TComboBox::UserCloseUp()
{
    // Unlike the other user actions, a disabled list is not re-shown here; the close-up is dropped
    // quietly.
    if (Enabled())
        Fire(OnCloseUp);
}

void TComboBox::UserOpen()
{
    open_ = true;
}

void TComboBox::UserClose(int chosen)
{
    if (!open_)
        return;
    open_ = false;
    // Selecting before the close-up lets OnCloseUp see the chosen item already selected.
    UserSelect(chosen);
    UserCloseUp();
}

TCheckBox::TCheckBox(std::string name, std::string caption, bool checked)
    : TCaptionedControl(std::move(name), std::move(caption))
    , checked_(checked)
{
}

TCheckBox::TCheckBox(ControlList& controls, const ControlRow& row)
    : TCaptionedControl(controls, row)
    , checked_(row.Checked)
{
}

void TCheckBox::SetChecked(bool checked)
{
    if (checked_ == checked)
        return;
    checked_ = checked;
    Invalidate();
}

void TCheckBox::UserSetChecked(bool checked)
{
    if (RefusesUserAction())
        return;
    if (checked_ == checked)
        return;
    SetChecked(checked);
    Fire(OnClick);
}

void TButton::Click()
{
    if (Enabled())
        Fire(OnClick);
}
