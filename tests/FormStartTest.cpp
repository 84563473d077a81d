// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "Captions.h"
#include "Fixtures.h"
#include "RecordingDesktop.h"
#include "TempFolder.h"
#include "app/Layout.h"
#include "app/Unit1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

// Checks the form at three points. Right after construction, before Create: the captions, list
// items, length limits, enabled flags, and an empty catalogue. For the window table: unique roles,
// Tab turns numbered without gaps, and every control inside the client area. After Create, with
// the catalogue present, missing, or replaced by a folder. RecordingDesktop records the error
// boxes so tests can count reports. TempFolder supplies the folder from which Create reads
// m_ngc_ic.txt.
TEST(TForm1, StartsWithTheInitialContents)
{
    RecordingDesktop desktop;
    // Without Create, nothing is read: the catalogue stays empty and no box is shown.
    TForm1 form(desktop, "celestrix");
    EXPECT_EQ(form.Caption(), "Celestrix v.3");
    EXPECT_TRUE(form.Enabled());
    EXPECT_TRUE(form.CheckBox1.Checked());
    EXPECT_EQ(form.CheckBox1.Caption(), "CheckBox1");
    EXPECT_EQ(form.ComboBox1.Items(), (std::vector<std::string>{"M", "NGC", "IC"}));
    EXPECT_EQ(form.ComboBox1.Text(), "M");
    EXPECT_EQ(form.Edit8.Text(), "1");
    EXPECT_EQ(form.Edit2.Text(), "+");
    // Seven field sizes, from 5' up to 1° 15'.
    EXPECT_EQ(form.ComboBox3.Items(), (std::vector<std::string>{"5'", "10'", "15'", "30'", "45'", "1\xB0", "1\xB0" "15'"}));
    EXPECT_EQ(form.ComboBox3.ItemIndex(), 0);
    EXPECT_EQ(form.ComboBox4.Items().size(), 10u);
    EXPECT_EQ(form.ComboBox4.Text(), "all");
    // With no language file read, every control keeps its built-in caption.
    EXPECT_EQ(CaptionsOf(form), BuiltInCaptions);

    struct Box {
        TEdit& edit;
        int limit;
        bool enabled;
    };
    const Box boxes[] = {
        {form.Edit8, 4, true}, {form.Edit3, 4, false}, {form.Edit4, 4, false},
        {form.Edit7, 4, false}, {form.Edit2, 1, false}, {form.Edit5, 4, false},
        {form.Edit6, 4, false}, {form.Edit9, 4, false}, {form.Edit1, 0, true},
    };
    for (const auto& box : boxes) {
        EXPECT_EQ(box.edit.MaxLength(), box.limit) << box.edit.Name();
        EXPECT_EQ(box.edit.Enabled(), box.enabled) << box.edit.Name();
        // Edit8 and Edit2 start with "1" and "+"; every other box starts empty.
        if (&box.edit != &form.Edit8 && &box.edit != &form.Edit2) {
            EXPECT_EQ(box.edit.Text(), "") << box.edit.Name();
        }
    }
    for (TControl* control : {static_cast<TControl*>(&form.ComboBox1), static_cast<TControl*>(&form.ComboBox3),
             static_cast<TControl*>(&form.ComboBox4), static_cast<TControl*>(&form.Button1),
             static_cast<TControl*>(&form.Button3), static_cast<TControl*>(&form.CheckBox1)})
        EXPECT_TRUE(control->Enabled()) << control->Name();
    EXPECT_EQ(form.Catalogue.LineCount, 0);
    EXPECT_TRUE(desktop.errorBoxes.empty());
}

// A slip in the window's table (a role or a Tab turn given twice, a control
// outside the picture) shows here before any layer draws it.
TEST(TForm1, EachControlHasItsOwnRoleAndTabTurnInsideThePicture)
{
    RecordingDesktop desktop;
    TForm1 form(desktop, "celestrix");
    std::set<std::string> roles;
    // The client area is derived from the controls' placements; 353 × 202 is the size every
    // placement must fit.
    const ControlPlacement client = ClientArea(form.Controls());
    EXPECT_EQ(client.Width, 353);
    EXPECT_EQ(client.Height, 202);
    for (const TControl* control : form.Controls()) {
        SCOPED_TRACE(control->Name());
        // insert returns false for a role already seen, which flags the duplicate.
        EXPECT_TRUE(roles.insert(control->Role()).second) << "the role \"" << control->Role() << "\" twice";
        const ControlPlacement& at = control->Placement();
        EXPECT_TRUE(at.Left >= 0 && at.Top >= 0 && at.Left + at.Width <= 353 && at.Top + at.Height <= 202);
    }
    EXPECT_EQ(form.Edit3.Role(), "Right ascension hours");
    EXPECT_EQ(form.Edit8.Role(), "Object number");

    const std::vector<TControl*> inTabOrder = InTabOrder(form.Controls());
    ASSERT_EQ(inTabOrder.size(), 20u) << "all but the picture";
    // Turn numbers must equal the positions 0, 1, 2, … in the sorted list, so a repeated or
    // skipped number fails here.
    for (std::size_t turn = 0; turn < inTabOrder.size(); ++turn)
        EXPECT_EQ(inTabOrder[turn]->TabOrder(), static_cast<int>(turn)) << inTabOrder[turn]->Name();
    EXPECT_EQ(inTabOrder.front(), &form.ComboBox1);
    EXPECT_EQ(inTabOrder.back(), &form.Edit2);
}

TEST(TForm1, StartUpLoadsTheCatalogueAndLooksUpM1)
{
    TempFolder folder;
    folder.Write("m_ngc_ic.txt", SmallCatalogue);
    RecordingDesktop desktop;
    TForm1 form(desktop, "celestrix");
    form.Create();
    EXPECT_TRUE(desktop.errorBoxes.empty());
    // SmallCatalogue yields seven lines.
    EXPECT_EQ(form.Catalogue.LineCount, 7);
    // The boxes hold M1's fields as the catalogue writes them, for example 31.97 seconds. Edit1
    // stays empty until a link is generated.
    const std::pair<TEdit*, const char*> shown[] = {
        {&form.Edit3, "05"}, {&form.Edit4, "34"}, {&form.Edit7, "31.97"}, {&form.Edit2, "+"},
        {&form.Edit5, "22"}, {&form.Edit6, "00"}, {&form.Edit9, "52.1"}, {&form.Edit1, ""},
    };
    for (const auto& [box, text] : shown)
        EXPECT_EQ(box->Text(), text) << box->Name();
    EXPECT_TRUE(form.Enabled());
    EXPECT_FALSE(form.Scan.NotFound);
}

TEST(TForm1, StartUpFailureIsReportedOnceAndTheWindowStillOpens)
{
    struct Case {
        const char* name;
        bool folderInPlace;
        const char* report;
    };
    const Case cases[] = {
        {"missing catalogue", false, "File not found."},
        {"folder in its place", true, "File access denied."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // A folder in the catalogue's place turns "not found" into "access denied".
        if (c.folderInPlace)
            std::filesystem::create_directory("m_ngc_ic.txt");
        RecordingDesktop desktop;
        // The title given here becomes the error box title, so the expected box below uses
        // "Celestrix".
        TForm1 form(desktop, "Celestrix");
        form.Create();
        EXPECT_EQ(desktop.errorBoxes, (std::vector<RecordingDesktop::Box>{{"Celestrix", c.report}}));
        EXPECT_EQ(form.Catalogue.LineCount, 0);
        // A failed start clears the coordinate boxes, keeps the sign "+", and leaves the window
        // usable in catalogue mode.
        for (TEdit* box : {&form.Edit3, &form.Edit4, &form.Edit7, &form.Edit5, &form.Edit6, &form.Edit9})
            EXPECT_EQ(box->Text(), "") << box->Name();
        EXPECT_EQ(form.Edit2.Text(), "+");
        EXPECT_TRUE(form.Enabled());
        EXPECT_TRUE(form.CheckBox1.Checked());
    }
}

TEST(TForm1, ALookupWithoutACatalogueFindsNothing)
{
    TempFolder folder;
    RecordingDesktop desktop;
    TForm1 form(desktop, "celestrix");
    form.Create();
    form.Edit8.UserEdit("12");
    // With nothing loaded, every number is not found, and the sign keeps its default.
    EXPECT_TRUE(form.Scan.NotFound);
    EXPECT_EQ(form.Edit2.Text(), "+");
    // Only the start's report: a failed lookup adds no box of its own.
    EXPECT_EQ(desktop.errorBoxes.size(), 1u);
}

}
