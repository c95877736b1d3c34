#!/usr/bin/env bash
# Configures and builds into build/ (or build-<flavour>/ for "sanitize").
# Further arguments name the targets to build; without them, everything.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour="${1:-release}"
shift || true
case "$flavour" in
  release)  dir=build;          flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  # clang builds the sanitized suite in half the time GCC takes, and a
  # second compiler's warnings catch what GCC's miss.
  sanitize) dir=build-sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DNK_SANITIZE=ON -DNK_BENCHMARKS=OFF
                                       -DCMAKE_CXX_COMPILER=clang++-14) ;;
  *) echo "usage: $0 [release|sanitize] [target...]" >&2; exit 2 ;;
esac
targets=()
(($#)) && targets=(--target "$@")
# Ninja starts each target's compiles before the libraries it links are made.
[ -f "$dir/CMakeCache.txt" ] || flags+=(-G Ninja)
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
