/*
 * Checks the three placeholder parameter tables for duct, pipe and cable carrier against each
 * other. It compares parameter counts, the position of named parameters, choice counts and the
 * definition record. The cable carrier table has three more rows, so the parameters it shares with
 * the others sit further down: InsulationThickness is at 42 in the duct table and at 45 in the
 * cable carrier table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParameterTableReaders.h"
#include "objects/placeholders/PlaceholderParameters.h"

using namespace Norvaskel;

namespace {

TEST(PlaceholderParametersTest, TheThreeTablesDifferOnlyWhereTheirTypesDo) {
    const RVParametricTables& duct = DuctPlaceholderTables();
    const RVParametricTables& pipe = PipePlaceholderTables();
    const RVParametricTables& tray = CableCarrierPlaceholderTables();
    EXPECT_EQ(CountParameters(duct.parameters), 53);
    EXPECT_EQ(CountParameters(pipe.parameters), 53);
    EXPECT_EQ(CountParameters(tray.parameters), 56);
    EXPECT_EQ(Place(duct, "ComponentType"), 2);
    EXPECT_EQ(Place(duct, "ConnectionType"), 3);
    EXPECT_EQ(Place(duct, "InsulationThickness"), 42);
    EXPECT_EQ(Place(pipe, "InsulationThickness"), 40);
    EXPECT_EQ(Place(pipe, "LiningThicknessByRange"), 42);
    EXPECT_EQ(Place(duct, "ConstraintConnectorDirection"), 53);
    // The cable carrier's own rows lead, and ConnectionType comes first.
    EXPECT_EQ(Place(tray, "Type"), 1);
    EXPECT_EQ(Place(tray, "NumCompartments"), 3);
    EXPECT_EQ(Place(tray, "ConnectionType"), 5);
    EXPECT_EQ(Place(tray, "ComponentType"), 6);
    EXPECT_EQ(Place(tray, "InsulationThickness"), 45);
    // Place returns a 1-based position, so it is reduced by one to index the parameters array. The
    // Width row of the duct table names the string table "global" rather than the type's own
    // table.
    EXPECT_STREQ(duct.parameters[Place(duct, "Width") - 1].stringTable, "global");
    EXPECT_EQ(CountChoices(duct.choices), 24);
    EXPECT_EQ(CountChoices(tray.choices), 29);
    EXPECT_STREQ(duct.definition->stringTable, "DuctPlaceholder");
    EXPECT_EQ(duct.definition->objectKind, RVObjectKind::kPathBased);
    // Set 150 offers 8, the placeholder, and no 7.
    std::vector<std::string> kinds;
    // Walks every choice row in table order and keeps the values that belong to set 150, so the
    // expected vector checks the order of those values as well as which ones are present.
    for (int32_t i = 0; i < CountChoices(duct.choices); ++i)
        if (duct.choices[i].set == 150) kinds.emplace_back(duct.choices[i].value);
    EXPECT_EQ(kinds, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "8"}));
}

}  // namespace
