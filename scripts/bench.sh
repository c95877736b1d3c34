#!/usr/bin/env bash
# Builds (release) and runs every benchmark at each of its sizes, prints
# Google Benchmark's report with its complexity fits, then one summary line
# per benchmark:
#
#   BM_Name sizes=N1,...,Nk per_item_ns=T1,...,Tk ratio=R size_ratio=S fit=F
#
#   sizes        the benchmark's sizes, smallest first (its first argument:
#                entries in the catalogue, fields in the format, members joined)
#   per_item_ns  CPU time per item at each size, in nanoseconds; an item is
#                one look-up, or one member joined for BM_JoinMembers
#   ratio        per-item cost at the largest size over that at the smallest:
#                about 1 when the per-item cost does not grow with the size,
#                about S when it grows in proportion to it
#   size_ratio   largest size over smallest
#   fit          Google Benchmark's fitted growth of the time per iteration
#                (1, lgN, N, NlgN, N^2, N^3)
#   peak_rss_mb  at each size, the process's peak resident size while the
#                benchmark ran, for those that report it (PeakResidentSize.h)
#
# Each size runs for about 0.05 s; extra arguments go to the benchmark
# program (e.g. --benchmark_filter=Fluid).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release >/dev/null
json=build/bench-results.json
csv=build/bench-results.csv
# Google Benchmark's CSV writer refuses a counter the first benchmark did not
# report; its JSON report holds each run's own, made into one table here.
build/norvaskel_bench --benchmark_min_time=0.05 --benchmark_out="$json" --benchmark_out_format=json "$@"
python3 - "$json" "$csv" <<'PY'
import csv, json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
with open(sys.argv[2], "w", newline="") as out:
    table = csv.writer(out)
    table.writerow(["name", "iterations", "real_time", "cpu_time", "time_unit", "bytes_per_second",
                    "items_per_second", "label", "error_occurred", "error_message", "peak_rss_mb"])
    for run in runs:
        fit = run.get("aggregate_name") == "BigO"
        table.writerow([run["name"], run.get("iterations", ""), run.get("real_time", ""), run.get("cpu_time", ""),
                        run.get("big_o", "") if fit else run.get("time_unit", ""), run.get("bytes_per_second", ""),
                        run.get("items_per_second", ""), run.get("label", ""),
                        "true" if run.get("error_occurred") else "false", run.get("error_message", ""),
                        run.get("peak_rss_mb", "")])
PY
echo
# Rows: "BM_Name/size" with items_per_second, "BM_Name_BigO" with the fit in
# the time-unit column; the header and the "_RMS" rows are skipped.
awk -F, '
  function fail(message) { print "bench: " message > "/dev/stderr"; failed = 1 }
  /^name,/ {
    header = 1
    for (i = 1; i <= NF; ++i) { column = $i; gsub(/"/, "", column); if (column == "peak_rss_mb") peakColumn = i }
    next
  }
  !header { next }
  {
    name = $1; gsub(/"/, "", name)
    # A fixed iteration count is part of the name; it is no size.
    gsub(/\/iterations:[0-9]+/, "", name)
    if ($9 == "true") { fail(name " failed: " $10); next }
    if (name ~ /_BigO$/) { sub(/_BigO$/, "", name); fit[name] = $5; next }
    if (name ~ /_RMS$/ || name !~ /\/[0-9]+$/) next
    size = name; sub(/.*\//, "", size); sub(/\/[0-9]+$/, "", name)
    if (!(name in count)) order[++benchmarks] = name
    if ($7 == "" || $7 + 0 <= 0) { fail(name " reports no items"); next }
    n = ++count[name]; sizes[name, n] = size + 0; cost[name, n] = 1e9 / $7
    if (peakColumn && $peakColumn != "") peak[name, n] = sprintf("%.0f", $peakColumn)
  }
  END {
    for (b = 1; b <= benchmarks; ++b) {
      name = order[b]; n = count[name]
      if (n < 2) { fail(name " runs at fewer than two sizes"); continue }
      # Sizes run in the order registered; sort them with their costs.
      for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && sizes[name, j] < sizes[name, j - 1]; --j) {
          t = sizes[name, j]; sizes[name, j] = sizes[name, j - 1]; sizes[name, j - 1] = t
          t = cost[name, j]; cost[name, j] = cost[name, j - 1]; cost[name, j - 1] = t
          t = peak[name, j]; peak[name, j] = peak[name, j - 1]; peak[name, j - 1] = t
        }
      s = ""; c = ""; m = ""
      for (i = 1; i <= n; ++i) {
        s = s (i > 1 ? "," : "") sizes[name, i]
        c = c (i > 1 ? "," : "") sprintf(cost[name, i] >= 100 ? "%.0f" : "%.3g", cost[name, i])
        if (peak[name, i] != "") m = m (m != "" ? "," : "") peak[name, i]
      }
      printf "%s sizes=%s per_item_ns=%s ratio=%.3g size_ratio=%g fit=%s%s\n", name, s, c,
             cost[name, n] / cost[name, 1], sizes[name, n] / sizes[name, 1], (name in fit) ? fit[name] : "none",
             m != "" ? " peak_rss_mb=" m : ""
    }
    exit failed
  }' "$csv"
