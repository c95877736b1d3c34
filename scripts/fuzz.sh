#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang-14's libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer into build-fuzz/, then runs each for a
# bounded time:
#
#   scripts/fuzz.sh [seconds per target, default 60] [target...]
#
# Each target starts from its seed corpus fuzz/corpus/<target>/, which it
# only reads: every input there runs first, so a case that once found a fault
# is checked again on every run. Inputs that reach new code go to the scratch
# folder build-fuzz/corpus/<target>/ (kept between runs, never committed).
#
# When a target finds a fault (a crash, a sanitizer report, a leak, an input
# that runs longer than 10 s or uses more than 1 GB), libFuzzer writes the input
# to build-fuzz/artifacts/<target>/; this script copies it into
# fuzz/corpus/<target>/ as a regression case and fails. Fix the reader, add a
# unit test where it fits, and commit the input with the fix.
#
# One summary line per target: "<target> runs=N seconds=S result=ok|FAULT".
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DNK_FUZZ=ON \
  -DNK_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_targets >/dev/null

targets=("$@")
if ((${#targets[@]} == 0)); then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

summary=()
failed=0
for target in "${targets[@]}"; do
  scratch=build-fuzz/corpus/$target
  artifacts=build-fuzz/artifacts/$target
  mkdir -p "$scratch" "$artifacts"
  log=build-fuzz/$target.log
  echo "== $target"
  result=ok
  if ! build-fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
      -print_final_stats=1 -artifact_prefix="$artifacts/" "$scratch" "fuzz/corpus/$target" >"$log" 2>&1; then
    result=FAULT
    failed=1
    tail -n 60 "$log"
    for found in "$artifacts"/*; do
      [ -f "$found" ] || continue
      cp "$found" "fuzz/corpus/$target/"
      echo "$target: the input that found the fault is now fuzz/corpus/$target/$(basename "$found")"
      rm "$found"
    done
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  summary+=("$target runs=${runs:-0} seconds=$seconds result=$result")
done
printf '%s\n' "${summary[@]}"
exit "$failed"
