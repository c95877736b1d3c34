#pragma once
// A benchmark whose set-up did not take measures something else: a parameter
// write that fails there stops the run, naming the line.
#include <cstdio>
#include <cstdlib>

// The builtins name the caller's line with GCC and clang alike.
inline void RequireWritten(bool written, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (written) return;
    std::fprintf(stderr, "%s:%d: the benchmark's set-up could not write a parameter\n", file, line);
    std::abort();
}
