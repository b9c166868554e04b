#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the gettext catalogues in po/ up to date with the English texts:
# po/quorvane.pot and po/<language>.po for the desktop entry and the
# AppStream metainfo, po/man/quorvane.1.pot and po/man/<language>.po for the
# manual page (po4a).  New or changed texts come out untranslated or fuzzy
# for the translators; scripts/check-po.sh fails until they are done.
#
# Usage: scripts/update-po.sh [OUTPUT_DIR]
#   OUTPUT_DIR  where to write the templates and catalogues (default: po/);
#               the check writes into a scratch copy.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/po}"
cd "$root"
packaging=packaging
its=/usr/share/gettext/its/metainfo.its

# The header has no creation date, so that an unchanged template stays as it is.
xgettext --from-code=UTF-8 --package-name=quorvane --no-location --sort-output \
    --language=Desktop -k -kName -kGenericName -kComment -kKeywords \
    -o "$out/desktop.pot" "$packaging/org.quorvane.Quorvane.desktop"
xgettext --from-code=UTF-8 --package-name=quorvane --no-location --sort-output \
    --its="$its" -o "$out/metainfo.pot" "$packaging/org.quorvane.Quorvane.metainfo.xml.in"
msgcat --sort-output "$out/desktop.pot" "$out/metainfo.pot" |
    sed '/^"POT-Creation-Date:/d' >"$out/quorvane.pot"
rm "$out/desktop.pot" "$out/metainfo.pot"

po4a-updatepo --format man --master "$packaging/quorvane.1.in" --master-charset UTF-8 \
    --package-name quorvane --po "$out/man/quorvane.1.pot" >/dev/null
rm -f "$out/man/quorvane.1.pot~"
sed -i '/^"POT-Creation-Date:/d' "$out/man/quorvane.1.pot"

while read -r language; do
    for pair in "$out/$language.po:$out/quorvane.pot" \
        "$out/man/$language.po:$out/man/quorvane.1.pot"; do
        po="${pair%%:*}"
        pot="${pair#*:}"
        if [[ -f "$po" ]]; then
            msgmerge --quiet --no-location --sort-output --no-fuzzy-matching -U --backup=off \
                "$po" "$pot"
        else
            msginit --no-translator --locale="$language" --input="$pot" --output-file="$po"
        fi
        sed -i '/^"POT-Creation-Date:/d' "$po"
    done
done <"$root/po/LINGUAS"
