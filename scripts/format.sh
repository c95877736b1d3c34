#!/usr/bin/env bash
# Checks that every tracked .h/.cpp file follows .clang-format; fails listing
# the differences. With --fix, formats those files in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=clang-format-14
command -v "$clang_format" >/dev/null || clang_format=clang-format
mode=(--dry-run --Werror)
case "${1:-}" in
  "") ;;
  --fix) mode=(-i) ;;
  *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac
git ls-files -z -- '*.h' '*.cpp' | xargs -0 -r -P "$(nproc)" -n 50 "$clang_format" --style=file "${mode[@]}"
