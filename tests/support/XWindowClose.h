// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
/* Asking an X window to close, as its title bar's close button does: for the
 * end-to-end tests' x_helper and the start-up benchmark's probe. */
#pragma once

#include <xcb/xcb.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The atom of the name; XCB_ATOM_NONE when the server gives none. */
xcb_atom_t x_intern_atom(xcb_connection_t *c, const char *name);

/* Sends the window WM_DELETE_WINDOW and waits for the server to have it. */
void x_ask_to_close(xcb_connection_t *c, xcb_window_t window);

#ifdef __cplusplus
}
#endif
