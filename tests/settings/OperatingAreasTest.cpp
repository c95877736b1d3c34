#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "core/host/UndoScope.h"
#include "rvfc/RVDataSerializerSimple.h"
#include "rvfc/SDKLayer.h"
#include "settings/OperatingAreas.h"

using namespace Norvaskel;

namespace {

OperatingArea Area(const char* name, int32_t shape, double radius, double angle = 0, double direction = 0,
                   bool active = true, const char* className = "") {
    return {name, shape, radius, angle, direction, active, className};
}

}  // namespace

class OperatingAreasTest : public ModuleFixture {
protected:
    OperatingAreaList Read(RVHandle object) {
        OperatingAreaList list;
        ReadOperatingAreas(object, list);
        return list;
    }
    // The outlines drawn into the container, in order.
    std::vector<const StandIn::ObjectData*> Outlines(RVHandle container) {
        std::vector<const StandIn::ObjectData*> out;
        for (StandIn::ObjectId id : doc().Get(engine.Resolve(container))->members) out.push_back(doc().Get(id));
        return out;
    }

    const RVHandle device = gSDK->CreateEmptyGroup();
};

TEST_F(OperatingAreasTest, AreasReadBackAsWritten) {
    const OperatingAreaList areas = {Area("Service", OperatingAreaShape::kCircle, 800, 0, 0, true, "Areas"),
                                     Area("Door", OperatingAreaShape::kSector, 900, 90, 45, false),
                                     Area("Odd", -2, -1.5)};
    WriteOperatingAreas(device, areas);
    EXPECT_EQ(Read(device), areas);

    // The shape is kept in 16 bits.
    WriteOperatingAreas(device, {Area("Wide", 70000, 1)});
    EXPECT_EQ(Read(device).front().Shape, 70000 - 65536);
}

TEST_F(OperatingAreasTest, ReadingAppendsToTheCallersList) {
    OperatingAreaList list = {Area("Kept", OperatingAreaShape::kCircle, 1)};
    EXPECT_TRUE(ReadOperatingAreas(device, list));  // the object has none
    EXPECT_EQ(list.size(), 1u);
    WriteOperatingAreas(device, {Area("Own", OperatingAreaShape::kDiamond, 2)});
    EXPECT_TRUE(ReadOperatingAreas(device, list));
    EXPECT_EQ(list.back().Name, TXString("Own"));
    EXPECT_FALSE(ReadOperatingAreas(nullptr, list));
    EXPECT_EQ(list.size(), 2u);

    WriteOperatingAreas(device, {});
    OperatingAreaList none;
    EXPECT_FALSE(ReadOperatingAreas(device, none));
}

TEST_F(OperatingAreasTest, ReadingStopsAtADamagedArea) {
    WriteOperatingAreas(device, {Area("A", 1, 1), Area("B", 1, 2), Area("C", 1, 3)});
    RVFC::Tools::RVDataSerializerSimple chunk(device, RVTag("NKOA"));
    chunk.Load();
    chunk.WriteInt(6, RVFC::Tools::RVDataSerializerSimple::kNoSubItem, 1, 1);  // a flag that is no flag
    chunk.Save(false);
    ASSERT_EQ(Read(device).size(), 1u);
    EXPECT_EQ(Read(device).front().Name, TXString("A"));
}

TEST_F(OperatingAreasTest, ActiveAreasAreDrawnAroundThePoint) {
    const int32_t areasClass = gSDK->CreateClass("Areas");
    WriteOperatingAreas(device, {Area("None", OperatingAreaShape::kNone, 100),
                                 Area("Off", OperatingAreaShape::kCircle, 100, 0, 0, false),
                                 Area("Circle", OperatingAreaShape::kCircle, -500, 0, 0, true, "areas"),
                                 Area("Sector", OperatingAreaShape::kSector, 900, 90, 45),
                                 Area("Diamond", OperatingAreaShape::kDiamond, 900, 90, 45, true, "Missing")});
    engine.Journal().Regenerations().clear();
    DrawOperatingAreas(device, device, {10, 20});
    const auto outlines = Outlines(device);
    ASSERT_EQ(outlines.size(), 3u);

    EXPECT_EQ(outlines[0]->type, RVObjectType::kOval);
    EXPECT_EQ(outlines[0]->As<StandIn::ShapeData>()->box, (RVRect2D{520, -490, -480, 510}));
    EXPECT_EQ(outlines[0]->classId, areasClass);
    for (const StandIn::ObjectData* arc : {outlines[1], outlines[2]}) {
        EXPECT_EQ(arc->type, RVObjectType::kArc);
        EXPECT_EQ(arc->As<StandIn::ShapeData>()->box, (RVRect2D{920, -890, -880, 910}));
        EXPECT_EQ(arc->As<StandIn::ShapeData>()->startAngle, 45);
        EXPECT_EQ(arc->As<StandIn::ShapeData>()->sweepAngle, 90);
    }
    EXPECT_EQ(outlines[2]->classId, 0);  // no such class: left as made
    EXPECT_EQ(engine.Journal().Regenerations().size(), 1u);

    // Nothing without an object, a container or areas.
    const RVHandle empty = gSDK->CreateEmptyGroup();
    DrawOperatingAreas(empty, empty, {});
    DrawOperatingAreas(device, nullptr, {});
    DrawOperatingAreas(nullptr, empty, {});
    EXPECT_TRUE(Outlines(empty).empty());
}

TEST_F(OperatingAreasTest, AWriteInsideACommandStaysInItsStep) {
    const RVHandle other = gSDK->CreateEmptyGroup();
    const std::string before = doc().Dump();
    {
        const UndoScope command = UndoScope::Begin(RVUndoEvent::kCommand, "Operating areas");
        WriteOperatingAreas(device, {Area("A", 1, 1)});
        WriteOperatingAreas(other, {Area("A", 1, 1)});
    }
    ASSERT_EQ(engine.Undo().History().size(), 1u);
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Operating areas"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);

    // Alone, a write is a step of its own.
    WriteOperatingAreas(device, {Area("B", 2, 1)});
    ASSERT_EQ(engine.Undo().History().size(), 1u);
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Manage Operating Areas"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(OperatingAreasTest, AreasSurviveSaveAndReopen) {
    const OperatingAreaList areas = {Area("Service", 1, 800.25, 0, 0, true, "Areas"), Area("Door", 2, 900, 90, -45)};
    WriteOperatingAreas(device, areas);
    const int32_t index = gSDK->GetObjectInternalIndex(device);
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(Read(gSDK->GetObjectByInternalIndex(index)), areas);
}
