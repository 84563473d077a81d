// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/qt/Accessibility.h"

#include "app/qt/Announcer.h"
#include "app/qt/MainWindow.h"
#include "app/qt/StarFieldPicture.h"

#include <QAccessibleWidget>

namespace {
// The main window as screen readers see it: a frame whose children are the
// controls, without the star field they sit on.
class WindowWithoutBackground : public QAccessibleWidget {
public:
    explicit WindowWithoutBackground(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    int childCount() const override { return static_cast<int>(Controls().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> controls = Controls();
        return index >= 0 && index < controls.size() ? controls.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const QList<QAccessibleInterface*> controls = Controls();
        for (int i = 0; i < controls.size(); ++i) {
            if (controls.at(i) == child)
                return i;
        }
        return -1;
    }

private:
    QList<QAccessibleInterface*> Controls() const
    {
        QList<QAccessibleInterface*> controls;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child && !dynamic_cast<StarFieldPicture*>(child->object()))
                controls.append(child);
        }
        return controls;
    }
};

// What the window tells, as a notification named by the text: screen readers
// speak a notification's name when it becomes showing.
class TellingNotification : public QAccessibleWidget {
public:
    explicit TellingNotification(TellingNotice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
        , notice_(notice)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? notice_->Text() : QString();
    }

private:
    TellingNotice* notice_;
};

// MainWindow and TellingNotice declare no meta-object of their own: Qt asks for
// them as QWidgets.
QAccessibleInterface* WindowInterfaces(const QString& className, QObject* object)
{
    if (className != QLatin1String("QWidget"))
        return nullptr;
    if (auto* window = dynamic_cast<MainWindow*>(object))
        return new WindowWithoutBackground(window);
    if (auto* notice = dynamic_cast<TellingNotice*>(object))
        return new TellingNotification(notice);
    return nullptr;
}
}

void InstallScreenReaderInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(WindowInterfaces);
        return true;
    }();
    (void)installed;
}
