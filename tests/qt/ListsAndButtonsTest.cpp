// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "WindowFixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <filesystem>

namespace {

// Adds a lookup counter to the window fixture, so each test can compare it before and after an
// action and tell whether that action ran a lookup.
class ListsAndButtons : public WindowFixture {
protected:
    ListsAndButtons()
    {
        // Each request to redraw while the form is disabled counts as one lookup. Tests only
        // compare against a count taken just before their action, so redraws during setup do not
        // matter.
        form.OnInvalidate = [this] {
            if (!form.Enabled())
                ++lookups;
        };
    }

    // Opens the list, moves in it with the keys and closes it as the user does.
    void ChooseInOpenList(QComboBox* list, std::initializer_list<Qt::Key> keys)
    {
        list->showPopup();
        // Waits until the popup's window is shown, so the keys below reach its view and not the
        // closed list.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->view()->window()));
        for (Qt::Key key : keys)
            QTest::keyClick(list->view(), key);
        // Return and Escape both close the popup. Waiting until the view is hidden means the
        // closing handler has run before the caller reads the form.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->view()->isVisible(); }));
        // Runs any events posted while the popup closed before the caller checks the form.
        QCoreApplication::processEvents();
    }

    // Selecting everything first makes the typed digits replace the number already in the box.
    // Without it, "224" would be added to it. The keys go through the box's own typing.
    void TypeNumber(const char* number)
    {
        auto* edit8 = Widget<QLineEdit>(form.Edit8);
        edit8->selectAll();
        QTest::keyClicks(edit8, number);
    }

    int lookups = 0;
};

TEST_F(ListsAndButtons, ClosingTheCatalogueListLooksUpTheChosenCatalogue)
{
    TypeNumber("224");
    // Starts from a number the M catalogue lacks. The later drop of NotFound therefore shows that
    // a lookup ran in the newly chosen catalogue.
    ASSERT_TRUE(form.Scan.NotFound) << "M 224 is not in the catalogue";
    auto* list = Widget<QComboBox>(form.ComboBox1);
    // Down then Return chooses the entry after M, which the test expects to be NGC.
    ChooseInOpenList(list, {Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(form.ComboBox1.Text(), "NGC");
    EXPECT_FALSE(form.Scan.NotFound);
    EXPECT_EQ(form.Edit5.Text(), "41");
    EXPECT_EQ(Widget<QLineEdit>(form.Edit5)->text(), "41");
}

TEST_F(ListsAndButtons, ClosingTheListWithoutAChangeStillLooksUp)
{
    const int before = lookups;
    // Escape closes the popup with the choice unchanged. The count must still rise by exactly one.
    ChooseInOpenList(Widget<QComboBox>(form.ComboBox1), {Qt::Key_Escape});
    EXPECT_EQ(lookups, before + 1);
    EXPECT_EQ(form.ComboBox1.Text(), "M");
}

TEST_F(ListsAndButtons, ArrowKeysOnTheClosedCatalogueListRunNoLookup)
{
    auto* list = Widget<QComboBox>(form.ComboBox1);
    list->setFocus();
    const int before = lookups;
    // With the list closed and focused, Down changes the current item at once. The hours box still
    // shows M 1's "05", so no lookup ran.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(form.ComboBox1.Text(), "NGC");
    EXPECT_EQ(lookups, before);
    EXPECT_EQ(form.Edit3.Text(), "05") << "still M 1";
}

TEST_F(ListsAndButtons, ChoosingASurveyOrFieldEmptiesTheLinkBox)
{
    for (const TComboBox* shown : {&form.ComboBox4, &form.ComboBox3}) {
        SCOPED_TRACE(shown->Name());
        // Generate is pressed first, so the link box is filled and link.url is written before the
        // list changes.
        QTest::mouseClick(Widget<QWidget>(form.Button1), Qt::LeftButton);
        ASSERT_FALSE(Widget<QLineEdit>(form.Edit1)->text().isEmpty());
        const std::string written = folder.Read("link.url");
        auto* list = Widget<QComboBox>(*shown);
        ChooseInOpenList(list, {Qt::Key_Down, Qt::Key_Return});
        EXPECT_TRUE(Widget<QLineEdit>(form.Edit1)->text().isEmpty());
        // Only the box is emptied. The file written by the press stays as it was.
        EXPECT_EQ(folder.Read("link.url"), written) << "the file keeps the old link";
    }
    // A last press builds a link from both lists as changed in the loop. Its query is expected to
    // carry v=quickv and a height and width of 10.
    QTest::mouseClick(Widget<QWidget>(form.Button1), Qt::LeftButton);
    EXPECT_NE(form.Edit1.Text().find("v=quickv&"), std::string::npos);
    EXPECT_NE(form.Edit1.Text().find("&h=10&w=10&"), std::string::npos);
}

TEST_F(ListsAndButtons, TheCheckBoxSwitchesModesByClickAndSpace)
{
    auto* check = Widget<QCheckBox>(form.CheckBox1);
    // The box starts checked. One click unchecks it, which enables the coordinate boxes and
    // disables the catalogue list and the number box.
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_FALSE(form.CheckBox1.Checked());
    EXPECT_TRUE(Widget<QLineEdit>(form.Edit3)->isEnabled());
    EXPECT_TRUE(Widget<QLineEdit>(form.Edit2)->isEnabled());
    EXPECT_FALSE(Widget<QComboBox>(form.ComboBox1)->isEnabled());
    EXPECT_FALSE(Widget<QLineEdit>(form.Edit8)->isEnabled());
    EXPECT_EQ(Widget<QLineEdit>(form.Edit3)->text(), "05") << "the last coordinates stay";

    check->setFocus();
    const int before = lookups;
    // Space on the focused box checks it again, which brings back catalogue mode and runs exactly
    // one lookup.
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_TRUE(form.CheckBox1.Checked());
    EXPECT_EQ(lookups, before + 1);
    EXPECT_FALSE(Widget<QLineEdit>(form.Edit3)->isEnabled());
    EXPECT_TRUE(Widget<QComboBox>(form.ComboBox1)->isEnabled());
}

TEST_F(ListsAndButtons, AFailedWriteIsReportedAndTheWindowGoesOn)
{
    // A directory named link.url makes the shortcut write fail. The recording desktop keeps the
    // error box instead of showing it.
    std::filesystem::create_directory("link.url");
    QTest::mouseClick(Widget<QWidget>(form.Button1), Qt::LeftButton);
    ASSERT_EQ(desktop.errorBoxes.size(), 1u);
    EXPECT_EQ(desktop.errorBoxes[0].text, "File access denied.");
    // The link box is still filled, even though the file could not be written.
    EXPECT_EQ(Widget<QLineEdit>(form.Edit1)->text().left(7), "http://");
    // Once the directory is gone, the next press writes the file normally.
    std::filesystem::remove("link.url");
    QTest::mouseClick(Widget<QWidget>(form.Button1), Qt::LeftButton);
    EXPECT_EQ(folder.Read("link.url"), ShortcutWith(M1Url));
}

TEST_F(ListsAndButtons, OpenLinkAsksTheScreenToOpenTheShortcut)
{
    // Button3 only asks the desktop to open link.url. The recording desktop lists the request
    // instead of launching anything.
    QTest::mouseClick(Widget<QWidget>(form.Button3), Qt::LeftButton);
    EXPECT_EQ(desktop.openedShortcuts, std::vector<std::string>{"link.url"});
}

}
