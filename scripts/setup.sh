#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build needs on Debian 12 (only what is missing), then
# configures Quorvane in ./build and builds it.
#
#   setup.sh            everything: the program, its tests, benchmarks, tools
#                       and the package, with what their checks need
#   setup.sh --program  only what the program needs, and only the program
#   setup.sh --windows  only what the Windows build, its package and its tests
#                       under Wine need (scripts/windows/), building nothing
set -euo pipefail

scope=all
if [[ "${1:-}" == --program ]]; then
    scope=program
elif [[ "${1:-}" == --windows ]]; then
    scope=windows
fi

# The toolchain and Qt, a typeface of the widths the layouts were drawn for, and
# Qt's translation tools (lrelease compiles the program's catalogues into it).
packages=(cmake g++ make qt6-base-dev fonts-liberation2 qt6-tools-dev qt6-l10n-tools)
if [[ $scope == all ]]; then
    # clang with libFuzzer and Google Benchmark for the proof and speed tools; Qt SVG
    # for the tool that draws the icon; dpkg-shlibdeps for the Debian package and the
    # tools that check it and what it installs (scripts/check-package.sh); Qt's
    # Wayland plugin for the command-line test's Wayland starts; Qt's own catalogues
    # and the typeface of the Chinese texts (and pictures) for the translation test;
    # gettext and po4a for the translated desktop entry, metainfo and manual page.
    packages+=(qt6-svg-dev clang libclang-rt-14-dev libbenchmark-dev dpkg-dev reuse
        desktop-file-utils appstream file man-db lintian qt6-wayland qt6-translations-l10n
        fonts-noto-cjk gettext po4a)
    # A private desktop with a screen reader for the screen-reader check
    # (scripts/screen-reader-check.sh).
    packages+=(orca speech-dispatcher espeak-ng at-spi2-core dbus-x11 xvfb openbox xdotool
        python3-pyatspi)
    # A Wayland compositor for the window tests on Wayland (scripts/wayland-check.sh).
    packages+=(weston)
    # The settings tool of desktops without Qt settings of their own, whose
    # fonts and style the window tests run under too.
    packages+=(qt6ct)
fi

if [[ $scope == windows ]]; then
    # Qt's source through apt and dpkg-source, the MinGW cross compiler and
    # ninja for Qt and the program, the host's Qt tools (moc, uic, rcc,
    # lrelease) and Qt's catalogues; Wine with its own fonts on a private X
    # display for the tests, xdotool and xclip for the session through the
    # real windows; NSIS and zip for the installer and the portable zip.
    packages=(cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix qt6-base-dev qt6-tools-dev
        qt6-l10n-tools qt6-translations-l10n fonts-liberation2 fonts-dejavu-core wine wine64
        fonts-wine xvfb xdotool xclip nsis zip)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

# Another package manager may hold the locks (an unattended upgrade, a second
# set-up): apt waits for dpkg's lock itself; the package lists' lock it only
# reports, so the update is tried again while that lock is held.
lock_wait=600
apt_get() {
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@"
}
update_package_lists() {
    local log waited=0
    log=$(mktemp)
    until apt_get update 2>"$log"; do
        if ! grep -q "Could not get lock" "$log" || ((waited >= lock_wait)); then
            cat "$log" >&2
            rm -f "$log"
            return 1
        fi
        sleep 5
        waited=$((waited + 5))
    done
    cat "$log" >&2
    rm -f "$log"
}

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    update_package_lists
    apt_get install -y --no-install-recommends "${missing[@]}"
fi

if [[ $scope == windows ]]; then
    exit 0
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
werror=OFF
if [ -n "${CI:-}" ]; then
    werror=ON
fi
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVANE_WARNINGS_AS_ERRORS="$werror"
if [[ $scope == program ]]; then
    cmake --build "$root/build" --parallel "$(nproc)" --target quorvane
else
    cmake --build "$root/build" --parallel "$(nproc)"
fi
