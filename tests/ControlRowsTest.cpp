// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "RecordingDesktop.h"
#include "app/ControlKinds.h"
#include "app/Unit1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// A slip in a row (a group turn given twice or skipped, a label that is no
// panel of the window, a name given twice) shows here before any layer uses it.
TEST(ControlRows, EachGroupCountsItsMembersFromZeroWithoutGaps)
{
    RecordingDesktop desktop;
    TForm1 form(desktop, "celestrix");
    const std::pair<const char*, int ControlRow::*> groups[] = {
        {"language lines", &ControlRow::LanguageLine},
        {"mode order", &ControlRow::ModeOrder},
        {"fill order", &ControlRow::FillOrder},
        {"emptied order", &ControlRow::EmptiedOrder},
    };
    for (const auto& [name, position] : groups) {
        SCOPED_TRACE(name);
        std::vector<int> turns;
        for (const TControl* control : form.Controls()) {
            if (control->Row().*position != NotInGroup)
                turns.push_back(control->Row().*position);
        }
        std::sort(turns.begin(), turns.end());
        for (std::size_t i = 0; i < turns.size(); ++i)
            EXPECT_EQ(turns[i], static_cast<int>(i));
    }
    EXPECT_EQ(form.CoordinateBoxesInFillOrder().size(), static_cast<std::size_t>(CoordinateFieldCount))
        << "a box for every field of a found object";
}

TEST(ControlRows, NamesAreTheControlsOwnAndLabelsArePanelsOfTheWindow)
{
    RecordingDesktop desktop;
    TForm1 form(desktop, "celestrix");
    std::set<std::string> names;
    std::set<const TControl*> controls(form.Controls().begin(), form.Controls().end());
    for (const TControl* control : form.Controls()) {
        SCOPED_TRACE(control->Name());
        EXPECT_TRUE(names.insert(control->Name()).second);
        if (const TPanel* panel = control->LabelledBy()) {
            EXPECT_TRUE(controls.contains(panel));
        }
    }
    // The panel above each list names it for screen readers.
    const std::pair<const TComboBox*, const TPanel*> lists[] = {
        {&form.ComboBox4, &form.Panel1}, {&form.ComboBox3, &form.Panel2}, {&form.ComboBox1, &form.Panel3}};
    for (const auto& [list, panel] : lists)
        EXPECT_EQ(list->LabelledBy(), panel) << list->Name();
}

TEST(ControlKinds, AsFindsTheKindThroughTheVisitor)
{
    RecordingDesktop desktop;
    TForm1 form(desktop, "celestrix");
    struct Case {
        TControl* control;
        bool edit;
        bool captioned;
        bool namedByRole;
    };
    const Case cases[] = {
        {&form.Edit1, true, false, true},
        {&form.ComboBox1, false, false, false},
        {&form.CheckBox1, false, true, true},
        {&form.Button1, false, true, false},
        {&form.Panel1, false, true, false},
        {&form.Image1, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->Name());
        EXPECT_EQ(As<TEdit>(*c.control) != nullptr, c.edit);
        EXPECT_EQ(As<TCaptionedControl>(*c.control) != nullptr, c.captioned);
        EXPECT_EQ(NamedByRole(*c.control), c.namedByRole);
    }
}

// What a toolkit reports of a list: a close-up counts only after an opening,
// once, with the chosen item selected before it fires.
TEST(TComboBox, ACloseUpCountsOnlyAfterAnOpening)
{
    struct Case {
        const char* name;
        std::function<void(TComboBox&)> reports;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"closed without opening", [](TComboBox& l) { l.UserClose(1); }, {}},
        {"opened and closed on another item", [](TComboBox& l) { l.UserOpen(); l.UserClose(2); },
            {"change:c", "closeup:c"}},
        {"opened and closed on the same item", [](TComboBox& l) { l.UserOpen(); l.UserClose(0); }, {"closeup:a"}},
        {"closed twice after one opening", [](TComboBox& l) { l.UserOpen(); l.UserClose(1); l.UserClose(1); },
            {"change:b", "closeup:b"}},
        {"opened twice, closed twice", [](TComboBox& l) { l.UserOpen(); l.UserClose(0); l.UserOpen(); l.UserClose(0); },
            {"closeup:a", "closeup:a"}},
        {"disabled while open", [](TComboBox& l) { l.UserOpen(); l.SetEnabled(false); l.UserClose(1); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TComboBox list("ComboBox1", {"a", "b", "c"}, 0);
        std::vector<std::string> events;
        list.OnChange = [&] { events.push_back("change:" + list.Text()); };
        list.OnCloseUp = [&] { events.push_back("closeup:" + list.Text()); };
        c.reports(list);
        EXPECT_EQ(events, c.events);
    }
}

// A widget brought up to its control reports the change it was made to show,
// as Qt's and Windows' controls do: that report is the program's own change
// coming back and does nothing; the user's next action counts again.
TEST(TControl, TheProgramsOwnChangeComingBackIsNoUserAction)
{
    TEdit edit("Edit3", 4);
    TComboBox list("ComboBox3", {"a", "b", "c"}, 0);
    TCheckBox check("CheckBox1", "CheckBox1", true);
    std::vector<std::string> events;
    edit.OnChange = [&] { events.push_back("edit:" + edit.Text()); };
    list.OnChange = [&] { events.push_back("list:" + list.Text()); };
    check.OnClick = [&] { events.push_back("check"); };
    // Each widget echoes something other than what it was told to show.
    edit.OnInvalidate = [&] { edit.UserEdit("99"); };
    list.OnInvalidate = [&] { list.UserSelect(2); };
    check.OnInvalidate = [&] { check.UserSetChecked(!check.Checked()); };

    edit.SetText("12");
    list.SetItemIndex(1);
    check.SetChecked(false);
    EXPECT_EQ(events, (std::vector<std::string>{"edit:12"}));
    EXPECT_EQ(edit.Text(), "12");
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_FALSE(check.Checked());

    edit.OnInvalidate = nullptr;
    list.OnInvalidate = nullptr;
    check.OnInvalidate = nullptr;
    EXPECT_TRUE(edit.UserEdit("7"));
    list.UserSelect(0);
    check.UserSetChecked(true);
    EXPECT_EQ(events, (std::vector<std::string>{"edit:12", "edit:7", "list:a", "check"}));
}

}
