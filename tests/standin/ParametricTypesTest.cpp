/*
 * Tests parametric types declared in tables. A definition is built from its declaration on the
 * first kEnsure request and found on later ones. Objects then show the declared display names,
 * choices and defaults, including edited and imperial defaults. Reset and regenerate requests made
 * inside a HostCall scope are queued, then recalculated once when the scope ends, and that
 * recalculation is undone with the step that holds it. Other tests cover creation along a path and
 * extended-property tables. Insulation objects get their material name only through recalculation,
 * which makes them the probe for when a recalculation has run.
 */
#include <gtest/gtest.h>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/components/LayerObjectParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/InsulationTypes.h"

using namespace StandIn;
using RVFC::RVObjects::RVParametricObj;

namespace {

class ParametricTypesTest : public ModuleFixture {
protected:
    RVHandle Definition(const char* name, int16_t mode) { return engine.SDK().GetParametricDefinition(name, mode); }

    // A ducting insulation object of the first insulation type.
    RVHandle Insulation() {
        // Registers a ducting insulation type named "Mineral wool". The new NK_Insulation object
        // is then pointed at it by category "2" and the record's ID as it stands after
        // AddInsulation.
        Norvaskel::InsulationRecord record;
        record.Name = "Mineral wool";
        Norvaskel::InsulationRangeList ranges;
        Norvaskel::AddInsulation(Norvaskel::Discipline::kDucting, record, ranges);
        const RVHandle layer = engine.SDK().CreateParametricAtPoint("NK_Insulation", 0, 0, 0, 0);
        RVParametricObj object(layer);
        EXPECT_TRUE(object.Set(Norvaskel::LayerObjectParam::kMEPCategory, "2"));
        EXPECT_TRUE(object.Set(Norvaskel::LayerObjectParam::kMaterialID, record.ID));
        return layer;
    }
};

// The definition does not exist until kEnsure builds it: 66 fields from UID at index 0 to
// ConstraintConnectorDirection at 65, with declared defaults and types. An unknown type name
// yields null.
TEST_F(ParametricTypesTest, ADeclaredTypeIsDefinedFromItsTablesWhenFirstAskedFor) {
    EXPECT_EQ(doc().FindByName("NK_DuctComponent"), 0u);
    const RVHandle format = Definition("NK_DuctComponent", RVParametricDefinitionMode::kEnsure);
    ASSERT_NE(format, nullptr);
    HostSDK& sdk = engine.SDK();
    EXPECT_EQ(sdk.GetFormatDisplayName(format), TXString("Duct Component"));
    ASSERT_EQ(sdk.GetFieldCount(format), 66);
    EXPECT_EQ(sdk.GetFieldName(format, 0), TXString("UID"));
    EXPECT_EQ(sdk.GetFieldName(format, 65), TXString("ConstraintConnectorDirection"));
    const int32_t taper = sdk.FindField(format, "TaperAngle");
    double angle = 0;
    ASSERT_TRUE(sdk.GetFieldReal(format, taper, angle));
    EXPECT_EQ(angle, 20.0);
    bool round = false;
    ASSERT_TRUE(sdk.GetFieldBool(format, sdk.FindField(format, "RoundElbow"), round));
    EXPECT_TRUE(round);
    EXPECT_EQ(sdk.GetFieldType(format, sdk.FindField(format, "Section")), RVFieldType::kArea);
    // A second request finds the same definition.
    EXPECT_EQ(Definition("NK_DuctComponent", RVParametricDefinitionMode::kFind), format);
    EXPECT_EQ(Definition("NK_NoSuchObject", RVParametricDefinitionMode::kEnsure), nullptr);
}

TEST_F(ParametricTypesTest, ObjectsShowTheNamesAndChoicesTheirTypeDeclares) {
    const RVHandle duct = engine.SDK().CreateParametricAtPoint("NK_DuctComponent", 0, 0, 0, 0);
    ASSERT_NE(duct, nullptr);
    RVParametricObj object(duct);
    // A parameter with a declared display name shows it. A hidden one shows an empty name.
    EXPECT_EQ(object.GetParamDisplayName(object.GetParamIndex(Norvaskel::SharedParam::kWidthText)),
              TXString("Nominal Width"));
    EXPECT_TRUE(object.GetParamDisplayName(object.GetParamIndex(Norvaskel::SharedParam::kFlowHidden)).IsEmpty());
    const std::vector<RVParameterChoice> shapes = object.GetParamChoices("Shape");
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].value, TXString("0"));
    EXPECT_EQ(shapes[0].text, TXString("Round"));
}

// The scripted values are used by the first kEditDefaults request only. New objects then start
// with width 400, height 200 and shape 1.
TEST_F(ParametricTypesTest, EditedToolDefaultsBecomeTheDefaultsOfNewObjects) {
    engine.Parametrics().ScriptDefaultsEdit({{"Width", "400"}, {"Height", "200"}, {"Shape", "1"}});
    Definition("NK_DuctComponent", RVParametricDefinitionMode::kEditDefaults);
    // Without a script the edit is cancelled.
    Definition("NK_DuctComponent", RVParametricDefinitionMode::kEditDefaults);
    const RVParametricObj duct(engine.SDK().CreateParametricAtPoint("NK_DuctComponent", 0, 0, 0, 0));
    EXPECT_EQ(duct.Get(Norvaskel::SharedParam::kWidthText), TXString("400"));
    EXPECT_EQ(duct.Get(Norvaskel::SharedParam::kHeightText), TXString("200"));
    EXPECT_EQ(duct.Get(Norvaskel::SharedParam::kShape), TXString("1"));
}

// In imperial units NumSegments takes its imperial default of 1.
TEST_F(ParametricTypesTest, AnImperialDocumentTakesTheImperialDefaults) {
    doc().SetImperialUnits(true);
    const RVHandle format = Definition("NK_Lining", RVParametricDefinitionMode::kEnsure);
    int32_t segments = 0;
    ASSERT_TRUE(engine.SDK().GetFieldInt(format, engine.SDK().FindField(format, "NumSegments"), segments));
    EXPECT_EQ(segments, 1);
}

TEST_F(ParametricTypesTest, TheSinkDeclaresTheExtendedPropertiesOfItsType) {
    const ParametricType* lining = engine.Parametrics().FindType("NK_Lining");
    ASSERT_NE(lining, nullptr);
    // Both tables are keyed by sparse ids such as 1 and 81, not by position. at() throws on a
    // missing key, and count(57) shows that 57 is absent.
    EXPECT_EQ(lining->extendedBytes.size(), 6u);
    EXPECT_EQ(lining->extendedFlags.size(), 33u);
    EXPECT_EQ(lining->extendedBytes.at(1), 2);
    EXPECT_EQ(lining->extendedBytes.at(81), 2);
    EXPECT_TRUE(lining->extendedFlags.at(7));
    EXPECT_FALSE(lining->extendedFlags.at(20));
    EXPECT_FALSE(lining->extendedFlags.at(47));
    EXPECT_EQ(lining->extendedFlags.count(57), 0u);
}

// Inside the HostCall scope both requests are only queued, so the material is still empty. When
// the scope ends the object is recalculated once and gets the record's name.
TEST_F(ParametricTypesTest, RequestsAreRecalculatedOnceWhenTheHostCallEnds) {
    const RVHandle layer = Insulation();
    RVParametricObj object(layer);
    {
        HostCall call(engine.Parametrics());
        engine.SDK().RegenerateObject(layer);
        engine.SDK().ResetObject(layer);
        EXPECT_TRUE(object.Get(Norvaskel::LayerObjectParam::kStrMaterial).IsEmpty());
    }
    EXPECT_EQ(object.Get(Norvaskel::LayerObjectParam::kStrMaterial), TXString("Mineral wool"));
    EXPECT_EQ(engine.Parametrics().Recalculations(), std::vector<ObjectId>{engine.Resolve(layer)});
}

TEST_F(ParametricTypesTest, AResetRequestRecalculatesOnceWhenTheCallEndsWithinTheStepOpenThen) {
    const RVHandle layer = Insulation();
    RVParametricObj object(layer);
    {
        HostCall call(engine.Parametrics());
        // Both requests are logged in resetRequests, but the object appears once in
        // Recalculations.
        EXPECT_TRUE(engine.SDK().RequestParametricReset(layer, RVResetRequest::k4));
        EXPECT_TRUE(engine.SDK().RequestParametricReset(layer, RVResetRequest::k4));
        EXPECT_TRUE(object.Get(Norvaskel::LayerObjectParam::kStrMaterial).IsEmpty())
            << "nothing runs before the call ends";
    }
    EXPECT_EQ(object.Get(Norvaskel::LayerObjectParam::kStrMaterial), TXString("Mineral wool"));
    EXPECT_EQ(engine.Parametrics().Recalculations(), std::vector<ObjectId>{engine.Resolve(layer)});
    ASSERT_EQ(engine.Parametrics().resetRequests.size(), 2u);
    EXPECT_EQ(engine.Parametrics().resetRequests[0].code, RVResetRequest::k4);

    // Not a parametric object, or one no longer there: nothing is asked.
    const RVHandle group = engine.SDK().CreateEmptyGroup();
    // A group is not parametric, and once deleted its handle names nothing. Neither request is
    // logged, so the count stays at 2.
    EXPECT_FALSE(engine.SDK().RequestParametricReset(group, RVResetRequest::k4));
    engine.SDK().DeleteObject(group, 1);
    EXPECT_FALSE(engine.SDK().RequestParametricReset(group, RVResetRequest::k4));
    EXPECT_EQ(engine.Parametrics().resetRequests.size(), 2u);

    // The material is cleared first so that the recalculation inside the step changes something
    // for the undo to reverse.
    EXPECT_TRUE(object.Set(Norvaskel::LayerObjectParam::kStrMaterial, ""));
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        HostCall call(engine.Parametrics());
        engine.SDK().RequestParametricReset(layer, RVResetRequest::k4);
    }));
}

TEST_F(ParametricTypesTest, ARecalculationInAStepIsUndoneWithIt) {
    const RVHandle layer = Insulation();
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        HostCall call(engine.Parametrics());
        engine.SDK().ResetObject(layer);
    }));
}

// Making an object along a path builds its type's definition if needed and keeps the path. A null
// path is refused. The internal index finds the object again after a reopen, and its path is still
// set.
TEST_F(ParametricTypesTest, AnObjectDrawnAlongAPathOfADeclaredTypeGetsItsDefinitionAndKeepsItsPath) {
    HostSDK& sdk = engine.SDK();
    const RVHandle path = sdk.CreatePolygon3D({{{0, 0, 0}, {1000, 0, 0}}, false});
    const RVHandle made = sdk.CreateParametricOnPath("NK_Lining", path, nullptr);
    ASSERT_NE(made, nullptr) << "the type's definition is made from its declaration";
    EXPECT_EQ(sdk.GetParametricPath(made), path);
    EXPECT_EQ(sdk.CreateParametricOnPath("NK_Lining", nullptr, nullptr), nullptr);
    const int32_t index = sdk.GetObjectInternalIndex(made);
    ASSERT_TRUE(SaveAndReopen(engine));
    const RVHandle reopened = sdk.GetObjectByInternalIndex(index);
    ASSERT_NE(sdk.GetParametricPath(reopened), nullptr);
}

// A plain group's type declares no sink, so Drag refuses it.
TEST_F(ParametricTypesTest, ObjectsWithoutADeclaredSinkAreNotDragged) {
    const RVHandle group = engine.SDK().CreateEmptyGroup();
    EXPECT_FALSE(engine.Parametrics().Drag(engine.Resolve(group), {10, 0, 0}));
}

}  // namespace
