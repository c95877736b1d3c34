/*
 * Exercises the object update supports through the engine's Updates service, which the fixtures
 * start only after they have prepared the document. The creating-tool tests make a symbol
 * definition that holds one parametric object, mark it as the edited definition, and ask which
 * tool made it. The unique-id tests raise reset, changed and created events on duct components and
 * voids and read back the id fields. The units tests write and verify the default settings first,
 * then convert field values per format and field name.
 */
#include <cmath>

#include "HostExtensionServices.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/host/Units.h"
#include "core/records/ComponentCodes.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "core/records/SharedParams.h"
#include "entry/updates/IObjUpdateSupport_Tools.h"
#include "entry/updates/IObjUpdateSupport_UIDComponent.h"
#include "model/voids/VoidParams.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/DefaultProfile.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/DuctSettings.h"
#include "settings/PipingSettings.h"

using namespace Norvaskel;
using namespace RerureVidez::Extension::RVObjectEvent;
using RVFC::RVObjects::RVParametricObj;
using StandIn::ObjectId;

class CreatingToolTest : public ModuleFixture {
protected:
    // Starting the updates here routes the later AskCreatingTool calls to the supports.
    CreatingToolTest() { engine.Updates().Start(); }
    // A symbol definition holding one object of that type, edited by the user.
    RVHandle EditDefinitionOf(const char* universalName) {
        // The FindByName guard keeps the helper from defining the same format twice when one name
        // is used again.
        StandIn::Document& d = doc();
        if (!d.FindByName(universalName)) StandIn::DefineParametricFormat(d, universalName, universalName);
        const ObjectId definition = StandIn::CreateSymbolDefinition(d, TXString("Def ") + universalName);
        const ObjectId object = StandIn::CreateParametricObject(d, universalName, definition);
        // The session's edited definition is what AskCreatingTool looks at.
        engine.Session().editedDefinition = definition;
        return handle(object);
    }
};

TEST_F(CreatingToolTest, NamesTheToolOfTheEditedDefinitionsObject) {
    struct Case {
        const char* universalName;
        const char* tool;  // empty: none
    };
    // An empty tool string means no tool is expected.
    const Case cases[] = {
        {"NK_DuctConnector", "tz_DuctConnector Tool"},
        {"NK_PlumbingFixture", "tz_PlumbingFixture TOOL"},
        {"NK_LightingFixture", "tz_LightingFixture Tool"},
        {"NK_Junctionbox", "tz_Junctionbox Tool"},
        {"NK_AirTerminal", ""},  // neither a table row nor an electrical device
    };
    for (const Case& c : cases) {
        const RVHandle object = EditDefinitionOf(c.universalName);
        TXString tool;
        const bool known = engine.Updates().AskCreatingTool(tool);
        EXPECT_EQ(known, *c.tool != 0) << c.universalName;
        EXPECT_EQ(tool, known ? c.tool : "") << c.universalName;
        // Asking also stores the answer on the object, as the creating-tool-known extended
        // property.
        RVFC::RVCOMPtr<HostExtensionServices> services(HostExtensionServices::kID);
        bool flagged = false;
        services->GetExtendedProperty(services->GetObjectCodeId(object), RVExtendedProperty::kCreatingToolKnown,
                                      flagged);
        EXPECT_EQ(flagged, known) << c.universalName;
    }
    // With no edited definition the question has no object and returns false.
    engine.Session().editedDefinition = 0;
    TXString tool;
    EXPECT_FALSE(engine.Updates().AskCreatingTool(tool));
}

// Name lookup is case-sensitive, kNone has no tool, and the cast code 18 maps to no tool.
TEST(ElectricalDeviceTypesTest, CodesNamesAndTools) {
    EXPECT_EQ(ToCode(GetElectricalDeviceTypeByName("NK_ElectricalFixture")), 1);
    EXPECT_EQ(ToCode(GetElectricalDeviceTypeByName("NK_ElectricalDevice")), 17);
    EXPECT_EQ(GetElectricalDeviceTypeByName("NK_electricalDevice"), ElectricalDeviceType::kNone);
    EXPECT_EQ(GetElectricalDeviceToolName(ElectricalDeviceType::kGeneric), "tz_ElectricalDevice Tool");
    EXPECT_EQ(GetElectricalDeviceToolName(ElectricalDeviceType::kNone), "");
    EXPECT_EQ(GetElectricalDeviceToolName(static_cast<ElectricalDeviceType>(18)), "");
}

// Duct components and voids with their id parameters; the supports started.
class UniqueIdTest : public ModuleFixture {
protected:
    // Each id field starts at -1, or "-1" for strID, the value the tests read as no id yet.
    UniqueIdTest() {
        StandIn::Document& d = doc();
        const ObjectId duct = StandIn::DefineParametricFormat(d, "NK_DuctComponent", "Duct Component");
        StandIn::AddField(d, duct, "UID", RVFieldType::kInteger, StandIn::Value(int32_t(-1)));
        const ObjectId voidType = StandIn::DefineParametricFormat(d, "NK_Void", "Void");
        StandIn::AddField(d, voidType, "ID", RVFieldType::kInteger, StandIn::Value(int32_t(-1)));
        StandIn::AddField(d, voidType, "strID", RVFieldType::kText, StandIn::Value(TXString("-1")));
        engine.Updates().Start();
    }
    // A container of 0 places the object on the active layer.
    RVParametricObj Make(const char* name, ObjectId container = 0) {
        StandIn::Document& d = doc();
        return RVParametricObj(
            handle(StandIn::CreateParametricObject(d, name, container ? container : d.ActiveLayer())));
    }
    void Raise(const RVParametricObj& object, int32_t kind) {
        engine.Updates().RaiseObjectEvent(object.GetHandle(), kind);
    }
};

// Duct components and voids keep separate counters, so the void's first id is 1 while the ducts
// hold 1 and 2. Both kReset and kChanged assign an id, and a void also copies its number into
// strID as text.
TEST_F(UniqueIdTest, ObjectsAndVoidsCountFromTheirOwnCounters) {
    const RVParametricObj first = Make("NK_DuctComponent");
    const RVParametricObj second = Make("NK_DuctComponent");
    const RVParametricObj opening = Make("NK_Void");
    Raise(first, kReset);
    Raise(second, kChanged);
    Raise(opening, kReset);
    EXPECT_EQ(first.Get(SharedParam::kUID), 1);
    EXPECT_EQ(second.Get(SharedParam::kUID), 2);
    EXPECT_EQ(opening.Get(SharedParam::kID), 1);
    EXPECT_EQ(opening.Get(VoidParam::kStrID), "1");
    // An id once given stays through later events.
    Raise(first, kReset);
    Raise(first, kChanged);
    EXPECT_EQ(first.Get(SharedParam::kUID), 1);
}

// kCreated clears the id to -1, as for a copy. The next reset or change takes the next counter
// value rather than the old one, so the void gets 2 after its 1, and the duct gets 2 because the
// duct counter already gave out 1.
TEST_F(UniqueIdTest, ACopyLosesItsIdAndGetsTheNextOne) {
    const RVParametricObj opening = Make("NK_Void");
    Raise(opening, kReset);
    Raise(opening, kCreated);
    EXPECT_EQ(opening.Get(SharedParam::kID), -1);
    Raise(opening, kReset);
    EXPECT_EQ(opening.Get(SharedParam::kID), 2);
    EXPECT_EQ(opening.Get(VoidParam::kStrID), "2");

    const RVParametricObj duct = Make("NK_DuctComponent");
    Raise(duct, kReset);
    Raise(duct, kCreated);
    EXPECT_EQ(duct.Get(SharedParam::kUID), -1);
    Raise(duct, kChanged);
    EXPECT_EQ(duct.Get(SharedParam::kUID), 2);
}

// An object inside a symbol definition or a group keeps -1 on reset.
TEST_F(UniqueIdTest, ObjectsInsideDefinitionsOrContainersGetNoIds) {
    const ObjectId definition = StandIn::CreateSymbolDefinition(doc(), "Def");
    const RVParametricObj inDefinition = Make("NK_DuctComponent", definition);
    const RVParametricObj inGroup = Make("NK_DuctComponent", doc().Create(RVObjectType::kGroup, doc().ActiveLayer()));
    for (const RVParametricObj* object : {&inDefinition, &inGroup}) {
        Raise(*object, kReset);
        EXPECT_EQ(object->Get(SharedParam::kUID), -1);
    }
}

// The three settings formats completed with metric defaults.
class UnitsSupportTest : public ModuleFixture {
protected:
    // The profile is written and verified before the supports start, and the formats are defined
    // only afterwards.
    UnitsSupportTest() {
        WriteDefaultProfile(0);
        VerifyDocumentSettings();
        engine.Updates().Start();
        for (const char* name : {"NK_DuctComponent", "NK_PipeComponent", "NK_LightingFixture", "NK_Other"})
            StandIn::DefineParametricFormat(doc(), name, name);
    }
    // The converted value; NaN when the support converted nothing.
    double Convert(const char* format, const char* field, double value) {
        // ConvertFieldValue converts value in place when it returns true. Otherwise the helper
        // reports NaN.
        return engine.Updates().ConvertFieldValue(value, gSDK->FindObjectByName(format), field) ? value : NAN;
    }
};

TEST_F(UnitsSupportTest, FieldsAreShownInTheirDisciplinesUnits) {
    const DuctSettings ducting;
    const PipingSettings piping;
    // The test names this base value mm³/s.
    const double flow = 1.0e6;  // mm³/s
    EXPECT_DOUBLE_EQ(Convert("NK_DuctComponent", "Flow", flow),
                     ConvertFlowFromBase(flow, ducting.Unit_Flow_Volume, ducting.Unit_Flow_Time, -1));
    EXPECT_DOUBLE_EQ(Convert("NK_PipeComponent", "TotalFlow", flow),
                     ConvertFlowFromBase(flow, piping.Unit_Flow_Volume, piping.Unit_Flow_Time, -1));
    // The same field name converts with each discipline's own settings, and the default profile
    // gives ducting and piping different flow units.
    EXPECT_NE(Convert("NK_DuctComponent", "Flow", flow), Convert("NK_PipeComponent", "Flow", flow));
    // The slope ratio 0.02 is shown as 2 percent.
    EXPECT_DOUBLE_EQ(Convert("NK_LightingFixture", "Slope", 0.02), 2.0);
    EXPECT_DOUBLE_EQ(Convert("NK_PipeComponent", "Temperature", 20.0),
                     ConvertTemperatureFromBase(piping.Unit_Temperature, 20.0, -1));
}

// Field names must match exactly in case, and only listed fields and formats convert. A layer is
// no parametric object, so the call returns false and leaves the value at 5.
TEST_F(UnitsSupportTest, OnlyListedTypesAndExactFieldNamesAreConverted) {
    EXPECT_TRUE(std::isnan(Convert("NK_DuctComponent", "flow", 1.0)));
    EXPECT_TRUE(std::isnan(Convert("NK_DuctComponent", "Width", 1.0)));
    EXPECT_TRUE(std::isnan(Convert("NK_Other", "Flow", 1.0)));
    double value = 5;
    EXPECT_FALSE(engine.Updates().ConvertFieldValue(value, gSDK->GetActiveLayer(), "Slope"));
    EXPECT_EQ(value, 5);
}

TEST_F(UnitsSupportTest, AFormatNamedInOtherLettersIsRecognised) {
    // A new document lacks the settings formats, so the profile is written and verified again.
    engine.NewDocument();
    WriteDefaultProfile(0);
    VerifyDocumentSettings();
    StandIn::DefineParametricFormat(doc(), "nk_ductcomponent", "Duct");
    // The format name matches regardless of letter case, and slope 0.5 shows as 50.
    EXPECT_DOUBLE_EQ(Convert("nk_ductcomponent", "Slope", 0.5), 50.0);
}
