// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/qt/MainWindow.h"

#include "app/ControlKinds.h"
#include "app/Layout.h"
#include "app/Unit1.h"
#include "app/qt/Accessibility.h"
#include "app/qt/Announcer.h"
#include "app/qt/ControlWidgets.h"
#include "app/qt/ProgramIcon.h"
#include "app/qt/QtText.h"
#include "app/qt/StarFieldPicture.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>

#include <vector>

// Makes the widget of each kind of control.
class MainWindow::WidgetMaker : public ControlVisitor {
public:
    explicit WidgetMaker(QWidget* parent)
        : parent_(parent)
    {
    }
    QWidget* Made() const { return made_; }

    // Whether the widget's height is the least it takes, as a list's is.
    bool LeastHeight() const { return leastHeight_; }
    // The lists made, with the widget of each.
    const std::vector<std::pair<const TComboBox*, QComboBox*>>& Lists() const { return lists_; }

    void Visit(TEdit& edit) override { Made(new EditBox(edit, parent_)); }
    void Visit(TComboBox& list) override
    {
        auto* made = new DropDownList(list, parent_);
        Made(made, true);
        lists_.emplace_back(&list, made);
    }
    void Visit(TCheckBox& checkBox) override { Made(new CheckBox(checkBox, parent_)); }
    void Visit(TButton& button) override { Made(new PushButton(button, parent_)); }
    void Visit(TPanel& panel) override { Made(new LabelPanel(panel, parent_)); }
    void Visit(TImage&) override { Made(new StarFieldPicture(parent_)); }

private:
    void Made(QWidget* made, bool leastHeight = false)
    {
        made_ = made;
        leastHeight_ = leastHeight;
    }

    QWidget* parent_;
    QWidget* made_ = nullptr;
    bool leastHeight_ = false;
    std::vector<std::pair<const TComboBox*, QComboBox*>> lists_;
};

MainWindow::MainWindow(TForm1& form)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
              | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , form_(form)
{
    InstallScreenReaderInterfaces();
    setWindowTitle(ToQString(form_.Caption()));
    UseProgramIcon(this);
    // Only the buttons' and the check box's captions follow a right-to-left locale.
    setLayoutDirection(Qt::LeftToRight);
    setFont(ControlFont());
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    const ControlPlacement client = ClientArea(form_.Controls());
    setFixedSize(client.Width, client.Height);
    CreateWidgets();
    SetTabOrder();
    DescribeForScreenReaders();
    TellScreenReaders();
}

MainWindow::~MainWindow()
{
    form_.OnTell = nullptr;
}

// In the controls' creation order, each above the ones before it.
void MainWindow::CreateWidgets()
{
    WidgetMaker maker(this);
    for (TControl* control : form_.Controls()) {
        control->Accept(maker);
        widgets_[control] = maker.Made();
        PlaceWidget(*control, maker.Made(), maker.LeastHeight());
    }
    lists_ = maker.Lists();
}

void MainWindow::PlaceWidget(const TControl& control, QWidget* widget, bool leastHeight)
{
    const ControlPlacement& placement = control.Placement();
    widget->setGeometry(placement.Left, placement.Top, placement.Width, placement.Height);
    if (leastHeight) {
        widget->setFixedWidth(placement.Width);
        widget->setMinimumHeight(placement.Height);
    } else {
        widget->setFixedSize(placement.Width, placement.Height);
    }
    if (control.HandCursor())
        widget->setCursor(Qt::PointingHandCursor);
    widget->raise();
}

void MainWindow::SetTabOrder()
{
    const std::vector<TControl*> inTabOrder = InTabOrder(form_.Controls());
    for (std::size_t i = 1; i < inTabOrder.size(); ++i)
        QWidget::setTabOrder(Widget(*inTabOrder[i - 1]), Widget(*inTabOrder[i]));
    if (!inTabOrder.empty())
        Widget(*inTabOrder.front())->setFocus();
}

// Names each widget by its control's role where its caption does not, and
// lets the panel of each labelled control label it: Qt on Linux reports a
// label's buddy as a labelled-by relation, and the panel's caption as the
// label's name.
void MainWindow::DescribeForScreenReaders()
{
    for (TControl* control : form_.Controls()) {
        QWidget* widget = Widget(*control);
        widget->setAccessibleName(NamedByRole(*control) ? ToQString(control->Role()) : QString());
        if (const TPanel* panel = control->LabelledBy())
            static_cast<QLabel*>(Widget(*panel))->setBuddy(widget);
    }
}

// Tells what the window state tells, and each list's new choice the moment
// the user makes it: screen readers hear a list's name change no better than
// its description's.
void MainWindow::TellScreenReaders()
{
    announcer_ = new Announcer(this);
    form_.OnTell = [this](const std::string& text, TellWhen when) { announcer_->Tell(ToQString(text), when); };
    for (const auto& [control, list] : lists_) {
        connect(list, &QComboBox::currentIndexChanged, announcer_, [this, control = control, list = list] {
            if (!control->BeingShown())
                announcer_->Tell(list->currentText(), TellWhen::AtOnce);
        });
    }
}

QWidget* MainWindow::Widget(const TControl& control) const
{
    const auto found = widgets_.find(&control);
    return found == widgets_.end() ? nullptr : found->second;
}

void MainWindow::ShowCentred()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    show();
}
