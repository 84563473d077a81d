// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "Fixtures.h"
#include "RecordingDesktop.h"
#include "TempFolder.h"
#include "app/Unit1.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Drives the form's handlers through simulated user input and checks two results: the link box
// Edit1 and the shortcut file link.url in a temporary folder. The fixture writes SmallCatalogue
// before Create runs, so each test starts in catalogue mode with the start's lookup already done.
// RecordingDesktop collects error boxes and opened shortcuts instead of showing them. Tests drive
// Button1 (write the link), CheckBox1 (mode switch), Edit8 (object number) and the three lists,
// and compare the file with ShortcutWith of the expected query.
class Handlers : public ::testing::Test {
protected:
    Handlers()
    {
        // Written before Create, because Create loads the catalogue; without it the start would
        // report an error and every lookup would fail.
        folder.Write("m_ngc_ic.txt", SmallCatalogue);
        form.Create();
    }
    std::string LinkFile() const { return folder.Read("link.url"); }

    TempFolder folder;
    RecordingDesktop desktop;
    // Declared after desktop, so the reference it takes is to a constructed member.
    TForm1 form{desktop, "celestrix"};
};

TEST_F(Handlers, GenerateLinkShowsAndWritesTheQuery)
{
    form.Button1.Click();
    EXPECT_EQ(form.Edit1.Text(), M1Url);
    EXPECT_EQ(LinkFile(), ShortcutWith(M1Url));
    // Besides the URL, the click leaves the sign, survey and field size it used in these fields.
    EXPECT_EQ(form.SignText, "+");
    EXPECT_EQ(form.SurveyText, "all");
    EXPECT_EQ(form.SizeText, "5");
    // A second click must leave the same file, so writing replaces the old contents and does not
    // add to them.
    form.Button1.Click();
    EXPECT_EQ(LinkFile(), ShortcutWith(M1Url));
    EXPECT_TRUE(desktop.errorBoxes.empty());
}

TEST_F(Handlers, NotFoundInCatalogueModeWritesAnEmptyLink)
{
    // Number 2 is not in the catalogue, so the generated link and the file content are both empty.
    form.Edit8.UserEdit("2");
    form.Button1.Click();
    EXPECT_EQ(form.Edit1.Text(), "");
    EXPECT_EQ(LinkFile(), ShortcutWith(""));
    // NotFound reads false after the click even though the lookup failed; the manual-mode test
    // sees it true right after the edit, so the click clears it.
    EXPECT_FALSE(form.Scan.NotFound);
    form.Edit8.UserEdit("1");
    form.Button1.Click();
    EXPECT_EQ(form.Edit1.Text(), M1Url);
}

TEST_F(Handlers, ManualModeComposesFromTheTypedBoxes)
{
    form.Edit8.UserEdit("2");
    // Manual mode only makes sense after a failed lookup here, so the test stops if the number was
    // found.
    ASSERT_TRUE(form.Scan.NotFound);
    form.CheckBox1.UserSetChecked(false);
    const std::pair<TEdit*, const char*> typed[] = {
        {&form.Edit3, " 05"}, {&form.Edit4, "34 "}, {&form.Edit7, "31.9"}, {&form.Edit2, " "},
        {&form.Edit5, "22"}, {&form.Edit6, "00"}, {&form.Edit9, "52"},
    };
    // A refused edit stops the test and names the box that refused it.
    for (const auto& [box, text] : typed)
        ASSERT_TRUE(box->UserEdit(text)) << box->Name();
    // Index 6 is the last field size, 1° 15', which the query sends as h=75&w=75 minutes (60 +
    // 15).
    form.ComboBox3.UserSelect(6);
    form.Button1.Click();
    // The blank typed into the sign box Edit2 is carried into the declination part as a literal
    // blank.
    const std::string url = "http://archive.stsci.edu/cgi-bin/dss_search?v=all&r=05%2034m+%200031.9"
                            "&d= %2022\xB0%2000'%2052\"&e=J2000&h=75&w=75&f=gif&c=none&fov=NONE&v3=";
    EXPECT_EQ(form.Edit1.Text(), url);
    EXPECT_EQ(LinkFile(), ShortcutWith(url));
}

TEST_F(Handlers, ModeSwitchKeepsCoordinatesThenLooksUpAgain)
{
    // What each control shows, as it changes: its name and enabled flag.
    std::vector<std::string> enabling;
    // Each invalidation records the control's name and enabled flag, so the test sees both the
    // order of updates and each control's state at that moment.
    for (TControl* control : form.Controls())
        control->OnInvalidate = [&, control] {
            enabling.push_back(control->Name() + (control->Enabled() ? "+" : "-"));
        };
    // Runs one lookup and fills Edit1, so the switch below has a link to empty.
    form.Button1.Click();
    enabling.clear();
    form.CheckBox1.UserSetChecked(false);
    // In manual mode, every coordinate box and Edit1 become enabled, while ComboBox1 and Edit8 are
    // disabled. The coordinates stay, and Edit1 is emptied.
    EXPECT_EQ(enabling, (std::vector<std::string>{"CheckBox1+", "ComboBox1-", "Edit8-", "Edit3+", "Edit4+", "Edit7+",
                            "Edit5+", "Edit6+", "Edit9+", "Edit2+", "Edit1+"}));
    EXPECT_EQ(form.Edit3.Text(), "05");
    EXPECT_EQ(form.Edit1.Text(), "");
    form.Edit3.UserEdit("11");
    enabling.clear();
    // Switching back runs a new lookup. Edit3 is refilled with "05" (the typed "11" is lost)
    // before the coordinate boxes are disabled, which explains Edit3+ before Edit3-.
    form.CheckBox1.UserSetChecked(true);
    EXPECT_EQ(enabling, (std::vector<std::string>{"CheckBox1+", "ComboBox1+", "Edit8+", "Edit3+", "Edit3-", "Edit4-",
                            "Edit7-", "Edit5-", "Edit6-", "Edit9-", "Edit2-"}));
    EXPECT_EQ(form.Edit3.Text(), "05");
}

TEST_F(Handlers, SurveyOrFieldChangeEmptiesTheLinkBoxButNotTheFile)
{
    const std::pair<const char*, TComboBox*> lists[] = {{"survey", &form.ComboBox4}, {"field", &form.ComboBox3}};
    for (const auto& [name, list] : lists) {
        SCOPED_TRACE(name);
        form.Button1.Click();
        // Picks 2 when the current index is 1 and 1 otherwise, so the selection always changes.
        list->UserSelect(list->ItemIndex() == 1 ? 2 : 1);
        EXPECT_EQ(form.Edit1.Text(), "");
        EXPECT_EQ(LinkFile(), ShortcutWith(M1Url));
        // Restores the lists so that the next case's Button1 click again produces M1Url.
        form.ComboBox4.SetItemIndex(6);
        form.ComboBox3.SetItemIndex(0);
    }
}

TEST_F(Handlers, ArrowKeysOnTheClosedCatalogueListRunNoLookup)
{
    form.Edit8.UserEdit("224");
    ASSERT_TRUE(form.Scan.NotFound);
    // Choosing from a list that is still closed runs no lookup, so the boxes keep what the failed
    // lookup of 224 left.
    form.ComboBox1.UserSelect(1);
    EXPECT_EQ(form.Edit3.Text(), "") << "the boxes still show the previous lookup";
    form.Button1.Click();
    // Button1 runs its own lookup for NGC 224 before composing the link.
    EXPECT_EQ(form.Edit3.Text(), "00");
    EXPECT_NE(form.Edit1.Text(), "");
    form.ComboBox1.UserSelect(2);
    // Closing the list is what triggers the lookup for IC 224.
    form.ComboBox1.UserCloseUp();
    EXPECT_TRUE(form.Scan.NotFound) << "IC 224 is not in the catalogue";
}

TEST_F(Handlers, AHandEditOfTheLinkBoxNeverReachesTheFile)
{
    // The link box is not the source of the link; Button1 writes what it generates and ignores
    // hand edits.
    form.Edit1.UserEdit("http://example.invalid/");
    form.Button1.Click();
    EXPECT_EQ(LinkFile(), ShortcutWith(M1Url));
    form.Edit8.UserEdit("3");
    form.Edit1.UserEdit("http://example.invalid/");
    form.Button1.Click();
    // For a number that is not found, the generated empty link replaces the hand-typed text in the
    // file as well.
    EXPECT_EQ(LinkFile(), ShortcutWith(""));
}

TEST_F(Handlers, AFailedWriteIsReportedAndTheNextOneSucceeds)
{
    struct Case {
        const char* name;
        void (*make)();
        const char* report;
    };
    // A folder named link.url cannot be opened for writing. A link to /dev/full accepts the open
    // but fails on write.
    const Case cases[] = {
        {"folder", [] { std::filesystem::create_directory("link.url"); }, "File access denied."},
#ifndef _WIN32 // Windows has no device that is always full.
        {"full disk", [] { std::filesystem::create_symlink("/dev/full", "link.url"); }, "Disk full."},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.errorBoxes.clear();
        form.Edit8.UserEdit("2");
        c.make();
        // The click reports the failure in one error box titled with the application title.
        form.Button1.Click();
        EXPECT_EQ(desktop.errorBoxes, (std::vector<RecordingDesktop::Box>{{"celestrix", c.report}}));
        form.Edit8.UserEdit("1");
        // link.url is still blocked, so this click adds a second box while still showing M1Url in
        // Edit1.
        form.Button1.Click();
        EXPECT_EQ(form.Edit1.Text(), M1Url);
        EXPECT_FALSE(form.Scan.NotFound);
        std::filesystem::remove("link.url");
        form.Button1.Click();
        EXPECT_EQ(LinkFile(), ShortcutWith(M1Url));
        // Two boxes: one from each blocked click. The click after removal succeeds and adds none.
        EXPECT_EQ(desktop.errorBoxes.size(), 2u);
        std::filesystem::remove("link.url");
    }
}

#ifndef _WIN32
TEST_F(Handlers, ALinkUrlLeadingToAnInputFileNeverOverwritesIt)
{
    folder.Write("language.txt", "Generate link\r\n");
    for (const char* input : {"m_ngc_ic.txt", "language.txt"}) {
        SCOPED_TRACE(input);
        desktop.errorBoxes.clear();
        const std::string before = folder.Read(input);
        // A symlink from link.url to an input file must be refused, not followed: the input keeps
        // its bytes, and Edit1 still shows the query.
        std::filesystem::create_symlink(input, "link.url");
        form.Button1.Click();
        EXPECT_EQ(desktop.errorBoxes, (std::vector<RecordingDesktop::Box>{{"celestrix", "File access denied."}}));
        EXPECT_EQ(folder.Read(input), before);
        EXPECT_EQ(form.Edit1.Text(), M1Url);
        std::filesystem::remove("link.url");
    }
    // A link to any other file is followed and written through.
    std::filesystem::create_symlink("elsewhere.url", "link.url");
    form.Button1.Click();
    EXPECT_EQ(folder.Read("elsewhere.url"), ShortcutWith(M1Url)) << "other links are followed";
}
#endif

TEST_F(Handlers, OpenLinkHandsTheShortcutToTheDesktop)
{
    // Button3 passes the relative name link.url to the desktop. It opens the file only through the
    // desktop, and reports no error.
    form.Button3.Click();
    EXPECT_EQ(desktop.openedShortcuts, std::vector<std::string>{"link.url"});
    EXPECT_TRUE(desktop.errorBoxes.empty());
}

}
