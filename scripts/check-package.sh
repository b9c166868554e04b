#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in ./build (configured by scripts/setup.sh) and
# checks what it installs with the tools a distribution would use: the REUSE
# licence data, lintian, the program's hardening, the package's fields and
# contents, the desktop entry, the
# AppStream metainfo, the icons, the manual page and the installed program's
# command line. The package is unpacked into a scratch root; run as root, it
# is also installed on this machine with apt-get, checked from PATH and
# removed again, leaving nothing behind. A machine that already has the
# package installed keeps it untouched.
#
# Usage: scripts/check-package.sh
# Prints PASS, FAIL or SKIP per check and exits non-zero when any check fails.
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
app_id=org.quorvane.Quorvane

if [[ ! -f "$build/CMakeCache.txt" ]]; then
    echo "check-package: $build is not configured; run scripts/setup.sh first" >&2
    exit 2
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)

scratch=$(mktemp -d)
installed_here=false
cleanup() {
    if $installed_here && dpkg-query -W quorvane >/dev/null 2>&1; then
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove --purge -y quorvane >/dev/null 2>&1
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
# Qt warns on standard error when the runtime directory is missing; the
# checks below count the lines the program itself writes there.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$scratch}"

failures=0
checks=0

# check NAME COMMAND...: runs COMMAND, which prints why it failed, and
# reports the outcome under NAME.
check() {
    local name=$1 output status
    shift
    checks=$((checks + 1))
    output=$("$@" 2>&1)
    status=$?
    if ((status == 0)); then
        printf 'PASS  %s\n' "$name"
    else
        printf 'FAIL  %s\n' "$name"
        failures=$((failures + 1))
    fi
    if [[ -n "$output" ]]; then
        printf '%s\n' "$output" | sed '/^[[:space:]]*$/d; s/^/      /'
    fi
}

skip() {
    printf 'SKIP  %s\n' "$1"
}

# Every file the package must install, relative to the prefix; it must
# install nothing else (no tests, benchmarks, tools or fuzz targets).
expected_files=(
    bin/quorvane
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    share/man/man1/quorvane.1
    "share/icons/hicolor/scalable/apps/$app_id.svg"
)
# The languages the desktop entry, the metainfo and the manual page are
# translated into.
mapfile -t languages < <(grep '^[a-z]' "$root/po/LINGUAS")
for language in "${languages[@]}"; do
    expected_files+=("share/man/$language/man1/quorvane.1")
done
icon_sizes=(16 24 32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
    expected_files+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
# The Debian package holds the same files, its manual page compressed, and
# the copyright file and changelog that Debian asks of every package.
package_files=("${expected_files[@]/%quorvane.1/quorvane.1.gz}"
    share/doc/quorvane/copyright share/doc/quorvane/changelog.gz)

deb="$build/quorvane_${version}_${arch}.deb"

build_package() {
    rm -f "$build"/quorvane_*.deb
    cmake --build "$build" --parallel "$(nproc)" --target package >"$scratch/package.log" 2>&1 || {
        tail -n 30 "$scratch/package.log"
        return 1
    }
    local made=("$build"/quorvane_*.deb)
    if [[ ${#made[@]} -ne 1 || "${made[0]}" != "$deb" ]]; then
        echo "expected exactly $(basename "$deb"), found: ${made[*]##*/}"
        return 1
    fi
}

reuse_lint() {
    local output
    output=$(cd "$root" && reuse lint) || {
        printf '%s\n' "$output"
        return 1
    }
    grep -E 'Files with (copyright|license) information' <<<"$output"
}

control_fields() {
    local ok=0 value
    field() { dpkg-deb --field "$deb" "$1"; }
    expect() {
        if [[ "$2" =~ $3 ]]; then
            printf '%s: %s\n' "$1" "$2"
        else
            printf '%s: "%s" does not match %s\n' "$1" "$2" "$3"
            ok=1
        fi
    }
    expect Package "$(field Package)" '^quorvane$'
    expect Version "$(field Version)" "^${version//./\\.}\$"
    expect Architecture "$(field Architecture)" "^$arch\$"
    expect Section "$(field Section)" '^(science|math)$'
    expect Maintainer "$(field Maintainer)" '^[^<]+ <[^@ ]+@[^> ]+>$'
    expect Homepage "$(field Homepage)" '^https://'
    value=$(field Depends)
    expect Depends "$value" '(^|, )fonts-liberation2(,|$)'
    [[ "$value" =~ (^|, )libqt6widgets6( |,|$) ]] || {
        echo "Depends lacks the Qt libraries that dpkg-shlibdeps finds"
        ok=1
    }
    value=$(field Recommends)
    expect Recommends "$value" '^qt6-wayland, qt6-translations-l10n, fonts-noto-cjk$'
    value=$(field Description)
    expect Description "$(head -n 1 <<<"$value")" '^[^ ].+'
    if (($(wc -l <<<"$value") < 2)); then
        echo "Description has no extended description"
        ok=1
    fi
    return $ok
}

# same_files EXPECTED ACTUAL: two sorted lists of files; prints those that
# ACTUAL lacks and those it holds beyond EXPECTED.
same_files() {
    local ok=0 path
    while read -r path; do
        echo "missing: $path"
        ok=1
    done < <(comm -23 "$1" "$2")
    while read -r path; do
        echo "not expected: $path"
        ok=1
    done < <(comm -13 "$1" "$2")
    return $ok
}

contents() {
    dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\.||' | sort >"$scratch/files"
    printf '/usr/%s\n' "${package_files[@]}" | sort >"$scratch/expected"
    same_files "$scratch/expected" "$scratch/files" || return 1
    echo "$(wc -l <"$scratch/files") files, all expected, none missing"
}

# The same files from the README's `cmake --install` into a prefix of one's own.
cmake_install() {
    local prefix="$scratch/prefix"
    cmake --install "$build" --prefix "$prefix" --strip >"$scratch/install.log" 2>&1 || {
        cat "$scratch/install.log"
        return 1
    }
    (cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort) >"$scratch/installed"
    printf '%s\n' "${expected_files[@]}" | sort >"$scratch/expected-prefix"
    same_files "$scratch/expected-prefix" "$scratch/installed"
}

# lintian at every level, informational, pedantic and experimental tags
# included: none may be reported but the one below. The bridge descriptions
# are the windows' own texts, kept word for word, "This allows to calculate"
# included; lintian finds that phrase in the program and reports it once.
lintian_allowed=(
    'I: quorvane: spelling-error-in-binary "allows to" "allows one to" [usr/bin/quorvane]'
)

lintian_tags() {
    local output status line ok=0
    output=$(lintian --display-info --pedantic --display-experimental "$deb" 2>&1)
    status=$?
    # lintian's own note on being run as root is no finding.
    output=$(grep -v '^running with root privileges is not recommended!$' <<<"$output")
    [[ -n "$output" ]] && printf '%s\n' "$output"
    if ((status != 0)); then
        echo "lintian: exit status $status"
        ok=1
    fi
    while read -r line; do
        [[ -z "$line" ]] && continue
        if ! printf '%s\n' "${lintian_allowed[@]}" | grep -qxF -- "$line"; then
            echo "not allowed: $line"
            ok=1
        fi
    done <<<"$output"
    ((ok == 0)) && echo "no tag but the allowed spelling tag of the bridge descriptions"
    return $ok
}

# The program as Debian's hardening flags and dh_strip leave it: a
# position-independent executable with a read-only GOT bound at start
# (RELRO and BIND_NOW), stack protector and fortified libc calls, and no
# symbol table, debugging information or .comment section.
hardening() {
    local program=$1 ok=0 header dynamic segments sections imports
    header=$(readelf -hW "$program") || return 1
    dynamic=$(readelf -dW "$program")
    segments=$(readelf -lW "$program")
    sections=$(readelf -SW "$program")
    imports=$(nm -D --undefined-only "$program")
    grep -q 'Type:[[:space:]]*DYN' <<<"$header" && grep -q 'FLAGS_1.*PIE' <<<"$dynamic" ||
        { echo "not a position-independent executable"; ok=1; }
    grep -q 'GNU_RELRO' <<<"$segments" || { echo "no RELRO segment"; ok=1; }
    grep -Eq '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || { echo "no BIND_NOW"; ok=1; }
    grep -q ' __stack_chk_fail' <<<"$imports" || { echo "no stack protector"; ok=1; }
    grep -Eq ' __[a-z_]+_chk(@|$)' <<<"$imports" || { echo "no fortified libc call"; ok=1; }
    local section
    for section in .comment .note .symtab .debug_info; do
        if grep -q "] ${section//./\\.} " <<<"$sections"; then
            echo "section $section is left"
            ok=1
        fi
    done
    ((ok == 0)) && echo "PIE, RELRO, BIND_NOW, stack protector, fortified calls: $(
        grep -Eo ' __[a-z_]+_chk(@|$)' <<<"$imports" | tr -d ' @' | sort -u | tr '\n' ' ')stripped"
    return $ok
}

# desktop-file-validate prints nothing for an entry it finds nothing in, not
# even a hint.
desktop_entry() {
    local file=$1/share/applications/$app_id.desktop output
    output=$(desktop-file-validate "$file" 2>&1) || {
        printf '%s\n' "$output"
        return 1
    }
    if [[ -n "$output" ]]; then
        printf '%s\n' "$output"
        return 1
    fi
    grep -qx "Icon=$app_id" "$file" || {
        echo "Icon is not $app_id"
        return 1
    }
    grep -qx 'Exec=quorvane' "$file" || {
        echo "Exec does not start quorvane"
        return 1
    }
    local language key
    for language in "${languages[@]}"; do
        for key in Name GenericName Comment Keywords; do
            grep -q "^$key\[$language\]=." "$file" || {
                echo "no $key[$language]"
                return 1
            }
        done
    done
    echo "Name, GenericName, Comment and Keywords in ${languages[*]}"
}

metainfo() {
    local tree=$1 output status
    output=$(appstreamcli validate --no-net "$tree/usr/share/metainfo/$app_id.metainfo.xml" 2>&1)
    status=$?
    printf '%s\n' "$output"
    output=$(appstreamcli validate-tree --no-net "$tree" 2>&1) || status=1
    printf '%s\n' "$output"
    ((status == 0)) || return 1
    if grep -Eq '^(E|W): ' <<<"$output"; then
        return 1
    fi
    local language
    for language in "${languages[@]}"; do
        grep -q "<summary xml:lang=\"$language\">" \
            "$tree/usr/share/metainfo/$app_id.metainfo.xml" || {
            echo "no summary in $language"
            return 1
        }
    done
    grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\"" \
        "$tree/usr/share/metainfo/$app_id.metainfo.xml" || {
        echo "no release entry for version $version with its date"
        return 1
    }
}

icons() {
    local dir=$1/share/icons/hicolor size description ok=0
    for size in "${icon_sizes[@]}"; do
        description=$(file -b "$dir/${size}x${size}/apps/$app_id.png")
        if [[ "$description" != "PNG image data, $size x $size,"* ]]; then
            echo "${size}x${size}: $description"
            ok=1
        fi
    done
    description=$(file -b "$dir/scalable/apps/$app_id.svg")
    if [[ "$description" != SVG* ]]; then
        echo "scalable: $description"
        ok=1
    fi
    return $ok
}

manual_page() {
    local page=$1 warnings name
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    if [[ -n "$warnings" ]]; then
        printf '%s\n' "$warnings"
        return 1
    fi
    name=$(lexgrog "$page") || {
        printf '%s\n' "$name"
        return 1
    }
    printf '%s\n' "$name"
    local section
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' ENVIRONMENT 'SEE ALSO'; do
        zcat -f "$page" | grep -qx "\.SH \"\?$section\"\?" || {
            echo "no section $section"
            return 1
        }
    done
}

# A translated manual page: as clean as the English one, with the name line
# man finds, and in its language (its first section's heading).
translated_manual_page() {
    local page=$1 heading=$2 warnings name
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    if [[ -n "$warnings" ]]; then
        printf '%s\n' "$warnings"
        return 1
    fi
    name=$(lexgrog "$page") || {
        printf '%s\n' "$name"
        return 1
    }
    printf '%s\n' "$name"
    zcat -f "$page" | grep -m 1 '^\.SH' | grep -qx "\.SH \"\?$heading\"\?" || {
        echo "the first section is not $heading"
        return 1
    }
}

# A manual page as man lays it out at several widths: no option, command or
# value broken across lines, and words hyphenated by the rules of the page's
# language where groff has them (German, French: the English rules broke
# "Eingabew-erten"), not at all where it has none, Chinese lines broken
# between characters without a stretched line.
hyphenation() {
    local page=$1 language=$2 width text ok=0 patterns=""
    case "$language" in
        de) patterns=den.tmac ;;
        fr) patterns=fr.tmac ;;
    esac
    if [[ -n "$patterns" ]] && ! zcat -f "$page" | grep -qx "\.mso $patterns"; then
        echo "the page does not load $patterns, the hyphenation rules of its language"
        ok=1
    fi
    for width in 60 70 80 100 120; do
        text=$(MANWIDTH=$width man --warnings -l "$page" 2>&1) || ok=1
        if grep -q 'warning' <<<"$text"; then
            grep 'warning' <<<"$text" | sed "s/^/at $width columns: /"
            ok=1
        fi
        # groff writes a hyphen (U+2010) where it broke a word.
        if grep -E -- '(^|[^[:alnum:]])-[[:alnum:]_-]*‐$|[(„“«]‐$' <<<"$text"; then
            echo "at $width columns: an option broken across lines"
            ok=1
        fi
        if [[ "$language" != en && -z "$patterns" ]] && grep -- '‐$' <<<"$text"; then
            echo "at $width columns: hyphenated, though groff has no rules for $language"
            ok=1
        fi
        if [[ "$language" == de ]] && grep -E -- 'Eingabew‐|Nachkommas‐|Dezimaltrennze‐' <<<"$text"; then
            echo "at $width columns: hyphenated by English rules"
            ok=1
        fi
    done
    ((ok == 0)) && echo "60 to 120 columns: no option broken${patterns:+, $patterns hyphenation}"
    return $ok
}

debian_documents() {
    local dir=$1 latest
    latest=$(zcat "$dir/changelog.gz" | dpkg-parsechangelog -l - -S Version) || return 1
    if [[ "$latest" != "$version" ]]; then
        echo "the changelog's latest entry is $latest, the package $version"
        return 1
    fi
    echo "changelog: latest entry $latest"
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
        "$dir/copyright" || {
        echo "copyright is not in Debian's machine-readable format"
        return 1
    }
}

# The command line needs no display: the program is run with none, and the
# platform is left to Qt's own choice.
without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"
}

option_version() {
    local program=$1 output
    output=$(without_display timeout 20 "$program" --version) || {
        echo "exit status $? (expected 0)"
        return 1
    }
    printf '%s\n' "$output"
    grep -Eq "(^|[^0-9.])${version//./\\.}([^0-9.]|\$)" <<<"$output" || {
        echo "the version $version is not printed"
        return 1
    }
}

option_help() {
    local program=$1 output
    output=$(without_display timeout 20 "$program" --help) || {
        echo "exit status $? (expected 0)"
        return 1
    }
    if ! grep -q -- '--version' <<<"$output" || ! grep -q -- '--help' <<<"$output"; then
        printf '%s\n' "$output"
        echo "the help does not name --help and --version"
        return 1
    fi
    echo "$(wc -l <<<"$output") lines, naming --help and --version"
}

no_display() {
    local program=$1 dir status lines
    dir=$(mktemp -d -p "$scratch")
    (
        cd "$dir" && ulimit -c unlimited
        without_display QT_QPA_PLATFORM=xcb timeout 20 "$program" >stdout 2>stderr
    )
    status=$?
    lines=$(grep -c '' "$dir/stderr")
    sed 's/^/stderr: /' "$dir/stderr"
    local ok=0
    if ((status != 1)); then
        echo "exit status $status (expected 1)"
        ok=1
    fi
    if ((lines != 1)) || [[ ! -s "$dir/stderr" ]]; then
        echo "$lines lines on standard error (expected 1)"
        ok=1
    fi
    if compgen -G "$dir/core*" >/dev/null; then
        echo "a core dump was written"
        ok=1
    fi
    return $ok
}

command_line() {
    local where=$1 program=$2
    check "$where: quorvane --version" option_version "$program"
    check "$where: quorvane --help" option_help "$program"
    check "$where: start with no display" no_display "$program"
}

# apt-get install on this machine, checks from PATH, then removal.
installed_files() {
    local ok=0 path
    [[ "$(command -v quorvane)" == /usr/bin/quorvane ]] || {
        echo "quorvane on PATH is '$(command -v quorvane)'"
        ok=1
    }
    for path in "${package_files[@]}"; do
        [[ -f "/usr/$path" ]] || {
            echo "missing: /usr/$path"
            ok=1
        }
        dpkg -L quorvane | grep -qxF "/usr/$path" || {
            echo "not listed by dpkg -L: /usr/$path"
            ok=1
        }
    done
    [[ "$(man -w quorvane)" == /usr/share/man/man1/quorvane.1.gz ]] || {
        echo "man finds '$(man -w quorvane 2>&1)'"
        ok=1
    }
    return $ok
}

apt_install() {
    # apt's download sandbox must be able to read the file.
    local copy="$scratch/apt"
    mkdir -m 755 "$copy" && cp "$deb" "$copy/" && chmod 644 "$copy/${deb##*/}" || return 1
    # Which paths were there before, so that shared folders are told apart.
    dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|; s|/$||' >"$scratch/paths"
    while read -r path; do
        [[ -e "$path" ]] && echo "$path"
    done <"$scratch/paths" >"$scratch/existing"
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends \
        "$copy/${deb##*/}" >"$scratch/apt.log" 2>&1 || {
        tail -n 20 "$scratch/apt.log"
        return 1
    }
    dpkg-query -W -f='${Package} ${Version} ${Status}\n' quorvane
}

apt_remove() {
    local ok=0 path
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove --purge -y quorvane >"$scratch/apt.log" 2>&1 || {
        tail -n 20 "$scratch/apt.log"
        return 1
    }
    if dpkg-query -W -f='${Status}' quorvane 2>/dev/null | grep -q .; then
        echo "dpkg still knows quorvane: $(dpkg-query -W -f='${Status}' quorvane)"
        ok=1
    fi
    while read -r path; do
        if [[ -e "$path" ]] && ! grep -qxF "$path" "$scratch/existing"; then
            echo "left behind: $path"
            ok=1
        fi
    done <"$scratch/paths"
    ((ok == 0)) && echo "none of the $(wc -l <"$scratch/paths") paths is left"
    return $ok
}

echo "Checking the package of Quorvane $version"
check "package builds: ${deb##*/}" build_package
if [[ ! -f "$deb" ]]; then
    echo "check-package: no package, nothing more to check" >&2
    exit 1
fi
check "reuse lint" reuse_lint
check "lintian: no error, warning or other tag" lintian_tags
check "dpkg-deb --info: control fields" control_fields
check "dpkg-deb --contents: installed files" contents
check "cmake --install into a prefix: the same files" cmake_install

stage="$scratch/stage"
dpkg-deb -x "$deb" "$stage"
check "hardening and stripping of usr/bin/quorvane" hardening "$stage/usr/bin/quorvane"
check "desktop-file-validate" desktop_entry "$stage/usr"
check "appstreamcli validate --no-net" metainfo "$stage"
check "icons: sizes and formats" icons "$stage/usr"
check "manual page" manual_page "$stage/usr/share/man/man1/quorvane.1.gz"
declare -A name_heading=([de]=BEZEICHNUNG [es]=NOMBRE [fr]=NOM [it]=NOME [pt_BR]=NOME
    [ru]=ИМЯ [zh_CN]=名称)
for language in "${languages[@]}"; do
    check "manual page in $language" translated_manual_page \
        "$stage/usr/share/man/$language/man1/quorvane.1.gz" "${name_heading[$language]:-}"
done
check "manual page: hyphenation" hyphenation "$stage/usr/share/man/man1/quorvane.1.gz" en
for language in "${languages[@]}"; do
    check "manual page in $language: hyphenation" hyphenation \
        "$stage/usr/share/man/$language/man1/quorvane.1.gz" "$language"
done
check "Debian changelog and copyright" debian_documents "$stage/usr/share/doc/quorvane"
command_line "unpacked" "$stage/usr/bin/quorvane"

if [[ "$(id -u)" -ne 0 ]]; then
    skip "apt-get install on this machine (needs root)"
elif dpkg-query -W -f='${Status}' quorvane 2>/dev/null | grep -q .; then
    skip "apt-get install on this machine (quorvane is already known to dpkg here; left as it is)"
else
    installed_here=true
    check "apt-get install ./${deb##*/}" apt_install
    if dpkg-query -W -f='${Status}' quorvane 2>/dev/null | grep -q "install ok installed"; then
        check "installed: files in place" installed_files
        command_line "installed" quorvane
    fi
    check "apt-get remove --purge quorvane: nothing left" apt_remove
fi

if ((failures)); then
    echo "check-package: $failures of $checks checks FAILED"
    exit 1
fi
echo "check-package: all $checks checks passed"
