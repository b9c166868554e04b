#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the catalogues in translations/ are up to date and complete:
# lupdate, run over the code and the layouts into a scratch copy of each
# catalogue, must leave it as it is (no new, changed or vanished message), and
# no message may be unfinished.  After changing a text, update the catalogues
# with the same command, without the scratch copy:
#   lupdate -locations none -no-obsolete windows main resources -ts translations/*.ts
#
# Usage: scripts/check-translations.sh [LUPDATE]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate="${1:-$(qtpaths6 --query QT_HOST_BINS)/lupdate}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

status=0
cd "$root"
for catalogue in translations/*.ts; do
    copy="$scratch/$(basename "$catalogue")"
    cp "$catalogue" "$copy"
    "$lupdate" -silent -locations none -no-obsolete windows main resources -ts "$copy"
    if ! diff -u "$catalogue" "$copy"; then
        echo "check-translations: $catalogue is not up to date with the code" >&2
        status=1
    fi
    if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$copy"; then
        echo "check-translations: $catalogue has messages without a translation" >&2
        status=1
    fi
done
exit $status
