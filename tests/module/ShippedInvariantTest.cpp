// A broken invariant in the shipped library never ends the host (rvfc/Assert.h).
// The planted module (tests/planted/PlantedInvariants.cpp), linked as
// Norvaskel.vlb of a release build is, breaks one in a menu command, a tool
// event and a recalculation, each after changing the document: the user is
// alerted once, in words of the module's own, with the check to report, and
// the document stays as it was; the host goes on. The tests' own build stops
// at the first broken invariant instead, even behind the guard.
#include <gtest/gtest.h>

#include "DocumentChecks.h"
#include "Engine.h"
#include "rvfc/Assert.h"
#include "rvfc/HostCallGuard.h"

namespace shipped_invariant_tests {

class ShippedInvariantTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(engine.LoadModule(NK_PLANTED_LIBRARY, error)) << error;
        // A drawing the steps must leave as it is.
        engine.SDK().CreateLine2D({0, 0}, {10, 0});
        before = DumpApartFromCounters(engine.GetDocument());
    }

    TXString ModuleText(const char* key) {
        TXString text;
        EXPECT_TRUE(engine.Strings().Lookup("Norvaskel/Strings/Global.rvstrings", key, text)) << key;
        return text;
    }
    // One more alert than `alerts`, naming the broken check; the document as
    // it was and no step left open.
    void ExpectOneAlertAndUnchanged(size_t alerts, const std::string& check) {
        const auto& entries = engine.Alerts().Entries();
        ASSERT_EQ(entries.size(), alerts + 1);
        EXPECT_EQ(entries.back().message, ModuleText("Alert_HostCallFailed"));
        const std::string advice = entries.back().advice.str();
        EXPECT_EQ(advice.rfind(ModuleText("Alert_InvariantBroken_Advice").str(), 0), 0u) << advice;
        EXPECT_NE(advice.find("PlantedInvariants.cpp "), std::string::npos) << advice;
        EXPECT_NE(advice.find(": " + check), std::string::npos) << advice;
        EXPECT_EQ(advice.find('/'), std::string::npos) << "the file by its name alone: " << advice;
        EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(engine.GetDocument())), "");
        EXPECT_FALSE(engine.SDK().IsUndoEventOpen());
    }

    StandIn::Engine engine;
    std::string before;
};

TEST_F(ShippedInvariantTest, AMenuCommandThatBreaksAnInvariantAlertsOnceAndLeavesTheDocumentAsItWas) {
    for (int run = 0; run < 2; ++run) {
        const size_t alerts = engine.Alerts().Entries().size();
        EXPECT_TRUE(engine.Menus().Run("Planted Command"));
        ExpectOneAlertAndUnchanged(alerts, "commandInvariantHolds");
    }
}

TEST_F(ShippedInvariantTest, AToolEventThatBreaksAnInvariantAlertsOnceAndLeavesTheDocumentAsItWas) {
    ASSERT_TRUE(engine.Tools().Choose("Planted Tool"));
    for (int click = 0; click < 2; ++click) {
        const size_t alerts = engine.Alerts().Entries().size();
        engine.Tools().Click({50, 50, 0});
        ExpectOneAlertAndUnchanged(alerts, "toolInvariantHolds");
    }
}

TEST_F(ShippedInvariantTest, ARecalculationThatBreaksAnInvariantAlertsOnceAndKeepsTheObjectAsItWas) {
    const StandIn::ObjectId placed = engine.Parametrics().PlaceWithTool("Planted Object", {0, 0, 0});
    ASSERT_NE(placed, 0u);
    const RVHandle object = engine.Handle(placed);
    const RVHandle record = engine.SDK().GetParametricRecord(object);
    ASSERT_TRUE(engine.SDK().SetFieldTextByName(record, "Length", "5000"));
    before = DumpApartFromCounters(engine.GetDocument());
    const size_t alerts = engine.Alerts().Entries().size();
    {
        StandIn::HostCall call(engine.Parametrics());
        engine.SDK().RegenerateObject(object);
    }
    ExpectOneAlertAndUnchanged(alerts, "length <= kLongest");

    // The host lives on: a length the object allows draws again.
    ASSERT_TRUE(engine.SDK().SetFieldTextByName(record, "Length", "250"));
    {
        StandIn::HostCall call(engine.Parametrics());
        engine.SDK().RegenerateObject(object);
    }
    EXPECT_EQ(engine.Alerts().Entries().size(), alerts + 1);
    EXPECT_NE(DocumentDifference(before, DumpApartFromCounters(engine.GetDocument())), "");
}

#if defined(NK_ASSERTIONS)

// The tests' build links rvfc's own handler: a fault stops the run where it
// happened, whatever guard is around it.
TEST(TestBuildInvariantTest, ABrokenInvariantStopsTheRunEvenBehindTheHostCallGuard) {
    EXPECT_DEATH(RVFC::GuardHostCall([] {
                     const bool guardedInvariantHolds = false;
                     NK_ASSERT(guardedInvariantHolds);
                 }),
                 "ShippedInvariantTest\\.cpp:[0-9]+: assertion failed: guardedInvariantHolds");
}

#endif

}  // namespace shipped_invariant_tests
