/*
 * Checks the plain component record types: their default values, that copying a properties record
 * gives a copy whose edits don't reach the original, how a connection derives its run from the
 * other component's path, and how cable-carrier data reads an owning parametric object's fields.
 * All tests but the last need no document; the last uses the module fixture's document to define a
 * format and create an object from it.
 */
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/records/CableCarrierData.h"
#include "core/records/ComponentConnection.h"
#include "core/records/HydraulicResults.h"
#include "core/records/JunctionLeg.h"
#include "core/records/MEPComponentProperties.h"
#include "core/records/SharedParams.h"

using namespace Norvaskel;

namespace {

// Asserts the unset state of a section: shape -1, and for both width and height empty article and
// nominal texts, the four numbers checked through their sum, and all four usage flags still true.
void ExpectUnsetSection(const SectionSize& section) {
    EXPECT_EQ(section.Shape, -1);
    for (const DimensionRecord* d : {&section.Width, &section.Height}) {
        EXPECT_TRUE(d->Article.IsEmpty() && d->Nominal.IsEmpty());
        EXPECT_EQ(d->Outer + d->Inner + d->Thickness + d->MaxLength, 0);
        EXPECT_TRUE(d->UseAsWidth && d->UseAsHeight && d->UseInLists && d->UseForSizing);
    }
}

TEST(ComponentRecordsTest, Defaults) {
    ExpectUnsetSection(SectionSize{});

    const InsulationLayer layer;
    EXPECT_EQ(layer.ID, -1);
    EXPECT_EQ(layer.NumSegments, 1);
    EXPECT_EQ(layer.MEPCategory, 1);
    EXPECT_EQ(layer.Shape, -1);
    EXPECT_EQ(layer.EndShape, -1);
    EXPECT_FALSE(layer.IsLining || layer.IsTransition || layer.ThicknessByRange);

    const MEPComponentProperties properties;
    EXPECT_EQ(properties.numElbowSegments, 1);
    EXPECT_EQ(properties.Display, 1);
    EXPECT_EQ(properties.ComponentType, ComponentType::kUnknown);
    ExpectUnsetSection(properties.StartSection);
    ExpectUnsetSection(properties.EndSection);
    EXPECT_EQ(properties.Insulation.ID, -1);
    EXPECT_EQ(properties.Lining.ID, -1);

    const JunctionLeg leg;
    EXPECT_EQ(leg.Length, -1);
    EXPECT_EQ(leg.Shape, -1);
    EXPECT_EQ(leg.HasOwnSection, 0);
    EXPECT_EQ(HydraulicResults{}.FlowState, FlowState::kUnknown);

    const ComponentConnection connection;
    EXPECT_EQ(connection.Other, nullptr);
    EXPECT_EQ(connection.Matrix, RVTransformMatrix{});
    // A default matrix acts as the identity, so the point (1, 2, 3) maps to itself.
    EXPECT_EQ(connection.Matrix.TransformPoint({1, 2, 3}), (RVPoint3D{1, 2, 3}));
    ExpectUnsetSection(connection.OtherEndSection);
}

TEST(ComponentRecordsTest, CopiesAreIndependent) {
    MEPComponentProperties properties;
    properties.Material = "Steel";
    properties.StartSection.Width.Nominal = "200";
    properties.Lining.Thickness = 25;
    // The copy takes every field, including the lining thickness 25, yet editing its width text
    // and material leaves the original's "200" and "Steel" as they were.
    MEPComponentProperties copy = properties;
    copy.StartSection.Width.Nominal = "250";
    copy.Material = "PVC";
    EXPECT_EQ(properties.StartSection.Width.Nominal, TXString("200"));
    EXPECT_EQ(properties.Material, TXString("Steel"));
    EXPECT_EQ(copy.Lining.Thickness, 25);
}

TEST(ComponentRecordsTest, RunVectorOfTheOthersPath) {
    ComponentConnection connection;
    RVPoint3D start{9, 9, 9}, end{9, 9, 9};
    RVVector3D vector{9, 9, 9}, direction{9, 9, 9};
    // With a single vertex there is no run: the call fails and leaves the outputs at their 9s, so
    // a caller must check the result before reading them.
    connection.Path.vertices = {{1, 2, 3}};
    EXPECT_FALSE(connection.GetRunVector(start, end, vector, direction));
    EXPECT_EQ(start, (RVPoint3D{9, 9, 9}));
    EXPECT_EQ(direction, (RVVector3D{9, 9, 9}));

    // Only the first and last vertices count: (1,2,3) to (1,5,3) gives vector (0,3,0) of length 3
    // and the unit direction (0,1,0), while the middle vertex (5,5,5) is ignored.
    connection.Path.vertices = {{1, 2, 3}, {5, 5, 5}, {1, 5, 3}};
    ASSERT_TRUE(connection.GetRunVector(start, end, vector, direction));
    EXPECT_EQ(start, (RVPoint3D{1, 2, 3}));
    EXPECT_EQ(end, (RVPoint3D{1, 5, 3}));
    EXPECT_EQ(vector, (RVVector3D{0, 3, 0}));
    EXPECT_EQ(direction, (RVVector3D{0, 1, 0}));

    // Identical ends still succeed, but give a zero direction.
    connection.Path.vertices = {{1, 2, 3}, {1, 2, 3}};
    ASSERT_TRUE(connection.GetRunVector(start, end, vector, direction));
    EXPECT_EQ(direction, (RVVector3D{0, 0, 0})) << "a closed run has no direction";
}

class CableCarrierDataTest : public ModuleFixture {};

TEST_F(CableCarrierDataTest, LoadsFromItsOwnersParameters) {
    CableCarrierData data;
    // Loading with no argument and no owner set leaves every value at its zero default.
    data.Load(nullptr);
    EXPECT_EQ(data.Owner, nullptr);
    EXPECT_EQ(data.Type, 0);
    EXPECT_EQ(data.NumCompartments, 0);
    EXPECT_FALSE(data.CableTrayHasCover);

    StandIn::Document& document = doc();
    // The format's field defaults are cover true, one compartment and popup text "3"; the object
    // created next starts from them.
    const StandIn::ObjectId format = StandIn::DefineParametricFormat(document, "NK_CablecarrierComponent", "Cable");
    StandIn::AddField(document, format, "CableTrayHasCover", RVFieldType::kBoolean, true);
    StandIn::AddField(document, format, "NumCompartments", RVFieldType::kInteger, int32_t(1));
    StandIn::AddField(document, format, "Type", RVFieldType::kPopup, TXString("3"));
    RVFC::RVObjects::RVParametricObj tray(
        handle(StandIn::CreateParametricObject(document, "NK_CablecarrierComponent", document.ActiveLayer())));
    ASSERT_TRUE(tray);
    // The object's own value 4 replaces the format default 1, so the expected 4 shows that Load
    // reads the object itself.
    EXPECT_TRUE(tray.Set(SharedParam::kNumCompartments, 4));

    data.Load(&tray);
    EXPECT_EQ(data.Owner, &tray);
    EXPECT_EQ(data.Type, 3);
    EXPECT_EQ(data.NumCompartments, 4);
    EXPECT_TRUE(data.CableTrayHasCover);

    EXPECT_TRUE(tray.Set(SharedParam::kType, "1"));
    // After an owner is set, Load(nullptr) rereads that owner, so the popup text changed to "1"
    // arrives as Type 1.
    data.Load(nullptr);
    EXPECT_EQ(data.Type, 1) << "a null argument reads the owner it has";
}

}  // namespace
