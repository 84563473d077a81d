// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// The application as the program sets it up before any widget: its icon, the
// one control style and the control font. A process of its own, since these
// are the whole application's.
#include "Fixtures.h"
#include "RecordingDesktop.h"
#include "TempFolder.h"
#include "app/Unit1.h"
#include "app/qt/ApplicationLook.h"
#include "app/qt/CentredMessageBox.h"
#include "app/qt/ControlStyle.h"
#include "app/qt/MainWindow.h"
#include "app/qt/ProgramIcon.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QImage ShippedIcon(int size)
{
    return QImage(QStringLiteral(CELESTRIX_SOURCE_DIR "/resources/icons/celestrix-%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Compared as the screen gets them, with the colour premultiplied by the alpha.
QImage AtSize(const QIcon& icon, int size)
{
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The pixels compiled into the program are those of the icon files the
// desktop shows for it.
TEST(ProgramIcon, HoldsTheShippedIconFilesPixelsAtEachWindowSize)
{
    const QIcon icon = ProgramIcon();
    EXPECT_EQ(icon.availableSizes(), QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    for (int size : {16, 32, 48, 64}) {
        SCOPED_TRACE(size);
        const QImage shipped = ShippedIcon(size);
        ASSERT_EQ(shipped.size(), QSize(size, size));
        EXPECT_TRUE(AtSize(icon, size) == shipped);
    }
}

// The warning and the error boxes carry the icon as the main window does,
// in the toolkit's own font, not the controls'.
TEST(MessageBoxes, CarryTheProgramsIconInTheToolkitsFont)
{
    ASSERT_EQ(QApplication::font(), ControlFont()) << "the application font is the controls'";
    QWidget owner;
    struct Case {
        const char* name;
        QMessageBox::Icon kind;
        bool applicationIcon;
    };
    const Case cases[] = {
        {"warning", QMessageBox::Warning, true},
        {"error", QMessageBox::Critical, true},
        {"error, the application without an icon", QMessageBox::Critical, false},
    };
    const QIcon applicationIcon = QApplication::windowIcon();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::setWindowIcon(c.applicationIcon ? applicationIcon : QIcon());
        CentredMessageBox box(c.kind, QStringLiteral("Celestrix"), QStringLiteral("File not found."),
            QMessageBox::Ok, &owner);
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        for (int size : {16, 32})
            EXPECT_TRUE(AtSize(box.windowIcon(), size) == ShippedIcon(size)) << size;
        const QFont toolkitFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        EXPECT_EQ(box.font(), toolkitFont);
        const auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->font(), toolkitFont);
        box.close();
    }
    QApplication::setWindowIcon(applicationIcon);
}

class ClassicControls : public ::testing::Test {
protected:
    ClassicControls()
    {
        folder.Write("m_ngc_ic.txt", SmallCatalogue);
        form.Create();
        window = std::make_unique<MainWindow>(form);
        window->ShowCentred();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    TempFolder folder;
    RecordingDesktop desktop;
    TForm1 form{desktop, "celestrix"};
    std::unique_ptr<MainWindow> window;
};

TEST_F(ClassicControls, EveryControlHasTheOneStyleAndTheControlFont)
{
    QStyle* style = QApplication::style();
    EXPECT_EQ(style->styleHint(QStyle::SH_ComboBox_Popup), 0) << "lists open below themselves";
    EXPECT_EQ(style->pixelMetric(QStyle::PM_IndicatorWidth), 13);
    for (TControl* control : form.Controls()) {
        SCOPED_TRACE(control->Name());
        QWidget* widget = window->Widget(*control);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->style(), style);
        EXPECT_EQ(widget->font(), ControlFont());
    }
    EXPECT_EQ(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

// A list's popup is made at its first opening, and opens as it always did:
// below the list, in the classic style.
TEST_F(ClassicControls, EachListsPopupIsMadeAtItsFirstOpening)
{
    const auto lists = window->findChildren<QComboBox*>();
    ASSERT_EQ(lists.size(), 3);
    const auto popupOf = [](const QComboBox* list) -> QWidget* {
        for (QObject* child : list->children())
            if (qstrcmp(child->metaObject()->className(), "QComboBoxPrivateContainer") == 0)
                return static_cast<QWidget*>(child);
        return nullptr;
    };
    for (QComboBox* list : lists)
        EXPECT_EQ(popupOf(list), nullptr) << list->currentText().toStdString() << ": made before it was opened";
    for (QComboBox* list : lists) {
        SCOPED_TRACE(list->currentText().toStdString());
        list->showPopup();
        QWidget* popup = popupOf(list);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(popup));
        EXPECT_EQ(popup->style(), QApplication::style());
        EXPECT_GE(popup->geometry().top(), list->mapToGlobal(QPoint(0, list->height())).y() - 1);
        list->hidePopup();
    }
}

}

// Real Qt widgets on the offscreen platform unless a display is chosen; the
// application set up as the program sets it up, before any widget.
int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    UseProgramLookThroughout();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
