#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every executable and DLL of a Windows program folder imports
# only DLLs of Windows itself and DLLs the folder holds beside the program.
#
#   check-imports.sh FOLDER
set -euo pipefail
folder=$1
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}

# DLLs every Windows 10 and 11 installation has in System32.
system=(advapi32 authz bcrypt comctl32 comdlg32 crypt32 d2d1 d3d11 d3d12 d3d9 dcomp dwmapi
    dwrite dxgi gdi32 imm32 kernel32 mpr msvcrt netapi32 ntdll ole32 oleacc oleaut32 setupapi
    shcore shell32 shlwapi user32 userenv uxtheme version winmm ws2_32 wtsapi32)

shipped=$(find "$folder" -maxdepth 1 -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]')
status=0
count=0
while IFS= read -r -d '' image; do
    count=$((count + 1))
    while read -r dll; do
        name=$(tr '[:upper:]' '[:lower:]' <<<"$dll")
        if grep -qxF "$name" <<<"$shipped" || [[ " ${system[*]} " == *" ${name%.dll} "* ]] ||
            [[ $name == api-ms-win-* ]]; then
            continue
        fi
        echo "FAIL: ${image#"$folder"/} imports $dll, neither a Windows DLL nor shipped" >&2
        status=1
    done < <("$objdump" -p "$image" | sed -n 's/^[[:space:]]*DLL Name: //p')
done < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)
if ((count == 0)); then
    echo "FAIL: no executable or DLL in $folder" >&2
    exit 1
fi
((status == 0)) && echo "PASS: $count images import only Windows DLLs and those shipped"
exit $status
