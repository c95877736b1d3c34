#include "rvfc/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace RVFC {

// Compiled twice (CMakeLists.txt): into rvfc, aborting, and with
// NK_ASSERT_THROWS into the object the shipped library links ahead of rvfc.
void AssertionFailed(const char* condition, const char* file, int line) {
#if defined(NK_ASSERT_THROWS)
    throw InvariantBroken(condition, file, line);
#else
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
#endif
}

}  // namespace RVFC
