#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the build needs on Debian 12 (only what is missing), then
# configures and builds Quorvane in ./build.
set -euo pipefail

# The toolchain and Qt; a typeface of the widths the layouts were drawn for;
# clang with libFuzzer and Google Benchmark for the proof and speed tools; Qt SVG for the
# tool that draws the icon; dpkg-shlibdeps for the Debian package and the tools that
# check it and what it installs (scripts/check-package.sh).
packages=(cmake g++ make qt6-base-dev qt6-svg-dev fonts-liberation2 clang libclang-rt-14-dev
    libbenchmark-dev dpkg-dev reuse desktop-file-utils appstream file man-db)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
werror=OFF
if [ -n "${CI:-}" ]; then
    werror=ON
fi
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVANE_WARNINGS_AS_ERRORS="$werror"
cmake --build "$root/build" --parallel "$(nproc)"
