/*
 * Tests for the component group of sizing methods and the operations the methods share. The group
 * test walks the members through the component services and checks their order and names. It also
 * checks that each CalcFrictionFactor equals the matching FrictionFactors formula, given roughness
 * over diameter. FixedRoughness overrides CalcRelativeRoughness to show that the friction factor
 * calls that virtual operation. The last tests check how CalcReynoldsNumber sets the flow state
 * and how a missing filling is treated.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModuleFixture.h"
#include "model/sizing/FrictionFactors.h"
#include "model/sizing/IDuctSizingSupport_AltshulTsal.h"
#include "model/sizing/IPipeSizingSupport.h"
#include "model/sizing/IPipeSizingSupport_Haaland.h"
#include "model/sizing/IPipeSizingSupport_Serghide.h"
#include "model/sizing/IPipeSizingSupport_Zigrang.h"
#include "rvfc/RVCOMPtr.h"

using namespace RerureVidez::Math;
using Norvaskel::SectionSize;

namespace {

// The identifier of the component group whose members are the sizing methods.
constexpr RVGUID kMethodsGroup = RVGUID::Parse("{AEE5BECB-12C0-4320-9F8A-94A24FAA779D}");

using Formula = double (*)(double, double);

// The identifier, display name and friction formula expected of each group member.
struct MethodCase {
    RVGUID id;
    const char* name;
    Formula formula;
};

// In the order the group lists them.
const MethodCase kMethods[] = {
    {IDuctSizingSupport_AltshulTsal::kID, "Altshul-Tsal equation", Norvaskel::FrictionFactors::AltshulTsal},
    {IPipeSizingSupport_Zigrang::kID, "Zigrang equation", Norvaskel::FrictionFactors::Zigrang},
    {IPipeSizingSupport::kID, "Colebrook-White equation", Norvaskel::FrictionFactors::ColebrookWhite},
    {IPipeSizingSupport_Haaland::kID, "Haaland equation", Norvaskel::FrictionFactors::Haaland},
    {IPipeSizingSupport_Serghide::kID, "Serghide equation", Norvaskel::FrictionFactors::Serghide},
};

// Uses ModuleFixture, so the group can be read through the engine's component services.
class SizingMethodGroupTest : public ModuleFixture {};

// A method whose relative roughness is fixed, to see that the friction
// factor asks its own operation for it.
template <class Method>
struct FixedRoughness : Method {
    // Built with nullptr, which is enough for these direct calls.
    FixedRoughness() : Method(nullptr) {}
    // Returns 0.02 whatever the roughness and diameter, so a result from 0.02 proves this override
    // was called.
    double CalcRelativeRoughness(double, double) override { return 0.02; }
};

}  // namespace

TEST_F(SizingMethodGroupTest, GroupListsTheFiveMethodsInOrderAndEachAnswersItsOwnFrictionFactor) {
    IRVComponentServices& services = engine.Components();
    ASSERT_EQ(services.GetGroupMemberCount(kMethodsGroup), 5);
    for (int32_t i = 0; i < 5; ++i) {
        RVGUID id;
        ASSERT_TRUE(services.GetGroupMember(kMethodsGroup, i, id));
        EXPECT_EQ(id, kMethods[i].id) << i;

        // Creates the method from the identifier the group gave; a failed creation stops the case.
        RVFC::RVCOMPtr<IMEPSizingSupport_Abstract> method(id);
        ASSERT_TRUE(method) << kMethods[i].name;
        EXPECT_EQ(method->GetMethodName(), TXString(kMethods[i].name));
        // Roughness 0.15 mm in a 100 mm section.
        EXPECT_EQ(method->CalcFrictionFactor(0.15, 100, 1e5), kMethods[i].formula(0.0015, 1e5)) << kMethods[i].name;
        EXPECT_EQ(method->CalcFrictionFactor(0.15, 100, 1000), kMethods[i].formula(0.0015, 1000)) << kMethods[i].name;
    }
}

TEST(SizingMethodTest, FrictionFactorTakesTheRelativeRoughnessFromTheMethodsOwnOperation) {
    using Norvaskel::FrictionFactors::ColebrookWhite;
    // A roughness of 0 is passed, so only the overridden 0.02 can explain a match with the
    // formula.
    EXPECT_EQ(FixedRoughness<IPipeSizingSupport>().CalcFrictionFactor(0, 100, 1e5), ColebrookWhite(0.02, 1e5));
    EXPECT_EQ(FixedRoughness<IPipeSizingSupport_Haaland>().CalcFrictionFactor(0, 100, 1e5),
              Norvaskel::FrictionFactors::Haaland(0.02, 1e5));
    EXPECT_EQ(FixedRoughness<IDuctSizingSupport_AltshulTsal>().CalcFrictionFactor(0, 100, 1e5),
              Norvaskel::FrictionFactors::AltshulTsal(0.02, 1e5));
    EXPECT_EQ(FixedRoughness<IPipeSizingSupport_Zigrang>().CalcFrictionFactor(0, 100, 1e5),
              Norvaskel::FrictionFactors::Zigrang(0.02, 1e5));
    EXPECT_EQ(FixedRoughness<IPipeSizingSupport_Serghide>().CalcFrictionFactor(0, 100, 1e5),
              Norvaskel::FrictionFactors::Serghide(0.02, 1e5));
}

TEST(SizingMethodTest, ReynoldsNumberSetsTheFlowStateOnlyWhenItCanBeTold) {
    IPipeSizingSupport method(nullptr);
    int32_t state = 7;
    // A velocity of 0 returns -1 and leaves the state at its earlier 7.
    EXPECT_EQ(method.CalcReynoldsNumber(100, 0, 1e-6, &state), -1);
    EXPECT_EQ(state, 7);
    // Worked: 100 mm = 0.1 m at 1000 mm/s = 1 m/s in 1e-6 m²/s gives 0.1 x 1 / 1e-6 = 1e5, which
    // is turbulent.
    EXPECT_DOUBLE_EQ(method.CalcReynoldsNumber(100, 1000, 1e-6, &state), 1e5);
    EXPECT_EQ(state, Norvaskel::FlowState::kTurbulent);
    // 2300 and 4000 themselves are transitional (sizes that give the numbers
    // exactly: 2300 m and 4000 m at 1 m/s in a fluid of 1 m²/s).
    for (double reynolds : {2300.0, 4000.0}) {
        state = 0;
        EXPECT_EQ(method.CalcReynoldsNumber(reynolds * 1000, 1000, 1, &state), reynolds);
        EXPECT_EQ(state, Norvaskel::FlowState::kTransition) << reynolds;
    }
    // A null state pointer is allowed and still gives the number.
    EXPECT_DOUBLE_EQ(method.CalcReynoldsNumber(100, 1000, 1e-6, nullptr), 1e5);
}

TEST(SizingMethodTest, MissingFillingCountsAsAFullSection) {
    IPipeSizingSupport method(nullptr);
    SectionSize rect;
    rect.Shape = Norvaskel::SectionShape::kRectangular;
    rect.Width.Inner = 400;
    rect.Height.Inner = 200;
    const double half = 0.5;
    // Hydraulic diameter 2WH/(W+H) = 2 x 400 x 200 / 600, about 266.67; a null filling counts as
    // full, and a filling of 0.5 halves it.
    EXPECT_DOUBLE_EQ(method.CalcHydraulicDiameter(rect, nullptr), 2.0 * 400 * 200 / 600);
    EXPECT_DOUBLE_EQ(method.CalcHydraulicDiameter(rect, &half), 2.0 * 400 * 200 / 600 / 2);
    // With a null filling the result is the first argument over the second: 5000 / 100 = 50.
    EXPECT_DOUBLE_EQ(method.CalcPartlyFilledVelocity(5000, 100, nullptr), 50.0);
}
