// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "WindowFixture.h"

#include "app/qt/Announcer.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Each text follows one line of SmallCatalogue: "M 1|05|34|31.97|+|22|00|52.1|SNR Tau Crab Nebula"
// is told as the description, then the right ascension and declination fields with their units.
const QString M1Told = QString::fromUtf8("SNR Tau Crab Nebula. Right ascension 05h 34m 31.97s, declination +22\u00b0 00' 52.1\".");
const QString N7000Told = QString::fromUtf8("HII Cyg North America Nebula. Right ascension 20h 59m 17.1s, declination +44\u00b0 31' 44\".");
const QString NotFoundTold = QStringLiteral("Not in the catalogue.");
const QString LinkTold = QStringLiteral("Link written to link.url.");

// What the window tells: the texts of the notices as each is shown, in order.
// A notice's show is what the accessibility bridge passes on to screen
// readers as a notification that became showing.
class ShownNotices : public QObject {
public:
    // Watches the notices the announcer hands out at construction; a notice is shown each time its
    // text is told.
    explicit ShownNotices(const Announcer& announcer)
    {
        for (TellingNotice* notice : announcer.Notices())
            notice->installEventFilter(this);
    }
    QStringList told;

protected:
    // Records the text at the moment of the show and returns false, so the notice still handles
    // the event as usual; the cast holds because the filter is installed only on notices.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            told << static_cast<TellingNotice*>(watched)->Text();
        return false;
    }
};

class Telling : public WindowFixture {
protected:
    Telling()
    {
        // Keys go to the focused widget, so the fixture waits until the window is really active
        // before any test types.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Waits past the pause: whatever waited has been told by then.
    static void WaitPastThePause() { QTest::qWait(3 * TellPauseMilliseconds); }

    // Built before the constructor body runs, so it is already watching while the window is
    // activated.
    ShownNotices shown{window->Telling()};

    void TypeNumber(const QString& number)
    {
        auto* box = Widget<QLineEdit>(form.Edit8);
        box->setFocus();
        // Selecting the old text first makes the typed keys replace it rather than append: typing
        // "2" over "1" leaves "2", not "12".
        box->selectAll();
        QTest::keyClicks(box, number);
    }
};

TEST_F(Telling, TheStartTellsNothing)
{
    WaitPastThePause();
    EXPECT_EQ(shown.told, QStringList{});
}

// For each list, one Down key moves to the next choice, whose text must be told at once and also
// become the list's accessible description.
TEST_F(Telling, EachListsChoiceIsItsDescriptionAndIsToldAtOnce)
{
    const std::pair<const TComboBox*, const char*> lists[] = {
        {&form.ComboBox1, "NGC"}, {&form.ComboBox3, "10'"}, {&form.ComboBox4, "quickv"}};
    for (const auto& [list, next] : lists) {
        SCOPED_TRACE(list->Name());
        auto* box = Widget<QComboBox>(*list);
        EXPECT_EQ(box->accessibleDescription(), QString::fromStdString(list->Text())) << "read with its focus";
        shown.told.clear();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_EQ(shown.told, QStringList{QString::fromLatin1(next)}) << "told before any pause";
        EXPECT_EQ(box->accessibleDescription(), QString::fromLatin1(next));
    }
}

// With the first list on its second choice, typing "7000" passes through 7, 70 and 700 on the way;
// only the lookup of the whole number, N 7000, may be told, and only after the pause.
TEST_F(Telling, TypingANumberTellsOnlyTheLastLookupAfterThePause)
{
    form.ComboBox1.SetItemIndex(1);
    TypeNumber(QStringLiteral("7000"));
    EXPECT_EQ(shown.told, QStringList{}) << "nothing before the pause";
    // Waits for the first notice, then past one more pause, to show that no second notice follows
    // it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !shown.told.isEmpty(); }));
    WaitPastThePause();
    EXPECT_EQ(shown.told, QStringList{N7000Told});

    shown.told.clear();
    // Neither 7 nor 70 is in the small catalogue with this choice, so the only text told is the
    // not-found one.
    TypeNumber(QStringLiteral("70"));
    WaitPastThePause();
    EXPECT_EQ(shown.told, QStringList{NotFoundTold});
}

TEST_F(Telling, GenerateLinkTellsTheLinkInPlaceOfAWaitingResult)
{
    // The number 2 is on no catalogue line, so a not-found result is waiting to be told when the
    // click comes; the link's notice must take its place.
    TypeNumber(QStringLiteral("2"));
    QTest::mouseClick(Widget<QWidget>(form.Button1), Qt::LeftButton);
    WaitPastThePause();
    EXPECT_EQ(shown.told, QStringList{LinkTold});
}

TEST_F(Telling, TheNumberBoxsTipShowsTheResult)
{
    // The window starts on object 1 of the first list, so M1Told is already the tip before any
    // typing.
    auto* number = Widget<QLineEdit>(form.Edit8);
    EXPECT_EQ(number->toolTip(), M1Told);
    TypeNumber(QStringLiteral("2"));
    EXPECT_EQ(number->toolTip(), NotFoundTold);
    TypeNumber(QStringLiteral("1"));
    EXPECT_EQ(number->toolTip(), M1Told);
}

// Each text is shown by a notice other than the last one's, which nobody
// sees, clicks or reaches with Tab.
TEST_F(Telling, ANoticeIsANotificationNamedByItsText)
{
    // Two texts told at once, one after the other, must come through different notices, each shown
    // once and in order.
    Announcer& announcer = window->Telling();
    announcer.Tell(QStringLiteral("first"), TellWhen::AtOnce);
    const TellingNotice* first = announcer.LastNotice();
    announcer.Tell(QStringLiteral("second"), TellWhen::AtOnce);
    const TellingNotice* second = announcer.LastNotice();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(shown.told, (QStringList{"first", "second"}));

    // queryAccessibleInterface takes a non-const object, hence the const_cast; this local shadows
    // the member shown from here on.
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(const_cast<TellingNotice*>(second));
    ASSERT_NE(shown, nullptr);
    // A notification that is visible but not focusable, ignores the mouse and covers at most one
    // pixel, so screen readers announce it while nobody sees, clicks or tabs to it.
    EXPECT_EQ(shown->role(), QAccessible::Notification);
    EXPECT_EQ(shown->text(QAccessible::Name), "second");
    EXPECT_FALSE(shown->state().invisible);
    EXPECT_FALSE(shown->state().focusable);
    EXPECT_TRUE(second->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_LE(second->width() * second->height(), 1);
}

}
