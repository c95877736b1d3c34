#!/usr/bin/env bash
# Configures and builds into build/ (or build-<flavour>/ for "sanitize").
# Further arguments name the targets to build; without them, everything.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour="${1:-release}"
shift || true
case "$flavour" in
  release)  dir=build;          flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir=build-sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DNK_SANITIZE=ON -DNK_BENCHMARKS=OFF) ;;
  *) echo "usage: $0 [release|sanitize] [target...]" >&2; exit 2 ;;
esac
targets=()
(($#)) && targets=(--target "$@")
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
