// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
/* A tiny X client for the tests of the real program.
 *   x_helper close WINDOW   asks the window to close (WM_DELETE_WINDOW)
 *   x_helper window TITLE   makes a never-mapped, unowned top-level window
 *                           titled TITLE, prints its id and keeps it until
 *                           its standard input closes
 *   x_helper exec TITLE HOST PROGRAM
 *                           makes such a window as this process's own
 *                           (_NET_WM_PID, and WM_CLIENT_MACHINE unless HOST
 *                           is empty), then becomes PROGRAM: the window lives
 *                           as long as PROGRAM, as a toolkit's window would */
#include "XWindowClose.h"

#include <xcb/xcb.h>

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static xcb_window_t make_window(xcb_connection_t *c, const char *title)
{
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, NULL);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        (uint32_t)strlen(title), title);
    return window;
}

static int hold_window(xcb_connection_t *c, const char *title)
{
    xcb_window_t window = make_window(c, title);
    xcb_flush(c);
    printf("%u\n", window);
    fflush(stdout);
    char buffer[64];
    while (read(0, buffer, sizeof buffer) > 0) {
    }
    return 0;
}

static int become_with_window(xcb_connection_t *c, const char *title, const char *host, const char *program)
{
    xcb_window_t window = make_window(c, title);
    static const char pid_name[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t *pid_atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof pid_name - 1, pid_name), NULL);
    if (!pid_atom)
        return 1;
    uint32_t pid = (uint32_t)getpid();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, pid_atom->atom, XCB_ATOM_CARDINAL, 32, 1, &pid);
    free(pid_atom);
    if (*host)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8,
                            (uint32_t)strlen(host), host);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL)); /* the server has it all */
    /* The connection stays open in PROGRAM, and with it the window. */
    int fd = xcb_get_file_descriptor(c);
    fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) & ~FD_CLOEXEC);
    execl(program, program, (char *)NULL);
    perror("x_helper: exec");
    return 1;
}

int main(int argc, char **argv)
{
    int exec_form = argc == 5 && strcmp(argv[1], "exec") == 0;
    if (argc != 3 && !exec_form) {
        fprintf(stderr, "usage: x_helper close WINDOW | x_helper window TITLE | x_helper exec TITLE HOST PROGRAM\n");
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
    } else if (exec_form) {
        status = become_with_window(c, argv[2], argv[3], argv[4]);
    }
    xcb_disconnect(c);
    return status;
}
