// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Celestrix developers
#pragma once

// Gives the application, before any widget exists, the program's icon (every
// window and message box shows it), the one classic control style and the
// control font: each widget is then made once, in its final style and font.
void UseProgramLookThroughout();
