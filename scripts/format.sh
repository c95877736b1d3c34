#!/usr/bin/env bash
# Checks that every tracked .h/.cpp file follows .clang-format and fails,
# showing each difference, when one does not. With --fix, formats those files
# in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=clang-format-14
command -v "$clang_format" >/dev/null || clang_format=clang-format
files() { git ls-files -z -- '*.h' '*.cpp'; }
case "${1:-}" in
  --fix)
    files | xargs -0 -r -P "$(nproc)" -n 50 "$clang_format" --style=file -i
    exit ;;
  "") ;;
  *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac
if report=$(files | xargs -0 -r -P "$(nproc)" -n 50 "$clang_format" --style=file --dry-run --Werror 2>&1); then
  echo "format: every file follows .clang-format"
  exit 0
fi
printf '%s\n' "$report"
count=$(grep -oE '^[^:]+\.(h|cpp):[0-9]+:[0-9]+: error:' <<<"$report" | cut -d: -f1 | sort -u | wc -l)
echo "format: $count files differ from .clang-format; scripts/format.sh --fix formats them" >&2
exit 1
