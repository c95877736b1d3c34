/*
 * Tests the electrical circuit parametric type through the test engine. It covers the type's
 * declared fields and defaults, its popup choices, tag handles, placement under move and rotate,
 * and the event sink's state-change handling, recalculation, extended properties, select-similar
 * text and provider lookup. Handle tests press, drag and release through engine.Handles(), then
 * compare connector tag positions, the undo history and the last recalculated object. Several
 * tests dump the document apart from counters before a change and compare after undo, so any
 * leftover change shows as a non-empty difference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CircuitObjectFixture.h"
#include "DocumentChecks.h"
#include "IProviderCursorHandles.h"
#include "IProviderShapePane.h"
#include "IProviderTagLabel.h"
#include "core/records/SharedParams.h"
#include "electrical/circuits/CProviderSelectSimilar_ElectricalCircuit.h"
#include "electrical/circuits/ElectricalCircuit.h"
#include "electrical/circuits/ElectricalCircuit_EventSink.h"
#include "model/circuits/CircuitParams.h"
#include "rvfc/RVParametricObj.h"
#include "sdk/SDKProperties.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;
using StandIn::ObjectId;

class CircuitObjectTest : public CircuitObjectFixture {
protected:
    // Finds the registered circuit type by name and asks its extension for the provider with that
    // id, giving null if either the type or the extension is absent.
    IRVUnknown* Provider(const RVGUID& id) {
        const StandIn::ParametricType* type = engine.Parametrics().FindType(kCircuitName);
        return type && type->extension ? type->extension->GetProvider(id) : nullptr;
    }
    // Reads the placement straight from the document record, so the check sees exactly what the
    // engine stored.
    RVTransformMatrix Placement(RVHandle object) { return doc().Get(engine.Resolve(object))->matrix; }
};

// The field order is checked index by index, so inserting or reordering a parameter fails here
// with the failing index in the message.
TEST_F(CircuitObjectTest, ACircuitObjectMadeWithTheDefaultsStoresTheElevenParametersInTheirOrder) {
    const StandIn::ParametricType* type = engine.Parametrics().FindType(kCircuitName);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->displayName, TXString("Electrical Circuit"));
    const std::vector<std::string> names{
        "Class",      "UID",        "Type",     "ReferenceLevel",       "AutoAlignTag", "TagAlignment",
        "TextHAlign", "TextVAlign", "SystemID", "RefreshControlpoints", "__Version"};
    ASSERT_EQ(type->fields.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(type->fields[i].name.str(), names[i]) << i;

    const RVHandle object = gSDK->CreateParametricAtPoint(kCircuitName, 0, 0, 0, 0);
    ASSERT_NE(object, nullptr);
    const RVParametricObj circuit(object);
    struct Expected {
        const char* parameter;
        const char* text;
    };
    // Defaults are compared as the record's field text, so numeric parameters are checked in their
    // stored string form.
    for (const Expected& e : std::vector<Expected>{{"Type", "0"},
                                                   {"TagAlignment", "22"},
                                                   {"TextHAlign", "2"},
                                                   {"TextVAlign", "3"},
                                                   {"SystemID", "-1"},
                                                   {"ReferenceLevel", "-1"},
                                                   {"__Version", "2023.04.01"}})
        EXPECT_EQ(circuit.GetParamRecord().GetFieldText(e.parameter).str(), e.text) << e.parameter;
    EXPECT_FALSE(circuit.Get(CircuitParam::kAutoAlignTag));
    EXPECT_FALSE(circuit.Get(CircuitParam::kRefreshControlpoints));
}

// Type offers the four circuit types from 0 to 3, the text alignments come from the host's lists,
// and ReferenceLevel offers no choices in this document.
TEST_F(CircuitObjectTest, ThePopupsOfferTheCircuitTypesAndTheHostsTextAlignments) {
    const RVHandle object = gSDK->CreateParametricAtPoint(kCircuitName, 0, 0, 0, 0);
    ASSERT_NE(object, nullptr);
    struct Case {
        const char* parameter;
        std::vector<std::string> choices;  // value=text
    };
    for (const Case& c : std::vector<Case>{
             {"Type", {"0=Hidden", "1=Straight", "2=Squared", "3=Curved"}},
             {"TextHAlign", {"1=Left", "2=Center", "3=Right"}},
             {"TextVAlign", {"1=Top", "2=Top Baseline", "3=Center", "4=Bottom Baseline", "5=Bottom"}},
             {"ReferenceLevel", {}},
         }) {
        // Each choice is flattened to "value=text", so a wrong value, text or order shows as one
        // mismatch.
        std::vector<std::string> shown;
        for (const RVParameterChoice& choice : gSDK->GetParameterChoices(object, c.parameter))
            shown.push_back(choice.value.str() + "=" + choice.text.str());
        EXPECT_EQ(shown, c.choices) << c.parameter;
    }
}

// The handle index picks the member whose tag moves: handle 2 moves member 2 and handle 0 moves
// member 0. Handles 3 and 7 lie past the three members and move nothing. Each drag is one "Edit
// Handle" undo step that ends with the circuit recalculated.
TEST_F(CircuitObjectTest, DraggingATagHandleMovesOnlyThatMembersTagAndANumberPastTheMembersMovesNothing) {
    const Circuit circuit = MakeCircuit("C1", 3);
    ASSERT_EQ(circuit.connectors.size(), 3u);
    const ObjectId object = engine.Resolve(circuit.object);
    struct Case {
        int32_t handle;
        int32_t moved;  // the member whose tag moves; -1 none
    };
    for (const Case& c : std::vector<Case>{{2, 2}, {0, 0}, {3, -1}, {7, -1}}) {
        SCOPED_TRACE(c.handle);
        std::vector<RVPoint2D> before;
        for (const RVHandle connector : circuit.connectors) before.push_back(TagPosition(connector));
        const size_t steps = engine.Undo().History().size();
        ASSERT_TRUE(engine.Handles().Press(object, c.handle));
        ASSERT_TRUE(engine.Handles().DragBy({4, 4, 0}));
        ASSERT_TRUE(engine.Handles().DragBy({6, -9, 0}));
        ASSERT_TRUE(engine.Handles().Release());
        for (size_t i = 0; i < circuit.connectors.size(); ++i) {
            const RVPoint2D expected =
                static_cast<int32_t>(i) == c.moved ? RVPoint2D{before[i].x + 10, before[i].y - 5} : before[i];
            EXPECT_EQ(TagPosition(circuit.connectors[i]), expected) << i;
        }
        int32_t horizontal = 0;
        int32_t vertical = 0;
        RVPoint2D position;
        // After any case, member 2's tag placement still reports horizontal 2 and vertical 3, the
        // same values as the TextHAlign and TextVAlign defaults, so dragging moves the tag without
        // changing its alignment.
        RVElectricalConnectorObj(circuit.connectors[2]).GetCircuitTagPlacement(horizontal, vertical, position);
        EXPECT_EQ(horizontal, 2);
        EXPECT_EQ(vertical, 3);
        // The circuit is redrawn from the connectors within the drag's step.
        ASSERT_EQ(engine.Undo().History().size(), steps + 1);
        EXPECT_EQ(engine.Undo().History().back().name, TXString("Edit Handle"));
        EXPECT_EQ(engine.Parametrics().Recalculations().back(), object);
    }
}

// Dragging handle 1 by (25, 30) leaves that tag at (35, 140), so it began at (10, 110). One undo
// must then leave the document as it was, apart from counters.
TEST_F(CircuitObjectTest, UndoingATagDragGivesTheTagBack) {
    const Circuit circuit = MakeCircuit("C1", 3);
    const std::string before = DumpApartFromCounters(doc());
    ASSERT_TRUE(engine.Handles().Press(engine.Resolve(circuit.object), 1));
    ASSERT_TRUE(engine.Handles().DragBy({25, 30, 0}));
    ASSERT_TRUE(engine.Handles().Release());
    EXPECT_EQ(TagPosition(circuit.connectors[1]), (RVPoint2D{35, 140}));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

// System 42 is not a stored system, so the drag leaves the only tag at (0, 100). The circuit is
// still recalculated, and undo leaves no difference.
TEST_F(CircuitObjectTest, ATagDragOfACircuitWithoutItsSystemChangesNothingButRedrawsTheCircuit) {
    const Circuit circuit = MakeCircuit("C1", 1);
    EXPECT_TRUE(RVParametricObj(circuit.object).Set(CircuitParam::kSystemID, 42));
    const std::string before = DumpApartFromCounters(doc());
    ASSERT_TRUE(engine.Handles().Press(engine.Resolve(circuit.object), 0));
    ASSERT_TRUE(engine.Handles().DragBy({25, 30, 0}));
    ASSERT_TRUE(engine.Handles().Release());
    EXPECT_EQ(TagPosition(circuit.connectors[0]), (RVPoint2D{0, 100}));
    EXPECT_EQ(engine.Parametrics().Recalculations().back(), engine.Resolve(circuit.object));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

// Indices 0 and 1 are members, 5 is past the two members and -1 is negative. All four get the same
// stamp cursor, hot spot, help text and mode 0. Only the negative index carries the add-vertex
// cursor path in its message.
TEST_F(CircuitObjectTest, EveryHandleShowsTheStampAndTheMoveHelpAndOnlyANegativeOneTheVertexCursor) {
    const Circuit circuit = MakeCircuit("C1", 2);
    for (const int32_t index : {0, 1, 5, -1}) {
        SCOPED_TRACE(index);
        const std::optional<StandIn::HandleView> view = engine.Handles().Hover(engine.Resolve(circuit.object), index);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->cursor, TXString("Norvaskel/Images/Tools/MEPStamp.png"));
        EXPECT_EQ(view->hotSpot.x, 0);
        EXPECT_EQ(view->hotSpot.y, 0);
        EXPECT_EQ(view->helpText, TXString("Move the circuit tag"));
        EXPECT_EQ(view->mode, 0);
        EXPECT_EQ(view->message, TXString(index < 0 ? "Rerurevidez/Cursors/2DReshape_AddVertex.png" : ""));
    }
}

// While dragging, the preview holds one line from the tool click where the press began to that
// point plus the drag of (30, 40). The host setting read by code k250 must read the same
// afterwards.
TEST_F(CircuitObjectTest, WhileATagIsDraggedALineRunsFromWhereTheDragBeganToTheCursor) {
    const Circuit circuit = MakeCircuit("C1", 2);
    int16_t setting250 = 0;
    gSDK->GetHostSettingByCode(RVHostSetting::k250, &setting250, sizeof setting250);
    ASSERT_TRUE(engine.Handles().Press(engine.Resolve(circuit.object), 1));
    const RVPoint3D start = engine.Parametrics().ToolClick();
    ASSERT_TRUE(engine.Handles().DragBy({30, 40, 0}));
    ASSERT_EQ(engine.Handles().Preview().size(), 1u);
    const RVLine3D line = engine.Handles().Preview().front();
    EXPECT_EQ(line.start.x, start.x);
    EXPECT_EQ(line.start.y, start.y);
    EXPECT_EQ(line.end.x, start.x + 30);
    EXPECT_EQ(line.end.y, start.y + 40);
    int16_t after = 0;
    gSDK->GetHostSettingByCode(RVHostSetting::k250, &after, sizeof after);
    EXPECT_EQ(after, setting250) << "the drawing settings are given back";
    ASSERT_TRUE(engine.Handles().Release());
}

// Moves and rotations in plan leave the placement as made: composing the inverse of the made
// matrix with the current one gives identity only when the two are equal.
TEST_F(CircuitObjectTest, TheCircuitObjectStaysWhereItWasMadeUnlessItIsRaised) {
    const Circuit circuit = MakeCircuit("C1", 1);
    const ObjectId object = engine.Resolve(circuit.object);
    const RVTransformMatrix made = Placement(circuit.object);

    ASSERT_TRUE(engine.Parametrics().Move(object, {100, 50, 0}));
    EXPECT_TRUE(IsIdentityTransform(InverseTransform(made).After(Placement(circuit.object))));
    ASSERT_TRUE(engine.Parametrics().Rotate(object, 90, {300, 200}));
    EXPECT_TRUE(IsIdentityTransform(InverseTransform(made).After(Placement(circuit.object))));

    // A move with a height keeps all of it.
    ASSERT_TRUE(engine.Parametrics().Move(object, {40, 0, 300}));
    EXPECT_EQ(Placement(circuit.object).offset, (RVPoint3D{made.offset.x + 40, made.offset.y, made.offset.z + 300}));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(Placement(circuit.object), made);
}

// The sink always undoes rotation. With the whole-move flag it keeps only the height, so a raise
// stays at z 300 while a plan move returns to the origin. Without the flag the height is dropped
// as well. A copied state is left as given.
TEST_F(CircuitObjectTest, AStateChangeGivesBackTheRotationAlwaysAndTheMoveByTheFlagByte) {
    const RVHandle object = gSDK->CreateParametricAtPoint(kCircuitName, 0, 0, 0, 0);
    ElectricalCircuit_EventSink sink(nullptr);
    sink.SetCurrentObject(object);
    RVTransformMatrix raisedTurn;
    raisedTurn.RotateAboutPoint(0, 0, 90, {0, 0, 0});
    raisedTurn.offset.z = 300;
    RVTransformMatrix raise;
    raise.offset = {0, 0, 300};
    RVTransformMatrix planMove;
    planMove.offset = {70, -20, 0};
    struct Case {
        const char* what;
        int32_t kind;
        RVTransformMatrix transform;
        uint8_t flag;
        RVPoint3D left;  // where the object stays, unrotated
    };
    for (const Case& c : std::vector<Case>{
             {"plan move", RVObjectStateKind::kMoved, planMove, RVStateChangeFlag::kWholeMove, {0, 0, 0}},
             {"raise", RVObjectStateKind::kMoved, raise, RVStateChangeFlag::kWholeMove, {0, 0, 300}},
             {"raise without the flag", RVObjectStateKind::kMoved, raise, 0, {0, 0, 0}},
             {"raised turn", RVObjectStateKind::kTransformed, raisedTurn, RVStateChangeFlag::kWholeMove, {0, 0, 300}},
             {"raised turn without the flag", RVObjectStateKind::kTransformed, raisedTurn, 0, {0, 0, 0}},
             {"another kind", RVObjectStateKind::kCopied, planMove, RVStateChangeFlag::kWholeMove, {70, -20, 0}},
         }) {
        SCOPED_TRACE(c.what);
        // The placement is reset to identity and the case's transform applied, so the object sits
        // where the host would have put it before notifying the sink.
        RVTransformMatrix& placement = doc().Edit(engine.Resolve(object))->matrix;
        placement = RVTransformMatrix();
        placement = c.transform.After(placement);
        EXPECT_EQ(sink.OnObjectStateChange({c.kind, c.transform, c.flag}), 0);
        RVTransformMatrix expected;
        expected.offset = c.left;
        // A copy is left untouched, so the expected placement is the plan move itself rather than
        // only its height.
        if (c.kind == RVObjectStateKind::kCopied) expected = planMove;
        EXPECT_TRUE(IsIdentityTransform(InverseTransform(expected).After(Placement(object))));
    }
}

// The type is set to 0 and the object reset inside a HostCall scope that ends at the closing
// brace. The recalculation must mark the object (property k800 reads true) and restore Type "3",
// the power family type's curved.
TEST_F(CircuitObjectTest, ARecalculationMarksTheObjectAndTakesTheCircuitTypeFromTheFamilyType) {
    const Circuit circuit = MakeCircuit("C1", 1);
    EXPECT_TRUE(RVParametricObj(circuit.object).Set(SharedParam::kType, "0"));
    {
        const StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(circuit.object);
    }
    bool marked = false;
    EXPECT_TRUE(gSDK->GetObjectPropertyByCode(circuit.object, RVPropertyCode::k800, marked));
    EXPECT_TRUE(marked);
    EXPECT_EQ(RVParametricObj(circuit.object).Get(SharedParam::kType), TXString("3"));  // power: curved
}

// The extended flags and the single extended byte must match exactly, so adding or dropping one
// fails here. An empty tool name means no tool creates the object.
TEST_F(CircuitObjectTest, TheTypeDeclaresItsExtendedPropertiesAndIsMadeByNoTool) {
    const StandIn::ParametricType* type = engine.Parametrics().FindType(kCircuitName);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->extendedFlags, (std::map<int32_t, bool>{{9, true}, {18, true}, {45, false}, {47, true}}));
    EXPECT_EQ(type->extendedBytes, (std::map<int32_t, uint8_t>{{81, 2}}));
    uint16_t mode = 0;
    gSDK->GetHostSettingByCode(RVHostSetting::kExtendedProperties, &mode, sizeof mode);
    EXPECT_EQ(mode, RVHostSetting::kExtendedPropertiesDeclared);
    ElectricalCircuit_EventSink sink(nullptr);
    EXPECT_TRUE(sink.GetToolUniversalName().IsEmpty());
}

// The similarity text is "F" plus the system's family, then "FT" plus its family type, so the data
// circuit gives "F1FT1". An orphan gives -1 for both. A null handle or a layer returns 1 and
// leaves the text as passed in.
TEST_F(CircuitObjectTest, CircuitsAreAlikeByTheFamilyAndFamilyTypeOfTheirSystems) {
    const Circuit first = MakeCircuit("C1", 1, 0, 0);
    const Circuit second = MakeCircuit("C2", 1, 2000, 0);
    const Circuit data = MakeCircuit("D1", 1, 4000, 1);
    const RVHandle orphan = gSDK->CreateParametricAtPoint(kCircuitName, 0, 0, 0, 0);
    EXPECT_TRUE(RVParametricObj(orphan).Set(CircuitParam::kSystemID, 99));

    CProviderSelectSimilar_ElectricalCircuit provider;
    struct Case {
        RVHandle object;
        int32_t answer;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{
             {first.object, 0, "F0FT0"},
             {second.object, 0, "F0FT0"},
             {data.object, 0, "F1FT1"},
             {orphan, 0, "F-1FT-1"},
             {nullptr, 1, "untouched"},
             {handle(doc().ActiveLayer()), 1, "untouched"},
         }) {
        TXString text("untouched");
        EXPECT_EQ(provider.GetSimilarityText(c.object, text), c.answer);
        EXPECT_EQ(text.str(), c.text);
    }
    EXPECT_TRUE(provider.GetTextParameterNames().empty());
    std::vector<std::string> compared;
    for (const TXString& name : provider.GetCompareParameterNames()) compared.push_back(name.str());
    // These five parameters are compared for similarity, in this order, and no text parameters
    // are.
    EXPECT_EQ(compared,
              (std::vector<std::string>{"ReferenceLevel", "AutoAlignTag", "TagAlignment", "TextHAlign", "TextVAlign"}));
}

// Each of the four provider ids gives a non-null provider, and the same pointer on a second
// request. The shape pane is the circuit's own class, and an unregistered id gives null.
TEST_F(CircuitObjectTest, ProvidersAreMadeOnceAndAnUnknownRequestGetsNone) {
    for (const RVGUID& id :
         {IProviderShapePane::kID, CProviderSelectSimilar_ElectricalCircuit::kID,
          RerureVidez::Extension::IProviderCursorHandles::kID, Irrigation::Data::IProviderTagLabel::kID}) {
        IRVUnknown* provider = Provider(id);
        EXPECT_NE(provider, nullptr);
        EXPECT_EQ(Provider(id), provider);
    }
    EXPECT_NE(dynamic_cast<CProviderShapePane_ElectricalCircuit*>(Provider(IProviderShapePane::kID)), nullptr);
    EXPECT_EQ(Provider(RVGUID::Parse("{00000000-0000-0000-0000-000000000001}")), nullptr);
}
