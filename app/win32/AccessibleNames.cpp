// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
// The ids of oleacc.h (CLSID_AccPropServices, PROPID_ACC_NAME, ...) are
// defined in this file.
#include <initguid.h>

#include "app/win32/AccessibleNames.h"

#include <utility>

namespace {
std::wstring Wide(const std::string& text)
{
    // The first call measures the length in UTF-16 units, the second fills a string of that size;
    // empty text gives an empty string.
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

void PlaceHiddenLabel(const std::string& name, HWND control)
{
    // A zero-size child of the control's parent without WS_VISIBLE, so it is never seen.
    const HWND label = CreateWindowExA(0, "STATIC", name.c_str(), WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0,
        GetParent(control), nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!label)
        return;
    const HWND before = GetWindow(control, GW_HWNDPREV);
    // Inserted right after the control's predecessor, it comes directly before the control; with
    // none, HWND_TOP puts it first, again just before.
    SetWindowPos(label, before ? before : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
}

AccessibleNames::AccessibleNames()
{
    // On failure services_ is reset to null, so Annotate adds nothing and Clear, walking an empty
    // list, never calls through it.
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
            reinterpret_cast<void**>(&services_))))
        services_ = nullptr;
}

AccessibleNames::~AccessibleNames()
{
    Clear();
    if (services_)
        services_->Release();
}

void AccessibleNames::Clear()
{
    MSAAPROPID name = PROPID_ACC_NAME;
    // Only the name property that Annotate set is cleared, for each recorded control.
    for (HWND control : annotated_)
        services_->ClearHwndProps(control, OBJID_CLIENT, CHILDID_SELF, &name, 1);
    annotated_.clear();
}

void AccessibleNames::Name(const std::string& name, HWND control)
{
    PlaceHiddenLabel(name, control);
    Annotate(name, control);
}

void AccessibleNames::Annotate(const std::string& name, HWND control)
{
    if (!services_)
        return;
    const std::wstring wide = Wide(name);
    // Only successful annotations are recorded, so Clear takes back exactly those.
    if (SUCCEEDED(services_->SetHwndPropStr(control, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME, wide.c_str())))
        annotated_.push_back(control);
}
