#include <gtest/gtest.h>

#include <algorithm>

#include "settings/FamilyTypeRecord.h"
#include "settings/MaterialRecord.h"

using namespace Norvaskel;

namespace {

DimensionRecord Size(const char* nominal, bool width, bool height) {
    DimensionRecord size;
    size.Nominal = nominal;
    size.UseAsWidth = width;
    size.UseAsHeight = height;
    return size;
}

TEST(FamilyTypeRecordTest, ValidityEqualityAndOrder) {
    FamilyTypeRecord cleared;
    EXPECT_EQ(cleared.Id, -1);
    EXPECT_EQ(cleared.Family, -1);
    EXPECT_EQ(cleared.ClassIndex, -1);
    EXPECT_FALSE(cleared.IsValid());
    cleared.Id = 3;
    cleared.Family = 0;
    EXPECT_FALSE(cleared.IsValid()) << "an id without a name";
    cleared.Name = "Supply";
    EXPECT_TRUE(cleared.IsValid());

    FamilyTypeRecord renamed = cleared;
    renamed.Name = "Exhaust";
    EXPECT_TRUE(renamed == cleared) << "names are not compared";
    renamed.Family = 1;
    EXPECT_FALSE(renamed == cleared);

    std::vector<FamilyTypeRecord> list(3);
    list[0].Family = 4;
    list[1].Family = 0;
    list[2].Family = 2;
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list[0].Family, 0);
    EXPECT_EQ(list[2].Family, 4);
}

TEST(MaterialRecordTest, CopyByName) {
    std::vector<MaterialRecord> materials(3);
    materials[0].Name = "Galvanised steel";
    materials[1].Name = "Stainless";
    materials[1].Roughness = 0.015;
    materials[1].Dimensions = {Size("100", true, true)};
    materials[2].Name = "PVC";

    EXPECT_EQ(CopyMaterialByName(materials, "").Name, TXString("Galvanised steel"));
    const MaterialRecord stainless = CopyMaterialByName(materials, "STAINLESS");
    EXPECT_EQ(stainless.Name, TXString("Stainless"));
    EXPECT_EQ(stainless.Roughness, 0.015);
    ASSERT_EQ(stainless.Dimensions.size(), 1u);
    EXPECT_EQ(stainless.Dimensions[0].Nominal, TXString("100"));

    for (const MaterialRecord& none : {CopyMaterialByName(materials, "Copper"), CopyMaterialByName({}, "")}) {
        EXPECT_TRUE(none.Name.IsEmpty());
        EXPECT_EQ(none.Roughness, 0);
        EXPECT_TRUE(none.Dimensions.empty());
    }
}

TEST(MaterialRecordTest, DimensionByNominalAndDirection) {
    const std::vector<DimensionRecord> sizes = {Size("", true, true), Size("200", true, false),
                                                Size("150", false, true), Size("300", true, true)};
    struct Case {
        const char* nominal;
        int32_t direction;
        const char* found;
    };
    for (const Case& c : {Case{"300", 0, "300"}, Case{"300", 1, "300"}, Case{"none", 0, "200"}, Case{"none", 1, "150"},
                          Case{"150", 0, "150"}}) {
        EXPECT_EQ(FindDimensionByNominal(sizes, c.nominal, c.direction).Nominal, TXString(c.found))
            << c.nominal << " " << c.direction;
    }
    EXPECT_EQ(FindDimensionByNominal({Size("DN80", true, true), Size("DN100", false, false)}, "dn100", 0).Nominal,
              TXString("DN100"))
        << "a match needs no flag and ignores case";

    const DimensionRecord unusable = FindDimensionByNominal({Size("A", false, false)}, "B", 0);
    const DimensionRecord empty = FindDimensionByNominal({}, "B", 1);
    for (const DimensionRecord& d : {unusable, empty}) {
        EXPECT_TRUE(d.Nominal.IsEmpty());
        EXPECT_TRUE(d.UseAsWidth && d.UseAsHeight && d.UseInLists && d.UseForSizing);
        EXPECT_EQ(d.Outer, 0);
    }
}

}  // namespace
