// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/qt/ControlWidgets.h"

#include "app/Layout.h"
#include "app/qt/ControlStyle.h"
#include "app/qt/QtText.h"
#include "app/qt/TypedLimit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QStylePainter>
#include <qdrawutil.h>

#include <algorithm>
#include <limits>

namespace {
constexpr int PanelBevelWidth = 1;

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}
}

Qt::LayoutDirection CaptionReadingDirection()
{
    return QLocale().textDirection();
}

EditBox::EditBox(TEdit& edit, QWidget* parent)
    : QLineEdit(parent)
    , edit_(edit)
    , refreshOnChange_(edit.OnInvalidate, [this] { Refresh(); })
{
    // A pixel less beside the text than Qt's default, as a classic edit box
    // leaves: a catalogue's seconds ("31.97") then fit a 33-pixel box unscrolled.
    setTextMargins(-1, 0, -1, 0);
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new TypedLimit(edit_, this));
    // Typed, pasted, or set through the accessibility bus, which raises no
    // textEdited(); the state tells its own changes from the user's.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { edit_.UserEdit(FromQString(text)); });
    edit_.ShowAsItStands();
}

void EditBox::Refresh()
{
    const QString shown = ToQString(edit_.Text());
    if (text() != shown)
        setText(shown);
    if (const QString tip = ToQString(edit_.Hint()); toolTip() != tip)
        setToolTip(tip);
    setEnabled(edit_.Enabled());
}

DropDownList::DropDownList(TComboBox& list, QWidget* parent)
    : QComboBox(parent)
    , list_(list)
    , refreshOnChange_(list.OnInvalidate, [this] { Refresh(); })
{
    // The style before anything that makes the popup: it keeps the scrolling
    // of the style it was made under. The popup is made at its first opening.
    UseClassicStyle(this);
    UseControlFont(this);
    setMaxVisibleItems(ListVisibleItems);
    for (const auto& item : list_.Items())
        addItem(ToQString(item));
    // Mouse, keys, screen reader; the state tells its own changes from the user's.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        list_.UserSelect(index);
        ShowChoiceToScreenReaders();
    });
    list_.ShowAsItStands();
}

void DropDownList::Refresh()
{
    setCurrentIndex(list_.ItemIndex());
    setEnabled(list_.Enabled());
    ShowChoiceToScreenReaders();
}

// Screen readers name a labelled list by its label and read its description
// when it takes the focus: the description carries the chosen item.
void DropDownList::ShowChoiceToScreenReaders()
{
    if (accessibleDescription() != currentText())
        setAccessibleDescription(currentText());
}

void DropDownList::showPopup()
{
    view()->window()->installEventFilter(this);
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    const int besideItems = popup->width() - view()->viewport()->width();
    const int wanted = view()->sizeHintForColumn(0) + besideItems;
    if (wanted <= popup->width())
        return;
    QRect widened(popup->pos(), QSize(wanted, popup->height()));
    if (const QScreen* screen = popup->screen())
        widened.moveRight(std::min(widened.right(), screen->availableGeometry().right()));
    popup->setGeometry(widened);
}

// The popup's showing and hiding are the list's opening and closing (Qt also
// calls hidePopup() with none open: window hidden, minimised, list disabled);
// the closing, queued, follows the commit of the chosen item.
bool DropDownList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view()->window()) {
        if (event->type() == QEvent::Show)
            list_.UserOpen();
        else if (event->type() == QEvent::Hide)
            QMetaObject::invokeMethod(this, [this] { list_.UserClose(currentIndex()); }, Qt::QueuedConnection);
    }
    return QComboBox::eventFilter(watched, event);
}

CheckBox::CheckBox(TCheckBox& check, QWidget* parent)
    : QCheckBox(parent)
    , check_(check)
    , refreshOnChange_(check.OnInvalidate, [this] { Refresh(); })
{
    UseControlFont(this);
    UseClassicStyle(this);
    SetTextColour(this, Qt::black);
    setLayoutDirection(CaptionReadingDirection());
    // A screen reader's toggle raises no clicked(); the state tells its own
    // changes from the user's.
    connect(this, &QCheckBox::toggled, this, [this](bool checked) { check_.UserSetChecked(checked); });
    check_.ShowAsItStands();
}

QStyleOptionButton CheckBox::LeftToRightOption() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.direction = Qt::LeftToRight;
    return option;
}

// Draws the box where a left-to-right check box has it and the caption after
// it, left-aligned but in the widget's reading order.
void CheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option = LeftToRightOption();
    QStyleOptionButton box = option;
    box.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);

    const QRect captionRect = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    painter.setLayoutDirection(layoutDirection());
    painter.drawItemText(captionRect, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextShowMnemonic,
        palette(), isEnabled(), text(), QPalette::WindowText);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.direction = Qt::LeftToRight;
        focus.rect = style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool CheckBox::hitButton(const QPoint& pos) const
{
    const QStyleOptionButton option = LeftToRightOption();
    return style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, this).contains(pos);
}

void CheckBox::Refresh()
{
    setText(ToQString(check_.Caption()));
    setChecked(check_.Checked());
    setEnabled(check_.Enabled());
}

PushButton::PushButton(TButton& button, QWidget* parent)
    : QPushButton(parent)
    , button_(button)
    , refreshOnChange_(button.OnInvalidate, [this] { Refresh(); })
{
    UseControlFont(this);
    setLayoutDirection(CaptionReadingDirection());
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { button_.Click(); });
    Refresh();
}

// Return and keypad Enter press the focused button, as Space does, once
// however long held; no button is the default, so elsewhere they press nothing.
void PushButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::Refresh()
{
    setText(ToQString(button_.Caption()));
    setEnabled(button_.Enabled());
}

LabelPanel::LabelPanel(TPanel& panel, QWidget* parent)
    : QLabel(parent)
    , panel_(panel)
    , refreshOnChange_(panel.OnInvalidate, [this] { Refresh(); })
{
    UseControlFont(this);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Light, Qt::white);
    colours.setColor(QPalette::Dark, QColor(128, 128, 128));
    setPalette(colours);
    setContentsMargins(2 * PanelBevelWidth, 2 * PanelBevelWidth, 2 * PanelBevelWidth, 2 * PanelBevelWidth);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
    Refresh();
}

void LabelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // A raised outer and a raised inner bevel: light above and left, dark below and right.
    qDrawShadePanel(&painter, rect(), palette(), false, 2 * PanelBevelWidth);
    painter.setClipRect(contentsRect());
    style()->drawItemText(&painter, contentsRect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
        text(), QPalette::WindowText);
}

void LabelPanel::Refresh()
{
    setText(ToQString(panel_.Caption()));
    setEnabled(panel_.Enabled());
}
