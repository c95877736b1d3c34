// Random editing sessions from fixed seeds, each on a new drawing: every
// gesture keeps its undo contract, and the drawing the session leaves is
// saved and reopened alike. The seeds are split into ranges, one test each,
// so that the ranges run side by side.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "EditingSession.h"

namespace {

constexpr uint32_t kRanges = 17;
constexpr uint32_t kSessionsPerRange = 10;
constexpr int kGestures = 30;

// A build with the address sanitizer runs several times slower: it plays
// the first sessions of each range only.
#if defined(__SANITIZE_ADDRESS__)
constexpr uint32_t kSanitizedSessions = 2;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr uint32_t kSanitizedSessions = 2;
#else
constexpr uint32_t kSanitizedSessions = kSessionsPerRange;
#endif
#else
constexpr uint32_t kSanitizedSessions = kSessionsPerRange;
#endif

// NK_SESSIONS_PER_RANGE plays more or fewer sessions per range.
uint32_t SessionsPerRange() {
    if (const char* asked = std::getenv("NK_SESSIONS_PER_RANGE")) return static_cast<uint32_t>(std::atoi(asked));
    return kSanitizedSessions;
}

class EditingSessionsTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(EditingSessionsTest, EveryStepUndoesExactlyAndTheDrawingReopensAlike) {
    SessionHost host;
    const uint32_t first = GetParam() * kSessionsPerRange + 1;
    for (uint32_t seed = first; seed < first + SessionsPerRange(); ++seed) {
        if (seed != first) host.NewDrawing();
        EditingSession session(host.engine, seed);
        const std::string failure = session.Run(kGestures);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, EditingSessionsTest, ::testing::Range(0u, kRanges),
                         [](const ::testing::TestParamInfo<uint32_t>& info) {
                             const uint32_t first = info.param * kSessionsPerRange + 1;
                             return "From" + std::to_string(first) + "To" + std::to_string(first + kSessionsPerRange - 1);
                         });

}  // namespace
