// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#include "XWindowClose.h"

#include <stdlib.h>
#include <string.h>

// only_if_exists is 0, so the server makes the atom when it is missing; a failed request gives a
// null reply, hence XCB_ATOM_NONE, and free accepts null.
xcb_atom_t x_intern_atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return atom;
}

void x_ask_to_close(xcb_connection_t *c, xcb_window_t window)
{
    xcb_client_message_event_t event;
    // Zeroing leaves every field not set below, and the unused data words, at zero.
    memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 makes the data 32-bit words: the protocol atom first, then the time.
    event.format = 32;
    event.window = window;
    event.type = x_intern_atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = x_intern_atom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, (const char *)&event);
    /* A round trip: disconnecting at once can lose the event. */
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));
}
