// Random editing sessions from fixed seeds, each on a new drawing: every
// gesture keeps its undo and redo contract, and the drawing the session leaves is
// saved and reopened alike. The seeds are split into ranges, one test each,
// so that the ranges run side by side.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "EditingSession.h"
#include "StrictFields.h"

namespace {

constexpr uint32_t kRanges = 8;
constexpr uint32_t kSessionsPerRange = 5;
constexpr int kGestures = 25;

// NK_SESSIONS_PER_RANGE and NK_SESSION_GESTURES play more (or fewer)
// sessions per range and gestures per session; the seeds of a range follow
// on from its first.
uint32_t SessionsPerRange() {
    if (const char* asked = std::getenv("NK_SESSIONS_PER_RANGE")) return static_cast<uint32_t>(std::atoi(asked));
    return kSessionsPerRange;
}

int Gestures() {
    if (const char* asked = std::getenv("NK_SESSION_GESTURES")) return std::atoi(asked);
    return kGestures;
}

// Seeds of one range are 1000 apart from the next range's, so that a longer
// run by the environment plays new seeds without repeating another range's.
constexpr uint32_t kRangeSpan = 1000;

// NK_SESSION_SEED plays that one session again, in the range that holds it.
std::vector<uint32_t> SeedsOfRange(uint32_t range) {
    const uint32_t first = range * kRangeSpan + 1;
    if (const char* asked = std::getenv("NK_SESSION_SEED")) {
        const auto seed = static_cast<uint32_t>(std::atoll(asked));
        if (seed >= first && seed < first + kRangeSpan) return {seed};
        return {};
    }
    std::vector<uint32_t> seeds;
    for (uint32_t seed = first; seed < first + SessionsPerRange(); ++seed) seeds.push_back(seed);
    return seeds;
}

class EditingSessionsTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(EditingSessionsTest, EveryGestureUndoesAndRedoesExactlyAndTheDrawingReopensAlike) {
    SessionHost host;
    bool first = true;
    for (const uint32_t seed : SeedsOfRange(GetParam())) {
        if (!first) host.NewDrawing();
        first = false;
        SCOPED_TRACE("seed " + std::to_string(seed));
        EditingSession session(host.engine, seed);
        const std::string failure = session.Run(Gestures());
        EXPECT_TRUE(failure.empty()) << failure;
        // Strict, as every module fixture: no field the format lacks was read or written.
        ExpectNoUnknownFields(host.engine);
    }
}

// A session in which a tool, its type's steps undone, defines the type again
// outside any step while drawing a run: the definition is no part of the
// run's steps, as a definition made by a gesture without steps is not.
TEST(EditingSessionTest, ADefinitionMadeOutsideTheStepsOfAGestureIsNoPartOfThem) {
    SessionHost host;
    EditingSession session(host.engine, 3076);
    const std::string failure = session.Run(14);
    EXPECT_TRUE(failure.empty()) << failure;
}

INSTANTIATE_TEST_SUITE_P(Seeds, EditingSessionsTest, ::testing::Range(0u, kRanges),
                         [](const ::testing::TestParamInfo<uint32_t>& info) {
                             return "From" + std::to_string(info.param * kRangeSpan + 1);
                         });

}  // namespace
