// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "Captions.h"
#include "WindowFixture.h"

#include "app/qt/Announcer.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <set>

namespace {

// Records a test failure when the widget has no accessible interface. The pointer is returned
// either way.
QAccessibleInterface* Accessible(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(accessible, nullptr);
    return accessible;
}

// The name a screen reader reads out for the widget.
QString NameOf(QWidget* widget)
{
    return Accessible(widget)->text(QAccessible::Name);
}

// The names of the labels that label the widget, as a labelled-by relation.
QStringList LabelledBy(QWidget* widget)
{
    QStringList labels;
    // Keeps only the label side of each relation pair. The relation flags are not used.
    for (const auto& [label, relation] : Accessible(widget)->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    return labels;
}

// Uses the same lookup count as the lists test: each redraw while the form is disabled counts as
// one lookup.
class ScreenReader : public WindowFixture {
protected:
    ScreenReader()
    {
        form.OnInvalidate = [this] {
            if (!form.Enabled())
                ++lookups;
        };
    }

    // Counts the handler's runs beside running it.
    static void Count(TNotifyEvent& event, int& runs)
    {
        // The old handler is copied into the new closure, so assigning to event does not make it
        // call itself. runs is held by reference and must outlive the handler.
        event = [bound = event, &runs] {
            ++runs;
            bound();
        };
    }

    // The editable-text interface lets a screen reader change the box's text directly, without any
    // key presses.
    QAccessibleEditableTextInterface* EditableText(const TEdit& box) const
    {
        auto* editable = Accessible(Widget<QLineEdit>(box))->editableTextInterface();
        EXPECT_NE(editable, nullptr) << box.Name();
        return editable;
    }

    // Runs a named accessible action as a screen reader would. If the action is missing, the
    // failure lists the actions that are offered.
    void Act(const TControl& control, const QString& action) const
    {
        const std::string& name = control.Name();
        QAccessibleActionInterface* actions = Accessible(Widget<QWidget>(control))->actionInterface();
        ASSERT_NE(actions, nullptr) << name;
        ASSERT_TRUE(actions->actionNames().contains(action)) << name << ": " << actions->actionNames().join(", ").toStdString();
        actions->doAction(action);
    }

    int lookups = 0;
};

TEST_F(ScreenReader, NamesEveryEditBoxAndTheCheckBoxByItsRole)
{
    const std::pair<const TControl*, const char*> named[] = {
        {&form.Edit3, "Right ascension hours"},
        {&form.Edit4, "Right ascension minutes"},
        {&form.Edit7, "Right ascension seconds"},
        {&form.Edit5, "Declination degrees"},
        {&form.Edit6, "Declination minutes"},
        {&form.Edit9, "Declination seconds"},
        {&form.Edit2, "Declination sign"},
        {&form.Edit8, "Object number"},
        {&form.Edit1, "Link"},
        {&form.CheckBox1, "Catalogue mode"},
    };
    for (const auto& [control, name] : named) {
        EXPECT_EQ(NameOf(Widget<QWidget>(*control)), QString::fromLatin1(name)) << control->Name();
        // Each name must come from the widget itself, with no label relation beside it.
        EXPECT_TRUE(LabelledBy(Widget<QWidget>(*control)).isEmpty()) << control->Name();
    }
    // The accessible name differs from the visible caption, which stays as it is.
    EXPECT_EQ(Widget<QCheckBox>(form.CheckBox1)->text(), "CheckBox1") << "the caption stays";
    EXPECT_EQ(Accessible(Widget<QWidget>(form.CheckBox1))->role(), QAccessible::CheckBox);
}

TEST_F(ScreenReader, LabelsEachListByItsPanelAndReadsButtonsAndPanelsByTheirCaptions)
{
    // The captions of Panel1, Panel2 and Panel3, the third to fifth lines.
    const std::pair<const TControl*, std::string> labelled[] = {{&form.ComboBox4, BuiltInCaptions[2]},
        {&form.ComboBox3, BuiltInCaptions[3]}, {&form.ComboBox1, BuiltInCaptions[4]}};
    // Each list is named through a label relation to its panel's caption, not by a name of its
    // own.
    for (const auto& [list, label] : labelled)
        EXPECT_EQ(LabelledBy(Widget<QWidget>(*list)), QStringList{QString::fromLatin1(label)}) << list->Name();

    // All five panels are read as plain static text.
    for (const TPanel* panel : {&form.Panel1, &form.Panel2, &form.Panel3, &form.Panel4, &form.Panel5})
        EXPECT_EQ(Accessible(Widget<QWidget>(*panel))->role(), QAccessible::StaticText) << panel->Name();
    const auto relabelled = RelabelledControls(form);
    // RelabelledControls gives the controls whose names come from the caption lines, in line
    // order. The control at index i must be named by caption line i.
    for (std::size_t line = 0; line < relabelled.size(); ++line) {
        EXPECT_EQ(NameOf(Widget<QWidget>(*relabelled[line])), QString::fromLatin1(BuiltInCaptions[line]))
            << relabelled[line]->Name();
    }
}

TEST_F(ScreenReader, WalksTheControlsButNotTheStarField)
{
    QAccessibleInterface* shown = Accessible(window.get());
    EXPECT_EQ(shown->role(), QAccessible::Window);
    EXPECT_EQ(shown->text(QAccessible::Name), "Celestrix v.3");
    std::set<QObject*> children;
    // Every child must be found again at its own index, and each child's parent must be the
    // window.
    for (int i = 0; i < shown->childCount(); ++i) {
        QAccessibleInterface* child = shown->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(shown->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), shown);
        children.insert(child->object());
    }
    std::set<QObject*> controls;
    for (TControl* control : form.Controls()) {
        // Image1, the star field, is left out of the expected children.
        if (control != &form.Image1)
            controls.insert(Widget<QWidget>(*control));
    }
    // Beside them, the notices that tell what the window does.
    const auto& notices = window->Telling().Notices();
    controls.insert(notices.begin(), notices.end());
    EXPECT_EQ(children, controls);
    // The star field is not a child of the window, so asking for its index gives -1.
    EXPECT_EQ(shown->indexOfChild(Accessible(Widget<QWidget>(form.Image1))), -1);

    // Over the star field between the controls, there is nothing to read.
    const QPoint between = window->mapToGlobal(QPoint(150, 110));
    // At a point between the controls, childAt finds no child, because the star field under that
    // point is not exposed.
    EXPECT_EQ(shown->childAt(between.x(), between.y()), nullptr);
    // A point just inside Generate resolves to the button itself.
    const QPoint overGenerate = Widget<QWidget>(form.Button1)->mapToGlobal(QPoint(5, 5));
    QAccessibleInterface* underPointer = shown->childAt(overGenerate.x(), overGenerate.y());
    ASSERT_NE(underPointer, nullptr);
    EXPECT_EQ(underPointer->object(), Widget<QWidget>(form.Button1));
}

TEST_F(ScreenReader, TogglingTheCheckBoxSwitchesTheModeOnce)
{
    int clicks = 0;
    // Wraps the click handler to count its runs. One toggle must run it exactly once.
    Count(form.CheckBox1.OnClick, clicks);
    // The box starts checked. Toggling unchecks it, which enables the coordinate boxes and
    // disables the catalogue list.
    Act(form.CheckBox1, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(form.CheckBox1.Checked());
    EXPECT_TRUE(Widget<QLineEdit>(form.Edit3)->isEnabled());
    EXPECT_FALSE(Widget<QComboBox>(form.ComboBox1)->isEnabled());

    const int before = lookups;
    // Toggling back runs one more click and exactly one lookup, and disables the coordinate boxes
    // again.
    Act(form.CheckBox1, QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(form.CheckBox1.Checked());
    EXPECT_EQ(lookups, before + 1);
    EXPECT_FALSE(Widget<QLineEdit>(form.Edit3)->isEnabled());
}

TEST_F(ScreenReader, SettingTheNumberLooksTheObjectUpOnce)
{
    int reads = 0;
    // Wraps OnChange, so each text change made through the accessible interface counts once.
    Count(form.Edit8.OnChange, reads);
    QAccessibleEditableTextInterface* number = EditableText(form.Edit8);
    // Inserting "2" after "1" gives 12. That object is found, and the hours box moves to 16.
    number->insertText(1, QStringLiteral("2"));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(form.Edit8.Text(), "12");
    EXPECT_EQ(form.Edit3.Text(), "16");

    // Replacing both characters with "31" counts as one change and one lookup, not as a delete
    // followed by an insert.
    number->replaceText(0, 2, QStringLiteral("31"));
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(form.Edit3.Text(), "00");
    EXPECT_EQ(Widget<QLineEdit>(form.Edit5)->text(), "41");

    // Deleting the first character of "31" leaves "1", which brings back M 1's hours.
    number->deleteText(0, 1);
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(form.Edit8.Text(), "1");
    EXPECT_EQ(Widget<QLineEdit>(form.Edit3)->text(), "05");
}

TEST_F(ScreenReader, SettingABoxsTextKeepsToWhatTypingMay)
{
    // The typed-character limit holds, and a disabled box takes nothing.
    EditableText(form.Edit8)->replaceText(0, 1, QStringLiteral("12345"));
    // After five characters are written in place of the one, both the form and the widget still
    // hold "1".
    EXPECT_EQ(form.Edit8.Text(), "1");
    EXPECT_EQ(Widget<QLineEdit>(form.Edit8)->text(), "1");
    // Edit3 is disabled in catalogue mode, so the write leaves M 1's hours unchanged.
    EditableText(form.Edit3)->replaceText(0, 2, QStringLiteral("11"));
    EXPECT_EQ(form.Edit3.Text(), "05");
    EXPECT_EQ(Widget<QLineEdit>(form.Edit3)->text(), "05");

    QTest::mouseClick(Widget<QWidget>(form.Button1), Qt::LeftButton);
    Act(form.CheckBox1, QAccessibleActionInterface::toggleAction());
    ASSERT_TRUE(Widget<QLineEdit>(form.Edit3)->isEnabled());
    // The link is made in coordinate mode, so that a later coordinate change has a filled link box
    // to empty.
    QTest::mouseClick(Widget<QWidget>(form.Button1), Qt::LeftButton);
    ASSERT_FALSE(form.Edit1.Text().empty());
    EditableText(form.Edit3)->replaceText(0, 2, QStringLiteral("11"));
    // Now that the box is enabled, it takes the new hours.
    EXPECT_EQ(form.Edit3.Text(), "11");
    EXPECT_TRUE(form.Edit1.Text().empty()) << "a changed coordinate empties the link box";
}

TEST_F(ScreenReader, PressingAButtonRunsItsClickOnce)
{
    int generated = 0;
    Count(form.Button1.OnClick, generated);
    Act(form.Button1, QAccessibleActionInterface::pressAction());
    // The press may run its handler later, so the test waits until the counter moves.
    ASSERT_TRUE(QTest::qWaitFor([&] { return generated > 0; }));
    EXPECT_EQ(form.Edit1.Text(), M1Url);
    EXPECT_EQ(folder.Read("link.url"), ShortcutWith(M1Url));

    Act(form.Button3, QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop.openedShortcuts.empty(); }));
    EXPECT_EQ(desktop.openedShortcuts, std::vector<std::string>{"link.url"});
    // Opening the link did not run Generate a second time.
    EXPECT_EQ(generated, 1);
}

TEST(ScreenReaderLanguage, ALanguageFileRelabelsTheListsAndTheButtons)
{
    TempFolder folder;
    folder.Write("m_ngc_ic.txt", SmallCatalogue);
    // In this file, the second line names Button3 and the third to fifth lines label the three
    // lists.
    folder.Write("language.txt", "Link erzeugen\r\nLink \xF6" "ffnen\r\nAufnahme\r\nBildfeld\r\nKatalog\r\n"
                                 "Alpha:\r\nDelta:\r\n");
    RecordingDesktop desktop;
    TForm1 form(desktop, "celestrix");
    form.Create();
    MainWindow window(form);
    const std::pair<const TControl*, const char*> labelled[] = {
        {&form.ComboBox4, "Aufnahme"}, {&form.ComboBox3, "Bildfeld"}, {&form.ComboBox1, "Katalog"}};
    for (const auto& [list, label] : labelled)
        EXPECT_EQ(LabelledBy(window.Widget(*list)), QStringList{QString::fromLatin1(label)}) << list->Name();
    EXPECT_EQ(NameOf(window.Widget(form.Button3)), QString::fromUtf8("Link \xC3\xB6" "ffnen"));
    // Edit boxes keep their fixed names, whatever the language file says.
    EXPECT_EQ(NameOf(window.Widget(form.Edit3)), "Right ascension hours");
}

// The label that names a list for a screen reader also leads the keyboard to it.
TEST(ScreenReaderLanguage, AnAcceleratorInAListsLabelMovesToTheList)
{
    TempFolder folder;
    folder.Write("m_ngc_ic.txt", SmallCatalogue);
    folder.Write("language.txt", "&Link erzeugen\r\nLink \xF6" "ffnen\r\n&Aufnahme\r\nBildfeld\r\nKatalog\r\n");
    RecordingDesktop desktop;
    TForm1 form(desktop, "celestrix");
    form.Create();
    MainWindow window(form);
    window.ShowCentred();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The ampersand before Aufnahme makes Alt+A the accelerator of Panel1's caption, and it moves
    // the focus to ComboBox4.
    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), window.Widget(form.ComboBox4));
    // The accessible name leaves out the ampersand.
    EXPECT_EQ(NameOf(window.Widget(form.Panel1)), "Aufnahme");
    QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
    // The press may finish later, so the test waits for the link box to fill.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.Edit1.Text().empty(); })) << "Alt+L presses the button";
}

}
