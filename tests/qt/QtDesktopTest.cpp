// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "Fixtures.h"
#include "TempFolder.h"
#include "app/qt/QtDesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// What a message box showed, copied while the box is still open. buttons holds the number of
// buttons, not their kinds.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QPoint centre;
    QWidget* parent = nullptr;
};

// Reads the modal box that is open, then closes it with Enter.
SeenBox ReadAndCloseBox(const std::function<void()>& open)
{
    SeenBox seen;
    // open() is expected to block inside the box's own loop. A zero-delay timer fires inside that
    // loop, where the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size()),
            box->frameGeometry().center(), box->parentWidget()};
        // Enter presses the box's default button, which closes it and lets open() return.
        QTest::keyClick(box, Qt::Key_Return);
    });
    open();
    return seen;
}

TEST(QtDesktop, ErrorBoxIsCentredWithStopIconAndOneButton)
{
    QWidget applicationWindow;
    applicationWindow.setWindowTitle("celestrix");
    // The desktop is given the window, and the box must take that window as its parent.
    QtDesktop desktop(&applicationWindow);
    const SeenBox seen = ReadAndCloseBox([&] { desktop.ShowErrorBox("celestrix", "Ends high \xE9."); });
    EXPECT_EQ(seen.title, "celestrix");
    EXPECT_EQ(seen.text, QString::fromUtf8("Ends high \xC3\xA9."));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_EQ(seen.parent, &applicationWindow);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    // The centre of the box's frame must lie within 4 pixels of the primary screen's centre,
    // counting the x and y distances together.
    EXPECT_LE((seen.centre - screenCentre).manhattanLength(), 4);
}

// The tests' stand-in for the desktop's opener (tests/support/xdg-open),
// first on PATH: it writes down each call.
class StandInOpener : public ::testing::Test {
protected:
    // Sets up the opener script before the test body runs, and restores PATH when the test ends.
    StandInOpener()
        : previousPath_(qgetenv("PATH"))
    {
        std::filesystem::create_directory(bin_);
        std::filesystem::copy_file(CELESTRIX_SOURCE_DIR "/tests/support/xdg-open", bin_ / "xdg-open");
        // Gives the copy owner read, write and execute rights, so the script can be run.
        std::filesystem::permissions(bin_ / "xdg-open", std::filesystem::perms::owner_all);
        // Starts every test with an empty calls folder.
        ForgetCalls();
        // bin goes first on PATH, so this xdg-open is found before any installed one. The
        // destructor puts the previous PATH back.
        qputenv("PATH", QByteArray::fromStdString(bin_.string()) + ":" + previousPath_);
    }
    ~StandInOpener() override { qputenv("PATH", previousPath_); }

    void ForgetCalls()
    {
        // Removing and recreating the folder drops the files of all earlier calls.
        std::filesystem::remove_all(calls_);
        std::filesystem::create_directory(calls_);
    }

    // Each call written down so far: the number of its arguments and its
    // first argument, a line each.
    std::vector<std::string> Calls() const
    {
        std::vector<std::string> calls;
        for (const auto& entry : std::filesystem::directory_iterator(calls_)) {
            // Files with a .tmp extension are left out, so only finished entries are counted.
            if (entry.path().extension() == ".tmp")
                continue;
            std::ifstream file(entry.path(), std::ios::binary);
            std::string pid, count, parent, first;
            // Each file holds a pid line, an argument count line and a parent line. After them
            // comes the first argument, read up to a NUL byte, so an argument that contains
            // newlines stays whole.
            std::getline(file, pid);
            std::getline(file, count);
            std::getline(file, parent);
            std::getline(file, first, '\0');
            calls.push_back(count + "\n" + first);
        }
        return calls;
    }

    std::vector<std::string> WaitForCalls() const
    {
        // Polls for up to 10 seconds, because the opener runs as a separate process and may write
        // its file after OpenShortcut returns.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Calls().empty(); }, 10000));
        return Calls();
    }

    TempFolder folder;
    QtDesktop desktop{nullptr};

private:
    // Members are set up in declaration order, so folder exists before bin_ and calls_ take its
    // path.
    std::filesystem::path bin_ = folder.Path() / "bin";
    std::filesystem::path calls_ = bin_ / "calls";
    QByteArray previousPath_;
};

TEST_F(StandInOpener, HandsTheUrlOverAsOneArgument)
{
    // Each pair gives the URL written into the shortcut and the exact single argument the opener
    // must receive for it.
    const std::pair<std::string, std::string> cases[] = {
        {M1Url, "http://archive.stsci.edu/cgi-bin/dss_search?v=all&r=05%2034m+%200031.97"
                "&d=+%2022%B0%2000'%2052.1\"&e=J2000&h=5&w=5&f=gif&c=none&fov=NONE&v3="},
        {"http://h/?a=\"x y\";$(touch pwned)`id` &b='c'", "http://h/?a=\"x y\";$(touch pwned)`id` &b='c'"},
    };
    for (const auto& [url, argument] : cases) {
        // Clears the calls of the previous case, so each case expects exactly one call.
        ForgetCalls();
        folder.Write("link.url", ShortcutWith(url));
        desktop.OpenShortcut("link.url");
        EXPECT_EQ(WaitForCalls(), std::vector<std::string>{"1\n" + argument});
    }
    // The second URL holds quotes, a command substitution, backticks and spaces. No file named
    // pwned may appear, which shows that none of them was run by a shell.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(StandInOpener, OpensNothingWithoutAUrl)
{
    // A name that does not exist, a folder, a shortcut with no URL line and one with an empty URL
    // must each open nothing.
    std::filesystem::create_directory("folder.url");
    folder.Write("no-url.url", "[InternetShortcut]\r\n");
    folder.Write("empty.url", ShortcutWith(""));
    for (const char* name : {"missing.url", "folder.url", "no-url.url", "empty.url"})
        desktop.OpenShortcut(name);
    folder.Write("link.url", ShortcutWith("http://last/"));
    desktop.OpenShortcut("link.url");
    // A valid shortcut is opened last, so waiting for a call cannot end early. Exactly that one
    // call must be recorded.
    EXPECT_EQ(WaitForCalls(), std::vector<std::string>{"1\nhttp://last/"}) << "only the last call opened anything";
}

}
