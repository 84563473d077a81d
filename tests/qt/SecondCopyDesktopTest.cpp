// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "TempFolder.h"
#include "app/qt/QtDesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// What the timer's callback reads off the open box, kept so the checks below can run after
// ShowWarningBox has returned.
struct SeenWarning {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool okIsDefault = false;
    bool okIsEscape = false;
    QWidget* parent = nullptr;
    QPoint centre;
    bool closed = false;
};

TEST(QtDesktop, WarningBoxIsCentredWithExclamationIconAndOneOkForEnterAndEsc)
{
    QWidget applicationWindow;
    applicationWindow.setWindowTitle("celestrix");
    QtDesktop desktop(&applicationWindow);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Enter" : "Esc");
        SeenWarning seen;
        // The test relies on ShowWarningBox running the box modally, so this zero-delay timer
        // fires inside that call, while the box is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            for (QAbstractButton* button : box->buttons())
                seen.buttons << button->text().remove('&');
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            seen.okIsDefault = ok && box->defaultButton() == ok;
            seen.okIsEscape = ok && box->escapeButton() == ok;
            seen.parent = box->parentWidget();
            seen.centre = box->frameGeometry().center();
            // Pressing the key ends the modal box and lets ShowWarningBox return; the loop runs
            // once for Enter and once for Esc, and both must land on the single OK button.
            QTest::keyClick(box, key);
        });
        desktop.ShowWarningBox("Warning", "Celestrix is already running!");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the key closed the box";
        EXPECT_EQ(seen.title, "Warning");
        EXPECT_EQ(seen.text, "Celestrix is already running!");
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_EQ(seen.buttons, QStringList{"OK"});
        EXPECT_TRUE(seen.okIsDefault);
        EXPECT_TRUE(seen.okIsEscape);
        EXPECT_EQ(seen.parent, &applicationWindow);
        const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
        // Allows a few pixels of rounding: a box centred at (961, 542) against a screen centre of
        // (960, 540) is 1 + 2 = 3 away and passes.
        EXPECT_LE((seen.centre - screenCentre).manhattanLength(), 4);
    }
}

// Without X11 (here the offscreen platform) a running copy is known by the
// per-user lock named after its application title.
class WithoutX11 : public ::testing::Test {
protected:
    // Saves the caller's XDG_RUNTIME_DIR and points it at a new folder inside this test's
    // temporary folder, so whatever the guard keeps there starts empty for each test and is
    // removed with the folder.
    WithoutX11()
        : previousRuntimeFolder_(qgetenv("XDG_RUNTIME_DIR"))
    {
        std::filesystem::create_directory(runtimeFolder_);
        // Owner-only access, as a per-user runtime folder has.
        std::filesystem::permissions(runtimeFolder_, std::filesystem::perms::owner_all);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtimeFolder_.string()));
    }
    // Puts the saved value back before the members go, so later tests see the caller's runtime
    // folder again.
    ~WithoutX11() override { qputenv("XDG_RUNTIME_DIR", previousRuntimeFolder_); }

    // A copy of the program as the guard sees it: its application window and desktop.
    struct Copy {
        explicit Copy(const char* title)
            : title(title)
        {
            applicationWindow.setWindowTitle(title);
        }
        // The title is passed as given, so "celestrix" and "Celestrix" count as different programs
        // to the guard, as the test below checks.
        bool SeesAnotherCopy() { return desktop.AnotherCopyRunning(title); }
        std::string title;
        QWidget applicationWindow;
        // Declared after applicationWindow, so the desktop is built on an existing window and
        // destroyed before it.
        QtDesktop desktop{&applicationWindow};
    };

    TempFolder folder;

private:
    // Initialised from folder, which works only because folder is declared above and so is
    // constructed first.
    std::filesystem::path runtimeFolder_ = folder.Path() / "runtime";
    QByteArray previousRuntimeFolder_;
};

TEST_F(WithoutX11, ACopyHoldsItsTitlesLockWhileItRuns)
{
    // The test is meant for the lock path, so it refuses to run on the xcb platform.
    ASSERT_NE(QGuiApplication::platformName(), "xcb");
    // Held in a unique_ptr so the first copy can be ended midway through the test.
    auto first = std::make_unique<Copy>("celestrix");
    EXPECT_FALSE(first->SeesAnotherCopy());

    Copy second("celestrix");
    EXPECT_TRUE(second.SeesAnotherCopy());

    Copy otherTitle("Celestrix");
    EXPECT_FALSE(otherTitle.SeesAnotherCopy());

    // Destroying the first copy must release its lock, so a later copy of the same title finds no
    // other copy.
    first.reset();
    Copy afterTheFirstEnded("celestrix");
    EXPECT_FALSE(afterTheFirstEnded.SeesAnotherCopy());
}

}
