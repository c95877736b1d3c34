/*
 * Checks the sub-type choice sets of three parametric table sets. The keys of the Type choice set
 * must be the listed kinds followed by user defined and not defined. Their choice values must
 * count up from 0 in table order. The Type parameter must use that set and default to its last
 * value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParameterTableReaders.h"
#include "core/records/ComponentCodes.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "electrical/devices/DeviceParameters.h"
#include "objects/equipment/EquipmentParameters.h"

using namespace Norvaskel;

namespace {

// The types that name their sub-types: the kinds in their order, then
// "user defined" and "not defined", which the "Type" parameter starts at.
TEST(SubTypeChoicesTest, EachSetListsItsKindsThenUserDefinedAndNotDefinedWhichTheTypeStartsAt) {
    const struct {
        const char* type;
        const RVParametricTables* tables;
        std::vector<std::string> kinds;
    } cases[] = {
        {"plumbing fixture",
         &PlumbingFixtureTables(),
         {"Type_Bath", "Type_Bidet", "Type_Cistern", "Type_SanitaryFountain", "Type_Shower", "Type_Sink",
          "Type_ToiletPan", "Type_Urinal", "Type_WCSeat", "Type_WashHandBasin"}},
        {"air terminal", &AirTerminalTables(), {"Type_Grille", "Type_Register", "Type_Diffuser", "Type_Louvre"}},
        {"electrical switch",
         DeviceTables(ElectricalDeviceType::kSwitch),
         {"Type_Contactor", "Type_DimmerSwitch", "Type_EmergencyStop", "Type_Keypad", "Type_MomentarySwitch",
          "Type_SelectorSwitch", "Type_Starter", "Type_SwitchDisconnector", "Type_ToggleSwitch"}},
    };
    const int16_t set = ToCode(ChoiceSet::kType);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_NE(c.tables, nullptr);
        std::vector<std::string> expected = c.kinds;
        expected.insert(expected.end(), {"Type_UserDefined", "Type_Notdefined"});
        EXPECT_EQ(Keys(*c.tables, set), expected);

        std::vector<std::string> values;
        // Only entries of the Type set are counted; for air terminal the four kinds get values 0
        // to 3, then user defined gets 4 and not defined gets 5.
        for (int32_t i = 0; i < CountChoices(c.tables->choices); ++i) {
            const RVChoiceEntry& choice = c.tables->choices[i];
            if (choice.set != set) continue;
            EXPECT_EQ(std::string(choice.value), std::to_string(values.size()));
            values.emplace_back(choice.value);
            // The two trailing entries take their text from the Global string table rather than
            // from the type's own table.
            if (values.size() > c.kinds.size()) {
                EXPECT_STREQ(choice.stringTable, "Global");
            }
        }
        // Place gives a 1-based position, so 0 would mean no Type parameter; the parameter array
        // is therefore indexed with type - 1.
        const int type = Place(*c.tables, "Type");
        ASSERT_GT(type, 0);
        // values.back() is the not-defined value, for example 5 for air terminal.
        EXPECT_EQ(std::string(c.tables->parameters[type - 1].metricDefault), values.back());
        EXPECT_EQ(c.tables->parameters[type - 1].choiceSet, set);
    }
}

}  // namespace
