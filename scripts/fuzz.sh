#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of the number routines (preset "fuzz", clang,
# into build-fuzz/) and runs each one for SECONDS_PER_TARGET seconds (default
# 60) on a scratch copy of its seed corpus from fuzz/corpus/<target>/; the
# repository's corpus is never written.  Prints the number of inputs each
# target executed and exits non-zero when any target reports a finding; the
# input that caused it is kept under build-fuzz/findings/<target>/.
#
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]
# Environment: FUZZ_PARALLEL=1 runs all targets at the same time;
#              FUZZ_TARGETS="fuzz_format ..." runs only the named targets.
set -euo pipefail

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [SECONDS_PER_TARGET]   (a positive whole number, default 60)" >&2
    exit 2
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-fuzz"
all_targets=(fuzz_text_to_number fuzz_format fuzz_subscripts fuzz_arithmetic)
read -r -a targets <<<"${FUZZ_TARGETS:-${all_targets[*]}}"

echo "== configuring and building $build"
(cd "$root" && cmake --preset fuzz >/dev/null)
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# Longest input worth mutating per target (the fixed-layout ones read only a
# few bytes; texts go beyond the 256-character limit of the reader).
max_len() {
    case "$1" in
    fuzz_format) echo 16 ;;
    fuzz_arithmetic) echo 24 ;;
    fuzz_text_to_number) echo 600 ;;
    *) echo 256 ;;
    esac
}

run_target() {
    local target=$1
    local work="$scratch/$target"
    mkdir -p "$work/corpus" "$work/artifacts"
    cp -R "$root/fuzz/corpus/$target/." "$work/corpus/"
    local options=(-max_total_time="$seconds" -print_final_stats=1 -timeout=10
                   -max_len="$(max_len "$target")" -artifact_prefix="$work/artifacts/")
    if [ -f "$root/fuzz/dict/$target.dict" ]; then
        options+=(-dict="$root/fuzz/dict/$target.dict")
    fi
    local rc=0
    "$build/fuzz/$target" "${options[@]}" "$work/corpus" >"$work/log" 2>&1 || rc=$?
    echo "$rc" >"$work/rc"
}

if [ "${FUZZ_PARALLEL:-0}" = 1 ]; then
    pids=()
    for target in "${targets[@]}"; do
        echo "== running $target for ${seconds}s (in parallel)"
        run_target "$target" &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do
        wait "$pid" || true
    done
else
    for target in "${targets[@]}"; do
        echo "== running $target for ${seconds}s"
        run_target "$target"
    done
fi

failed=0
echo
echo "== results"
for target in "${targets[@]}"; do
    work="$scratch/$target"
    rc=$(cat "$work/rc")
    runs=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$work/log" | tail -n 1)
    if [ -z "$runs" ]; then
        runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$work/log" | tail -n 1)
    fi
    if [ -z "$runs" ]; then # ended by a finding: the last progress line
        runs=$(sed -n 's/^#\([0-9]*\)[[:space:]].*/\1/p' "$work/log" | tail -n 1)
    fi
    findings=$(find "$work/artifacts" -type f | wc -l)
    if [ "$rc" -eq 0 ] && [ "$findings" -eq 0 ]; then
        printf '%-22s %12s executed inputs, no findings\n' "$target" "${runs:-?}"
    else
        failed=1
        printf '%-22s %12s executed inputs, FINDING (exit code %s)\n' "$target" "${runs:-?}" "$rc"
        mkdir -p "$build/findings/$target"
        if [ "$findings" -gt 0 ]; then
            cp "$work/artifacts/"* "$build/findings/$target/"
        fi
        cp "$work/log" "$build/findings/$target/log.txt"
        echo "---- $target: report (full log in $build/findings/$target/log.txt)"
        report=$(grep -A 6 -E '^==== FINDING|ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error:' \
            "$work/log" || true)
        if [ -n "$report" ]; then
            head -n 40 <<<"$report"
        else
            tail -n 40 "$work/log"
        fi
        echo "---- saved inputs:"
        find "$build/findings/$target" -type f ! -name log.txt -printf '  %p\n'
    fi
done
exit "$failed"
