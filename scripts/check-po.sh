#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the gettext catalogues in po/ are up to date with the desktop
# entry, the metainfo and the manual page, and complete: scripts/update-po.sh,
# run into a scratch copy, must change nothing, msgfmt must find every
# message translated, none fuzzy, and no sentence may be left in English.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cp -r "$root/po" "$scratch/po"
"$root/scripts/update-po.sh" "$scratch/po"
status=0
if ! diff -ru "$root/po" "$scratch/po"; then
    echo "check-po: po/ is not up to date (scripts/update-po.sh)" >&2
    status=1
fi
# A message of two words or more whose translation is the English text
# itself is one the translator has not reached (a caption such as "The Hay
# bridge" would be one). A word is letters alone, so that a name, a
# variable, an option or the command's synopsis, which stay as they are,
# count one word at most.
left_in_english() { # catalogue
    awk '
        function words(text, tokens, n, i, count) {
            gsub(/[BI]</, "", text); gsub(/>/, "", text)
            n = split(text, tokens, /[ \t]+/)
            for (i = 1; i <= n; i++)
                if (tokens[i] ~ /^[A-Za-z][A-Za-z]+[.,:;]?$/)
                    count++
            return count
        }
        function flush() {
            if (id != "" && id == str && words(id) > 1)
                print "    " id
            id = ""; str = ""; part = ""
        }
        /^msgid "/ { flush(); part = "id"; sub(/^msgid "/, ""); sub(/"$/, ""); id = $0; next }
        /^msgstr "/ { part = "str"; sub(/^msgstr "/, ""); sub(/"$/, ""); str = $0; next }
        /^"/ {
            sub(/^"/, ""); sub(/"$/, "")
            if (part == "id") id = id $0; else if (part == "str") str = str $0
            next
        }
        { part = "" }
        END { flush() }' "$1"
}

for po in "$root"/po/*.po "$root"/po/man/*.po; do
    statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1)
    if [[ "$statistics" == *fuzzy* || "$statistics" == *untranslated* ]]; then
        echo "check-po: ${po#"$root"/}: $statistics" >&2
        status=1
    fi
    english=$(left_in_english "$po")
    if [[ -n "$english" ]]; then
        printf 'check-po: %s: left in English:\n%s\n' "${po#"$root"/}" "$english" >&2
        status=1
    fi
done
exit $status
