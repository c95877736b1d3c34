#include <gtest/gtest.h>

#include <memory>

#include "entry/interfaces/SystemTest_Norvaskel.h"
#include "model/flow/IMEPTransferSupport.h"
#include "model/sizing/IDuctSizingSupport_AltshulTsal.h"
#include "model/sizing/INRSK_Dimensioning_Friction.h"
#include "model/sizing/INRSK_Dimensioning_Velocity.h"
#include "model/sizing/IPipeSizingSupport.h"
#include "model/sizing/IPipeSizingSupport_Haaland.h"
#include "model/sizing/IPipeSizingSupport_Serghide.h"
#include "model/sizing/IPipeSizingSupport_Zigrang.h"

using namespace RerureVidez;

TEST(SystemTestTest, ListsOneTestAndRunsIt) {
    SystemTests::SystemTest_Norvaskel test;
    TXString name;
    int32_t flags = -1;
    EXPECT_EQ(test.GetModuleName(name, flags), 0);
    EXPECT_EQ(name, TXString("Norvaskel"));
    EXPECT_EQ(flags, 0);

    int32_t count = 0;
    EXPECT_EQ(test.CollectTests(count), 1);
    EXPECT_EQ(count, 1);

    TXString testName = "unchanged";
    EXPECT_EQ(test.GetTestName(1, testName), 1);
    EXPECT_EQ(testName, TXString("unchanged"));
    EXPECT_EQ(test.GetTestName(0, testName), 0);
    EXPECT_EQ(testName, TXString("test http"));

    int context = 0;
    EXPECT_EQ(test.RunTest(0, &context), 0);
    EXPECT_EQ(test.GetContext(), nullptr);
    EXPECT_EQ(test.RunTest(1, &context), 1);
    EXPECT_EQ(test.RunAllTests(&context), 0);
    EXPECT_EQ(test.GetContext(), nullptr);
}

TEST(SizingMethodsTest, AbstractBaseServesNoDiscipline) {
    struct Bare : RVCOMImpl<Math::IMEPSizingSupport_Abstract> {
        double CalcFrictionFactor(double, double, double) override { return 0; }
    };
    Bare bare;
    EXPECT_TRUE(bare.GetDisciplines().empty());
}

TEST(SizingMethodsTest, MethodsDescribeThemselves) {
    struct Expected {
        std::unique_ptr<Math::IMEPSizingSupport_Abstract> method;
        const char* name;
        const char* descriptionStart;
    };
    Expected methods[] = {
        {std::make_unique<Math::IDuctSizingSupport_AltshulTsal>(nullptr), "Altshul-Tsal equation", "Its accuary is"},
        {std::make_unique<Math::IPipeSizingSupport>(nullptr), "Colebrook-White equation", "The Colebrook-White"},
        {std::make_unique<Math::IPipeSizingSupport_Haaland>(nullptr), "Haaland equation", "Haaland's solution"},
        {std::make_unique<Math::IPipeSizingSupport_Serghide>(nullptr), "Serghide equation", "Serghides's solution"},
        {std::make_unique<Math::IPipeSizingSupport_Zigrang>(nullptr), "Zigrang equation", "Zigrang's equation"},
    };
    for (auto& m : methods) {
        EXPECT_EQ(m.method->GetMethodName(), TXString(m.name));
        EXPECT_EQ(m.method->GetMethodDescription().str().rfind(m.descriptionStart, 0), 0u) << m.name;
        EXPECT_EQ(m.method->GetProviderName(), TXString("Norvaskel"));
        EXPECT_EQ(m.method->GetDisciplines(), (std::vector<int64_t>{1, 2}));
    }
    EXPECT_EQ(Math::IPipeSizingSupport_Zigrang(nullptr).GetMethodDescription(),
              TXString("Zigrang's equation is an approximation of the Colebrook equation use to solve for the Darcy "
                       "friction factor explicitly. It is applied to fluid flowing in a filled circular pipe"));
    EXPECT_EQ(Math::IMEPTransferSupport(nullptr).GetDisciplines(), (std::vector<int64_t>{2, 1}));
}

TEST(DimensioningCriteriaTest, CriteriaDescribeThemselves) {
    Extension::INRSK_Dimensioning_Velocity velocity(nullptr);
    Extension::INRSK_Dimensioning_Friction friction(nullptr);
    EXPECT_EQ(velocity.GetName(), TXString("Velocity"));
    EXPECT_EQ(velocity.GetDescription(), TXString("This method calculates based on the velocity and flow."));
    EXPECT_EQ(friction.GetName(), TXString("Friction"));
    EXPECT_EQ(friction.GetDescription(), TXString("This method calculates based on the max allowed pressure drop."));
    EXPECT_EQ(velocity.GetProviderName(), TXString("Norvaskel"));
    EXPECT_EQ(friction.GetProviderName(), TXString("Norvaskel"));
}
