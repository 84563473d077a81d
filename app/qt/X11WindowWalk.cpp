// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "app/qt/X11WindowWalk.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>

namespace {
// Deleter for xcb replies, which xcb allocates and the caller releases with free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Qt's own xcb connection, or null when the application runs on another platform and the X11
// native interface is absent.
xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Every resource a client makes carries the client's id base, so the windows
// Qt makes for this copy (its client leader, named after the program, among
// them) are known by their ids.
bool MadeByThisClient(xcb_connection_t* connection, xcb_window_t window)
{
    // Masking off the per-resource bits leaves the client part: with base 0x04000000 and mask
    // 0x001FFFFF, window 0x04000123 gives 0x04000000, so it is this client's.
    const xcb_setup_t* setup = xcb_get_setup(connection);
    return (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

// The first query only learns the root of any window; the second lists that root's children. X
// lists them bottom to top in stacking order. If either query fails, the list is empty.
std::vector<xcb_window_t> RootChildrenTopFirst(xcb_connection_t* connection, xcb_window_t anyWindow)
{
    ReplyPtr<xcb_query_tree_reply_t> ofWindow(xcb_query_tree_reply(connection, xcb_query_tree(connection, anyWindow), nullptr));
    if (!ofWindow)
        return {};
    ReplyPtr<xcb_query_tree_reply_t> ofRoot(xcb_query_tree_reply(connection, xcb_query_tree(connection, ofWindow->root), nullptr));
    if (!ofRoot)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(ofRoot.get());
    const int count = xcb_query_tree_children_length(ofRoot.get());
    // Reverse iterators turn the bottom-to-top list into top first.
    return {std::make_reverse_iterator(children + count), std::make_reverse_iterator(children)};
}

xcb_atom_t ProcessIdAtom(xcb_connection_t* connection)
{
    static constexpr char Name[] = "_NET_WM_PID";
    // Only-if-exists is 0, so the atom is created when no client has interned it yet; a failed
    // request gives XCB_ATOM_NONE.
    ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof Name - 1, Name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string ThisHost()
{
    char name[HOST_NAME_MAX + 1] = {};
    // The buffer starts zeroed and gethostname gets one byte less than its size, so a cut-off name
    // still ends in a zero.
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

// Cookies of the four property requests for one window, sent at once and collected later.
struct PropertyRequests {
    xcb_get_property_cookie_t transientFor;
    xcb_get_property_cookie_t name;
    xcb_get_property_cookie_t processId;
    xcb_get_property_cookie_t host;
};

PropertyRequests RequestProperties(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t processIdAtom)
{
    // Property lengths count 4-byte units, so TitleBufferSize / 4 units caps the name at
    // TitleBufferSize bytes.
    constexpr uint32_t NameLongs = TitleBufferSize / 4;
    constexpr uint32_t HostLongs = (HOST_NAME_MAX + 1) / 4;
    return {xcb_get_property(connection, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, NameLongs),
        xcb_get_property(connection, 0, window, processIdAtom, XCB_ATOM_CARDINAL, 0, 1),
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLIENT_MACHINE, XCB_GET_PROPERTY_TYPE_ANY, 0, HostLongs)};
}

ReplyPtr<xcb_get_property_reply_t> PropertyReply(xcb_connection_t* connection, xcb_get_property_cookie_t cookie)
{
    xcb_generic_error_t* error = nullptr;
    // An error, such as a window already destroyed, gives a null reply; the error itself is only
    // freed.
    ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, &error));
    std::free(error);
    return reply;
}

bool NamesAWindow(const xcb_get_property_reply_t& reply)
{
    // Format 32 and at least 4 bytes, so reading the first word stays inside the value.
    if (reply.format != 32 || xcb_get_property_value_length(&reply) < 4)
        return false;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(&reply)) != XCB_WINDOW_NONE;
}

std::string Bytes(const xcb_get_property_reply_t& reply)
{
    // Only an 8-bit property is read as bytes; an absent property (format 0) gives an empty
    // string.
    if (reply.format != 8)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(&reply)),
        static_cast<std::size_t>(xcb_get_property_value_length(&reply))};
}

std::optional<std::uint32_t> Cardinal(const xcb_get_property_reply_t& reply)
{
    if (reply.format != 32 || xcb_get_property_value_length(&reply) < 4)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(&reply));
}

// The host name ends at its first zero byte, as Xlib writes it.
WindowMaker Maker(const xcb_get_property_reply_t& processId, const xcb_get_property_reply_t& host)
{
    std::string hostName = Bytes(host);
    // "host\0junk" becomes "host"; without a zero, find gives npos and the whole name stays.
    hostName = hostName.substr(0, hostName.find('\0'));
    return {Cardinal(processId), std::move(hostName)};
}
}

void SetX11WindowName(WId window, const std::string& title)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    // WM_NAME is replaced as STRING, format 8, with the title's bytes unconverted; no reply
    // follows, so flush sends it now.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), XCB_ATOM_WM_NAME,
        XCB_ATOM_STRING, 8, static_cast<uint32_t>(title.size()), title.data());
    xcb_flush(connection);
}

std::vector<TopLevelWindow> WalkX11TopLevelWindows(WId applicationWindow)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return {};
    const std::vector<xcb_window_t> children = RootChildrenTopFirst(connection, static_cast<xcb_window_t>(applicationWindow));
    const xcb_atom_t processIdAtom = ProcessIdAtom(connection);
    // All requests go out before any reply is awaited, so the round trips overlap.
    std::vector<PropertyRequests> requests;
    requests.reserve(children.size());
    for (xcb_window_t child : children)
        requests.push_back(RequestProperties(connection, child, processIdAtom));

    const auto thisProcessId = static_cast<std::uint32_t>(getpid());
    const std::string thisHost = ThisHost();
    std::vector<TopLevelWindow> windows;
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto transientFor = PropertyReply(connection, requests[i].transientFor);
        auto name = PropertyReply(connection, requests[i].name);
        auto processId = PropertyReply(connection, requests[i].processId);
        auto host = PropertyReply(connection, requests[i].host);
        // An absent property still has a reply (type None), so only a failed query, as for a
        // window gone meanwhile, drops the window.
        if (!transientFor || !name || !processId || !host)
            continue;
        // Its id with this connection's base makes it ours; failing that, MadeByThisProcess judges
        // its pid and host.
        const bool ofThisCopy = MadeByThisClient(connection, children[i])
            || MadeByThisProcess(Maker(*processId, *host), thisProcessId, thisHost);
        windows.push_back({ofThisCopy, NamesAWindow(*transientFor), Bytes(*name)});
    }
    return windows;
}
