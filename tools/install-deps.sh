#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Celestrix developers
# Installs what Celestrix needs on Debian 12, whatever is missing of it:
#   tools/install-deps.sh run    building the program and running it
#   tools/install-deps.sh test   that, and everything the tests use (the default)
# To add a package, put it in the group it serves; a new group goes in the
# list of its set below.
set -euo pipefail

# --- building and running
build=(build-essential cmake pkg-config qt6-base-dev qt6-qpa-plugins libjpeg62-turbo-dev zlib1g-dev libxcb1-dev)
# fonts for its captions (the condensed face is the one the window asks for
# after MS Sans Serif), the opener behind "Open link", and Qt's Wayland
# platform for Wayland sessions
running=(fonts-dejavu-core fonts-dejavu-extra xdg-utils qt6-wayland)

# --- the tests
# the tests and the benchmarks (the start-up benchmark watches the window
# through the X DAMAGE extension)
test_build=(python3 libgtest-dev libbenchmark-dev libxcb-damage0-dev)
# the whole program under a private X server
x_session=(xvfb xdotool x11-utils openbox imagemagick util-linux strace valgrind locales)
# screen readers' view (the accessibility bus on a session bus of the test's
# own, and Orca), and Wayland compositors
accessibility_and_wayland=(dbus-daemon at-spi2-core python3-pyatspi orca weston)
# the desktops people run: each one's window manager, the settings schemas
# marco and muffin need to start, Qt's GTK theme as Debian installs it with
# Qt, the desktops' themes, and XWayland under mutter
desktops=(xfwm4 mutter marco muffin kwin-x11 mate-settings-daemon-common cinnamon-settings-daemon
  qt6-gtk-platformtheme adwaita-icon-theme mate-themes xwayland)
# fuzzing
fuzzing=(clang libclang-rt-14-dev)
# the Debian package (debian/control's Build-Depends) and its checks
debian_package=(dpkg-dev debhelper libjpeg-dev lintian file desktop-file-utils appstream man-db)
# the Windows build, run under Wine
windows=(g++-mingw-w64-x86-64-posix wine64)

set_name=${1:-test}
case "$set_name" in
  run) packages=("${build[@]}" "${running[@]}") ;;
  test) packages=("${build[@]}" "${running[@]}" "${test_build[@]}" "${x_session[@]}"
          "${accessibility_and_wayland[@]}" "${desktops[@]}" "${fuzzing[@]}" "${debian_package[@]}"
          "${windows[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo=sudo
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
