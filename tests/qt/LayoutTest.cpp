// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "WindowFixture.h"

#include "app/JpegDecoder.h"
#include "app/qt/ControlWidgets.h"
#include "app/qt/StarFieldPicture.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFontInfo>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// The window as the user sees it. Every check reads positions in the window's
// own pixels, so the suites hold at any screen scale.

namespace {

// Checks the main window as it is drawn: where each control sits and how big it is, the Tab chain,
// open lists, fonts, panel bevels, the icon, ampersand underlines, right-to-left captions and the
// star-field background. ExpectedPlacements is the shared table that most suites walk. Pixel
// checks go through Snapshot, PixelAt, DarkInk and DarkInkIn, which scale widget coordinates by
// the image's device pixel ratio, so the same numbers hold at any screen scale. Each fixture
// derives from WindowFixture. WindowRightToLeft lists ArabicLocale first, so the locale is set
// before the window is built.
struct Placement {
    const TControl* control;
    QRect geometry;
    bool handCursor;
};

// Where each control sits; a list's height is its least height.
std::vector<Placement> ExpectedPlacements(const TForm1& form)
{
    return {
        {&form.Button1, {10, 13, 95, 21}, true},
        {&form.Edit1, {110, 13, 95, 21}, false},
        {&form.Edit3, {208, 128, 33, 21}, false},
        {&form.Edit4, {248, 128, 33, 21}, false},
        {&form.Edit5, {208, 158, 33, 21}, false},
        {&form.Edit6, {248, 158, 33, 21}, false},
        {&form.Button3, {215, 13, 106, 21}, true},
        {&form.ComboBox1, {215, 78, 60, 21}, true},
        {&form.Edit8, {288, 78, 33, 21}, false},
        {&form.Edit7, {288, 128, 33, 21}, false},
        {&form.Edit9, {288, 158, 33, 21}, false},
        {&form.ComboBox3, {110, 78, 95, 21}, true},
        {&form.CheckBox1, {215, 52, 13, 13}, true},
        {&form.ComboBox4, {10, 78, 95, 21}, true},
        {&form.Panel1, {10, 48, 95, 21}, false},
        {&form.Panel2, {110, 48, 95, 21}, false},
        {&form.Panel3, {240, 48, 81, 21}, false},
        {&form.Panel4, {10, 128, 130, 21}, false},
        {&form.Panel5, {10, 158, 130, 21}, false},
        {&form.Edit2, {176, 158, 21, 21}, false},
    };
}

// Every control that takes the focus, in Tab order; the panels take none.
const std::vector<std::string_view> TabOrder = {"ComboBox1", "Edit8", "ComboBox3", "Button1", "Edit1",
    "Button3", "CheckBox1", "Edit3", "Edit4", "Edit7", "Edit5", "Edit6", "Edit9", "ComboBox4", "Edit2"};

// The five panels, for the checks that concern only them: no focus, and a white bevelled face.
std::vector<const TPanel*> Panels(const TForm1& form)
{
    return {&form.Panel1, &form.Panel2, &form.Panel3, &form.Panel4, &form.Panel5};
}

// grab renders at the screen's device pixel ratio, so the image can have more pixels than the
// widget. Read it through PixelAt or DarkInk.
QImage Snapshot(QWidget* widget) { return widget->grab().toImage(); }

// The colour at a point given in the widget's own pixels.
QColor PixelAt(const QImage& image, QPoint point)
{
    const qreal scale = image.devicePixelRatio();
    // Widget pixels are scaled and rounded. At a ratio of 1.5, point (3, 3) reads device pixel (5,
    // 5), since 4.5 rounds up.
    return image.pixelColor(qRound(point.x() * scale), qRound(point.y() * scale));
}

// The box around the pixels of an area, both in device pixels, that are
// darker than the threshold; none when there are none.
std::optional<QRect> DarkInkIn(const QImage& image, QRect device, int threshold = 110)
{
    std::optional<QRect> ink;
    // QRect's bottom and right are inclusive (top + height - 1), so these loops visit every row
    // and column of the area.
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            // Only pixels with qGray below the threshold count. The 128-grey bevel shadow and
            // white faces are left out, and black text is counted.
            if (qGray(image.pixel(x, y)) < threshold)
                ink = ink ? ink->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The same for an area in the widget's own pixels.
std::optional<QRect> DarkInk(const QImage& image, QRect area, int threshold = 110)
{
    const qreal scale = image.devicePixelRatio();
    // The area is turned into device pixels. At a ratio of 2, the area (2, 2, 91, 17) becomes (4,
    // 4, 182, 34).
    const QRect device(qRound(area.x() * scale), qRound(area.y() * scale), qRound(area.width() * scale),
        qRound(area.height() * scale));
    return DarkInkIn(image, device, threshold);
}

class WindowLayout : public WindowFixture {};

TEST_F(WindowLayout, TheClientAreaIsFixedBlackAndCentredOnTheScreen)
{
    // Minimum and maximum sizes equal to the size leave the window no way to be resized.
    EXPECT_EQ(window->size(), QSize(353, 202));
    EXPECT_EQ(window->minimumSize(), QSize(353, 202)) << "no sizing border";
    EXPECT_EQ(window->maximumSize(), QSize(353, 202));
    const QRect screen = window->screen()->availableGeometry();
    // Allows one pixel for rounding when the window is centred in the screen's free area.
    EXPECT_LE((window->geometry().center() - screen.center()).manhattanLength(), 1);
    for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
             Qt::WindowMaximizeButtonHint})
        EXPECT_TRUE(window->windowFlags().testFlag(hint)) << hint;

    // With Image1 hidden, the window's own background shows, and it must be black.
    Widget<QWidget>(form.Image1)->hide();
    const QImage bare = Snapshot(window.get());
    for (QPoint point : {QPoint(0, 0), QPoint(150, 110), QPoint(352, 201)})
        EXPECT_EQ(PixelAt(bare, point), QColor(Qt::black)) << point.x() << "," << point.y();
}

TEST_F(WindowLayout, EveryControlSitsAtItsPlaceWithItsSizeFixed)
{
    for (const auto& expected : ExpectedPlacements(form)) {
        SCOPED_TRACE(expected.control->Name());
        auto* widget = Widget<QWidget>(*expected.control);
        const QRect& want = expected.geometry;
        EXPECT_EQ(widget->pos(), want.topLeft());
        EXPECT_EQ(widget->width(), want.width());
        EXPECT_EQ(widget->minimumWidth(), want.width());
        EXPECT_EQ(widget->maximumWidth(), want.width());
        // A style can draw a combo box taller than 21 pixels, so only its least height is fixed.
        if (qobject_cast<QComboBox*>(widget)) {
            EXPECT_GE(widget->height(), want.height());
            EXPECT_EQ(widget->minimumHeight(), want.height());
        } else {
            EXPECT_EQ(widget->height(), want.height());
            EXPECT_EQ(widget->minimumHeight(), want.height());
            EXPECT_EQ(widget->maximumHeight(), want.height());
        }
        EXPECT_EQ(widget->cursor().shape() == Qt::PointingHandCursor, expected.handCursor);
        EXPECT_TRUE(widget->isVisible());
    }
}

TEST_F(WindowLayout, EveryControlIsAboveThePicture)
{
    for (const auto& expected : ExpectedPlacements(form)) {
        QWidget* control = Widget<QWidget>(*expected.control);
        // childAt returns the topmost widget at the control's centre. That can be an inner child
        // of the control, such as a combo box's parts, hence isAncestorOf.
        QWidget* top = window->childAt(expected.geometry.center());
        EXPECT_TRUE(top == control || control->isAncestorOf(top)) << expected.control->Name();
    }
    EXPECT_EQ(Widget<QWidget>(form.Image1)->geometry(), QRect(0, 0, 353, 202));
}

TEST_F(WindowLayout, TheFocusChainFollowsTheTabOrderAndPassesThePanelsBy)
{
    std::map<QWidget*, std::string_view> names;
    for (const auto& expected : ExpectedPlacements(form))
        names[window->Widget(*expected.control)] = expected.control->Name();
    std::vector<std::string_view> chain;
    QWidget* widget = Widget<QWidget>(form.ComboBox1);
    do {
        // Panels are in the map but hold Qt::NoFocus, so the Tab-focus test keeps them out of the
        // chain.
        if (names.count(widget) && (widget->focusPolicy() & Qt::TabFocus))
            chain.push_back(names[widget]);
        widget = widget->nextInFocusChain();
    } while (widget != Widget<QWidget>(form.ComboBox1));
    EXPECT_EQ(chain, TabOrder);
    for (const TPanel* panel : Panels(form))
        EXPECT_EQ(Widget<QWidget>(*panel)->focusPolicy(), Qt::NoFocus) << panel->Name();
    EXPECT_EQ(Widget<QWidget>(form.Image1)->focusPolicy(), Qt::NoFocus);
}

// The expected list: how many items it holds, how many rows an open list shows, and whether it
// needs a scroll bar.
struct ListCase {
    const TComboBox& list;
    int items;
    int rowsShown;
    bool scrolls;
};

TEST_F(WindowLayout, AnOpenListShowsAtMostEightItems)
{
    // ComboBox4's ten items pass the eight-row cap and scroll. The seven and three items of the
    // others fit without scrolling.
    for (const ListCase& expected : {ListCase{form.ComboBox4, 10, 8, true}, ListCase{form.ComboBox3, 7, 7, false},
             ListCase{form.ComboBox1, 3, 3, false}}) {
        SCOPED_TRACE(expected.list.Name());
        auto* list = Widget<QComboBox>(expected.list);
        ASSERT_EQ(list->count(), expected.items);
        list->showPopup();
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        // Whole rows visible: the viewport height divided by one row's height, with the partial
        // row cut off by integer division.
        EXPECT_EQ(view->viewport()->height() / view->sizeHintForRow(0), expected.rowsShown);
        EXPECT_EQ(view->verticalScrollBar()->maximum() > 0, expected.scrolls);
        EXPECT_EQ(view->verticalScrollBar()->isVisible(), expected.scrolls);
        // The one-pixel allowance covers rounding in mapToGlobal.
        EXPECT_GE(view->window()->geometry().top(), list->mapToGlobal(QPoint(0, list->height())).y() - 1)
            << "opens below the list";
        QTest::keyClick(view, Qt::Key_Escape);
        // The next list is opened only once this popup is really hidden; processEvents then clears
        // pending events.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); }));
        QCoreApplication::processEvents();
    }
}

// The captions' fit is checked with the language files' (LanguageCaptionsTest).
TEST_F(WindowLayout, EveryListItemFitsItsList)
{
    for (const TComboBox* shown : {&form.ComboBox1, &form.ComboBox3, &form.ComboBox4}) {
        SCOPED_TRACE(shown->Name());
        auto* list = Widget<QComboBox>(*shown);
        QStyleOptionComboBox option;
        option.initFrom(list);
        // The field a closed combo box draws its text in must be as tall as a line of its font.
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        EXPECT_LE(list->fontMetrics().height(), field.height());
        list->showPopup();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->view()->window()));
        for (int i = 0; i < list->count(); ++i) {
            const QSize wanted = list->view()->sizeHintForIndex(list->model()->index(i, 0));
            // Each item's preferred width must fit the open list's viewport, so no item is cut.
            EXPECT_LE(wanted.width(), list->view()->viewport()->width()) << i;
            EXPECT_LE(list->fontMetrics().height(), wanted.height()) << i;
        }
        list->hidePopup();
        QCoreApplication::processEvents();
    }
}

// A box and two texts for it. The short text starts with the same character as the widest, so
// their ink starts at the same x unless the box scrolls.
struct BoxText {
    const TEdit& box;
    const char* widest;
    const char* start; // a shorter text with the same first character
};

// The widest texts a box gets from the catalogue show whole: a box scrolls a
// text that does not fit, so its ink would start left of a short text's.
TEST_F(WindowLayout, TheWidestCoordinatesShowWholeInTheirBoxes)
{
    // Unchecking CheckBox1 enables the coordinate boxes, so they draw as they do when used.
    QTest::mouseClick(Widget<QWidget>(form.CheckBox1), Qt::LeftButton);
    ASSERT_FALSE(form.CheckBox1.Checked());
    for (const BoxText& text : {BoxText{form.Edit7, "88.88", "8"}, BoxText{form.Edit9, "88.88", "8"},
             BoxText{form.Edit3, "88", "8"}, BoxText{form.Edit2, "-", "-"}, BoxText{form.Edit1, "http://archive", "h"}}) {
        SCOPED_TRACE(text.box.Name());
        auto* box = Widget<QLineEdit>(text.box);
        // Stays two pixels inside the line edit's frame, so only text ink is measured.
        const QRect insideFrame = box->rect().adjusted(2, 2, -2, -2);
        box->setText(text.start);
        const auto shortInk = DarkInk(Snapshot(box), insideFrame);
        box->setText(text.widest);
        const auto ink = DarkInk(Snapshot(box), insideFrame);
        ASSERT_TRUE(shortInk && ink);
        // If the widest text did not fit, the box would scroll it and its first ink would move
        // left of the short text's.
        EXPECT_EQ(ink->left(), shortInk->left());
    }
}

class WindowFocus : public WindowFixture {
protected:
    // Maps the application's focus widget back to a control name, or "(none)" when the focus is on
    // no listed control.
    std::string_view FocusName()
    {
        for (const TControl* control : form.Controls()) {
            if (window->Widget(*control) == QApplication::focusWidget())
                return control->Name();
        }
        return "(none)";
    }

    // Returns steps + 1 names: the starting focus, then the focus after each Tab.
    std::vector<std::string_view> TabWalk(int steps)
    {
        std::vector<std::string_view> walk{FocusName()};
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walk.push_back(FocusName());
        }
        return walk;
    }
};

TEST_F(WindowFocus, TheCatalogueListHasTheFocusWhenTheWindowOpens)
{
    EXPECT_EQ(FocusName(), "ComboBox1");
}

TEST_F(WindowFocus, TabSkipsTheBoxesOfTheModeThatIsOff)
{
    // In catalogue mode the coordinate boxes are disabled, so Tab goes from CheckBox1 straight to
    // ComboBox4. Eight steps come back to ComboBox1.
    EXPECT_EQ(TabWalk(8), (std::vector<std::string_view>{"ComboBox1", "Edit8", "ComboBox3", "Button1", "Edit1",
                              "Button3", "CheckBox1", "ComboBox4", "ComboBox1"}));

    QTest::mouseClick(Widget<QWidget>(form.CheckBox1), Qt::LeftButton);
    ASSERT_FALSE(form.CheckBox1.Checked());
    // The walk starts from ComboBox3. With the boxes enabled, thirteen Tabs pass every control and
    // return to it.
    Widget<QWidget>(form.ComboBox3)->setFocus();
    EXPECT_EQ(TabWalk(13), (std::vector<std::string_view>{"ComboBox3", "Button1", "Edit1", "Button3", "CheckBox1",
                               "Edit3", "Edit4", "Edit7", "Edit5", "Edit6", "Edit9", "ComboBox4", "Edit2",
                               "ComboBox3"}));
}

TEST_F(WindowFocus, EnterOrEscapeInABoxPressesNoButton)
{
    QSignalSpy generate(Widget<QPushButton>(form.Button1), &QPushButton::clicked);
    QSignalSpy open(Widget<QPushButton>(form.Button3), &QPushButton::clicked);
    const std::string shownLink = form.Edit1.Text();
    for (bool catalogueMode : {true, false}) {
        // Each click toggles the mode, so it is clicked only when the mode differs from the one
        // wanted.
        if (form.CheckBox1.Checked() != catalogueMode)
            QTest::mouseClick(Widget<QWidget>(form.CheckBox1), Qt::LeftButton);
        for (const TEdit* edit : {&form.Edit1, &form.Edit8, &form.Edit3, &form.Edit2}) {
            auto* box = Widget<QLineEdit>(*edit);
            // A disabled box cannot take the focus, so that mode's boxes are skipped.
            if (!box->isEnabled())
                continue;
            SCOPED_TRACE(edit->Name());
            box->setFocus();
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
                QTest::keyClick(box, key);
            EXPECT_EQ(QApplication::focusWidget(), box);
        }
    }
    EXPECT_EQ(generate.count(), 0);
    EXPECT_EQ(open.count(), 0);
    EXPECT_TRUE(desktop.openedShortcuts.empty());
    // Button1 would write link.url, so a missing file shows that no press happened through the
    // keys.
    EXPECT_FALSE(std::filesystem::exists("link.url"));
    EXPECT_EQ(form.Edit1.Text(), shownLink);
    for (const TButton* shown : {&form.Button1, &form.Button3}) {
        auto* button = Widget<QPushButton>(*shown);
        // A default or auto-default button would be pressed by Enter, so neither flag may be set
        // on either button.
        EXPECT_FALSE(button->isDefault() || button->autoDefault()) << shown->Name();
    }
}

class WindowLooks : public WindowFixture {};

TEST_F(WindowLooks, EveryControlUsesOneFontThatFitsARow)
{
    // ControlFont may list several families. The one actually chosen must be one of the two fonts
    // the window is designed for.
    const QFontInfo chosen(ControlFont());
    EXPECT_TRUE(chosen.family() == "MS Sans Serif" || chosen.family() == "DejaVu Sans Condensed")
        << chosen.family().toStdString() << ": the font package is missing";
    for (const auto& expected : ExpectedPlacements(form)) {
        SCOPED_TRACE(expected.control->Name());
        QWidget* widget = Widget<QWidget>(*expected.control);
        const QFontInfo used(widget->font());
        EXPECT_EQ(used.family(), chosen.family());
        EXPECT_EQ(used.pixelSize(), 11);
        EXPECT_FALSE(used.bold() || used.italic() || used.underline());
        // A 21-pixel row minus four pixels of frame leaves 17 pixels for a line of text.
        EXPECT_LE(widget->fontMetrics().height(), 21 - 4) << "fits a row inside its frame";
    }
}

// A point on a panel and its colour. Negative offsets count from the far edge: x = -1 on a
// 95-pixel panel is column 94.
struct PanelPixel {
    const char* where;
    int x; // from the left, or from the right when negative
    int y; // from the top, or from the bottom when negative
    QColor colour;
};

TEST_F(WindowLooks, PanelsAreWhiteWithARaisedBevelAndBlackCaption)
{
    const QColor white(Qt::white);
    const QColor shadow(128, 128, 128);
    const std::vector<PanelPixel> pixels = {
        {"face", 3, 3, white},
        {"outer bevel, left", 0, 10, white},
        {"inner bevel, top", 10, 1, white},
        {"outer bevel, right", -1, 10, shadow},
        {"inner bevel, right", -2, 10, shadow},
        {"outer bevel, bottom", 10, -1, shadow},
        {"inner bevel, bottom", 10, -2, shadow},
        {"face beside the right bevel", -3, 10, white},
    };
    for (const TPanel* shown : Panels(form)) {
        SCOPED_TRACE(shown->Name());
        QWidget* panel = Widget<QWidget>(*shown);
        const QImage image = Snapshot(panel);
        for (const PanelPixel& pixel : pixels) {
            const QPoint at(pixel.x >= 0 ? pixel.x : panel->width() + pixel.x,
                pixel.y >= 0 ? pixel.y : panel->height() + pixel.y);
            EXPECT_EQ(PixelAt(image, at), pixel.colour) << pixel.where;
        }
        // Two pixels in from each edge skips the bevel. Because the grey shadow is above the ink
        // threshold, only the caption's dark ink is found.
        const auto caption = DarkInk(image, panel->rect().adjusted(2, 2, -2, -2));
        ASSERT_TRUE(caption) << "a black caption";
        // The ink box is in device pixels, so it is divided by the ratio to compare with the
        // widget's size.
        const QPoint centre = caption->center() / image.devicePixelRatio();
        EXPECT_LE(std::abs(centre.x() - panel->width() / 2), 2) << "centred across";
        EXPECT_LE(std::abs(centre.y() - panel->height() / 2), 2) << "centred up and down";
    }
}

TEST_F(WindowLooks, TheIconIsTheSixteenPixelPictureWithItsAlpha)
{
    const QIcon icon = window->windowIcon();
    ASSERT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    const QImage expected(CELESTRIX_SOURCE_DIR "/resources/icons/celestrix-16.png");
    // Asks for the pixmap at ratio 1.0, so the comparison is 16 by 16 pixels at any screen scale.
    const QImage shown = icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown, expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_TRUE(shown.hasAlphaChannel());
}

// Shows a caption on a button or a panel of the window's own kinds, placed
// in the window with the given size.
class CaptionShown {
public:
    // Builds both a TButton and a TPanel with the caption, but makes a widget for only one of
    // them. The widget also has the window as its parent, and deleting it in the destructor
    // removes it from that parent.
    CaptionShown(QWidget* parent, bool panel, const std::string& caption, QSize size)
        : button_("Shown", caption)
        , panel_("Shown", caption)
    {
        if (panel)
            widget_ = new LabelPanel(panel_, parent);
        else
            widget_ = new PushButton(button_, parent);
        widget_->setFixedSize(size);
        widget_->show();
    }
    ~CaptionShown() { delete widget_; }
    QWidget* Widget() const { return widget_; }

private:
    TButton button_;
    TPanel panel_;
    QWidget* widget_;
};

// A caption with ampersand markers, the plain text it should show, and whether one character
// should be underlined.
struct AcceleratorCase {
    const char* caption;
    const char* shown; // the same text as a plain label shows it
    bool underline;
};

// The captions have no descenders, so an underline adds ink below them.
TEST_F(WindowLooks, AnAmpersandUnderlinesTheNextCharacterAndTwoShowOne)
{
    const std::vector<AcceleratorCase> cases = {
        {"&Field", "Field", true},
        {"Fi&eld", "Field", true},
        {"R&&D", "R&D", false},
        {"&&", "&", false},
        {"Field", "Field", false},
    };
    const QSize size(130, 21);
    // Three pixels in from each edge keeps bevels and frames out of the measured ink.
    const QRect inside = QRect(QPoint(0, 0), size).adjusted(3, 3, -3, -3);
    for (bool panel : {false, true}) {
        for (const AcceleratorCase& c : cases) {
            SCOPED_TRACE(std::string(panel ? "panel " : "button ") + c.caption);
            CaptionShown captioned(window.get(), panel, c.caption, size);
            // A plain-text label shows the expected text with no marker handling, as the reference
            // for width and glyph height.
            QLabel literal(QString::fromUtf8(c.shown), window.get());
            literal.setTextFormat(Qt::PlainText);
            literal.setAlignment(Qt::AlignCenter);
            literal.setAutoFillBackground(true);
            literal.setPalette(QPalette(Qt::black, Qt::white));
            literal.setFixedSize(size);
            literal.show();

            const QImage image = Snapshot(captioned.Widget());
            const auto ink = DarkInk(image, inside);
            const auto literalInk = DarkInk(Snapshot(&literal), inside);
            ASSERT_TRUE(ink && literalInk);
            // Keeps only the rows as tall as the reference text from the top of the caption's ink,
            // so an underline below the glyphs is not counted in their width.
            const QRect glyphRows(ink->left(), ink->top(), ink->width(), literalInk->height());
            const auto glyphs = DarkInkIn(image, glyphRows);
            ASSERT_TRUE(glyphs);
            // Glyphs may round to a pixel either way; a shown "&" would add six.
            EXPECT_LE(std::abs(glyphs->width() - literalInk->width()), 2 * qRound(image.devicePixelRatio()))
                << "shows the text without its markers";
            // An underline adds rows below the glyphs, so the caption's ink is taller than the
            // reference only when a character is underlined.
            EXPECT_EQ(ink->height() > literalInk->height(), c.underline) << "underlined";
            EXPECT_GE(ink->height(), literalInk->height());
        }
    }
}

// Arabic, a right-to-left locale, from before the window is made.
class ArabicLocale {
protected:
    // previous_ is built before this body runs, so it holds the old default locale, which the
    // destructor restores.
    ArabicLocale() { QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt)); }
    ~ArabicLocale() { QLocale::setDefault(previous_); }

private:
    QLocale previous_;
};

// Base classes are built in the order listed, so ArabicLocale sets the locale before WindowFixture
// makes the window.
class WindowRightToLeft : private ArabicLocale, public WindowFixture {
protected:
    // The widget on white, wide enough for a caption.
    static QImage WithCaption(QWidget* widget, const QString& caption)
    {
        widget->setFixedSize(95, 21);
        widget->setAutoFillBackground(true);
        widget->setPalette(QPalette(Qt::black, Qt::white));
        // The "text" property is used so that one helper serves both push buttons and check boxes.
        widget->setProperty("text", caption);
        return Snapshot(widget);
    }
};

TEST_F(WindowRightToLeft, OnlyTheButtonsAndTheCheckBoxReadRightToLeft)
{
    for (const auto& expected : ExpectedPlacements(form)) {
        const TControl* control = expected.control;
        // Only these three controls follow the right-to-left locale. Every other control, and the
        // window, stays left to right.
        const bool rightToLeft = control == &form.Button1 || control == &form.Button3 || control == &form.CheckBox1;
        EXPECT_EQ(Widget<QWidget>(*control)->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight)
            << control->Name();
    }
    EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight);
}

// Where a caption of a letter and trailing dots shows: read right to left,
// the dots come before the letter.
struct LetterAndDots {
    QRect whole;
    QRect letter; // the ink above the dots
};

LetterAndDots InkOfLetterAndDots(const QImage& image, QRect area)
{
    const QRect whole = DarkInk(image, area).value_or(QRect());
    // The dots sit on the baseline, so the upper half of the caption's ink holds only the letter.
    const QRect upperHalf(whole.left(), whole.top(), whole.width(), whole.height() / 2);
    return {whole, DarkInkIn(image, upperHalf).value_or(QRect())};
}

TEST_F(WindowRightToLeft, CaptionsReadRightToLeftWithTheirAlignmentKept)
{
    const QString caption = "A.....";
    for (const TControl* shown : std::initializer_list<const TControl*>{&form.Button1, &form.CheckBox1}) {
        SCOPED_TRACE(shown->Name());
        const bool isButton = shown == &form.Button1;
        TButton button("Shown", "");
        TCheckBox check("Shown", "", form.CheckBox1.Checked());
        std::unique_ptr<QWidget> leftToRight(isButton ? static_cast<QWidget*>(new PushButton(button, window.get()))
                                                      : new CheckBox(check, window.get()));
        leftToRight->setLayoutDirection(Qt::LeftToRight);
        leftToRight->show();

        const QImage rtlImage = WithCaption(Widget<QWidget>(*shown), caption);
        const QImage ltrImage = WithCaption(leftToRight.get(), caption);
        const int pixel = qRound(rtlImage.devicePixelRatio());
        // The button's text sits three pixels inside its bevel. The check box's text starts 16
        // pixels in, after its box.
        const QRect captionArea = isButton ? QRect(3, 3, 89, 15) : QRect(16, 0, 79, 21);
        const LetterAndDots rtl = InkOfLetterAndDots(rtlImage, captionArea);
        const LetterAndDots ltr = InkOfLetterAndDots(ltrImage, captionArea);
        ASSERT_FALSE(rtl.letter.isEmpty() || ltr.letter.isEmpty());

        // Read right to left, the letter comes last and so ends at the right of the ink.
        EXPECT_LE(std::abs(rtl.letter.right() - rtl.whole.right()), pixel) << "the letter ends the line";
        EXPECT_LE(std::abs(ltr.letter.left() - ltr.whole.left()), pixel) << "the letter starts the line";
        if (isButton) {
            EXPECT_LE(std::abs(rtl.whole.center().x() - rtlImage.width() / 2), 2 * pixel) << "still centred";
        } else {
            EXPECT_LE(std::abs(rtl.whole.left() - ltr.whole.left()), pixel) << "still left-aligned";
            // The first 14 pixel columns hold the check box's box, and they must match the
            // left-to-right drawing.
            const QRect box(0, 0, 14 * pixel, rtlImage.height());
            EXPECT_EQ(rtlImage.copy(box), ltrImage.copy(box)) << "the box stays on the left";
        }
    }
}

class StarField : public WindowFixture {
protected:
    // Decodes the picture built into the program, for comparing its pixels with the window's.
    static RgbImage BuiltInPicture()
    {
        QFile file(StarFieldPicture::BuiltInPicture);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the picture is built into the program";
        const QByteArray jpeg = file.readAll();
        auto decoded = DecodeJpeg(reinterpret_cast<const unsigned char*>(jpeg.constData()),
            static_cast<std::size_t>(jpeg.size()));
        EXPECT_TRUE(decoded);
        return decoded.value_or(RgbImage{});
    }
};

// Adds a one-pixel margin around each control, so anti-aliased edges are not compared as picture.
bool UnderAControl(const std::vector<Placement>& placements, QPoint point)
{
    return std::any_of(placements.begin(), placements.end(),
        [&](const Placement& placement) { return placement.geometry.adjusted(-1, -1, 1, 1).contains(point); });
}

TEST_F(StarField, ThePictureShowsAtItsOwnSizeFromTheTopLeftBehindTheControls)
{
    const RgbImage picture = BuiltInPicture();
    ASSERT_EQ(picture.Width, 592);
    ASSERT_EQ(picture.Height, 593);
    const QImage shown = Snapshot(window.get());
    const std::vector<Placement> placements = ExpectedPlacements(form);
    int compared = 0;
    // Samples every third pixel. With a picture of 592 by 593 pixels, the window shows its
    // top-left corner, so pixel (3, 3) is at byte (3 × 592 + 3) × 3 = 5337.
    for (int y = 0; y < 202; y += 3) {
        for (int x = 0; x < 353; x += 3) {
            if (UnderAControl(placements, {x, y}))
                continue;
            const unsigned char* rgb = &picture.Pixels[(static_cast<std::size_t>(y) * picture.Width + x) * 3];
            ASSERT_EQ(PixelAt(shown, {x, y}), QColor(rgb[0], rgb[1], rgb[2])) << x << "," << y;
            ++compared;
        }
    }
    // About 8024 points are sampled (68 rows by 118 columns). More than 2000 must be away from the
    // controls.
    EXPECT_GT(compared, 2000) << "most of the window is picture";
}

TEST_F(StarField, ThePictureIsDecodedWhenFirstPainted)
{
    TForm1 hidden(desktop, "celestrix");
    // This window is never shown. grab paints it, and that first paint is what decodes the
    // picture.
    MainWindow notShown(hidden);
    auto* field = dynamic_cast<StarFieldPicture*>(notShown.Widget(hidden.Image1));
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->HasPicture());
    notShown.grab();
    EXPECT_TRUE(field->HasPicture());
}

struct BadPicture {
    const char* what;
    std::function<QByteArray(const QByteArray& good)> make;
};

TEST_F(StarField, APictureThatCannotBeDecodedLeavesTheBackgroundBlackAndSaysNothing)
{
    QFile file(StarFieldPicture::BuiltInPicture);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    // Each case makes broken data from the good JPEG, or from nothing.
    const std::vector<BadPicture> cases = {
        {"empty", [](const QByteArray&) { return QByteArray(); }},
        {"not a JPEG", [](const QByteArray&) { return QByteArray(4096, 'x'); }},
        {"cut short", [](const QByteArray& jpeg) { return jpeg.left(jpeg.size() / 2); }},
        {"header only", [](const QByteArray& jpeg) { return jpeg.left(600); }},
    };
    // The picture widget is put on a black, auto-filled parent, so a failed decode leaves that
    // black showing.
    QWidget background;
    background.setAutoFillBackground(true);
    QPalette black = background.palette();
    black.setColor(QPalette::Window, Qt::black);
    background.setPalette(black);
    background.resize(353, 202);
    for (const BadPicture& bad : cases) {
        SCOPED_TRACE(bad.what);
        folder.Write("picture.jpg", bad.make(good).toStdString());
        // Stderr is captured to show that a bad picture prints no message.
        testing::internal::CaptureStderr();
        StarFieldPicture field(&background, QStringLiteral("picture.jpg"));
        field.setGeometry(0, 0, 353, 202);
        const QImage image = Snapshot(&background);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(field.HasPicture());
        for (QPoint point : {QPoint(0, 0), QPoint(100, 50), QPoint(352, 201)})
            EXPECT_EQ(PixelAt(image, point), QColor(Qt::black));
    }
    // A file that does not exist is handled the same way and gives no picture.
    StarFieldPicture missing(&background, QStringLiteral("no such picture.jpg"));
    Snapshot(&background);
    EXPECT_FALSE(missing.HasPicture());
}

}
