/*
 * Checks the two lookup tables. The MEP unit table has 32 rows, keyed by format and parameter name
 * and matched ignoring case. The irrigation table has 104 rows, keyed by object number and
 * parameter name, and returns a quantity number.
 */
#include <gtest/gtest.h>

#include "annotation/tags/TagLabelTables.h"

TEST(TagLabelTablesTest, MepRowsAreFoundIgnoringCase) {
    const auto& table = RVFC::PluginSupport::GetTagLabelUnitTable();
    EXPECT_EQ(table.size(), 32u);
    // Both parts of the key differ in case from the stored names and still match.
    const auto it = table.find({"nk_pipeconnector", "PRESSUREDROP"});
    ASSERT_NE(it, table.end());
    EXPECT_EQ(it->second.discipline, Norvaskel::Discipline::kPiping);
    EXPECT_EQ(it->second.quantity, 8);
    EXPECT_EQ(table.at({"NK_CablecarrierComponent", "Slope"}).discipline, Norvaskel::Discipline::kCableCarrier);
    EXPECT_EQ(table.count({"NK_LightingFixture", "Flow"}), 0u);
    // A format with rows can still lack one for a given parameter.
    EXPECT_EQ(table.count({"NK_CablecarrierComponent", "Flow"}), 0u);
}

TEST(TagLabelTablesTest, IrrigationRowsByObjectNumber) {
    const auto& table = Irrigation::Data::GetIrrigationQuantityTable();
    EXPECT_EQ(table.size(), 104u);
    EXPECT_EQ(table.at({533, "nozzle arc"}), 3);
    EXPECT_EQ(table.at({536, "POC Flow Utilization"}), 2);
    // A row for one object number does not cover another object number.
    EXPECT_EQ(table.count({532, "Flow"}), 0u);
}
