#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows program's portable zip and its installer of a Windows
# build (cmake --preset windows), in BUILD/dist:
#
#   quorvane-<version>-windows-x64/         the folder, as the zip holds it
#   quorvane-<version>-windows-x64.zip      the portable zip
#   quorvane-<version>-windows-x64-setup.exe the installer (NSIS)
#
# and checks that every image in it imports only Windows DLLs and its own.
#
#   package.sh [BUILD]      (default: build-windows)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build-windows}
version=$(sed -n 's/^project(Quorvane VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name=quorvane-$version-windows-x64
out=$build/dist
stage=$out/$name

rm -rf "$out"
cmake --install "$build" --prefix "$stage" --strip >/dev/null
# The DLLs are installed as files, which --strip leaves as they are.
find "$stage" -iname '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
"$root/scripts/windows/check-imports.sh" "$stage"
# What Explorer and the list of programs read from the executable.
for text in "FileDescription" "Quorvane, calculator for measurement bridges" "ProductVersion" "$version"; do
    strings -el -n 3 "$stage/quorvane.exe" | grep -qxF "$text" || {
        echo "FAIL: quorvane.exe lacks the version information \"$text\"" >&2
        exit 1
    }
done
grep -q "PerMonitorV2" "$stage/quorvane.exe" && grep -q ">UTF-8</activeCodePage>" "$stage/quorvane.exe" || {
    echo "FAIL: quorvane.exe lacks its manifest" >&2
    exit 1
}
echo "PASS: quorvane.exe carries its version information and manifest"

(cd "$out" && rm -f "$name.zip" && zip -q -9 -r -X "$name.zip" "$name")

# The installer's File commands, folder by folder, and its uninstaller's
# Delete commands for the same files, deepest folders last removed.
files=$out/files.nsh
unfiles=$out/unfiles.nsh
: >"$files"
: >"$unfiles"
while IFS= read -r folder; do
    relative=${folder#"$stage"}
    windows=${relative//\//\\}
    echo "SetOutPath \"\$INSTDIR$windows\"" >>"$files"
    while IFS= read -r file; do
        echo "File \"$file\"" >>"$files"
        echo "Delete \"\$INSTDIR$windows\\$(basename "$file")\"" >>"$unfiles"
    done < <(find "$folder" -maxdepth 1 -type f | sort)
done < <(find "$stage" -type d | sort)
while IFS= read -r folder; do
    relative=${folder#"$stage"}
    [[ -n $relative ]] && echo "RMDir \"\$INSTDIR${relative//\//\\}\"" >>"$unfiles"
done < <(find "$stage" -type d | sort -r)
echo "SetOutPath \"\$INSTDIR\"" >>"$files"
size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" -DUNFILES="$unfiles" \
    -DICON="$root/resources/icons/org.quorvane.Quorvane.ico" -DSIZE_KB="$size_kb" \
    -DOUTFILE="$out/$name-setup.exe" "$root/packaging/windows/quorvane.nsi"

du -sh "$stage" | sed 's/\t.*//; s/^/folder: /'
ls -l "$out/$name.zip" "$out/$name-setup.exe" | awk '{print $5, $9}'
