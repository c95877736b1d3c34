#include <gtest/gtest.h>

#include "core/records/ConnectorData.h"

using namespace Norvaskel;

TEST(ConnectorDataTest, DefaultsOfEachKind) {
    const MEPConnectorData common;
    EXPECT_EQ(common.Kind, ConnectorKind::kNone);
    EXPECT_EQ(common.SystemIndex, -1);
    EXPECT_EQ(common.Shape, -1);
    EXPECT_EQ(PipeConnectorData().PipeFamily, 12);
    EXPECT_EQ(DuctConnectorData().DuctFamily, 4);
    EXPECT_EQ(CableCarrierConnectorData().CableCarrierFamily, 9);

    const ElectricalConnectorData electrical;
    EXPECT_EQ(electrical.ElectricalFamily, 9);
    EXPECT_EQ(electrical.PowerFactor, 1.0);
    EXPECT_EQ(electrical.NumberOfPoles, 1);
    EXPECT_EQ(electrical.CircuitTagHAlign, 2);
    EXPECT_EQ(electrical.CircuitTagVAlign, 3);
    EXPECT_EQ(electrical.LoadCategory, -1);
    EXPECT_EQ(electrical.Kind, ConnectorKind::kNone);  // the common part keeps its defaults
}

TEST(ConnectorDataTest, CommonPartsOfAListAndCopies) {
    EXPECT_TRUE(ToMEPConnectorDataList(std::vector<DuctConnectorData>{}).empty());

    DuctConnectorData first, second;
    first.Kind = ConnectorKind::kDuct;
    first.Position = {1, 2, 3};
    first.Name = "A";
    first.Flow = 250;
    second.Kind = ConnectorKind::kDuct;
    second.Description = "Supply";
    const std::vector<MEPConnectorData> common = ToMEPConnectorDataList(std::vector<DuctConnectorData>{first, second});
    ASSERT_EQ(common.size(), 2u);
    EXPECT_EQ(common[0].Position, (RVPoint3D{1, 2, 3}));
    EXPECT_EQ(common[0].Name, TXString("A"));
    EXPECT_EQ(common[1].Description, TXString("Supply"));
    EXPECT_EQ(common[1].Kind, ConnectorKind::kDuct);

    // Assigning a common part leaves the kind's own fields alone.
    ElectricalConnectorData electrical;
    electrical.ApparentLoad = {100, 200, 300};
    static_cast<MEPConnectorData&>(electrical) = common[0];
    EXPECT_EQ(electrical.Name, TXString("A"));
    EXPECT_EQ(electrical.ApparentLoad[2], 300.0);

    ElectricalConnectorData copy = electrical;
    copy.Description = "changed";
    EXPECT_TRUE(electrical.Description.IsEmpty());
}
