#pragma once
// A benchmark whose set-up did not take measures something else: a parameter
// write that fails there stops the run, naming the line.
#include <cstdio>
#include <cstdlib>
#include <source_location>

inline void RequireWritten(bool written, std::source_location where = std::source_location::current()) {
    if (written) return;
    std::fprintf(stderr, "%s:%u: the benchmark's set-up could not write a parameter\n", where.file_name(),
                 static_cast<unsigned>(where.line()));
    std::abort();
}
