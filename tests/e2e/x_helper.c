// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
/* A tiny X client for the tests of the real program.
 *   x_helper close WINDOW   asks the window to close (WM_DELETE_WINDOW)
 *   x_helper window TITLE   makes a never-mapped, unowned top-level window
 *                           titled TITLE, prints its id and keeps it until
 *                           its standard input closes */
#include "XWindowClose.h"

#include <xcb/xcb.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int hold_window(xcb_connection_t *c, const char *title)
{
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, NULL);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        (uint32_t)strlen(title), title);
    xcb_flush(c);
    printf("%u\n", window);
    fflush(stdout);
    char buffer[64];
    while (read(0, buffer, sizeof buffer) > 0) {
    }
    return 0;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: x_helper close WINDOW | x_helper window TITLE\n");
        return 2;
    }
    xcb_connection_t *c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "x_helper: cannot open the display\n");
        return 1;
    }
    int status = 2;
    if (strcmp(argv[1], "close") == 0) {
        x_ask_to_close(c, (xcb_window_t)strtoul(argv[2], NULL, 0));
        status = 0;
    } else if (strcmp(argv[1], "window") == 0) {
        status = hold_window(c, argv[2]);
    }
    xcb_disconnect(c);
    return status;
}
