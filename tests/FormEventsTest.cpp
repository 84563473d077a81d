// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "Fixtures.h"
#include "RecordingDesktop.h"
#include "TempFolder.h"
#include "app/Unit1.h"

#include <gtest/gtest.h>

namespace {

// Setting the same text again fires nothing. A user edit to the same text is accepted but fires
// nothing either. The program's own SetText does fire OnChange when the text changes.
TEST(TEdit, ChangeFiresOnceForEveryActualChange)
{
    TEdit edit("Edit3", 4);
    int changes = 0;
    edit.OnChange = [&] { ++changes; };
    edit.SetText("12");
    edit.SetText("12");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(edit.UserEdit("123"));
    EXPECT_TRUE(edit.UserEdit("123"));
    EXPECT_EQ(changes, 2);
    edit.SetText("");
    EXPECT_EQ(changes, 3);
}

TEST(TEdit, TypedCharacterLimitHoldsTypingOnly)
{
    struct Case {
        const char* name;
        std::string before;
        std::string proposed;
        bool accepted;
    };
    // A user edit longer than the limit of 4 is refused.
    const Case cases[] = {
        {"typing up to the limit", "123", "1234", true},
        {"typing past the limit", "1234", "12345", false},
        {"pasting past the limit", "", "123456", false},
        {"deleting from a longer text", "31.94", "31.9", true},
        {"typing into a longer text", "31.94", "31.945", false},
        {"replacing within a longer text", "31.94", "x", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TEdit edit("Edit7", 4);
        edit.SetText(c.before);
        EXPECT_EQ(edit.UserEdit(c.proposed), c.accepted);
        // A refused edit leaves the earlier text in place.
        EXPECT_EQ(edit.Text(), c.accepted ? c.proposed : c.before);
    }
    // SetText is not held to the limit, so the five-character text stays.
    TEdit edit("Edit7", 4);
    edit.SetText("31.94");
    EXPECT_EQ(edit.Text(), "31.94");
    // A limit of 0 means no limit.
    TEdit unlimited("Edit1", 0);
    EXPECT_TRUE(unlimited.UserEdit(std::string(100000, 'u')));
}

TEST(TComboBox, SelectionChangeFiresForTheUsersChangesOnly)
{
    TComboBox list("ComboBox3", {"a", "b", "c"}, 0);
    std::vector<std::string> events;
    list.OnChange = [&] { events.push_back("change:" + list.Text()); };
    list.OnCloseUp = [&] { events.push_back("closeup:" + list.Text()); };
    // SetItemIndex fires nothing, and selecting the current item again fires nothing. Every
    // close-up fires, even with no change.
    list.SetItemIndex(2);
    list.UserSelect(1);
    list.UserSelect(1);
    list.UserCloseUp();
    list.UserCloseUp();
    EXPECT_EQ(events, (std::vector<std::string>{"change:b", "closeup:b", "closeup:b"}));
    // Index -1 shows empty text. An index outside the items also gives -1.
    list.SetItemIndex(-1);
    EXPECT_EQ(list.Text(), "");
    list.SetItemIndex(7);
    EXPECT_EQ(list.ItemIndex(), -1);
}

TEST(TCheckBox, ClickFiresWhenTheUserChangesTheMark)
{
    TCheckBox box("CheckBox1", "CheckBox1", true);
    int clicks = 0;
    box.OnClick = [&] { ++clicks; };
    // The program's SetChecked fires nothing. A user setting the mark it already has fires nothing
    // either.
    box.SetChecked(false);
    EXPECT_EQ(clicks, 0);
    box.UserSetChecked(true);
    box.UserSetChecked(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(box.Checked());
}

// What the keys and the mouse cannot do to a disabled control, nothing else
// does either (a screen reader acts on controls directly): the action fires
// nothing, changes nothing and has the control shown again as it stands.
TEST(DisabledControl, TakesNoUserAction)
{
    TEdit edit("Edit3", 4, "05");
    TComboBox list("ComboBox1", {"M", "NGC", "IC"}, 0);
    TCheckBox check("CheckBox1", "CheckBox1", true);
    TButton button("Button1", "Generate link");
    std::vector<std::string> events;
    edit.OnChange = [&] { events.push_back("edit change"); };
    list.OnChange = [&] { events.push_back("list change"); };
    list.OnCloseUp = [&] { events.push_back("close-up"); };
    check.OnClick = [&] { events.push_back("check click"); };
    button.OnClick = [&] { events.push_back("button click"); };
    int redraws = 0;
    // Each control is disabled, and its redraws are counted.
    for (TControl* control : std::initializer_list<TControl*>{&edit, &list, &check, &button}) {
        control->SetEnabled(false);
        control->OnInvalidate = [&] { ++redraws; };
    }

    EXPECT_FALSE(edit.UserEdit("11"));
    list.UserSelect(1);
    list.UserCloseUp();
    check.UserSetChecked(false);
    button.Click();

    EXPECT_EQ(events, std::vector<std::string>{});
    EXPECT_EQ(edit.Text(), "05");
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_TRUE(check.Checked());
    // The button shows no state, so it adds no redraw.
    EXPECT_EQ(redraws, 3) << "the edit box, the list and the check box show their state again";

    // Once re-enabled, the same actions fire each handler once, in the order they were taken.
    for (TControl* control : std::initializer_list<TControl*>{&edit, &list, &check, &button})
        control->SetEnabled(true);
    EXPECT_TRUE(edit.UserEdit("11"));
    list.UserSelect(1);
    list.UserCloseUp();
    check.UserSetChecked(false);
    button.Click();
    EXPECT_EQ(events, (std::vector<std::string>{"edit change", "list change", "close-up", "check click", "button click"}));
}

class StartedForm : public ::testing::Test {
protected:
    StartedForm()
    {
        // The catalogue file is in place before Create runs.
        folder.Write("m_ngc_ic.txt", SmallCatalogue);
        form.Create();
    }
    // Members are built in declaration order. The folder and the desktop exist before the form
    // that uses them, and they are destroyed after it.
    TempFolder folder;
    RecordingDesktop desktop;
    TForm1 form{desktop, "celestrix"};
};

TEST_F(StartedForm, WindowTakesNoInputWhileALookupWritesTheBoxes)
{
    std::vector<bool> enabledDuringWrites;
    // The redraw of Edit3 records whether the window was taking input while the lookup wrote that
    // box.
    form.Edit3.OnInvalidate = [&] { enabledDuringWrites.push_back(form.Enabled()); };
    form.Edit8.UserEdit("12");
    EXPECT_EQ(enabledDuringWrites, std::vector<bool>{false});
    EXPECT_TRUE(form.Enabled());
    // After the lookup, the window and Edit8 take input again, while Edit3 stays disabled.
    EXPECT_TRUE(form.Edit8.Enabled());
    EXPECT_FALSE(form.Edit3.Enabled());
    form.Edit8.UserEdit("999");
    EXPECT_TRUE(form.Enabled());
}

// Written down in the order they happen: the window's enabled flag and every
// box's new text, the link box's emptying by the change events included.
TEST_F(StartedForm, ALookupFillsTheBoxesInLineOrderOrEmptiesThemWhileTheWindowTakesNoInput)
{
    std::vector<std::string> events;
    // The window's own redraws record when it is disabled and when it is enabled again.
    form.OnInvalidate = [&] { events.push_back(form.Enabled() ? "enable" : "disable"); };
    for (TEdit* box : {&form.Edit1, &form.Edit2, &form.Edit3, &form.Edit4, &form.Edit5, &form.Edit6,
             &form.Edit7, &form.Edit9})
        box->OnInvalidate = [&events, box] { events.push_back(box->Name() + "=" + box->Text()); };
    form.Edit1.SetText("typed by hand");
    events.clear();
    form.Edit8.UserEdit("12");
    // Edit1 is emptied right after the first coordinate box changes, and the rest follow in line
    // order. Edit2 gets "-" here.
    EXPECT_EQ(events, (std::vector<std::string>{"disable", "Edit3=16", "Edit1=", "Edit4=47", "Edit7=14.5",
                          "Edit2=-", "Edit5=01", "Edit6=56", "Edit9=52", "enable"}));
    form.Edit1.SetText("typed by hand");
    events.clear();
    form.Edit8.UserEdit("999");
    // With nothing found, the coordinate boxes are emptied, but the sign box is left out.
    EXPECT_EQ(events, (std::vector<std::string>{"disable", "Edit3=", "Edit1=", "Edit4=", "Edit7=", "Edit5=",
                          "Edit6=", "Edit9=", "enable"}));
    EXPECT_EQ(form.Edit2.Text(), "-") << "the sign stays when nothing is found";
    form.Edit1.SetText("typed by hand");
    events.clear();
    form.Edit8.UserEdit("9999");
    EXPECT_EQ(events, (std::vector<std::string>{"disable", "Edit1=", "enable"}))
        << "with the coordinates already empty, the not-found lookup empties the link box itself";
}

TEST_F(StartedForm, TypingANumberLooksUpEachTextAsItStands)
{
    std::vector<std::string> lookedUp;
    form.Edit3.OnInvalidate = [&] { lookedUp.push_back(form.Edit8.Text() + ":" + form.Edit3.Text()); };
    // Each text typed is looked up as it stands, the empty one included. "1" shows 05 and "12"
    // shows 16.
    form.Edit8.UserEdit("");
    form.Edit8.UserEdit("1");
    form.Edit8.UserEdit("12");
    EXPECT_EQ(lookedUp, (std::vector<std::string>{":", "1:05", "12:16"}));
    EXPECT_EQ(form.Edit2.Text(), "-");
}

TEST_F(StartedForm, ChangesTheLookupMakesEmptyTheLinkBox)
{
    form.Edit1.SetText("typed by hand");
    // Looking up "1" rewrites no coordinate, so the link box keeps its text. Looking up "12"
    // changes a coordinate and empties it.
    form.Edit8.UserEdit("1");
    EXPECT_EQ(form.Edit1.Text(), "typed by hand") << "no coordinate changed";
    form.Edit8.UserEdit("12");
    EXPECT_EQ(form.Edit1.Text(), "");
}

TEST_F(StartedForm, ErrorsOfNestedHandlersAreReportedOnceByTheOutermost)
{
    // A folder named link.url makes the write by Button1 fail.
    std::filesystem::create_directory("link.url");
    form.Button1.Click();
    // Only one error box appears, worded "File access denied." and captioned with the window's
    // title.
    ASSERT_EQ(desktop.errorBoxes.size(), 1u);
    EXPECT_EQ(desktop.errorBoxes[0].text, "File access denied.");
    EXPECT_EQ(desktop.errorBoxes[0].caption, "celestrix");
}

}
