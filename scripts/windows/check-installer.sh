#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows installer under Wine as a user without administrator
# rights would (silently, /S), checks what it put in place (the program in
# %LOCALAPPDATA%\Programs\Quorvane, the Start-menu entry, the entry with its
# version in the list of installed programs), starts the installed program,
# uninstalls it and checks that nothing is left. Prints PASS or FAIL.
#
#   check-installer.sh INSTALLER VERSION
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
installer=$1
version=$2
wine=("$here/wine-run.sh")
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.quorvane.Quorvane'
failures=0
check() { # what, command...
    local what=$1
    shift
    if "$@"; then
        echo "PASS: $what"
    else
        echo "FAIL: $what"
        failures=$((failures + 1))
    fi
}
unix_path() { "${wine[@]}" winepath -u "$1" 2>/dev/null; }
registry() { "${wine[@]}" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v n="$1" '$1 == n {print $3}'; }

appdata=$(unix_path "$("${wine[@]}" cmd /c echo %LOCALAPPDATA% | tr -d '\r')")
startmenu=$(unix_path "$("${wine[@]}" cmd /c echo %APPDATA% | tr -d '\r')")/Microsoft/Windows/Start\ Menu/Programs
folder=$appdata/Programs/Quorvane

"${wine[@]}" "$installer" /S
check "installed into %LOCALAPPDATA%\\Programs\\Quorvane" test -f "$folder/quorvane.exe"
check "Start-menu entry" test -f "$startmenu/Quorvane.lnk"
check "listed among the installed programs as Quorvane $version" \
    test "$(registry DisplayName) $(registry DisplayVersion)" = "Quorvane $version"
check "the entry's icon is the program's" test "$(registry DisplayIcon)" = "$("${wine[@]}" winepath -w "$folder/quorvane.exe" | tr -d '\r'),0"
check "the installed program starts" test "$("${wine[@]}" "$folder/quorvane.exe" --version | tr -d '\r')" = "quorvane $version"

# As from the list of programs: the uninstaller copies itself away, returns
# at once and removes the folder, itself included, from there.
"${wine[@]}" "$folder/uninstall.exe" /S
for _ in $(seq 150); do
    [[ -e $folder ]] || break
    sleep 0.2
done
check "uninstalled: no folder left" test ! -e "$folder"
check "uninstalled: no Start-menu entry" test ! -e "$startmenu/Quorvane.lnk"
check "uninstalled: not listed any more" test -z "$(registry DisplayName)"
((failures == 0))
