#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite (add "sanitize" to run it
# under AddressSanitizer and UndefinedBehaviorSanitizer).
set -euo pipefail
cd "$(dirname "$0")/.."
flavour="${1:-release}"
scripts/setup.sh
scripts/build.sh "$flavour"
dir=build; [ "$flavour" = sanitize ] && dir=build-sanitize
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
