#include "app/Unit1.h"
#include "app/win32/ApplicationWindow.h"
#include "app/win32/MainWindow.h"
#include "app/win32/Win32Desktop.h"

#include <windows.h>

#include <exception>

namespace {
// The application window with the application title, the window state and
// its start-up sequence before any widget exists (a copy that is stopped
// never makes one), then the main window and its message loop until it is
// closed.
int RunProgram(const std::string& title)
{
    ApplicationWindow applicationWindow(title);
    Win32Desktop desktop(applicationWindow.Handle());
    TForm1 Form1(desktop, title);
    Form1.Create();
    if (Form1.Terminated())
        return 0;
    MainWindow window(Form1, applicationWindow.Handle());
    window.ShowCentred();
    return MainWindow::RunMessageLoop(window.Handle());
}
}

// The window state reports its handlers' errors itself; what is left is the
// windows failing to be made at all, reported the same way without an owner.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const std::string title = ApplicationTitleOfThisProgram();
    try {
        return RunProgram(title);
    } catch (const std::exception& error) {
        Win32Desktop(nullptr).ReportError(title, error.what());
        return 1;
    }
}
