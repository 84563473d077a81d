// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

#include "app/ControlRow.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using TNotifyEvent = std::function<void()>;

class TEdit;
class TComboBox;
class TCheckBox;
class TButton;
class TPanel;
class TImage;

// Each kind of control, for a layer that makes one widget for each control.
class ControlVisitor {
public:
    virtual ~ControlVisitor() = default;
    virtual void Visit(TEdit& edit) = 0;
    virtual void Visit(TComboBox& list) = 0;
    virtual void Visit(TCheckBox& checkBox) = 0;
    virtual void Visit(TButton& button) = 0;
    virtual void Visit(TPanel& panel) = 0;
    virtual void Visit(TImage& image) = 0;
};

// A control of the window: a named holder of texts, flags and a selection,
// with its place and looks (its row). The layer that shows it sets OnInvalidate to hear
// of every change to what it shows; the program's own events are the On...
// members of the kinds below. A disabled control takes no user action
// (User..., Click): the keys and the mouse cannot reach it, and what reaches it
// otherwise, such as a screen reader's action, is refused and the control
// shown again as it is. What a widget reports while it is being brought up to
// its control (inside OnInvalidate) is the program's own change coming back,
// never the user's, and is ignored.
class TControl {
public:
    explicit TControl(std::string name);
    // A control of a window, described by its row, added to the window's list.
    TControl(ControlList& controls, const ControlRow& row);
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return name_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The control's description, as it was made.
    const ControlRow& Row() const { return row_; }
    const ControlPlacement& Placement() const { return row_.Placement; }
    int TabOrder() const { return row_.TabOrder; }
    bool HandCursor() const { return row_.HandCursor; }
    std::string Role() const { return row_.Role; }
    const TPanel* LabelledBy() const { return row_.LabelledBy; }

    // The tip shown while the mouse rests on the control; empty for none.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);

    virtual void Accept(ControlVisitor& visitor) = 0;

    // Has the layer that shows the control show it as it stands, as after a
    // change: what the layer reports meanwhile is not the user's.
    void ShowAsItStands() { Invalidate(); }
    // Whether the layer is being told to show a change: what its widget
    // reports meanwhile is the program's own change coming back.
    bool BeingShown() const { return showing_; }

    TNotifyEvent OnInvalidate;

protected:
    void Invalidate();
    static void Fire(const TNotifyEvent& event);
    // True, with the control shown again as it is, when it is disabled: a
    // user's action then does nothing. True too, quietly, while the control
    // is being shown.
    bool RefusesUserAction();

private:
    std::string name_;
    bool enabled_ = true;
    bool showing_ = false;
    ControlRow row_;
    std::string hint_;
};

// Keeps an OnInvalidate pointing at what shows the state for as long as this
// lives: a widget that goes leaves no call into itself behind.
class InvalidateBinding {
public:
    InvalidateBinding(TNotifyEvent& onInvalidate, TNotifyEvent refresh)
        : onInvalidate_(onInvalidate)
    {
        onInvalidate_ = std::move(refresh);
    }
    ~InvalidateBinding() { onInvalidate_ = nullptr; }
    InvalidateBinding(const InvalidateBinding&) = delete;
    InvalidateBinding& operator=(const InvalidateBinding&) = delete;

private:
    TNotifyEvent& onInvalidate_;
};

// A control with a caption: push button, label panel, check box.
class TCaptionedControl : public TControl {
public:
    TCaptionedControl(std::string name, std::string caption);
    TCaptionedControl(ControlList& controls, const ControlRow& row);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

private:
    std::string caption_;
};

// A one-line edit box. OnChange fires once, synchronously, for every actual
// change of its text, whoever makes it. The typed-character limit holds
// typing and pasting only, never text the program sets.
class TEdit : public TControl {
public:
    TEdit(std::string name, int maxLength, std::string text = {});
    TEdit(ControlList& controls, const ControlRow& row);
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    int MaxLength() const { return maxLength_; }

    // Whether the user may turn the text into proposed: typing cannot make it
    // longer than the limit, deleting is always possible. 0 means no limit.
    bool AcceptsTyped(const std::string& proposed) const;
    // The user's edit; false (and nothing changes) when the limit refuses it
    // or the box is disabled.
    bool UserEdit(const std::string& proposed);

    TNotifyEvent OnChange;

private:
    std::string text_;
    int maxLength_;
};

// A drop-down list without free text. OnChange fires only for selections the
// user changes; OnCloseUp every time its opened list closes, with the chosen
// item already selected. A close-up without an opening before it (toolkits
// report one when a closed list is hidden or disabled) is none.
class TComboBox : public TControl {
public:
    TComboBox(std::string name, std::vector<std::string> items, int itemIndex);
    TComboBox(ControlList& controls, const ControlRow& row);
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

    const std::vector<std::string>& Items() const { return items_; }
    int ItemIndex() const { return itemIndex_; }
    // The selected item's text; empty when no item is selected.
    std::string Text() const;
    void SetItemIndex(int index);

    void UserSelect(int index);
    void UserCloseUp();
    // What a toolkit reports: its list opened; its list closed with the item
    // at chosen selected, which is a close-up after an opening only.
    void UserOpen();
    void UserClose(int chosen);

    TNotifyEvent OnChange;
    TNotifyEvent OnCloseUp;

private:
    std::vector<std::string> items_;
    int itemIndex_;
    bool open_ = false;
};

// A check box. OnClick fires when the user changes its check mark.
class TCheckBox : public TCaptionedControl {
public:
    TCheckBox(std::string name, std::string caption, bool checked);
    TCheckBox(ControlList& controls, const ControlRow& row);
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    void UserSetChecked(bool checked);

    TNotifyEvent OnClick;

private:
    bool checked_;
};

class TButton : public TCaptionedControl {
public:
    using TCaptionedControl::TCaptionedControl;
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }
    void Click();

    TNotifyEvent OnClick;
};

class TPanel : public TCaptionedControl {
public:
    using TCaptionedControl::TCaptionedControl;
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }
};

// The background picture; the layer that shows it decodes and draws it.
class TImage : public TControl {
public:
    using TControl::TControl;
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }
};
