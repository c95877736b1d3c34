#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite (add "sanitize" to run it
# under AddressSanitizer and UndefinedBehaviorSanitizer).
set -euo pipefail
cd "$(dirname "$0")/.."
flavour="${1:-release}"
scripts/setup.sh
scripts/build.sh "$flavour"
dir=build; [ "$flavour" = sanitize ] && dir=build-sanitize
# OpenCASCADE keeps some allocations until the process ends; they are not ours.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
