/*
 * Tests that a placed radiator takes its thermostat and label symbol definitions from a library
 * document, since the open document holds none. The fixture builds both definitions and the
 * "Radiator_Label" record format, and saves them as "Radiator Symbols.rvdoc" under
 * "Norvaskel/Radiator - Symbols" in the temporary folder. It then starts a new document. Each test
 * sizes a placed radiator through its parameters, resets it within a HostCall, and looks for
 * symbol instances among its members.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ResourceFolderFixture.h"
#include "Symbols.h"
#include "model/radiators/RadiatorParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"

using RVFC::RVObjects::RVParametricObj;
using StandIn::ObjectId;

namespace radiator_library_tests {

// The module's radiator symbols lie in a library document; the open
// document holds no symbol at all.
class RadiatorLibraryTest : public ResourceFolderFixture {
protected:
    RadiatorLibraryTest() {
        const ObjectId thermostat = StandIn::CreateSymbolDefinition(doc(), "Radiator_Thermostat");
        gSDK->AddObjectToContainer(gSDK->CreateOval({30, -30, -30, 30}), handle(thermostat));
        const ObjectId label = StandIn::CreateSymbolDefinition(doc(), "Radiator_LabelSymbol");
        gSDK->AddObjectToContainer(gSDK->CreateRectangle({120, 0, 0, 600}), handle(label));
        auto format = RVFC::RVObjects::RVRecordFormatObj::Create("Radiator_Label");
        // Each text field's add must return a non-negative result.
        for (const char* field : {"Number", "Dimensions", "ThermalPower"}) EXPECT_GE(format.AddTextField(field, ""), 0);
        gSDK->CreateRecord(format.GetHandle(), handle(label));
        const auto folder = temp.path() / "Norvaskel" / "Radiator - Symbols";
        std::filesystem::create_directories(folder);
        std::string error;
        // NewDocument follows the save, so the definitions exist only in the library file when a
        // test starts.
        EXPECT_TRUE(engine.SaveDocument(folder / "Radiator Symbols.rvdoc", error)) << error;
        engine.NewDocument();
    }

    // Returns the first member that is a symbol instance of the named definition, or null.
    // FindObjectByName looks in the current document, so this finds only a definition that has
    // been brought in from the library.
    RVHandle Instance(RVHandle object, const char* definition) {
        for (RVHandle m = gSDK->GetFirstMemberObject(object); m; m = gSDK->GetNextObject(m))
            if (gSDK->GetObjectTypeCode(m) == RVObjectType::kSymbol &&
                gSDK->GetSymbolDefinition(m) == gSDK->FindObjectByName(definition))
                return m;
        return nullptr;
    }
};

TEST_F(RadiatorLibraryTest, TheThermostatAndTheLabelAreBroughtFromTheLibraryWhenFirstDrawn) {
    const RVHandle radiator = handle(engine.Parametrics().PlaceWithTool("NK_Radiator", {0, 0, 0}));
    ASSERT_NE(radiator, nullptr);
    EXPECT_EQ(gSDK->FindObjectByName("Radiator_Thermostat"), nullptr) << "a radiator without size draws no symbol";
    RVParametricObj params(radiator);
    EXPECT_TRUE(params.Set(Norvaskel::RadiatorParam::kModelLength, 1000));
    EXPECT_TRUE(params.Set(Norvaskel::RadiatorParam::kModelWidth, 100));
    EXPECT_TRUE(params.Set(Norvaskel::RadiatorParam::kModelThermalPower, 980));
    {
        StandIn::HostCall call(engine.Parametrics());
        // The reset happens while the HostCall scope is open; the scope ends before the members
        // are inspected.
        gSDK->ResetObject(radiator);
    }
    EXPECT_NE(Instance(radiator, "Radiator_Thermostat"), nullptr);
    const RVHandle label = Instance(radiator, "Radiator_LabelSymbol");
    ASSERT_NE(label, nullptr);
    // The record shows the power with "W" and the sizes as length x width x a third size that
    // these tests leave at 0.
    const RVFC::RVObjects::RVRecordObj record(RVFC::RVObjects::RVObject(label).FindAttachedRecord("Radiator_Label"));
    EXPECT_EQ(record.GetFieldText("ThermalPower"), "980W");
    EXPECT_EQ(record.GetFieldText("Dimensions"), "1000x100x0");
}

// Naming a label symbol that no library holds leaves out only the label: the thermostat is still
// drawn and no alert is raised.
TEST_F(RadiatorLibraryTest, ALabelSymbolNoLibraryHoldsIsLeftOut) {
    const RVHandle radiator = handle(engine.Parametrics().PlaceWithTool("NK_Radiator", {0, 0, 0}));
    RVParametricObj params(radiator);
    EXPECT_TRUE(params.Set(Norvaskel::RadiatorParam::kModelLength, 1000));
    EXPECT_TRUE(params.Set(Norvaskel::RadiatorParam::kModelWidth, 100));
    EXPECT_TRUE(params.Set(Norvaskel::RadiatorParam::kLabelSymbolName, "Nowhere"));
    {
        StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(radiator);
    }
    EXPECT_EQ(Instance(radiator, "Radiator_LabelSymbol"), nullptr);
    EXPECT_NE(Instance(radiator, "Radiator_Thermostat"), nullptr);
    EXPECT_TRUE(engine.Alerts().Entries().empty());
}

}  // namespace radiator_library_tests
