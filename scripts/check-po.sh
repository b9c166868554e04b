#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the gettext catalogues in po/ are up to date with the desktop
# entry, the metainfo and the manual page, and complete: scripts/update-po.sh,
# run into a scratch copy, must change nothing, and msgfmt must find every
# message translated, none fuzzy.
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
for po in "$root"/po/*.po "$root"/po/man/*.po; do
    statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1)
    if [[ "$statistics" == *fuzzy* || "$statistics" == *untranslated* ]]; then
        echo "check-po: ${po#"$root"/}: $statistics" >&2
        status=1
    fi
done
exit $status
