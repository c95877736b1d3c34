#pragma once
// NK_ASSERT(condition) states an invariant the code relies on: a wrapper
// built over a handle of its kind, an index inside the list it reads, a grid
// position inside the array. When the condition is false the file, the line
// and the condition go to the standard error and the process aborts, since
// going on would read past a list or write the wrong object.
//
// The checks are compiled in whatever NDEBUG says: the build option
// NK_ASSERTIONS (on by default, so in every test, sanitizer and fuzz build)
// turns them off only for a shipping build. Off, the condition is still
// compiled but never evaluated, so it must have no effect the code needs.

namespace RVFC {

[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line);

}  // namespace RVFC

#if defined(NK_ASSERTIONS)
#define NK_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::RVFC::AssertionFailed(#condition, __FILE__, __LINE__))
#else
#define NK_ASSERT(condition) static_cast<void>(sizeof((condition) ? true : false))
#endif
