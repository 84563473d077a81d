// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
/* Starts a program and reports how long it took until its window with the
 * given title was mapped and first painted, and what the program cost.
 *
 *   startup_probe TITLE SETTLE_MS PROGRAM [ARG...]
 *
 * prints "mapped_ms=... mapped_cpu_ms=... painted_ms=... painted_cpu_ms=...
 * hwm_kib=... cpu_ms=... maxrss_kib=... exit=..." on one line: the time from
 * the start to the map and to the first paint, by the clock and in the
 * program's processor time (all its threads; a busy machine disturbs it
 * less), its peak resident memory at the first paint (VmHWM), the processor
 * time of the whole run, the peak resident memory of the whole run and the
 * exit code. The first paint is the first drawing the X server reports
 * (DAMAGE extension, on the root window, which covers every window) inside
 * the mapped window. Meant for a display without a window manager, where the
 * map is the program's own doing. After the first paint the program is given
 * up to SETTLE_MS to settle (until its processor time stands still for
 * 100 ms), then asked to close as its close button would (WM_DELETE_WINDOW),
 * and its resource usage is taken when it has ended. */
#define _GNU_SOURCE
#include "XWindowClose.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double clock_ms(clockid_t clock)
{
    struct timespec t = {0, 0};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static double now_ms(void)
{
    return clock_ms(CLOCK_MONOTONIC);
}

static int has_title(xcb_connection_t *c, xcb_window_t window, const char *title)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), NULL);
    int same = 0;
    if (reply) {
        size_t length = (size_t)xcb_get_property_value_length(reply);
        same = length == strlen(title) && memcmp(xcb_get_property_value(reply), title, length) == 0;
    }
    free(reply);
    return same;
}

static int watch_maps(xcb_connection_t *c, xcb_window_t root)
{
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t *error =
        xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
    free(error);
    return error == NULL;
}

struct moment {
    double at;  /* by the clock, from the probe's start */
    double cpu; /* the program's processor time */
};

static struct moment moment_of(clockid_t program_cpu)
{
    struct moment m = {now_ms(), clock_ms(program_cpu)};
    return m;
}

/* The program's peak resident memory so far, from /proc; -1 when unknown. */
static long vm_hwm_kib(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *status = fopen(path, "r");
    long kib = -1;
    char line[256];
    while (status && fgets(line, sizeof line, status))
        if (sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            break;
    if (status)
        fclose(status);
    return kib;
}

/* Reports drawing anywhere on the screen, rectangle by rectangle; the first
 * DamageNotify event's code, or -1 without the extension. */
static int watch_damage(xcb_connection_t *c, xcb_window_t root)
{
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present)
        return -1;
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));
    xcb_damage_create(c, xcb_generate_id(c), root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    return damage->first_event + XCB_DAMAGE_NOTIFY;
}

struct startup {
    xcb_window_t window; /* 0 when the program ended first or nothing came in time */
    struct moment mapped, painted;
    long hwm_kib;
};

static int inside(const xcb_rectangle_t *area, const xcb_get_geometry_reply_t *window)
{
    return area->x < window->x + window->width && area->x + area->width > window->x
           && area->y < window->y + window->height && area->y + area->height > window->y;
}

/* Waits for the window with the title to be mapped and then drawn in. */
static struct startup wait_for_paint(xcb_connection_t *c, pid_t pid, const char *title, int damage_event)
{
    clockid_t program_cpu = CLOCK_MONOTONIC;
    clock_getcpuclockid(pid, &program_cpu);
    struct startup result = {0, {0, 0}, {0, 0}, -1};
    xcb_get_geometry_reply_t *geometry = NULL;
    const double deadline = now_ms() + 60000;
    struct pollfd fd = {xcb_get_file_descriptor(c), POLLIN, 0};
    while (now_ms() < deadline) {
        xcb_generic_event_t *event;
        while ((event = xcb_poll_for_event(c)) != NULL) {
            const struct moment now = moment_of(program_cpu);
            const int type = event->response_type & 0x7f;
            if (!geometry && type == XCB_MAP_NOTIFY) {
                const xcb_window_t window = ((xcb_map_notify_event_t *)event)->window;
                if (has_title(c, window, title)) {
                    result.window = window;
                    result.mapped = now;
                    geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), NULL);
                }
            } else if (geometry && type == damage_event
                       && inside(&((xcb_damage_notify_event_t *)event)->area, geometry)) {
                result.painted = now;
                result.hwm_kib = vm_hwm_kib(pid);
                free(event);
                free(geometry);
                return result;
            }
            free(event);
        }
        if (xcb_connection_has_error(c) || waitpid(pid, NULL, WNOHANG) != 0)
            break;
        poll(&fd, 1, 20);
    }
    free(geometry);
    result.window = 0;
    return result;
}

/* Waits for the program to have painted and settled after the map: until its
 * processor time has stood still for 100 ms, or at most settle_ms. */
static void wait_until_idle(pid_t pid, long settle_ms)
{
    clockid_t program_cpu;
    if (clock_getcpuclockid(pid, &program_cpu) != 0)
        return;
    const double deadline = now_ms() + settle_ms;
    double cpu = clock_ms(program_cpu);
    double still_since = now_ms();
    while (now_ms() < deadline && now_ms() - still_since < 100) {
        poll(NULL, 0, 5);
        const double now_cpu = clock_ms(program_cpu);
        if (now_cpu != cpu) {
            cpu = now_cpu;
            still_since = now_ms();
        }
    }
}

/* Waits for the program to end, ending it after ten seconds. */
static int reap(pid_t pid, struct rusage *usage)
{
    const double deadline = now_ms() + 10000;
    int status = 0;
    while (wait4(pid, &status, WNOHANG, usage) == 0) {
        if (now_ms() > deadline) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, usage);
            return -1;
        }
        usleep(2000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: startup_probe TITLE SETTLE_MS PROGRAM [ARG...]\n");
        return 2;
    }
    const char *title = argv[1];
    const long settle_ms = strtol(argv[2], NULL, 10);
    xcb_connection_t *c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "startup_probe: cannot open the display\n");
        return 1;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const int damage_event = watch_damage(c, root);
    if (!watch_maps(c, root) || damage_event < 0) {
        fprintf(stderr, "startup_probe: cannot watch the screen (DAMAGE extension missing?)\n");
        return 1;
    }

    const double started_at = now_ms();
    const pid_t pid = fork();
    if (pid == 0) {
        /* Only the probe's own line goes to its output. */
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    const struct startup start = wait_for_paint(c, pid, title, damage_event);
    const xcb_window_t window = start.window;
    if (window) {
        wait_until_idle(pid, settle_ms);
        x_ask_to_close(c, window);
    } else {
        kill(pid, SIGKILL);
    }
    struct rusage usage;
    memset(&usage, 0, sizeof usage);
    const int status = reap(pid, &usage);
    xcb_disconnect(c);
    if (!window) {
        fprintf(stderr, "startup_probe: no window titled \"%s\" was mapped and painted\n", title);
        return 1;
    }
    const double cpu_ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                          + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    printf("mapped_ms=%.3f mapped_cpu_ms=%.3f painted_ms=%.3f painted_cpu_ms=%.3f hwm_kib=%ld cpu_ms=%.3f "
           "maxrss_kib=%ld exit=%d\n",
           start.mapped.at - started_at, start.mapped.cpu, start.painted.at - started_at, start.painted.cpu,
           start.hwm_kib, cpu_ms, usage.ru_maxrss, status);
    return 0;
}
