/*
 * Tests the four connector object kinds (duct, pipe, electrical, cable carrier): their parameter
 * tables, their starting values, how they are told apart, and what a recalculation writes back.
 * Connectors are made at the origin with Make. Recalculate resets a connector inside a host call,
 * which runs its regeneration, and Drawn lists the members of a given host type that the reset
 * left. Most tests set parameters through RVParametricObj, recalculate, and read the parameters
 * back. Others check the wrapper classes, free functions such as CheckFlowBounds and
 * FormatSizeText, and the event sinks and providers each kind registers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IProviderSpecialGroups.h"
#include "ModuleFixture.h"
#include "ParameterTableReaders.h"
#include "RecordFormats.h"
#include "core/host/NameTables.h"
#include "core/records/SharedParams.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "objects/equipment/ConnectorParameters.h"
#include "rvfc/SDKLayer.h"
#include "settings/Families.h"
#include "settings/MEPSystems.h"
#include "settings/PipingSettings.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class ConnectorObjectsTest : public ModuleFixture {
protected:
    // Creates the connector kind's parametric object by its object name at the origin.
    RVHandle Make(ConnectorKind kind) { return gSDK->CreateParametricAtPoint(ConnectorObjectName(kind), 0, 0, 0, 0); }
    void Recalculate(RVHandle object) {
        // The HostCall object lives until the closing brace, so ResetObject runs inside it.
        StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(object);
    }
    // The members the connector drew of a host type.
    std::vector<StandIn::ObjectId> Drawn(RVHandle connector, int16_t type) {
        std::vector<StandIn::ObjectId> found;
        // Only direct members of the resolved connector are looked at, and only those whose type
        // code equals the given type are kept.
        for (StandIn::ObjectId m : doc().Get(engine.Resolve(connector))->members)
            if (doc().Get(m)->type == type) found.push_back(m);
        return found;
    }
};

// Each kind's table has a row count, a second name and a last name of its own. Row 13 is
// Description in every kind, so shared code can address it by one index.
TEST_F(ConnectorObjectsTest, EachKindDeclaresItsTableInOrder) {
    struct Case {
        const RVParametricTables& tables;
        size_t rows;
        const char* second;
        const char* last;
    };
    const Case cases[] = {
        {DuctConnectorTables(), 25, "Shape", "__Version"},
        {PipeConnectorTables(), 25, "OnPrevious", "__Version"},
        {ElectricalConnectorTables(), 33, "OnPrevious", "__Version"},
        {CableCarrierConnectorTables(), 20, "OnPrevious", "__CircuitTag_PositionY"},
    };
    // The size is asserted first, because names[13] and names.back() would be out of range on a
    // short table.
    for (const Case& c : cases) {
        const std::vector<std::string> names = Names(c.tables);
        ASSERT_EQ(names.size(), c.rows);
        EXPECT_EQ(names[1], c.second);
        EXPECT_EQ(names.back(), c.last);
        EXPECT_EQ(names[13], "Description");
    }
    // The host reports a change of the flow direction as parameter 18.
    EXPECT_EQ(Names(DuctConnectorTables())[17], "FlowDirection");
    EXPECT_EQ(Names(PipeConnectorTables())[17], "FlowDirection");
    // The pipe table has the single key "choice_Round" under this id, while the duct table lists
    // three keys under the same id.
    EXPECT_EQ(Keys(PipeConnectorTables(), 128), std::vector<std::string>{"choice_Round"});
    EXPECT_EQ(Keys(DuctConnectorTables(), 128).size(), 3u);
    EXPECT_EQ(Keys(CableCarrierConnectorTables(), 133).size(), 5u);
    EXPECT_EQ(DuctConnectorTables().definition->flags, (std::array<uint8_t, 6>{1, 0, 0, 0, 0, 0}));
}

// A fresh connector of each kind starts with its kind's own family text, system index -1 and shape
// "0". A duct connector also starts with flow configuration "1" and flow direction "0".
TEST_F(ConnectorObjectsTest, NewConnectorsStartInTheUndefinedFamilyAndNoSystem) {
    const struct {
        ConnectorKind kind;
        const char* family;
    } cases[] = {{ConnectorKind::kDuct, "4"},
                 {ConnectorKind::kPipe, "12"},
                 {ConnectorKind::kElectrical, "9"},
                 {ConnectorKind::kCableCarrier, "9"}};
    for (const auto& c : cases) {
        const RVParametricObj connector(Make(c.kind));
        // The pipe family text differs from the others, and the electrical and cable-carrier kinds
        // share theirs.
        EXPECT_EQ(connector.Get(ConnectorParam::kFamily), TXString(c.family)) << ToCode(c.kind);
        EXPECT_EQ(connector.Get(ConnectorParam::kSystemIndex), -1);
        EXPECT_EQ(connector.Get(SharedParam::kShape), TXString("0"));
    }
    const RVParametricObj duct(Make(ConnectorKind::kDuct));
    EXPECT_EQ(duct.Get(ConnectorParam::kFlowConfiguration), TXString("1"));
    EXPECT_EQ(duct.Get(ConnectorParam::kFlowDirection), TXString("0"));
}

// GetConnectorKind reports the kind and writes the discipline through its second argument, and the
// test checks both for each handle.
TEST_F(ConnectorObjectsTest, KindsAndDisciplinesAreToldByTheUniversalName) {
    std::vector<RVHandle> handles{Make(ConnectorKind::kElectrical), Make(ConnectorKind::kDuct),
                                  Make(ConnectorKind::kPipe), Make(ConnectorKind::kCableCarrier),
                                  gSDK->CreateEmptyGroup()};
    Discipline discipline = Discipline::kNone;
    EXPECT_EQ(GetConnectorKind(handles[3], discipline), ConnectorKind::kCableCarrier);
    EXPECT_EQ(discipline, Discipline::kCableCarrier);
    EXPECT_EQ(GetConnectorKind(handles[0], discipline), ConnectorKind::kElectrical);
    EXPECT_EQ(discipline, Discipline::kElectrical);
    // The discipline still holds kElectrical from the call above, so kNone here shows that a
    // non-connector overwrites it.
    EXPECT_EQ(GetConnectorKind(handles[4], discipline), ConnectorKind::kNone);
    EXPECT_EQ(discipline, Discipline::kNone);
    // For a plain group, CreateMEPConnectorObj returns null and GetConnectorSystemIndex returns
    // -1.
    EXPECT_EQ(CreateMEPConnectorObj(handles[4]), nullptr);
    EXPECT_EQ(GetConnectorSystemIndex(handles[4]), -1);
    EXPECT_TRUE(IsDuctConnectorObject(handles[1]));
    EXPECT_FALSE(IsDuctConnectorObject(handles[2]));
    std::vector<RVHandle> electrical = handles;
    // Asked for the electrical discipline, the call keeps both the electrical and the
    // cable-carrier handles in their first order and drops the duct, the pipe and the group. The
    // expected return is 2.
    EXPECT_EQ(RemoveHandlesOfOtherDiscipline(electrical, Discipline::kElectrical), 2u);
    EXPECT_EQ(electrical, (std::vector<RVHandle>{handles[0], handles[3]}));
}

// A bound of zero or less is ignored. With minimum 10, a flow of 9 falls outside and 10 is within.
// With maximum 20, 20.5 falls outside and 20 is within. Bounds of -5 accept a flow of 1, and zero
// on both sides accepts 12345.
TEST_F(ConnectorObjectsTest, FlowBoundsOfZeroOrLessAreNoBounds) {
    const struct {
        double minimum, maximum, flow;
        bool within;
    } cases[] = {
        {0, 0, 12345, true},  {10, 0, 9, false}, {10, 0, 10, true},
        {0, 20, 20.5, false}, {0, 20, 20, true}, {-5, -5, 1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckFlowBounds(c.minimum, c.maximum, c.flow), c.within)
            << c.minimum << " " << c.maximum << " " << c.flow;
}

// Family "-1" and system index 5 are stored first, so the read and the write-back can be told
// apart.
TEST_F(ConnectorObjectsTest, BuildingAWrapperWritesNothing) {
    const RVHandle connector = Make(ConnectorKind::kCableCarrier);
    EXPECT_TRUE(RVParametricObj(connector).Set(ConnectorParam::kFamily, "-1"));
    EXPECT_TRUE(RVParametricObj(connector).Set(ConnectorParam::kSystemIndex, 5));
    const std::string before = doc().Dump();
    const RVCableCarrierConnectorObj wrapper(connector);
    EXPECT_EQ(wrapper.GetData().Family, 0);
    // The document dump is compared before and after constructing the wrapper, so no write may
    // happen in the constructor.
    EXPECT_TRUE(doc().Dump() == before);
    // The recalculation stores the family read, and leaves a cable
    // carrier's system texts as they are.
    Recalculate(connector);
    // The recalculation writes back the family 0 that the wrapper read, and the system index 5 is
    // left as it was.
    EXPECT_EQ(RVParametricObj(connector).Get(ConnectorParam::kFamily), TXString("0"));
    EXPECT_EQ(RVParametricObj(connector).Get(ConnectorParam::kSystemIndex), 5);
}

// Two primary duct connectors name the same pipe host with flow 250. Only the one whose flow
// configuration is "0" takes 250, and the other keeps its own 7.
TEST_F(ConnectorObjectsTest, APrimaryConnectorWithCalculatedFlowTakesItsHostsFlow) {
    const RVHandle host = Make(ConnectorKind::kPipe);
    gSDK->SetObjectName(host, "Host");
    EXPECT_TRUE(RVParametricObj(host).Set(SharedParam::kFlow, 250));
    const RVHandle calculated = Make(ConnectorKind::kDuct);
    const RVHandle preset = Make(ConnectorKind::kDuct);
    for (RVHandle c : {calculated, preset}) {
        EXPECT_TRUE(RVParametricObj(c).Set(ConnectorParam::kPrimary, true));
        EXPECT_TRUE(RVParametricObj(c).Set(SharedParam::kOnID, "Host"));
        EXPECT_TRUE(RVParametricObj(c).Set(SharedParam::kFlow, 7));
    }
    EXPECT_TRUE(RVParametricObj(calculated).Set(ConnectorParam::kFlowConfiguration, "0"));
    Recalculate(calculated);
    Recalculate(preset);
    EXPECT_EQ(RVParametricObj(calculated).Get(SharedParam::kFlow), 250);
    EXPECT_EQ(RVParametricObj(preset).Get(SharedParam::kFlow), 7);

    // After the host is deleted, the calculated connector has no host to read from, so its flow
    // becomes 0 and its host name is cleared.
    gSDK->DeleteObject(host, 0);
    Recalculate(calculated);
    EXPECT_EQ(RVParametricObj(calculated).Get(SharedParam::kFlow), 0);
    EXPECT_TRUE(RVParametricObj(calculated).Get(SharedParam::kOnID).IsEmpty());
}

// OnID is followed only when the named object is a parametric object. A name that points at a
// group is cleared, and no regeneration is requested for it.
TEST_F(ConnectorObjectsTest, AHostNameIsFollowedOnlyToAnotherParametricObject) {
    const RVHandle host = Make(ConnectorKind::kPipe);
    gSDK->SetObjectName(host, "Host");
    const RVHandle group = gSDK->CreateEmptyGroup();
    gSDK->SetObjectName(group, "Group");
    const RVHandle served = Make(ConnectorKind::kDuct);
    EXPECT_TRUE(RVParametricObj(served).Set(SharedParam::kOnID, "Host"));
    const RVHandle misled = Make(ConnectorKind::kDuct);
    EXPECT_TRUE(RVParametricObj(misled).Set(SharedParam::kOnID, "Group"));
    // Only regenerations logged after this count are looked at, so any earlier ones from creating
    // the objects are excluded.
    const size_t before = engine.Journal().Regenerations().size();
    Recalculate(served);
    Recalculate(misled);
    const auto& log = engine.Journal().Regenerations();
    const auto asked = [&](RVHandle h) {
        return std::count(log.begin() + static_cast<std::ptrdiff_t>(before), log.end(), engine.Resolve(h));
    };
    EXPECT_EQ(asked(host), 1) << "a connector that is not primary has its host regenerated";
    EXPECT_EQ(asked(group), 0);
    EXPECT_TRUE(RVParametricObj(misled).Get(SharedParam::kOnID).IsEmpty());
    EXPECT_EQ(RVParametricObj(served).Get(SharedParam::kOnID), TXString("Host"));
}

// A rectangular primary connector of 400 by 200 draws a centred rectangle with a cross in its
// outline, and places a flat copy with an axis in its profile group.
TEST_F(ConnectorObjectsTest, ARectangularConnectorDrawsItsOutlineCrossAndAxis) {
    const RVHandle connector = Make(ConnectorKind::kDuct);
    RVParametricObj object(connector);
    EXPECT_TRUE(object.Set(SharedParam::kShape, "1"));
    EXPECT_TRUE(object.Set(SharedParam::kWidth, 400));
    EXPECT_TRUE(object.Set(SharedParam::kHeight, 200));
    EXPECT_TRUE(object.Set(ConnectorParam::kPrimary, true));
    Recalculate(connector);
    const auto rectangles = Drawn(connector, RVObjectType::kRectangle);
    ASSERT_EQ(rectangles.size(), 1u);
    RVRect2D box;
    double rx = 0;
    double ry = 0;
    ASSERT_TRUE(gSDK->GetShapeBox(engine.Handle(rectangles[0]), box, rx, ry));
    // Half of 400 and half of 200 around the origin give left -200, right 200, top 100 and bottom
    // -100.
    EXPECT_EQ(box, (RVRect2D{.top = 100, .left = -200, .bottom = -100, .right = 200}));
    const auto lines = Drawn(connector, RVObjectType::kLine2D);
    ASSERT_EQ(lines.size(), 2u);
    RVPoint2D a;
    RVPoint2D b;
    // The first of the two lines runs from the top-left corner (-200, 100) to the bottom-right
    // corner (200, -100).
    gSDK->GetLinePoints(engine.Handle(lines[0]), a, b);
    EXPECT_EQ(a.x, -200);
    EXPECT_EQ(a.y, 100);
    EXPECT_EQ(b.x, 200);
    EXPECT_EQ(b.y, -100);
    // The profile group holds the flat copy and the axis of 500.
    const RVHandle group = gSDK->GetParametricProfileGroup(connector);
    ASSERT_NE(group, nullptr);
    std::vector<int16_t> types;
    // The member order is checked: the rectangle first, then the 3D polygon.
    for (RVHandle m = gSDK->GetFirstMemberObject(group); m; m = gSDK->GetNextObject(m))
        types.push_back(gSDK->GetObjectTypeCode(m));
    EXPECT_EQ(types, (std::vector<int16_t>{RVObjectType::kRectangle, RVObjectType::kPolygon3D}));
    RVPolygon3D axis;
    // The axis is the second member, and it ends at z 500.
    gSDK->GetPolygon3D(gSDK->GetNextObject(gSDK->GetFirstMemberObject(group)), axis);
    ASSERT_EQ(axis.vertices.size(), 2u);
    EXPECT_EQ(axis.vertices[1].z, 500);
}

// A new pipe connector has round shape "0" and no size set. After recalculation it draws no oval
// and no cross, only a single 3D locus.
TEST_F(ConnectorObjectsTest, ARoundConnectorOfNoSizeDrawsOnlyItsAxis) {
    const RVHandle connector = Make(ConnectorKind::kPipe);
    EXPECT_TRUE(RVParametricObj(connector).Set(ConnectorParam::kPrimary, true));
    Recalculate(connector);
    EXPECT_TRUE(Drawn(connector, RVObjectType::kOval).empty());
    EXPECT_TRUE(Drawn(connector, RVObjectType::kLine2D).empty());
    EXPECT_EQ(Drawn(connector, RVObjectType::kLocus3D).size(), 1u);
}

TEST_F(ConnectorObjectsTest, ANonRoundPipeSizeKeepsWidthAndHeightApart) {
    const PipingSettings piping;
    // With shape 1, a width of 400 and a height of 200 under piping settings, the size text comes
    // out as "400x200".
    EXPECT_EQ(FormatSizeText(1, 400, 200, Discipline::kPiping, piping), TXString("400x200"));
}

// Index 3 and the system text "Old" are set on both connectors. The recalculation clears both on
// the duct and leaves them unchanged on the cable carrier.
TEST_F(ConnectorObjectsTest, ASystemThatIsGoneIsClearedExceptOnCableCarriers) {
    const RVHandle duct = Make(ConnectorKind::kDuct);
    const RVHandle cable = Make(ConnectorKind::kCableCarrier);
    for (RVHandle c : {duct, cable}) {
        EXPECT_TRUE(RVParametricObj(c).Set(ConnectorParam::kSystemIndex, 3));
        EXPECT_TRUE(RVParametricObj(c).Set(SharedParam::kSystem, "Old"));
        Recalculate(c);
    }
    EXPECT_EQ(RVParametricObj(duct).Get(ConnectorParam::kSystemIndex), -1);
    EXPECT_TRUE(RVParametricObj(duct).Get(SharedParam::kSystem).IsEmpty());
    EXPECT_EQ(RVParametricObj(cable).Get(ConnectorParam::kSystemIndex), 3);
    EXPECT_EQ(RVParametricObj(cable).Get(SharedParam::kSystem), TXString("Old"));
}

// The duct and pipe types differ in extended flag 9. The duct type carries flag 57, and the pipe
// type has no entry for it at all. A cable-carrier connector's sink names its tool by universal
// name.
TEST_F(ConnectorObjectsTest, TheSinksDeclareTheirPropertiesAndTools) {
    const StandIn::ParametricType* duct = engine.Parametrics().FindType("NK_DuctConnector");
    const StandIn::ParametricType* pipe = engine.Parametrics().FindType("NK_PipeConnector");
    ASSERT_TRUE(duct && pipe);
    EXPECT_TRUE(pipe->extendedFlags.at(9));
    EXPECT_FALSE(duct->extendedFlags.at(9));
    EXPECT_TRUE(duct->extendedFlags.at(57));
    EXPECT_FALSE(pipe->extendedFlags.contains(57));
    IParametricEventSink* sink = engine.Parametrics().SinkOf(engine.Resolve(Make(ConnectorKind::kCableCarrier)));
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->GetToolUniversalName(), TXString("tz_CableCarrierConnector Tool"));
}

}  // namespace

namespace {

// Equipment such as the air terminal supplies a special-groups provider, while a duct connector
// supplies none. The provider is created once and is returned again on later requests.
TEST_F(ConnectorObjectsTest, EquipmentPresentsItsConnectorGroupAndConnectorsOfferNone) {
    const StandIn::ParametricType* terminal = engine.Parametrics().FindType("NK_AirTerminal");
    const StandIn::ParametricType* connector = engine.Parametrics().FindType("NK_DuctConnector");
    ASSERT_TRUE(terminal && connector);
    auto* groups = dynamic_cast<IProviderSpecialGroups*>(terminal->extension->GetProvider(IProviderSpecialGroups::kID));
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(terminal->extension->GetProvider(IProviderSpecialGroups::kID), groups) << "made once";
    // Both texts come from the MEPSettings localized strings. The exit text is also checked to be
    // non-empty, so a missing string is not passed by two matching empty texts.
    EXPECT_EQ(groups->GetEnterGroupText(), TXString::LoadLocalized("MEPSettings", "ProfileGroup_EnterConnectorGroup"));
    EXPECT_EQ(groups->GetExitText(), TXString::LoadLocalized("MEPSettings", "ProfileGroup_Exit"));
    EXPECT_FALSE(groups->GetExitText().IsEmpty());
    // One expected answer per question, from 1 upward. Question 10 is expected to give no answer
    // at all.
    const std::optional<bool> answers[] = {true,  false, true, false,        false, false,
                                           false, false, true, std::nullopt, true,  true};
    for (int32_t q = 1; q <= IProviderSpecialGroups::kQuestionCount; ++q)
        EXPECT_EQ(groups->Answer(q), answers[q - 1]) << q;
    EXPECT_EQ(connector->extension->GetProvider(IProviderSpecialGroups::kID), nullptr);
    // An id other than the special-groups one gets null from the terminal's extension.
    EXPECT_EQ(terminal->extension->GetProvider(RVGUID::Parse("{00000000-0000-0000-0000-000000000001}")), nullptr);
}

}  // namespace

namespace {

// With the balance set, each phase that differs from phase 1 by 1 or more is set to phase 1. Phase
// 3 at 14 becomes 10, while phase 2 at 10.5 differs by only 0.5 and is kept. Real loads are
// apparent load times power factor, so phase 1 gives 10 × -0.8 = -8.
TEST_F(ConnectorObjectsTest, ABalancedLoadCopiesPhaseOneWhereItDiffersByOneOrMore) {
    const RVHandle connector = Make(ConnectorKind::kElectrical);
    RVParametricObj object(connector);
    EXPECT_TRUE(object.Set(ConnectorParam::kApparentLoadBalance, "1"));
    EXPECT_TRUE(object.Set(ConnectorParam::kApparentLoadPhase1, 10));
    EXPECT_TRUE(object.Set(ConnectorParam::kApparentLoadPhase2, 10.5));
    EXPECT_TRUE(object.Set(ConnectorParam::kApparentLoadPhase3, 14));
    EXPECT_TRUE(object.Set(ConnectorParam::kPowerFactor, -0.8));
    Recalculate(connector);
    EXPECT_EQ(object.Get(ConnectorParam::kApparentLoadPhase2), 10.5);
    EXPECT_EQ(object.Get(ConnectorParam::kApparentLoadPhase3), 10);
    EXPECT_EQ(object.Get(ConnectorParam::kPowerFactorState), TXString("1"));
    EXPECT_EQ(object.Get(ConnectorParam::kRealLoadPhase1), -8);
    // The real loads follow the balanced phases at the next recalculation.
    EXPECT_EQ(object.Get(ConnectorParam::kRealLoadPhase3), 14 * -0.8);
    Recalculate(connector);
    EXPECT_EQ(object.Get(ConnectorParam::kRealLoadPhase3), -8);
}

}  // namespace

namespace {

// The label is built from its parts in a fixed order, and the family type is left at -1 when the
// connector is in no system, even though a family type text is set.
TEST_F(ConnectorObjectsTest, ALabelStartsWithTheFamilyAndTheFamilyTypeIsNeverReadFromAName) {
    const RVHandle connector = Make(ConnectorKind::kDuct);
    RVParametricObj object(connector);
    EXPECT_TRUE(object.Set(ConnectorParam::kFamily, "0"));
    EXPECT_TRUE(object.Set(SharedParam::kFamilyType, "2-pipe"));
    const RVDuctConnectorObj wrapper(connector);
    EXPECT_EQ(wrapper.GetData().FamilyType, -1) << "no system, no family type";
    // With only the first flag set, the label is just the ducting name of family 0.
    const TXString label = wrapper.BuildLabelText(true, false, false, false);
    EXPECT_EQ(label, GetFamilyName(Discipline::kDucting, 0));
    EXPECT_FALSE(label.IsEmpty());
    EXPECT_TRUE(object.Set(SharedParam::kDescription, "Outlet"));
    // With the third flag also set, the description "Outlet" leads, followed by the family name
    // and the name of flow direction 0, joined with " | ".
    const TXString described = RVDuctConnectorObj(connector).BuildLabelText(true, false, true, false);
    EXPECT_EQ(described,
              TXString("Outlet | ") + GetFamilyName(Discipline::kDucting, 0) + " | " + GetFlowDirectionName(0));
    // A cable-carrier connector gives an empty label even with every flag set.
    EXPECT_TRUE(RVCableCarrierConnectorObj(Make(ConnectorKind::kCableCarrier))
                    .BuildLabelText(true, true, true, true)
                    .IsEmpty());
}

}  // namespace
