#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Qt that the Windows program runs on: Debian's own qt6-base source
# (the version of the host's Qt, whose moc, uic, rcc and lrelease the cross
# build uses), fetched through apt, checked against apt's signed indexes,
# unpacked with Debian's patches, configured with only what Quorvane needs and
# cross-built with MinGW-w64. The result is kept outside the clone, under
#
#   ${QUORVANE_CACHE:-${XDG_CACHE_HOME:-~/.cache}/quorvane}/qt-windows/<key>
#
# where <key> is the checksum of the source's .dsc (which names every source
# file with its checksum) and of the configure options, so a second run
# finds it and builds nothing. Prints the install prefix as its last line.
#
#   build-qt.sh [--jobs N] [--static]
#
# --jobs: parallel jobs (default 4; QUORVANE_QT_JOBS as well). --static: a
# static Qt instead, for comparison; the program ships with the shared one
# (see the README's Windows section).
set -euo pipefail

jobs=${QUORVANE_QT_JOBS:-4}
linkage=-shared
while (($#)); do
    case $1 in
    --jobs) jobs=$2; shift ;;
    --static) linkage=-static ;;
    *) echo "usage: build-qt.sh [--jobs N] [--static]" >&2; exit 2 ;;
    esac
    shift
done

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
cache=${QUORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane}
mkdir -p "$cache/qt-windows"

# The host's Qt: its tools build the Windows Qt and, later, the program.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
upstream=${version%%+*}

# What the program needs of Qt, and no more: Core, Gui, Widgets and Test
# with the Windows platform plugin, the windowsvista style and the JPEG
# reader, with the third-party libraries Qt bundles. The source has no
# Wacom tablet headers (src/3rdparty/wintab), so tablet events go; Direct2D
# stays, as the windows plugin of 6.4 does not link without it.
configure_options=(
    -release "$linkage"
    -nomake examples -nomake tests
    -no-feature-sql -no-feature-network -no-dbus -no-opengl -no-feature-vulkan
    -no-feature-concurrent -no-feature-xml -no-feature-printsupport
    -no-icu -no-openssl -no-feature-tabletevent
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
    -no-feature-gif -no-feature-ico
)

# The source, through apt only: the deb-src lines are made from this
# machine's own deb lines (sources.list and sources.list.d, one-line and
# deb822 formats alike) in a private apt state, which leaves the system's
# configuration and package lists as they are.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
: >"$apt_dir/sources.list"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$apt_dir/sources.list"
done
for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    # Each stanza again, as a source stanza.
    sed 's/^Types:.*/Types: deb-src/I' "$file" >"$apt_dir/sources.list.d/$(basename "$file")"
done
apt_options=(-o Dir::Etc::SourceList="$apt_dir/sources.list"
    -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
    -o APT::Sandbox::User="$(id -un)")
apt-get "${apt_options[@]}" -q update >&2

# The cache key is the .dsc's checksum, as the signed index gives it, and the
# options: a Qt already built is found without downloading its source.
dsc_sha256=$(apt-get "${apt_options[@]}" -q source --print-uris "qt6-base=$version" |
    awk '$2 ~ /\.dsc$/ && $4 ~ /^SHA256:/ { sub(/^SHA256:/, "", $4); print $4 }')
if [[ -z $dsc_sha256 ]]; then
    echo "build-qt: apt gives no SHA256 checksum of the qt6-base $version source" >&2
    exit 1
fi
key=$( (echo "$dsc_sha256"; printf '%s\n' "${configure_options[@]}") | sha256sum | cut -c1-16)
prefix=$cache/qt-windows/qt-$upstream-$key
if [[ -f $prefix/.complete ]]; then
    echo "Qt $upstream for Windows already built: $prefix" >&2
    echo "$prefix"
    exit 0
fi

# apt checks every file against the .dsc and the .dsc against the signed
# index; dpkg-source checks them once more while it unpacks.
(cd "$work" && apt-get "${apt_options[@]}" -q source --download-only "qt6-base=$version" >&2)
dsc=$(ls "$work"/qt6-base_*.dsc)

echo "Building Qt $upstream for Windows with $jobs jobs into $prefix" >&2
started=$(date +%s)
src=$work/qt6-base
dpkg-source -x "$dsc" "$src" >&2
rm -rf "$prefix"
build=$work/build
mkdir -p "$build"
(
    cd "$build"
    "$src/configure" -prefix "$prefix" -xplatform win32-g++ -qt-host-path /usr \
        "${configure_options[@]}" -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >&2
    cmake --build . --parallel "$jobs" >&2
    cmake --install . >&2
)
# Debian's licence texts of the source go with the Qt that is shipped.
mkdir -p "$prefix/share/licenses"
cp "$src/debian/copyright" "$prefix/share/licenses/qt6-base-copyright"
cp "$src/LICENSES/"*.txt "$prefix/share/licenses/" 2>/dev/null || true
echo "$version" >"$prefix/.complete"
echo "Qt built in $(($(date +%s) - started)) s" >&2
echo "$prefix"
