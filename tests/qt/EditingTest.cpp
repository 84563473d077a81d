// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "WindowFixture.h"

#include <QLineEdit>

namespace {

// Tests typing into the main window's line edits with real Qt mouse and key events, then checks
// both the QLineEdit text and the matching TEdit state in the form. The Editing fixture builds on
// WindowFixture with a catalogue, SmallCatalogue unless a subclass passes another. LongFields
// passes a one-record catalogue whose coordinate fields are five characters long. Box maps a form
// edit to its QLineEdit. The tests cover a lookup on every keystroke, the length limit, how typed
// text is turned into the form's code page, and the link box.
class Editing : public WindowFixture {
protected:
    explicit Editing(const std::string& catalogue = SmallCatalogue)
        : WindowFixture(catalogue)
    {
    }
    QLineEdit* Box(const TEdit& edit) const { return Widget<QLineEdit>(edit); }
};

TEST_F(Editing, TypingANumberLooksUpEachTextAndKeepsTheFocus)
{
    QLineEdit* edit8 = Box(form.Edit8);
    QTest::mouseClick(edit8, Qt::LeftButton);
    QTest::keyClick(edit8, Qt::Key_End);
    // Edit8 starts as "1": typing 23456 after it gives 1234. This Backspace empties it before the
    // hook is added, so the lookup for the empty text is not recorded.
    QTest::keyClick(edit8, Qt::Key_Backspace);
    std::vector<std::string> lookups;
    // Records one entry each time Edit3 is invalidated. The two entries show a fresh lookup after
    // each typed character: "1" finds 05 and "12" finds 16.
    AlsoOnInvalidate(form.Edit3, [&] { lookups.push_back(form.Edit8.Text() + ":" + form.Edit3.Text()); });
    QTest::keyClicks(edit8, "12");
    EXPECT_EQ(lookups, (std::vector<std::string>{"1:05", "12:16"}));
    EXPECT_EQ(edit8->text(), "12");
    EXPECT_EQ(Box(form.Edit3)->text(), "16");
    EXPECT_EQ(Box(form.Edit2)->text(), "-");
    EXPECT_EQ(QApplication::focusWidget(), edit8);
    EXPECT_TRUE(edit8->isEnabled());
}

TEST_F(Editing, TypingStopsAtTheLimitAndDeletingAlwaysWorks)
{
    QLineEdit* edit8 = Box(form.Edit8);
    QTest::mouseClick(edit8, Qt::LeftButton);
    QTest::keyClick(edit8, Qt::Key_End);
    // Typing stops at four characters: "2", "3" and "4" turn "1" into "1234", and "5" and "6" are
    // dropped.
    QTest::keyClicks(edit8, "23456");
    EXPECT_EQ(edit8->text(), "1234");
    EXPECT_EQ(form.Edit8.Text(), "1234");
    QTest::keyClick(edit8, Qt::Key_Backspace);
    EXPECT_EQ(form.Edit8.Text(), "123");
}

class LongFields : public Editing {
protected:
    LongFields()
        : Editing("M 1|05|34|31.94|+|22|00|52.15|\r\nEND\r\n")
    {
    }
};

TEST_F(LongFields, TextTheProgramSetsShowsWhole)
{
    EXPECT_EQ(Box(form.Edit7)->text(), "31.94");
    EXPECT_EQ(Box(form.Edit9)->text(), "52.15");
    // The click turns off catalogue mode, which enables the coordinate boxes such as Edit7.
    QTest::mouseClick(Widget<QWidget>(form.CheckBox1), Qt::LeftButton);
    QLineEdit* edit7 = Box(form.Edit7);
    ASSERT_TRUE(edit7->isEnabled());
    QTest::mouseClick(edit7, Qt::LeftButton);
    QTest::keyClick(edit7, Qt::Key_End);
    // The program set five characters, more than typing allows, so this key is refused while the
    // Backspace below still deletes.
    QTest::keyClick(edit7, Qt::Key_5);
    EXPECT_EQ(edit7->text(), "31.94") << "typing cannot make it longer";
    QTest::keyClick(edit7, Qt::Key_Backspace);
    EXPECT_EQ(form.Edit7.Text(), "31.9");
}

TEST_F(Editing, TypedCharactersOutsideWindows1252BecomeQuestionMarks)
{
    QTest::mouseClick(Widget<QWidget>(form.CheckBox1), Qt::LeftButton);
    QLineEdit* edit3 = Box(form.Edit3);
    QTest::mouseClick(edit3, Qt::LeftButton);
    // Selecting everything makes the typed characters replace the old text.
    edit3->selectAll();
    for (const QString& character : {QString::fromUtf8("\xCE\xB1"), QString::fromUtf8("\xC3\xA9")}) {
        // QTest's key clicks know ASCII only: send the key event the keyboard would.
        QTest::sendKeyEvent(QTest::KeyAction::Click, edit3, Qt::Key_unknown, character, Qt::NoModifier);
    }
    // The form holds Windows-1252 bytes. A character with no Windows-1252 form becomes "?", and
    // the widget then shows the form's text.
    EXPECT_EQ(form.Edit3.Text(), "?\xE9");
    EXPECT_EQ(edit3->text(), QString::fromUtf8("?\xC3\xA9"));
}

TEST_F(Editing, TheLinkBoxShowsTheDegreeSign)
{
    QTest::mouseClick(Widget<QWidget>(form.Button1), Qt::LeftButton);
    EXPECT_EQ(form.Edit1.Text(), M1Url);
    EXPECT_TRUE(Box(form.Edit1)->text().contains(QString::fromUtf8("22\xC2\xB0%20")));
    EXPECT_EQ(folder.Read("link.url"), ShortcutWith(M1Url));
}

TEST_F(Editing, AHandEditOfTheLinkBoxReachesTheStateButNotTheFile)
{
    QLineEdit* edit1 = Box(form.Edit1);
    QTest::mouseClick(edit1, Qt::LeftButton);
    // The hand edit reaches the form state. Pressing Button1 then writes a fresh link over it, and
    // the file holds only the generated link.
    QTest::keyClicks(edit1, "by hand");
    EXPECT_EQ(form.Edit1.Text(), "by hand");
    QTest::mouseClick(Widget<QWidget>(form.Button1), Qt::LeftButton);
    EXPECT_EQ(edit1->text().toStdString().substr(0, 7), "http://");
    EXPECT_EQ(folder.Read("link.url"), ShortcutWith(M1Url));
}

}
