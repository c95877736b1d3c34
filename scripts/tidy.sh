#!/usr/bin/env bash
# Runs clang-tidy with .clang-tidy on every source of the module and of the
# stand-in host, in parallel, with the flags of build/compile_commands.json
# (configured first when missing). Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_tidy=clang-tidy-14
command -v "$clang_tidy" >/dev/null || clang_tidy=clang-tidy
[ -f build/compile_commands.json ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# The module and the stand-in host.
mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- module standin | grep '\.cpp$')

# The build's -Werror would turn clang's own warnings, which differ from
# GCC's, into errors that .clang-tidy cannot filter out.
set +e
printf '%s\n' "${sources[@]}" |
  xargs -d '\n' -P "$(nproc)" -n 1 "$clang_tidy" -p build --quiet --extra-arg=-Wno-error --extra-arg=-ferror-limit=0 2>&1 |
  grep -Ev '^[0-9]+ (warning|error)s? (and [0-9]+ errors? )?generated\.$'
status=${PIPESTATUS[1]}
set -e
if ((status != 0)); then
  echo "tidy: findings in the sources above" >&2
  exit 1
fi
echo "tidy: ${#sources[@]} sources, no findings"
