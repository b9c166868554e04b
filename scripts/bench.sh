#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release (build-bench) and runs them:
#   bench_numbers  TextToNumber / FormatValue against std::from_chars /
#                  std::to_chars, with the ratios (target <= 2.0x each);
#   bench_startup  start-up time and peak memory of the program against a
#                  bare main window with one label of text over alternated
#                  child runs, with the ratios (targets <= 1.15x time,
#                  <= 1.10x memory), and one run timed step by step.
# The start-up comparison runs on the offscreen platform, and once more on
# the X server in DISPLAY (Xvfb, say) when that is set; BENCH_XVFB=1 starts
# a private Xvfb at 120 dpi (scripts/xvfb.sh) for that second run when
# DISPLAY is unset.
#
# Usage: scripts/bench.sh [start-up runs, default 30]
# Environment: BUILD_DIR (default build-bench), BENCH_NUMBERS_ARGS (extra
# Google Benchmark flags), BENCH_XVFB.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
runs=${1:-30}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_numbers bench_startup -j"$(nproc)"

echo
echo "=== Number routines (Release)"
# shellcheck disable=SC2086
"$build/bench/bench_numbers" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    ${BENCH_NUMBERS_ARGS:-}

echo
echo "=== Start-up, offscreen platform (empty: the bare window without text, for reference)"
env QT_QPA_PLATFORM=offscreen "$build/bench/bench_startup" compare "$runs" empty

echo
echo "=== Start-up steps, one offscreen run"
env QT_QPA_PLATFORM=offscreen "$build/bench/bench_startup" profile 2>/dev/null

if [ -n "${DISPLAY:-}" ]; then
    echo
    echo "=== Start-up, X server at DISPLAY=$DISPLAY"
    env -u QT_QPA_PLATFORM "$build/bench/bench_startup" compare "$runs" empty
elif [ "${BENCH_XVFB:-0}" = 1 ] && command -v Xvfb >/dev/null && command -v xrdb >/dev/null; then
    echo
    echo "=== Start-up, Xvfb at 120 dpi"
    # shellcheck source=scripts/xvfb.sh
    source "$root/scripts/xvfb.sh"
    trap stop_xvfb EXIT
    start_xvfb 1920x1200 120
    env -u QT_QPA_PLATFORM "$build/bench/bench_startup" compare "$runs" empty
fi
