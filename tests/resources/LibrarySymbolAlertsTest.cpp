// A symbol library of the module's resource folder that is missing or
// damaged: objects that need its symbols are drawn without them, and the
// user is told once which library and why, not at every object placed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Filing.h"
#include "ModuleFixture.h"
#include "TempFolder.h"
#include "model/radiators/RadiatorParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/DocumentSettingsCheck.h"

namespace library_symbol_alerts_tests {

// A host over a copy of the module's resource folder, for a test to damage.
class LibrarySymbolAlertsTest : public WithTempFolder, public ModuleFixture {
protected:
    LibrarySymbolAlertsTest() : ModuleFixture(CopiedResources(temp)) {
        engine.Updates().Start();
        Norvaskel::VerifyDocumentSettings();
        engine.Alerts().Clear();  // the unit question of a new document
    }
    static StandIn::Engine::Config CopiedResources(const TempFolder& temp) {
        StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
        const std::filesystem::path copy = temp.path() / "resources";
        std::filesystem::create_directories(copy);
        std::filesystem::copy(config.moduleResources / "Norvaskel", copy / "Norvaskel",
                              std::filesystem::copy_options::recursive);
        config.moduleResources = copy;
        config.folders[{RVFolderSelector::kResources, RVFolderUser::kUser}] = copy;
        return config;
    }
    std::filesystem::path Library(const std::string& relative) const {
        return temp.path() / "resources" / "Norvaskel" / relative;
    }

    // A duct drawn with the duct tool, and a label put on it with the label
    // tool.
    void LabelledDuct(double y) {
        EXPECT_TRUE(engine.Tools().Choose("tz_DuctComponent Tool"));
        for (const RVPoint3D& p : {RVPoint3D{0, y, 0}, RVPoint3D{4000, y, 0}}) EXPECT_TRUE(engine.Tools().Click(p));
        EXPECT_TRUE(engine.Tools().Complete());
        EXPECT_TRUE(engine.Tools().Deactivate());
        EXPECT_TRUE(engine.Tools().Choose("tz_MEP Segment Label Tool") && engine.Tools().MoveTo({2000, y, 0}) &&
                    engine.Tools().Click({2000, y, 0}));
        engine.Tools().Deactivate();
    }
    void Radiator(double y) {
        const RVHandle radiator = handle(engine.Parametrics().PlaceWithTool("NK_Radiator", {0, y, 0}));
        RVFC::RVObjects::RVParametricObj object(radiator);
        EXPECT_TRUE(object.Set(Norvaskel::RadiatorParam::kModelLength, 1000));
        EXPECT_TRUE(object.Set(Norvaskel::RadiatorParam::kModelWidth, 100));
        EXPECT_TRUE(object.Set(Norvaskel::RadiatorParam::kModelHeight, 600));
        EXPECT_TRUE(object.Set(Norvaskel::RadiatorParam::kThermostatPosition, TXString("1")));
        StandIn::HostCall call(engine.Parametrics());
        engine.SDK().ResetObject(radiator);
    }

    // The alerts' texts, one line each.
    std::vector<std::string> Alerts() {
        std::vector<std::string> texts;
        for (const StandIn::AlertLog::Entry& alert : engine.Alerts().Entries())
            texts.push_back(alert.message.str() + " | " + alert.advice.str());
        return texts;
    }
    bool Has(const char* name) { return engine.SDK().FindObjectByName(name) != nullptr; }
};

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += text + "\n";
    return joined;
}

TEST_F(LibrarySymbolAlertsTest, AMissingLabelLibraryIsNamedOnceAndLabelsAreStillPlaced) {
    std::filesystem::remove_all(Library("MEP - Symbols"));
    LabelledDuct(0);
    LabelledDuct(1000);
    EXPECT_FALSE(Has("MEPLabel_Symbol_Outer"));
    const std::vector<std::string> alerts = Alerts();
    ASSERT_EQ(alerts.size(), 1u) << Joined(alerts);
    EXPECT_NE(alerts[0].find("MEPLabel_Symbol_Outer (Norvaskel/MEP - Symbols/)"), std::string::npos) << alerts[0];
    EXPECT_NE(alerts[0].find("missing or damaged"), std::string::npos) << alerts[0];
}

TEST_F(LibrarySymbolAlertsTest, ADamagedLibraryIsNamedWithItsReasonOnce) {
    struct Case {
        const char* library;
        const char* symbol;
        bool label;     // else a radiator
        size_t alerts;  // the host's, and the module's for each symbol
    };
    const Case cases[] = {
        {"MEP - Symbols/MEP Symbols.rvdoc", "MEPLabel_Symbol_Outer", true, 2},
        {"Radiator - Symbols/Radiator Symbols.rvdoc", "Radiator_Thermostat", false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        engine.Alerts().Clear();
        temp.Write("resources/Norvaskel/" + std::string(c.library), "{\"kind\": \"Rerurevidez stand-in document\"");
        for (const double y : {0.0, 5000.0}) c.label ? LabelledDuct(y) : Radiator(y);
        EXPECT_FALSE(Has(c.symbol));
        const std::string alerts = Joined(Alerts());
        // The host names the file and why; the module the symbol it lacks.
        EXPECT_NE(alerts.find(Library(c.library).string() + "\": the file is damaged or incomplete"), std::string::npos)
            << alerts;
        EXPECT_NE(alerts.find(std::string(c.symbol) + " ("), std::string::npos) << alerts;
        EXPECT_EQ(Alerts().size(), c.alerts) << alerts;
    }
}

}  // namespace library_symbol_alerts_tests
