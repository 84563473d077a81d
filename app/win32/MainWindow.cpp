// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/win32/MainWindow.h"

#include "app/ControlKinds.h"
#include "app/Layout.h"
#include "app/Unit1.h"
#include "app/win32/ControlFont.h"
#include "app/win32/DisplayScale.h"
#include "app/win32/LiveRegion.h"
#include "app/win32/PanelClass.h"
#include "app/win32/Resources.h"
#include "app/win32/WindowText.h"

#include <stdexcept>

namespace {
constexpr const char* ClassName = "CelestrixMainWindow";
// A single fixed border; minimise and maximise buttons. Owned windows get no
// taskbar button of their own unless they ask for one.
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD ExtendedStyle = WS_EX_APPWINDOW;
constexpr int FirstControlId = 100;  // clear of IDOK and IDCANCEL, which the dialog keys send

HICON LoadProgramIcon(HINSTANCE instance, int size)
{
    return static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(CELESTRIX_ICON), IMAGE_ICON, size, size, 0));
}

void RegisterMainWindowClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadProgramIcon(instance, GetSystemMetrics(SM_CXICON));
    windowClass.hIconSm = LoadProgramIcon(instance, GetSystemMetrics(SM_CXSMICON));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = ClassName;
    if (!RegisterClassExA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("cannot register the main window class");
}

}

// Makes the widget of each kind of control; the picture is painted by the
// window itself, beneath every widget.
class MainWindow::WidgetMaker : public ControlVisitor {
public:
    explicit WidgetMaker(MainWindow& window)
        : window_(window)
    {
    }
    void Visit(TEdit& edit) override { Add<EditBox>(edit); }
    void Visit(TComboBox& list) override { Add<DropDownList>(list); }
    void Visit(TCheckBox& check) override { Add<CheckBox>(check); }
    void Visit(TButton& button) override { Add<PushButton>(button); }
    void Visit(TPanel& panel) override { Add<LabelPanel>(panel); }
    void Visit(TImage& image) override { window_.starField_.emplace(image.Placement()); }

private:
    template <typename Widget, typename Control>
    void Add(Control& control)
    {
        Add(control, std::make_unique<Widget>(control, window_.handle_, id_, window_.scale_, window_.font_));
    }
    void Add(const TControl& control, std::unique_ptr<ControlWidget> widget)
    {
        window_.byId_[id_++] = widget.get();
        window_.widgets_[&control] = std::move(widget);
    }

    MainWindow& window_;
    int id_ = FirstControlId;
};

MainWindow::MainWindow(TForm1& form, HWND applicationWindow)
    : form_(form)
{
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterPanelClass(instance);
    RegisterMainWindowClass(instance, Procedure);
    handle_ = CreateWindowExA(ExtendedStyle, ClassName, form_.Caption().c_str(), Style, CW_USEDEFAULT,
        CW_USEDEFAULT, 0, 0, applicationWindow, nullptr, instance, this);
    if (!handle_)
        throw std::runtime_error("cannot create the main window");
    scale_ = ScaleOfWindow(handle_);
    font_ = MakeControlFont(scale_);
    FitToClientArea(nullptr);
    CreateWidgets();
    SetTabOrder();
    NameWidgets();
    LiveRegion::TellThrough(form_, handle_);
    refreshOnChange_.emplace(form_.OnInvalidate, [this] { Refresh(); });
}

// The widgets go first, and with them their calls from the window state.
MainWindow::~MainWindow()
{
    refreshOnChange_.reset();
    byId_.clear();
    widgets_.clear();
    if (IsWindow(handle_))
        DestroyWindow(handle_);
    DeleteObject(font_);
}

// In the controls' creation order.
void MainWindow::CreateWidgets()
{
    WidgetMaker maker(*this);
    for (TControl* control : form_.Controls())
        control->Accept(maker);
}

// Tab walks the widgets in their Z order, so they are stacked in the Tab
// order. No two widgets overlap.
void MainWindow::SetTabOrder()
{
    HWND above = HWND_TOP;
    for (const TControl* control : InTabOrder(form_.Controls())) {
        const HWND widget = Widget(*control);
        SetWindowPos(widget, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = widget;
    }
}

// The controls without a visible label beside them are named for assistive
// technology: the edit boxes and the check box, whose caption is not shown,
// by their roles; each labelled control (the lists) by its panel's caption,
// which the language file may have replaced before the window was made.
void MainWindow::NameWidgets()
{
    for (const TControl* control : form_.Controls()) {
        const HWND widget = Widget(*control);
        if (!widget)
            continue;
        if (NamedByRole(*control))
            names_.Name(control->Role(), widget);
        else if (const TPanel* panel = control->LabelledBy())
            names_.Name(panel->Caption(), widget);
    }
}

HWND MainWindow::Widget(const TControl& control) const
{
    const auto found = widgets_.find(&control);
    return found == widgets_.end() ? nullptr : found->second->Handle();
}

void MainWindow::ShowCentred()
{
    RECT frame;
    GetWindowRect(handle_, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowPos(handle_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
        (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(handle_, SW_SHOWNORMAL);
    UpdateWindow(handle_);
    const auto inTabOrder = InTabOrder(form_.Controls());
    if (!inTabOrder.empty())
        SetFocus(Widget(*inTabOrder.front()));
}

// The window state's handlers report their own errors; this catches what
// escapes the layer itself, so that no exception crosses into Windows.
LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        auto* created = static_cast<MainWindow*>(creation->lpCreateParams);
        created->handle_ = window;
        created->focus_ = FocusMemory(window);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcA(window, message, wParam, lParam);
    try {
        return self->OnMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        self->form_.ReportError(error.what());
        return 0;
    }
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        Notify(wParam, lParam);
        return 0;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SETCURSOR:
        if (SetHandCursor(reinterpret_cast<HWND>(wParam), lParam))
            return TRUE;
        break;
    case WM_GETMINMAXINFO:
        LimitSize(*reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_DPICHANGED:
        Rescale(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            focus_.Remember();
        } else if (!HIWORD(wParam)) {
            focus_.Restore();
            return 0;
        }
        break;
    case WM_SETFOCUS:
        focus_.Restore();
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE)
            focus_.Remember();
        break;
    case WM_DESTROY:
        names_.Clear();
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(handle_, message, wParam, lParam);
}

void MainWindow::Notify(WPARAM wParam, LPARAM lParam)
{
    if (!lParam)
        return;
    const auto found = byId_.find(LOWORD(wParam));
    if (found != byId_.end())
        found->second->Notify(HIWORD(wParam));
}

void MainWindow::Paint()
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(handle_, &paint);
    if (starField_)
        starField_->Paint(dc, scale_);
    EndPaint(handle_, &paint);
}

bool MainWindow::SetHandCursor(HWND over, LPARAM lParam)
{
    if (LOWORD(lParam) != HTCLIENT)
        return false;
    for (const auto& [control, widget] : widgets_) {
        if (control->HandCursor() && over && over == widget->Handle()) {
            SetCursor(LoadCursorA(nullptr, IDC_HAND));
            return true;
        }
    }
    return false;
}

// The window keeps its size; maximised too.
void MainWindow::LimitSize(MINMAXINFO& limits) const
{
    limits.ptMaxSize = {windowSize_.cx, windowSize_.cy};
    limits.ptMinTrackSize = {windowSize_.cx, windowSize_.cy};
    limits.ptMaxTrackSize = {windowSize_.cx, windowSize_.cy};
}

void MainWindow::Refresh()
{
    if (!IsWindowEnabled(handle_) != !form_.Enabled())
        EnableWindow(handle_, form_.Enabled());
    if (WindowText(handle_) != form_.Caption())
        SetWindowTextA(handle_, form_.Caption().c_str());
}
