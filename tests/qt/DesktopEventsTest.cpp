// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "WindowFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <map>

namespace {

// What the desktop does to the window around the catalogue list, and whether
// the window is in manual mode when it happens.
struct DesktopEvent {
    const char* name;
    bool manualMode;
    // Receives the main window, the catalogue list's widget and the form, so an event can act
    // through Qt or through the form.
    std::function<void(QWidget& window, QComboBox& list, TForm1& form)> happen;
};

void PrintTo(const DesktopEvent& event, std::ostream* out)
{
    *out << event.name;
}

void HideAndShow(QWidget& window)
{
    window.hide();
    window.show();
}

void MinimiseAndRestore(QWidget& window)
{
    window.showMinimized();
    window.showNormal();
}

void ChooseWithTheKeysInTheClosedList(QComboBox& list)
{
    // Down on a closed QComboBox moves its choice without opening the popup, so the choice is made
    // by the keyboard alone.
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
}

// After each event the boxes and the link must be unchanged, and no lookup may have run.
const DesktopEvent DesktopEvents[] = {
    {"WindowHiddenAndShownInCatalogueMode", false, [](QWidget& w, QComboBox&, TForm1&) { HideAndShow(w); }},
    {"WindowHiddenAndShownInManualMode", true, [](QWidget& w, QComboBox&, TForm1&) { HideAndShow(w); }},
    {"WindowMinimisedAndRestoredInCatalogueMode", false,
        [](QWidget& w, QComboBox&, TForm1&) { MinimiseAndRestore(w); }},
    {"WindowMinimisedAndRestoredInManualMode", true, [](QWidget& w, QComboBox&, TForm1&) { MinimiseAndRestore(w); }},
    {"ListDisabledAndEnabled", false,
        [](QWidget&, QComboBox&, TForm1& form) {
            // The list is toggled through the form's state, not through the widget.
            form.ComboBox1.SetEnabled(false);
            form.ComboBox1.SetEnabled(true);
        }},
    {"KeyboardChoiceThenWindowHidden", false,
        [](QWidget& w, QComboBox& list, TForm1&) {
            ChooseWithTheKeysInTheClosedList(list);
            HideAndShow(w);
        }},
    {"KeyboardChoiceThenWindowMinimised", false,
        [](QWidget& w, QComboBox& list, TForm1&) {
            ChooseWithTheKeysInTheClosedList(list);
            MinimiseAndRestore(w);
        }},
};

class QuietDesktop : public WindowFixture, public ::testing::WithParamInterface<DesktopEvent> {
protected:
    QuietDesktop()
    {
        // A lookup is counted as an invalidation seen while the form is disabled. Invalidations
        // while the form is enabled are not counted.
        form.OnInvalidate = [this] {
            if (!form.Enabled())
                ++lookups;
        };
    }

    // Every edit box's text, as the state holds it and as the window shows it.
    std::map<std::string, std::pair<std::string, QString>> Boxes() const
    {
        std::map<std::string, std::pair<std::string, QString>> boxes;
        for (const TEdit* edit : {&form.Edit1, &form.Edit2, &form.Edit3, &form.Edit4, &form.Edit5, &form.Edit6,
                 &form.Edit7, &form.Edit8, &form.Edit9})
            boxes[edit->Name()] = {edit->Text(), Widget<QLineEdit>(*edit)->text()};
        return boxes;
    }

    // Lets whatever the desktop's events queued run.
    static void Settle()
    {
        // Posted events are delivered first, and then the rest of the queue is run, so work that
        // an event defers has happened before anything is compared.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    int lookups = 0;
};

TEST_P(QuietDesktop, LeavesTheBoxesAndTheLinkAndLooksNothingUp)
{
    if (GetParam().manualMode) {
        // Clicks the check box into manual mode and types 11 into Edit3, so a lookup that
        // overwrote the boxes would show as a change.
        QTest::mouseClick(Widget<QWidget>(form.CheckBox1), Qt::LeftButton);
        auto* hours = Widget<QLineEdit>(form.Edit3);
        hours->selectAll();
        QTest::keyClicks(hours, "11");
        ASSERT_EQ(form.Edit3.Text(), "11");
    }
    // Generates the link first, so a non-empty link box is part of the state that must survive.
    QTest::mouseClick(Widget<QWidget>(form.Button1), Qt::LeftButton);
    ASSERT_FALSE(form.Edit1.Text().empty());
    Settle();
    const auto before = Boxes();
    const int lookupsBefore = lookups;

    GetParam().happen(*window, *Widget<QComboBox>(form.ComboBox1), form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Settle();

    EXPECT_EQ(Boxes(), before);
    EXPECT_EQ(lookups, lookupsBefore);
}

INSTANTIATE_TEST_SUITE_P(, QuietDesktop, ::testing::ValuesIn(DesktopEvents),
    [](const ::testing::TestParamInfo<DesktopEvent>& info) { return std::string(info.param.name); });

class OpenList : public QuietDesktop {};

TEST_F(OpenList, ClosedByHidingTheWindowLooksUpOnceWithTheShownChoice)
{
    auto* list = Widget<QComboBox>(form.ComboBox1);
    // With the popup open, hiding the window must close it and count exactly one lookup. Showing
    // the window again must add none.
    list->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->view()->window()));
    const int before = lookups;
    window->hide();
    Settle();
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_EQ(lookups, before + 1);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Settle();
    EXPECT_EQ(lookups, before + 1);
}

// A key on the focused button, with its modifiers, as the keyboard sends it.
struct ButtonKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const ButtonKey ButtonKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},
};

void PrintTo(const ButtonKey& key, std::ostream* out)
{
    *out << key.name;
}

class KeyOnAFocusedButton : public WindowFixture, public ::testing::WithParamInterface<ButtonKey> {
protected:
    void Press(QWidget* button)
    {
        button->setFocus();
        QTest::keyClick(button, GetParam().key, GetParam().modifiers);
    }
};

TEST_P(KeyOnAFocusedButton, PressesIt)
{
    // Button1 writes the link into Edit1 and into link.url without opening anything. Only Button3
    // opens link.url through the desktop.
    Press(Widget<QPushButton>(form.Button1));
    EXPECT_EQ(form.Edit1.Text(), M1Url);
    EXPECT_EQ(folder.Read("link.url"), ShortcutWith(M1Url));
    EXPECT_TRUE(desktop.openedShortcuts.empty());

    Press(Widget<QPushButton>(form.Button3));
    EXPECT_EQ(desktop.openedShortcuts, std::vector<std::string>{"link.url"});
}

INSTANTIATE_TEST_SUITE_P(, KeyOnAFocusedButton, ::testing::ValuesIn(ButtonKeys),
    [](const ::testing::TestParamInfo<ButtonKey>& info) { return std::string(info.param.name); });

class FocusedButton : public WindowFixture {};

TEST_F(FocusedButton, AHeldReturnPressesItOnce)
{
    auto* open = Widget<QPushButton>(form.Button3);
    open->setFocus();
    // One first press followed by three auto-repeats, then a release: only the non-repeated press
    // may open the shortcut.
    for (bool repeated : {false, true, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeated);
        QApplication::sendEvent(open, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(open, &release);
    EXPECT_EQ(desktop.openedShortcuts.size(), 1u);
}

TEST_F(FocusedButton, ReturnWithCtrlOrAltPressesNothing)
{
    auto* generate = Widget<QPushButton>(form.Button1);
    generate->setFocus();
    for (Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier})
        QTest::keyClick(generate, Qt::Key_Return, modifier);
    // Neither modifier may write link.url or fill the link box.
    EXPECT_FALSE(std::filesystem::exists("link.url"));
    EXPECT_TRUE(form.Edit1.Text().empty());
}

}
