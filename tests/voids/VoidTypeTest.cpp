/*
 * Checks how the void parametric type is registered: its object kind, flags and localized name,
 * its fields in table order, its extended properties, the lack of a tool, and the parameters that
 * "select similar" compares.
 */
#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "ParametricHost.h"
#include "voids/object/CProviderSelectSimilar_VoidObject.h"
#include "voids/object/Void_EventSink.h"

using namespace Norvaskel;

namespace {

using VoidTypeTest = ModuleFixture;

TEST_F(VoidTypeTest, TheVoidTypeIsAPathObjectWithItsParametersInTableOrder) {
    // The type is looked up by its universal name. A null result means it was never registered.
    const StandIn::ParametricType* type = engine.Parametrics().FindType("NK_Void");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->objectKind, 40);
    EXPECT_EQ(type->flags, (std::array<uint8_t, 6>{1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(type->displayName, TXString::LoadLocalized("ProvisionForVoids", "localized_name"));
    std::vector<TXString> names;
    for (const auto& field : type->fields) names.push_back(field.name);
    EXPECT_EQ(names, (std::vector<TXString>{"Class", "ID", "strID", "Discipline", "CustomSettings", "__Host",
                                            "__Source", "__Clipper", "Status", "__PrevStatus", "Length",
                                            "CustomDimensions", "Shape", "GrossWidth", "GrossHeight", "NetWidth",
                                            "NetHeight", "__DocumentIdentifier", "__Version"}));
    EXPECT_EQ(type->fields.at(12).metricDefault, "-1");  // no shape until the generator gives one
    // Status and __PrevStatus use the same choice set, so a stored previous status takes values
    // from the same list as the current one.
    EXPECT_EQ(type->fields.at(8).choiceSet, 129);
    EXPECT_EQ(type->fields.at(9).choiceSet, 129);
}

TEST_F(VoidTypeTest, TheVoidTypeDeclaresItsExtendedPropertiesAndHasNoTool) {
    const StandIn::ParametricType* type = engine.Parametrics().FindType("NK_Void");
    ASSERT_NE(type, nullptr);
    // Each map must equal the declared set exactly, so adding or dropping any property fails this
    // test.
    EXPECT_EQ(type->extendedBytes, (std::map<int32_t, uint8_t>{{1, 1}, {24, 0}, {81, 2}}));
    EXPECT_EQ(type->extendedFlags, (std::map<int32_t, bool>{{7, false},
                                                            {8, false},
                                                            {12, false},
                                                            {17, false},
                                                            {18, true},
                                                            {19, true},
                                                            {30, false},
                                                            {40, false},
                                                            {45, false},
                                                            {50, false}}));
    // An empty universal name means the void has no drawing tool of its own. Voids come only from
    // the provision-for-voids run.
    EXPECT_TRUE(Void_EventSink(engine.Callback()).GetToolUniversalName().IsEmpty());
}

TEST_F(VoidTypeTest, SimilarVoidsShareDisciplineAndStatus) {
    CProviderSelectSimilar_VoidObject provider;
    // Only Discipline is compared as text, while both Discipline and Status must match for two
    // voids to count as similar.
    EXPECT_EQ(provider.GetTextParameterNames(), std::vector<TXString>{"Discipline"});
    EXPECT_EQ(provider.GetCompareParameterNames(), (std::vector<TXString>{"Discipline", "Status"}));
}

}  // namespace
