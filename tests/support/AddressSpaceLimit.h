#pragma once
// Bounds the memory a process may still take, for tests that show a reader
// stays within its bounds: called in a death test's child, so that the rest
// of the suite runs unbounded. AddressSanitizer reserves terabytes of
// address space for its shadow memory, so under it no such limit can hold.
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#define NK_TESTS_UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NK_TESTS_UNDER_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef NK_TESTS_UNDER_ADDRESS_SANITIZER
inline constexpr bool kAddressSpaceCanBeLimited = false;
#else
inline constexpr bool kAddressSpaceCanBeLimited = true;
#endif

// Lets the address space grow by at most `bytes` from its size now; false
// when the limit could not be set.
inline bool LimitAddressSpaceGrowth(size_t bytes) {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    if (!(statm >> pages)) return false;
    const auto limit = static_cast<rlim_t>(pages * static_cast<size_t>(sysconf(_SC_PAGESIZE)) + bytes);
    const rlimit bound{limit, limit};
    return setrlimit(RLIMIT_AS, &bound) == 0;
}
