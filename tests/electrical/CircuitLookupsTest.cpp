/*
 * Tests the module's circuit lookups against a test engine. Each case adds electrical systems
 * through the fixture and places circuit objects that point at them by system ID. It then calls
 * the find, create and update functions and checks three things: which circuit objects remain,
 * which system each refers to, and how often each was regenerated. Family-type settings are saved
 * to switch circuit creation off for a type. UndoneByItsStep checks that one batch of changes,
 * settings included, is reverted by a single undo.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CircuitType.h"
#include "DocumentChecks.h"
#include "ElectricalFamilyTypes.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/records/SharedParams.h"
#include "model/circuits/CircuitLookups.h"
#include "model/circuits/CircuitParams.h"
#include "model/circuits/RVCircuitObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"

using namespace Norvaskel;

namespace {

// Builds an electrical connector whose generic and electrical family-type fields hold the same
// value, and likewise its two system-index fields, so the record agrees with itself whichever pair
// is read.
ElectricalConnectorData Connector(int32_t familyType, int32_t system) {
    ElectricalConnectorData connector;
    connector.Kind = ConnectorKind::kElectrical;
    connector.FamilyType = connector.ElectricalFamilyType = familyType;
    connector.SystemIndex = connector.ElectricalSystemIndex = system;
    return connector;
}

}  // namespace

class CircuitLookupsTest : public ModuleFixture {
protected:
    // The circuit type is defined in the fixture document before any test places circuit objects,
    // and the electrical family types are loaded so that settings reads by family type have
    // entries.
    CircuitLookupsTest() {
        DefineCircuitType(doc());
        LoadFamilyTypes(Discipline::kElectrical);
    }
    // A stored circuit of the family type (power family unless data).
    int32_t AddCircuit(int32_t familyType, const char* name) {
        MEPSystemRecord system;
        system.Name = name;
        // The data type gets family 1 and every other type family 0, so a data circuit can be told
        // apart by family as well as by family type.
        system.Family = familyType == kDataType ? 1 : 0;
        system.FamilyType = familyType;
        AddSystem(Discipline::kElectrical, system);
        // This Id is what circuit objects store in their SystemID parameter to refer to the
        // system.
        return system.Id;
    }
    // A circuit object placed by hand, as a copy of a drawing would bring it.
    RVHandle PlaceCircuitObject(int32_t systemId) {
        // The object is made directly at the origin rather than through the lookup functions, so
        // it exists whatever the family-type settings say and starts with no regeneration
        // recorded, as the zero reset counts below rely on.
        const RVHandle object = gSDK->CreateParametricAtPoint("NK_ElectricalCircuit", 0, 0, 0, 0);
        EXPECT_TRUE(RVCircuitObj(object).Set(CircuitParam::kSystemID, systemId));
        return object;
    }
    // The journal records engine ids rather than handles, so the handle is resolved first; a
    // result of 1 means the object was regenerated exactly once.
    size_t Resets(RVHandle object) {
        const StandIn::ObjectId id = engine.Resolve(object);
        return std::count(engine.Journal().Regenerations().begin(), engine.Journal().Regenerations().end(), id);
    }
    // The change is saved rather than kept in the local copy, so lookups that read the settings
    // afterwards see it.
    void SetCreateCircuits(int32_t familyType, bool create) {
        ElectricalFamilyTypeSettings settings;
        ReadElectricalFamilyTypeSettings(familyType, settings);
        settings.CreateCircuits = create;
        settings.Save();
    }
};

// Update loads the system named by the object's SystemID and takes the drawing type from its
// family type. Data gives straight, stored as Type "1". A SystemID with no system leaves the
// object in place with Type "3".
TEST_F(CircuitLookupsTest, UpdateTakesDrawingTypeAndTagAlignmentFromTheFamilyType) {
    const int32_t data = AddCircuit(kDataType, "D1");
    const RVHandle object = PlaceCircuitObject(data);
    RVCircuitObj circuit(object);
    EXPECT_EQ(circuit.GetSystemID(), data);
    EXPECT_FALSE(circuit.GetSystem().IsValid());  // not loaded yet
    EXPECT_EQ(circuit.GetCircuitType(), CircuitType::kCurved);

    EXPECT_EQ(circuit.Update(false), 0);
    EXPECT_EQ(circuit.GetSystem().Name, TXString("D1"));
    EXPECT_EQ(circuit.GetCircuitType(), CircuitType::kStraight);
    EXPECT_EQ(circuit.Get(SharedParam::kType), TXString("1"));
    EXPECT_FALSE(circuit.Get(CircuitParam::kAutoAlignTag));  // no alignment forced

    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(kDataType, settings);
    settings.TagAlignment = 13;
    settings.Save();
    // The object's own alignment of 31 is set after the family type's 13 is saved; the update
    // below must replace it with 13 and switch AutoAlignTag on.
    EXPECT_TRUE(circuit.Set(CircuitParam::kTagAlignment, 31));
    RVCircuitObj again(object);
    again.Update(false);
    EXPECT_TRUE(again.GetAutoAlignTag());
    EXPECT_TRUE(again.Get(CircuitParam::kAutoAlignTag));
    EXPECT_EQ(again.Get(CircuitParam::kTagAlignment), 13);

    // A circuit whose system is gone keeps its object and takes the defaults.
    const RVHandle orphan = PlaceCircuitObject(99);
    RVCircuitObj lost(orphan);
    EXPECT_EQ(lost.Update(true), 0);
    EXPECT_FALSE(lost.GetSystem().IsValid());
    EXPECT_EQ(lost.Get(SharedParam::kType), TXString("3"));
}

// Update(true) draws with the active layer switched to plan and restores the layer's projection of
// 2 afterwards, while Update(false) does not draw at all.
TEST_F(CircuitLookupsTest, DrawingHoldsThePlanAndGivesTheViewBack) {
    const RVHandle object = PlaceCircuitObject(AddCircuit(kPowerType, "P1"));
    gSDK->SetLayerProjection(gSDK->GetActiveLayer(), 2, 0, 0);
    // Probe records the active layer's projection at the moment Regenerate is called, instead of
    // drawing.
    struct Probe : RVCircuitObj {
        using RVCircuitObj::RVCircuitObj;
        int32_t Regenerate() override {
            projection = gSDK->GetLayerProjection(gSDK->GetActiveLayer());
            return 0;
        }
        int16_t projection = 0;
    } probe(object);
    EXPECT_EQ(probe.Update(true), 0);
    EXPECT_EQ(probe.projection, RVProjection::kPlan);
    EXPECT_EQ(gSDK->GetLayerProjection(gSDK->GetActiveLayer()), 2);

    Probe quiet(object);
    quiet.Update(false);
    EXPECT_EQ(quiet.projection, 0);  // not drawn
}

// A system ID of -1, a family type of -1, or a type that makes no circuits (other) each yield null
// and create nothing. A power system gets a new object on the active layer that is unselected, has
// an identity matrix and is reset once.
TEST_F(CircuitLookupsTest, FindsTheFirstCircuitOrCreatesOneWhereTheTypeSaysSo) {
    const int32_t power = AddCircuit(kPowerType, "P1");
    const int32_t other = AddCircuit(kOtherType, "O1");
    EXPECT_EQ(FindOrCreateCircuitObject(kPowerType, -1), nullptr);
    EXPECT_EQ(FindOrCreateCircuitObject(kOtherType, other), nullptr);
    EXPECT_EQ(FindOrCreateCircuitObject(-1, other), nullptr);
    EXPECT_TRUE(GetAllCircuitObjects().empty());

    const RVHandle made = FindOrCreateCircuitObject(kPowerType, power);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(RVCircuitObj(made).GetSystemID(), power);
    EXPECT_EQ(gSDK->GetParentObject(made), gSDK->GetActiveLayer());
    EXPECT_FALSE(doc().Get(engine.Resolve(made))->selected);
    RVTransformMatrix matrix;
    gSDK->GetObjectMatrix(made, matrix);
    EXPECT_EQ(matrix, RVTransformMatrix{});
    EXPECT_EQ(Resets(made), 1u);

    // Two objects of one system: the first in the walk is found.
    const RVHandle second = PlaceCircuitObject(power);
    // The walk meets the created object before the hand-placed one, so the earlier object is
    // returned and no third is made.
    EXPECT_EQ(FindOrCreateCircuitObject(kPowerType, power), made);
    EXPECT_EQ(GetAllCircuitObjects(), (std::vector<RVHandle>{made, second}));

    // Objects of other kinds are not circuits.
    gSDK->CreateEmptyGroup();
    EXPECT_EQ(GetAllCircuitObjects().size(), 2u);
}

// After NewDocument the fixture's DefineCircuitType call no longer applies, so creating an object
// here shows the module supplies the circuit definition itself.
TEST_F(CircuitLookupsTest, ANewDocumentTakesTheCircuitDefinitionTheModuleDeclares) {
    engine.NewDocument();
    LoadFamilyTypes(Discipline::kElectrical);
    const RVHandle made = CreateCircuitObject(0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(RVCircuitObj(made).GetSystemID(), 0);
}

// An empty list means no system is named, and every circuit, including one whose system 42 does
// not exist, is reset once and kept.
TEST_F(CircuitLookupsTest, UpdatingAllResetsEveryCircuitAndDeletesNone) {
    const RVHandle power = PlaceCircuitObject(AddCircuit(kPowerType, "P1"));
    const RVHandle other = PlaceCircuitObject(AddCircuit(kOtherType, "O1"));
    const RVHandle orphan = PlaceCircuitObject(42);
    UpdateCircuitObjects({});
    for (const RVHandle object : {power, other, orphan}) EXPECT_EQ(Resets(object), 1u);
    EXPECT_EQ(GetAllCircuitObjects().size(), 3u);
}

// With power circuits switched off, the listed p1 object is deleted and the listed data circuit is
// reset. The unlisted p2 object and the listed orphan 77 are neither deleted nor reset. One undo
// brings back all four objects and the saved setting.
TEST_F(CircuitLookupsTest, ListedCircuitsOfTypesWithoutCircuitsGoInOneUndoableStep) {
    const int32_t p1 = AddCircuit(kPowerType, "P1"), p2 = AddCircuit(kPowerType, "P2"),
                  d1 = AddCircuit(kDataType, "D1");
    const RVHandle first = PlaceCircuitObject(p1);
    const RVHandle unlisted = PlaceCircuitObject(p2);
    const RVHandle data = PlaceCircuitObject(d1);
    const RVHandle orphan = PlaceCircuitObject(77);

    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        SetCreateCircuits(kPowerType, false);
        UpdateCircuitObjects({p1, d1, 77});
        EXPECT_EQ(gSDK->GetObjectTypeCode(first), 0);  // deleted
        EXPECT_EQ(GetAllCircuitObjects(), (std::vector<RVHandle>{unlisted, data, orphan}));
        EXPECT_EQ(Resets(data), 1u);
        EXPECT_EQ(Resets(unlisted), 0u);
        EXPECT_EQ(Resets(orphan), 0u);
    }));
    EXPECT_EQ(GetAllCircuitObjects().size(), 4u);
    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(kPowerType, settings);
    EXPECT_TRUE(settings.CreateCircuits);
}

// P1 is named three times but its circuit is reset once. The other type gets no circuit, as in the
// find-or-create test, and the -1 system is skipped. P2 gets a new circuit, and both circuits are
// flagged to refresh their control points.
TEST_F(CircuitLookupsTest, ConnectorsResetEachOfTheirCircuitsOnceHoweverManyNameIt) {
    const int32_t p1 = AddCircuit(kPowerType, "P1"), o1 = AddCircuit(kOtherType, "O1");
    const RVHandle existing = PlaceCircuitObject(p1);
    const int32_t p2 = AddCircuit(kPowerType, "P2");
    gSDK->SetLayerProjection(gSDK->GetActiveLayer(), 3, 0, 0);

    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        EXPECT_TRUE(UpdateCircuitsOfConnectors({Connector(kPowerType, p1), Connector(kPowerType, p1),
                                                Connector(kOtherType, o1), Connector(kPowerType, -1),
                                                Connector(kPowerType, p2), Connector(kPowerType, p1)}));
        EXPECT_EQ(Resets(existing), 1u);
        EXPECT_TRUE(RVCircuitObj(existing).GetRefreshControlPoints());
        const auto circuits = GetAllCircuitObjects();
        ASSERT_EQ(circuits.size(), 2u);  // P2 got its circuit, O1 none
        EXPECT_EQ(RVCircuitObj(circuits[1]).GetSystemID(), p2);
        EXPECT_TRUE(RVCircuitObj(circuits[1]).GetRefreshControlPoints());
    }));
    // Undo removes the P2 circuit, clears the refresh flag, and the layer's projection of 3
    // survives the update.
    EXPECT_EQ(GetAllCircuitObjects(), std::vector<RVHandle>{existing});
    EXPECT_FALSE(RVCircuitObj(existing).GetRefreshControlPoints());
    EXPECT_EQ(gSDK->GetLayerProjection(gSDK->GetActiveLayer()), 3);
}
