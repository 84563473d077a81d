// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/win32/LiveRegion.h"

#include "app/Unit1.h"

#include <oleacc.h>

namespace {
// The timer belongs to the static control, so Procedure catches its WM_TIMER before the static's
// own procedure sees it.
constexpr UINT_PTR PauseTimer = 1;

// UI Automation's LiveSetting property, which oleacc's annotation passes on;
// 1 is Polite: spoken after what the reader is saying.
constexpr GUID LiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr int PoliteLiveSetting = 1;
// CLSID_AccPropServices and IID_IAccPropServices, spelled out here so that
// this file does not define oleacc's ids a second time.
constexpr GUID AccPropServicesClass = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID AccPropServicesInterface = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
}

void LiveRegion::TellThrough(TForm1& form, HWND mainWindow)
{
    // At zero size and under every sibling, the static takes no room yet stays visible, so screen
    // readers still read its text.
    const HWND control = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0,
        mainWindow, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!control)
        return;
    SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The control owns the region: Procedure deletes it on WM_NCDESTROY.
    auto* region = new LiveRegion(form, control);
    SetWindowLongPtrA(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(region));
    // Until staticProcedure_ is stored, Procedure hands the control's messages to DefWindowProcA.
    region->staticProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LiveRegion::Procedure)));
}

LiveRegion::LiveRegion(TForm1& form, HWND control)
    : form_(form)
    , control_(control)
{
    MarkAsLiveRegion();
    // The destructor clears OnTell, so the form never calls a deleted region.
    form_.OnTell = [this](const std::string& text, TellWhen when) { Tell(text, when); };
}

LiveRegion::~LiveRegion()
{
    form_.OnTell = nullptr;
}

void LiveRegion::MarkAsLiveRegion()
{
    IAccPropServices* services = nullptr;
    // If the service cannot be created, the control stays a plain static and its changes are still
    // raised.
    if (FAILED(CoCreateInstance(AccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER, AccPropServicesInterface,
            reinterpret_cast<void**>(&services))))
        return;
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = PoliteLiveSetting;
    services->SetHwndProp(control_, OBJID_CLIENT, CHILDID_SELF, LiveSettingProperty, polite);
    services->Release();
}

void LiveRegion::Tell(const std::string& text, TellWhen when)
{
    if (when == TellWhen::AfterPause) {
        // A later AfterPause text replaces the waiting one, and SetTimer with the same id restarts
        // the count, so only the last of a quick run is spoken.
        waiting_ = text;
        SetTimer(control_, PauseTimer, TellPauseMilliseconds, nullptr);
        return;
    }
    // A text told now cancels a waiting one, so an older result is not spoken after it.
    KillTimer(control_, PauseTimer);
    waiting_.clear();
    TellNow(text);
}

void LiveRegion::TellNow(const std::string& text)
{
    SetWindowTextA(control_, text.c_str());
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control_, OBJID_CLIENT, CHILDID_SELF);
}

// The static control's own procedure, with the pause's timer and the region's
// end when the control goes.
LRESULT CALLBACK LiveRegion::Procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* region = reinterpret_cast<LiveRegion*>(GetWindowLongPtrA(control, GWLP_USERDATA));
    if (!region || !region->staticProcedure_)
        return DefWindowProcA(control, message, wParam, lParam);
    // Killed before telling, so the timer fires once; the swap empties waiting_ before TellNow
    // runs.
    if (message == WM_TIMER && wParam == PauseTimer) {
        KillTimer(control, PauseTimer);
        std::string waiting;
        waiting.swap(region->waiting_);
        region->TellNow(waiting);
        return 0;
    }
    // Kept aside because the region may be deleted below, while the static's own procedure must
    // still get WM_NCDESTROY.
    const WNDPROC staticProcedure = region->staticProcedure_;
    if (message == WM_NCDESTROY) {
        // With the static's own procedure back and the user data cleared, no later message reaches
        // the deleted region.
        SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(staticProcedure));
        SetWindowLongPtrA(control, GWLP_USERDATA, 0);
        delete region;
    }
    return CallWindowProcA(staticProcedure, control, message, wParam, lParam);
}
