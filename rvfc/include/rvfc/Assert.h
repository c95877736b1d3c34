#pragma once
// NK_ASSERT(condition) states an invariant the code relies on: a wrapper
// built over a handle of its kind, an index inside the list it reads, a grid
// position inside the array. Going on past a false one would read past a list
// or write the wrong object, so the step stops there. How it stops is chosen
// when the program is linked, the module's objects being the same in every
// build:
//
// - The tests, the benchmarks, the fuzz targets and the sanitizer build's
//   library print the place and the condition to the standard error and
//   abort: there a fault must stop the run where it happened. This is the
//   handler rvfc carries.
// - The shipped library (Norvaskel.vlb of a release build) throws
//   InvariantBroken instead: its process is the host, and aborting would end
//   the user's session with every unsaved drawing. The guard every host call
//   runs through (HostCallGuard.h, GuardedEventSinks.h) catches it like any
//   failure: the user is alerted once, the step is cancelled, a
//   recalculation leaves the object as it was. The library links that
//   handler ahead of rvfc's (CMakeLists.txt, NK_ASSERT_ABORTS).
//
// Since it may throw, NK_ASSERT has no place in a destructor or a noexcept
// function.
//
// The checks are compiled in whatever NDEBUG says; the build option
// NK_ASSERTIONS (on by default) leaves them out when turned off. Off, the
// condition is still compiled but never evaluated, so it must have no effect
// the code needs.
#include <stdexcept>
#include <string>

namespace RVFC {

// A broken invariant in the shipped library: the place and the condition, as
// the abort would print them.
class InvariantBroken : public std::logic_error {
public:
    InvariantBroken(const char* condition, const char* file, int line)
        : std::logic_error(std::string(file) + ":" + std::to_string(line) + ": assertion failed: " + condition),
          m_condition(condition),
          m_file(file),
          m_line(line) {}

    // The texts are the assertion's literals, kept for the program's life.
    const char* Condition() const noexcept { return m_condition; }
    const char* File() const noexcept { return m_file; }
    int Line() const noexcept { return m_line; }

private:
    const char* m_condition;
    const char* m_file;
    int m_line;
};

// Aborts, or throws InvariantBroken in the shipped library.
[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line);

}  // namespace RVFC

#if defined(NK_ASSERTIONS)
#define NK_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::RVFC::AssertionFailed(#condition, __FILE__, __LINE__))
#else
#define NK_ASSERT(condition) static_cast<void>(sizeof((condition) ? true : false))
#endif
