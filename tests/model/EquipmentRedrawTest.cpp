/*
 * Unit tests for the free functions behind an equipment redraw: whether a connector reload must
 * ask first, how an answer is read, whether a connector snaps for a list of published disciplines,
 * and whether the origin snaps. Each test calls the functions directly with literal inputs and
 * needs no document.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/records/ConnectorData.h"
#include "model/equipment/EquipmentRedraw.h"
#include "model/equipment/RVMEPEquipmentObj.h"

using namespace Norvaskel;

namespace {

// Consent is needed only when a reload is asked for and there are connectors to replace; with zero
// connectors, or with no reload, nothing is asked.
TEST(EquipmentRedrawTest, OnlyAReloadThatWouldReplaceConnectorsAsksFirst) {
    EXPECT_TRUE(ReloadNeedsConsent(true, 2));
    EXPECT_FALSE(ReloadNeedsConsent(true, 0));
    EXPECT_FALSE(ReloadNeedsConsent(false, 2));
}

// A question that gives one answer, as a sink's would after the user chose.
class Answered final : public ConnectorReloadQuestion {
public:
    explicit Answered(bool yes) : m_yes(yes) {}
    bool AgreesToReload() const override { return m_yes; }

private:
    bool m_yes;
};

TEST(EquipmentRedrawTest, WithoutAQuestionTheConnectorsStayAndWithOneItsAnswerCounts) {
    EXPECT_FALSE(AgreesToReloadConnectors(nullptr));
    const Answered yes(true);
    const Answered no(false);
    EXPECT_TRUE(AgreesToReloadConnectors(&yes));
    EXPECT_FALSE(AgreesToReloadConnectors(&no));
}

// An empty list, or one holding only kNone, lets the kinds tried here snap, kNone included;
// otherwise the kind must match a published discipline, as pipe and duct do among piping and
// ducting.
TEST(EquipmentRedrawTest, AConnectorSnapsWhereTheObjectPublishesADisciplineThatSelectsIt) {
    using enum Discipline;
    const struct {
        std::vector<Discipline> published;
        ConnectorKind kind;
        bool snaps;
    } cases[] = {
        {{kPiping, kDucting}, ConnectorKind::kPipe, true},
        {{kPiping, kDucting}, ConnectorKind::kDuct, true},
        {{kPiping, kDucting}, ConnectorKind::kElectrical, false},
        {{kElectrical}, ConnectorKind::kElectrical, true},
        {{kElectrical}, ConnectorKind::kDuct, false},
        {{kNone}, ConnectorKind::kElectrical, true},
        {{}, ConnectorKind::kElectrical, true},
        {{}, ConnectorKind::kNone, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PublishesConnector(c.published, c.kind), c.snaps)
            << "kind " << ToCode(c.kind) << " among " << c.published.size() << " published";
}

// Of the four flag pairs, only a false first flag with a true second refuses the origin.
TEST(EquipmentRedrawTest, TheOriginSnapsUnlessOnlyTheSecondSymbolWasPlaced) {
    EXPECT_TRUE(SnapsAtOrigin(true, true));
    EXPECT_TRUE(SnapsAtOrigin(true, false));
    EXPECT_TRUE(SnapsAtOrigin(false, false));
    EXPECT_FALSE(SnapsAtOrigin(false, true));
}

}  // namespace
