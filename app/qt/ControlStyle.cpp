// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/qt/ControlStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

namespace {
constexpr int FontPixelSize = 11;
constexpr int CheckBoxIndicatorSize = 13;

// The application's style with the lists' and the check box's classic
// behaviour: a list opens below itself as a scrolling list of at most its
// visible-item count (not as a menu over itself showing every item), and the
// check box's box fits its 13 x 13 pixels.
class ClassicControlStyle : public QProxyStyle {
public:
    // Over the style the application would have had: the one chosen on the
    // command line or by QT_STYLE_OVERRIDE, else the desktop's.
    ClassicControlStyle() = default;
    // Over the named style.
    explicit ClassicControlStyle(const QString& baseStyle)
        : QProxyStyle(baseStyle)
    {
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
            return CheckBoxIndicatorSize;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Owned by the application object, as its style or as its child.
QPointer<QStyle>& TheStyle()
{
    static QPointer<QStyle> style;
    return style;
}
}

QFont ControlFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"),
        QStringLiteral("DejaVu Sans")});
    font.setPixelSize(FontPixelSize);
    return font;
}

QStyle* ClassicControlStyleObject()
{
    QPointer<QStyle>& style = TheStyle();
    if (!style) {
        style = new ClassicControlStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    return style;
}

void UseClassicControlsThroughout()
{
    QPointer<QStyle>& style = TheStyle();
    if (!style)
        style = new ClassicControlStyle;
    QApplication::setStyle(style);
    QApplication::setFont(ControlFont());
}

void UseClassicStyle(QWidget* control)
{
    QStyle* classic = ClassicControlStyleObject();
    if (control->style() != classic)
        control->setStyle(classic);
}

void UseControlFont(QWidget* control)
{
    if (control->font() != ControlFont())
        control->setFont(ControlFont());
}
