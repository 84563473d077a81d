#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
# Runs a Windows test program under Wine, then waits for every program of the
# Wine prefix to end, so that the X server that xvfb-run started for it goes
# only after them.
#   wine_on_own_display.sh WINE WINESERVER PROGRAM [ARGUMENT...]
wine=$1
wineserver=$2
shift 2
"$wine" "$@"
status=$?
"$wineserver" -w
exit $status
