#pragma once
// The process's peak resident size from a mark on (Restart), for a benchmark to report
// the memory its work took beside its time. Linux keeps the peak (VmHWM in
// /proc/self/status) and starts it again from the current size when asked
// (writing 5 to /proc/self/clear_refs); the memory the allocator keeps from
// what earlier benchmarks freed is handed back first, so it does not count.
// Where the peak cannot be started again it is the process's whole peak, a
// figure no lower than the benchmark's own.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <string>

class PeakResidentSize {
public:
    // Sets the mark; the peak then, in megabytes: the size the process
    // started from.
    static double Restart() {
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        return Megabytes();
    }

    // In megabytes; 0 where the system does not tell.
    static double Megabytes() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
        return 0;
    }

    // Reported as the counter "peak_rss_mb", which scripts/bench.sh prints.
    static void Report(benchmark::State& state) { state.counters["peak_rss_mb"] = Megabytes(); }
};
