#include <gtest/gtest.h>

#include <map>

#include "HostSDK.h"
#include "ModuleFixture.h"
#include "ParametricHost.h"
#include "sdk/SDKHostSettings.h"
#include "shared/ExtendedProperties.h"

using namespace Norvaskel;

namespace {

class ExtendedPropertiesTest : public ModuleFixture {
protected:
    // A declared type with nothing declared yet and the mode unset.
    StandIn::ParametricType& FreshType() {
        StandIn::ParametricType* type = engine.Parametrics().FindTypeByCode(engine.Parametrics().CodeOf("NK_Void"));
        EXPECT_NE(type, nullptr);
        type->extendedFlags.clear();
        type->extendedBytes.clear();
        const uint16_t unset = 0;
        engine.SDK().SetHostSettingByCode(RVHostSetting::kExtendedProperties, &unset, sizeof unset);
        return *type;
    }
    uint16_t Mode() {
        uint16_t mode = 0;
        engine.SDK().GetHostSettingByCode(RVHostSetting::kExtendedProperties, &mode, sizeof mode);
        return mode;
    }
};

constexpr ExtendedProperty kTable[] = {
    Flag(RVExtendedProperty::k7, true),  Byte(RVExtendedProperty::k24, 3),    kSetExtendedPropertiesMode,
    Flag(RVExtendedProperty::k20, true), Flag(RVExtendedProperty::k57, true), Byte(RVExtendedProperty::k81, 2),
};

TEST_F(ExtendedPropertiesTest, TheTableIsDeclaredAsWrittenAndSetsTheMode) {
    StandIn::ParametricType& type = FreshType();
    {
        const StandIn::HostCall call(engine.Parametrics());
        DeclareExtendedProperties(type.objectCode, kTable);
    }
    EXPECT_EQ(type.extendedFlags, (std::map<int32_t, bool>{{7, true}, {20, true}, {57, true}}));
    EXPECT_EQ(type.extendedBytes, (std::map<int32_t, uint8_t>{{24, 3}, {81, 2}}));
    EXPECT_EQ(Mode(), RVHostSetting::kExtendedPropertiesDeclared);
}

TEST_F(ExtendedPropertiesTest, AChangeTakesTheSharedEntrysPlaceAndAnOmittedOneIsNotDeclared) {
    StandIn::ParametricType& type = FreshType();
    constexpr ExtendedProperty kChanges[] = {Flag(RVExtendedProperty::k20, false), Byte(RVExtendedProperty::k81, 5),
                                             Omitted(RVExtendedProperty::k57)};
    {
        const StandIn::HostCall call(engine.Parametrics());
        DeclareExtendedProperties(type.objectCode, kTable, kChanges);
    }
    EXPECT_EQ(type.extendedFlags, (std::map<int32_t, bool>{{7, true}, {20, false}}));
    EXPECT_EQ(type.extendedBytes, (std::map<int32_t, uint8_t>{{24, 3}, {81, 5}}));
}

TEST_F(ExtendedPropertiesTest, AHostWithoutTheInterfaceStillGetsTheModeAndKeepsItsDefaults) {
    StandIn::ParametricType& type = FreshType();
    IRVUnknown* services = nullptr;
    ASSERT_EQ(engine.Components().QueryInterface(HostExtensionServices::kID, &services), 0);
    engine.Components().RemoveHostInterface(HostExtensionServices::kID);
    {
        const StandIn::HostCall call(engine.Parametrics());
        DeclareExtendedProperties(type.objectCode, kTable);
    }
    engine.Components().AddHostInterface(HostExtensionServices::kID, services);
    EXPECT_TRUE(type.extendedFlags.empty());
    EXPECT_TRUE(type.extendedBytes.empty());
    EXPECT_EQ(Mode(), RVHostSetting::kExtendedPropertiesDeclared);
}

}  // namespace
