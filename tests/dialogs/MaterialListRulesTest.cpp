#include <gtest/gtest.h>

#include "dialogs/settings/MaterialListRules.h"
#include "settings/MaterialFolder.h"

using namespace Norvaskel;

namespace material_list_rules_tests {

DimensionRecord Size(const char* nominal, double outer) {
    DimensionRecord size;
    size.Nominal = nominal;
    size.Outer = outer;
    return size;
}

std::vector<TXString> Nominals(const std::vector<DimensionRecord>& sizes) {
    std::vector<TXString> nominals;
    for (const DimensionRecord& size : sizes) nominals.push_back(size.Nominal);
    return nominals;
}

TEST(MaterialListRulesTest, ASizeGoesBeforeTheFirstLargerOuterSizeAndAfterEqualOnes) {
    struct Case {
        double outer;
        std::vector<TXString> expected;
    };
    const Case cases[] = {
        {10, {"new", "a", "b", "c"}}, {20, {"a", "b", "new", "c"}},  // after both sizes of 20
        {25, {"a", "b", "new", "c"}}, {30, {"a", "b", "c", "new"}}, {99, {"a", "b", "c", "new"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outer);
        std::vector<DimensionRecord> sizes{Size("a", 20), Size("b", 20), Size("c", 30)};
        InsertDimensionByOuterSize(sizes, Size("new", c.outer));
        EXPECT_EQ(Nominals(sizes), c.expected);
    }
    std::vector<DimensionRecord> empty;
    InsertDimensionByOuterSize(empty, Size("only", 5));
    EXPECT_EQ(Nominals(empty), std::vector<TXString>{"only"});
}

TEST(MaterialListRulesTest, NamesAreTakenWithoutRegardToCaseExceptByTheMaterialItself) {
    std::vector<MaterialRecord> materials(3);
    materials[0].Name = kPlaceholderMaterialName;
    materials[1].Name = "Steel";
    materials[2].Name = "Copper";
    EXPECT_TRUE(IsMaterialNameTaken(materials, "steel", -1));
    EXPECT_FALSE(IsMaterialNameTaken(materials, "STEEL", 1)) << "its own name";
    EXPECT_TRUE(IsMaterialNameTaken(materials, "copper", 1));
    EXPECT_FALSE(IsMaterialNameTaken(materials, "Brass", -1));
    EXPECT_EQ(OtherMaterialNames(materials, 1), (std::vector<TXString>{kPlaceholderMaterialName, "Copper"}));
    EXPECT_EQ(CatalogueMaterialAt(materials, 0), nullptr) << "the placeholder is no catalogue entry";
    EXPECT_EQ(CatalogueMaterialAt(materials, 2), &materials[2]);
    EXPECT_EQ(CatalogueMaterialAt(materials, 3), nullptr);
    EXPECT_EQ(CatalogueMaterialAt(materials, -1), nullptr);
}

}  // namespace material_list_rules_tests
