#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "DocumentChecks.h"
#include "Engine.h"
#include "HostSDK.h"
#include "RecordFormats.h"
#include "Symbols.h"

using namespace StandIn;

namespace {

// sdk is bound from engine in its member initializer, which relies on engine being declared first;
// format stays 0 until GroupWithRecords first needs it.
class UndoTest : public ::testing::Test {
protected:
    Document& doc() { return engine.GetDocument(); }
    RVHandle Handle(ObjectId id) { return engine.Handle(id); }
    ObjectId Id(RVHandle handle) { return engine.Resolve(handle); }

    // A group in the active layer holding `records` records of one format.
    ObjectId GroupWithRecords(int records) {
        // The format is made once per document; tests that start a new document reset format to 0
        // so it is made again there rather than reused from the old document.
        if (!format) {
            format = CreateRecordFormat(doc(), "Fields");
            AddField(doc(), format, "Count", RVFieldType::kInteger, int32_t{0});
        }
        const ObjectId group = Id(sdk.CreateEmptyGroup());
        // Field 0 of record i is set to i, so the records of one group differ and a restore that
        // swapped them would change the dump.
        for (int i = 0; i < records; ++i) sdk.SetFieldInt(sdk.CreateRecord(Handle(format), Handle(group)), 0, i);
        return group;
    }

    Engine engine;
    HostSDK& sdk = engine.SDK();
    ObjectId format = 0;
};

TEST_F(UndoTest, ALastingFormatStaysWhenTheStepItWasMadeInOrForIsUndone) {
    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    // The plain format is made in the step and goes with its undo; the lasting one stays, as the
    // checks after UndoLast show.
    const RVHandle plain = sdk.CreateRecordFormat("Plain");
    const RVHandle lasting = sdk.CreateLastingRecordFormat("Counter");
    ASSERT_NE(lasting, nullptr);
    sdk.AddFieldInt(lasting, "UIDCounter", RVFieldType::kInteger, 0);
    sdk.SetFieldInt(lasting, 0, 7);
    // Lasting names clash regardless of case: "counter" is refused because "Counter" exists.
    EXPECT_EQ(sdk.CreateLastingRecordFormat("counter"), nullptr) << "the name is taken";
    EXPECT_EQ(sdk.CreateLastingRecordFormat(""), nullptr);
    sdk.EndUndoEvent();
    // The host's rebuilds of what the step changed run after it closed and
    // belong to it.
    const auto from = static_cast<ObjectId>(doc().SlotCount());
    const RVHandle rebuilt = sdk.CreateRecordFormat("Rebuilt");
    const RVHandle lateLasting = sdk.CreateLastingRecordFormat("Late counter");
    engine.Undo().KeepMadeInLastStep(from);

    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(sdk.GetObjectTypeCode(plain), 0);
    EXPECT_EQ(sdk.GetObjectTypeCode(rebuilt), 0);
    // Undo removed the plain and rebuilt formats but kept both lasting ones, even the one made
    // after the step closed, along with the value 7 written inside the step.
    EXPECT_EQ(sdk.FindObjectByName("Counter"), lasting);
    int32_t count = 0;
    EXPECT_TRUE(sdk.GetFieldInt(lasting, 0, count));
    EXPECT_EQ(count, 7) << "what was written into it stays too";
    EXPECT_EQ(sdk.FindObjectByName("Late counter"), lateLasting);
}

TEST_F(UndoTest, AnAttachedObjectWhoseDeletionIsCancelledGoesBackToItsPlace) {
    const ObjectId group = GroupWithRecords(3);
    const std::string before = doc().Dump();
    // The middle of three records is taken so the cancel must restore its position among the
    // group's records, not only its existence.
    const RVHandle middle = Handle(doc().Get(group)->aux[1]);
    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    sdk.UndoRecordBeforeDelete(middle);
    sdk.DeleteObject(middle, 1);
    sdk.CancelUndoEvent();
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(UndoTest, ARecordStaysAttachedAndNoContainerTakesIt) {
    const ObjectId group = GroupWithRecords(2);
    const RVHandle other = sdk.CreateEmptyGroup();
    const std::string before = doc().Dump();
    const RVHandle record = Handle(doc().Get(group)->aux[0]);
    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    sdk.UndoRecordBeforeMove(record);
    // A record cannot join a container: the move is refused and its parent stays the group, yet
    // the recorded move still has to undo to the same dump.
    EXPECT_FALSE(sdk.AddObjectToContainer(record, other));
    EXPECT_EQ(sdk.GetParentObject(record), Handle(group));
    sdk.EndUndoEvent();
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before) << "undoing the refused move leaves the record where it hangs";
}

TEST_F(UndoTest, ARecordMovedToAnotherOwnerGoesBackWhicheverOwnerWasRecordedFirst) {
    // Both orders of recording the two owners are run, each in a fresh document, since the restore
    // must not depend on which owner was copied first.
    for (const bool newOwnerFirst : {true, false}) {
        SCOPED_TRACE(newOwnerFirst);
        engine.NewDocument();
        format = 0;
        const ObjectId from = GroupWithRecords(2);
        const ObjectId to = GroupWithRecords(1);
        const std::string before = doc().Dump();
        const RVHandle record = Handle(doc().Get(from)->aux[0]);
        sdk.BeginUndoEvent(RVUndoEvent::kCommand);
        sdk.UndoRecordBeforeModify(Handle(newOwnerFirst ? to : from));
        sdk.UndoRecordBeforeModify(Handle(newOwnerFirst ? from : to));
        // Detach and then attach moves the record; both owners were recorded before either call
        // changed them.
        ASSERT_TRUE(sdk.DetachRecordFromObject(record, Handle(from)));
        ASSERT_TRUE(sdk.AttachRecordToObject(record, Handle(to)));
        sdk.EndUndoEvent();
        ASSERT_TRUE(engine.Undo().UndoLast());
        EXPECT_EQ(doc().Dump(), before);
        EXPECT_EQ(sdk.GetParentObject(record), Handle(from));
    }
}

TEST_F(UndoTest, UndoingTheDeletionOfTheActiveLayerMakesItActiveAgain) {
    const RVHandle layer = sdk.GetActiveLayer();
    sdk.CreateEmptyGroup();
    const std::string before = doc().Dump();
    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    sdk.UndoRecordBeforeDelete(layer);
    sdk.DeleteObject(layer, 1);
    // Deleting the active layer leaves no active layer until the undo restores it.
    EXPECT_EQ(sdk.GetActiveLayer(), nullptr);
    sdk.EndUndoEvent();
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(sdk.GetActiveLayer(), layer);
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(UndoTest, ACopyOfAFreeRecordIsFreeTooAndItsAttachingIsUndoneExactly) {
    const ObjectId group = GroupWithRecords(1);
    const RVHandle record = Handle(doc().Get(group)->aux[0]);
    // Duplicating an attached record gives a free record with no parent, and duplicating that copy
    // does too.
    const RVHandle copy = sdk.DuplicateObject(record);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(sdk.GetParentObject(copy), nullptr);
    const RVHandle again = sdk.DuplicateObject(copy);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(sdk.GetParentObject(again), nullptr) << "no container holds a record among its members";
    const std::string before = doc().Dump();
    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    sdk.UndoRecordBeforeModify(Handle(group));
    // Only the group is recorded; undoing the attach must still leave the free copy unparented and
    // the group as before.
    ASSERT_TRUE(sdk.AttachRecordToObject(again, Handle(group)));
    sdk.EndUndoEvent();
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
}

// Steps of random changes, each recorded as a careful module records it, some
// cancelled; undoing every kept step gives back the starting document. The
// changes reach every kind the engine holds: groups and records, shapes and
// polygons, curves, extrusions, sweeps, lofts, parametric objects on paths
// with profiles and control points, symbols and worksheets; each is made,
// changed and duplicated.
class RandomSteps {
public:
    // The seed fixes the whole sequence of random choices, so a failure reported with its seed
    // repeats.
    RandomSteps(Engine& engine, uint32_t seed) : m_engine(engine), m_sdk(engine.SDK()), m_random(seed) {}

    // One step of one to three changes; a cancelled step must leave the
    // document as it found it, which the result tells.
    bool Step() {
        // On average one step in four is cancelled. The document is dumped beforehand only then,
        // since only the comparison after a cancel needs it.
        const bool cancel = Pick(4) == 0;
        const std::string before = cancel ? m_engine.GetDocument().Dump() : std::string();
        m_sdk.BeginUndoEvent(RVUndoEvent::kCommand);
        // Each step makes one to three changes, drawn from the same random stream.
        for (int changes = 1 + Pick(3); changes > 0; --changes) Change();
        if (!cancel) {
            m_sdk.EndUndoEvent();
            return true;
        }
        m_sdk.CancelUndoEvent();
        return m_engine.GetDocument().Dump() == before;
    }

private:
    // Returns a value in 0..count-1 from the generator; count must be positive.
    int Pick(int count) { return static_cast<int>(m_random() % static_cast<uint32_t>(count)); }
    // Multiples of ten from 0 to 990.
    double Coordinate() { return 10.0 * Pick(100); }
    RVPoint3D Point() { return {Coordinate(), Coordinate(), Coordinate()}; }

    // A live object other than the root and the resource list, chosen by `fits`; null for none.
    template <class Fits>
    RVHandle Any(Fits fits) {
        // Scans every id from 1 up to SlotCount, keeps the live ones that pass fits, then picks
        // one of them with Pick; because the scan order is fixed, the choice stays reproducible
        // for a seed.
        const Document& doc = m_engine.GetDocument();
        std::vector<ObjectId> found;
        for (ObjectId id = 1; id < doc.SlotCount(); ++id)
            if (doc.Alive(id) && id != doc.Root() && id != doc.ResourceList() && fits(*doc.Get(id)))
                found.push_back(id);
        return found.empty() ? nullptr
                             : m_engine.Handle(found[static_cast<size_t>(Pick(static_cast<int>(found.size())))]);
    }
    RVHandle AnyOf(int16_t type) {
        return Any([type](const ObjectData& data) { return data.type == type; });
    }
    static bool IsRecord(const ObjectData& data) { return data.type == RVObjectType::kRecord; }
    static bool IsContainer(const ObjectData& data) {
        return data.type == RVObjectType::kGroup || data.type == RVObjectType::kLayer;
    }
    static bool CarriesRecords(const ObjectData& data) {
        return data.type == RVObjectType::kGroup || data.type == RVObjectType::kLayer;
    }

    void Change() {
        // Weights out of eleven: containers 1, records 2, new objects 1, kind-specific changes 2,
        // duplication 1, deletion 1, and the common properties 3 (choices 8 to 10).
        switch (Pick(11)) {
            case 0:
                ChangeContainers();
                break;
            case 1:
            case 2:
                ChangeRecords();
                break;
            case 3:
                Create();
                break;
            case 4:
            case 5:
                ChangeKind();
                break;
            case 6:
                // Layers are never duplicated; any other live object may be, records and objects
                // inside groups included.
                if (const RVHandle object =
                        Any([](const ObjectData& data) { return data.type != RVObjectType::kLayer; }))
                    m_sdk.DuplicateObject(object);
                break;
            case 7:
                if (const RVHandle object = Any([](const ObjectData&) { return true; })) {
                    m_sdk.UndoRecordBeforeDelete(object);
                    m_sdk.DeleteObject(object, 1);
                }
                break;
            default:
                ChangeCommon();
        }
    }

    void ChangeContainers() {
        HostSDK& sdk = m_sdk;
        if (Pick(2) == 0) {
            sdk.CreateEmptyGroup();
            return;
        }
        // Any object, containers and records included, may be chosen for a move. The result of
        // AddObjectToContainer is ignored, so refused moves, such as a record into a container,
        // must also undo exactly.
        const RVHandle object = Any([](const ObjectData&) { return true; });
        const RVHandle container = Any(IsContainer);
        if (object && container) {
            sdk.UndoRecordBeforeMove(object);
            sdk.AddObjectToContainer(object, container);
        }
    }

    void ChangeRecords() {
        HostSDK& sdk = m_sdk;
        switch (Pick(3)) {
            case 0:
                if (const RVHandle owner = Any(CarriesRecords)) {
                    // The format is found by its name each time because RandomSteps keeps no ids;
                    // the tests' setup makes it in every document.
                    const RVHandle format = sdk.FindObjectByName("Fields");
                    sdk.SetFieldInt(sdk.CreateRecord(format, owner), 0, Pick(100));
                }
                break;
            case 1: {
                const RVHandle record = Any(IsRecord);
                const RVHandle to = Any(CarriesRecords);
                const RVHandle from = record ? sdk.GetParentObject(record) : nullptr;
                // Skipped when there is no record, no owner, a free record with no parent, or when
                // the record already hangs on the chosen owner.
                if (!record || !to || !from || to == from) break;
                // Either owner may be recorded first, as in the fixed test of both orders above.
                const bool newOwnerFirst = Pick(2) == 0;
                sdk.UndoRecordBeforeModify(newOwnerFirst ? to : from);
                sdk.UndoRecordBeforeModify(newOwnerFirst ? from : to);
                sdk.DetachRecordFromObject(record, from);
                sdk.AttachRecordToObject(record, to);
                break;
            }
            default:
                if (const RVHandle record = Any(IsRecord)) {
                    sdk.UndoRecordBeforeModify(record);
                    sdk.SetFieldInt(record, 0, Pick(100));
                }
        }
    }

    // A closed outline to extrude or sweep.
    RVHandle Profile() {
        // size is 10 to 100; both shapes get bounds of plus and minus size.
        const double size = 10.0 * (1 + Pick(10));
        return Pick(2) == 0 ? m_sdk.CreateRectangle({-size, size, size, -size})
                            : m_sdk.CreateOval({-size, size, size, -size});
    }
    RVHandle Path() {
        RVPolygon3D path;
        // The path runs from the origin 100 to 1090 along x and, half the time, turns to run the
        // same range along y from its end: for Coordinate() = 200 the first leg ends at (300, 0,
        // 0).
        path.vertices = {{0, 0, 0}, {Coordinate() + 100, 0, 0}};
        if (Pick(2) == 0) path.vertices.push_back({path.vertices.back().x, Coordinate() + 100, 0});
        return m_sdk.CreatePolygon3D(path);
    }
    RVHandle Curve() {
        // Starts a curve at one random point with 1 to 3 as its last argument, then adds 1 to 4
        // more control vertices.
        const RVHandle curve = m_sdk.CreateNurbsCurve(Point(), kNurbsControlVertex, static_cast<int16_t>(1 + Pick(3)));
        for (int n = 1 + Pick(4); n > 0; --n) m_sdk.AddNurbsVertex(curve, Point(), kNurbsControlVertex);
        return curve;
    }

    // A new object of one of the kinds.
    void Create() {
        HostSDK& sdk = m_sdk;
        // b is at least a + 10, so every box spans 10 or more; with a = 30 and Coordinate() = 50,
        // b is 90.
        const double a = Coordinate();
        const double b = a + 10 + Coordinate();
        switch (Pick(12)) {
            case 0:
                sdk.CreateOval({a, b, b, a});
                break;
            case 1:
                sdk.CreateArc({a, b, b, a}, Pick(360), 10 + Pick(300));
                break;
            case 2:
                sdk.CreateRoundedRectangle({a, b, b, a}, 1 + Pick(5), 1 + Pick(5));
                break;
            case 3:
                sdk.CreateLine2D({a, a}, {b, a});
                break;
            case 4:
                Pick(2) == 0 ? sdk.CreateLocus2D({a, b}) : sdk.CreateLocus3D(Point());
                break;
            case 5: {
                RVPolyline2D outline;
                outline.closed = Pick(2) == 0;
                for (int n = 3 + Pick(3); n > 0; --n) outline.vertices.push_back({{Coordinate(), Coordinate()}, 0});
                // In about one polygon in three, the second vertex gets an arc radius of 5.
                if (Pick(3) == 0) outline.vertices[1].arcRadius = 5;
                sdk.CreatePolygon2D(outline);
                break;
            }
            case 6:
                sdk.CreatePolygon3D({{Point(), Point(), Point()}, Pick(2) == 0});
                break;
            case 7:
                Curve();
                break;
            case 8:
                sdk.CreateExtrusion(Profile(), 0, 10 + Coordinate());
                break;
            case 9:
                if (Pick(2) == 0) {
                    // Half the time this makes a sweep along a path turned into a NURBS curve;
                    // otherwise it makes a group of two profiles into a solid.
                    sdk.ExtrudeAlongPath(sdk.ConvertToNurbsCurve(Path(), 0), Profile());
                } else {
                    const RVHandle sections = sdk.CreateEmptyGroup();
                    for (int n = 2; n > 0; --n) sdk.AddObjectToContainer(Profile(), sections);
                    sdk.CreateSolidFromObject(sections, int16_t(Pick(2)), 0, 0);
                }
                break;
            case 10: {
                const RVHandle object =
                    sdk.CreateParametricOnPath("NK_Run", Path(), Pick(2) == 0 ? Profile() : nullptr);
                if (object && Pick(2) == 0) {
                    sdk.CreateControlPoints(object, 1 + Pick(3));
                    sdk.SetControlPoint(object, 0, Point(), Pick(2) == 0, false, Pick(3));
                }
                break;
            }
            default:
                if (Pick(2) == 0) {
                    const RVHandle sheet = sdk.CreateWorksheet(
                        TXString("Sheet ") + TXString(std::to_string(++m_sheets)), 1 + Pick(4), 1 + Pick(4));
                    if (sheet) sdk.SetWorksheetCellsFormula(sheet, {1, 0, 1, 0}, "=1+1");
                } else if (const RVHandle definition = AnyOf(RVObjectType::kSymbolDefinition)) {
                    sdk.CreateSymbolInstance(definition, Point(), Pick(360));
                } else {
                    CreateSymbolDefinition(m_engine.GetDocument(),
                                           TXString("Symbol ") + TXString(std::to_string(++m_sheets)));
                }
        }
    }

    // The state of one object's kind changed, the object recorded first.
    void ChangeKind() {
        HostSDK& sdk = m_sdk;
        switch (Pick(7)) {
            case 0:
                if (const RVHandle polygon = Any([](const ObjectData& data) {
                        return data.type == RVObjectType::kPolygon2D || data.type == RVObjectType::kPolyline2D;
                    })) {
                    sdk.UndoRecordBeforeModify(polygon);
                    RVPolyline2D outline;
                    sdk.GetPolygon2D(polygon, outline);
                    if (Pick(2) == 0 && !outline.vertices.empty()) {
                        outline.vertices.front().point = {Coordinate(), Coordinate()};
                        sdk.SetPolygon2D(polygon, outline);
                    } else {
                        // Otherwise, or when the outline has no vertices, a closed triangular hole
                        // is added.
                        sdk.AddPolygonHole(polygon, {{{{1, 1}, 0}, {{2, 1}, 0}, {{2, 2}, 0}}, true});
                    }
                }
                break;
            case 1:
                if (const RVHandle polygon = AnyOf(RVObjectType::kPolygon3D)) {
                    sdk.UndoRecordBeforeModify(polygon);
                    if (Pick(2) == 0)
                        sdk.AddPolygon3DVertex(polygon, Point());
                    else
                        sdk.SetPolygon3D(polygon, {{Point(), Point()}, false});
                }
                break;
            case 2:
                if (const RVHandle curve = AnyOf(RVObjectType::kCurve)) {
                    sdk.UndoRecordBeforeModify(curve);
                    if (Pick(2) == 0)
                        sdk.AddNurbsVertex(curve, Point(), kNurbsControlVertex);
                    else
                        sdk.SetNurbsWeight(curve, 0, 0, 0.5 + Pick(2));
                }
                break;
            case 3:
                if (const RVHandle extrusion = AnyOf(RVObjectType::kExtrusion)) {
                    sdk.UndoRecordBeforeModify(extrusion);
                    sdk.SetExtrusionHeights(extrusion, -Coordinate(), 10 + Coordinate());
                }
                break;
            case 4:
                if (const RVHandle object = AnyOf(RVObjectType::kParametric)) {
                    sdk.UndoRecordBeforeModify(object);
                    switch (Pick(3)) {
                        case 0:
                            sdk.CreateControlPoints(object, 1 + Pick(3));
                            sdk.SetControlPoint(object, 0, Point(), false, Pick(2) == 0, 1);
                            break;
                        case 1:
                            // Parametric changes may make new objects, a path or an empty group,
                            // inside the same recorded step.
                            sdk.SetParametricPath(object, Path());
                            break;
                        default:
                            sdk.SetParametricProfileGroup(object, sdk.CreateEmptyGroup());
                    }
                }
                break;
            case 5:
                if (const RVHandle sheet = AnyOf(RVObjectType::kWorksheet)) {
                    sdk.UndoRecordBeforeModify(sheet);
                    sdk.SetWorksheetCellsFormula(sheet, {1, 0, 1 + Pick(2), Pick(2)},
                                                 TXString(std::to_string(Pick(100))));
                }
                break;
            default:
                if (const RVHandle sweep = AnyOf(RVObjectType::kSweep)) {
                    sdk.UndoRecordBeforeModify(sweep);
                    // Sweeps are moved as a whole, by up to 990 in x and in z.
                    sdk.MoveObject3D(sweep, Coordinate(), 0, Coordinate(), false);
                }
        }
    }

    // What every object has: its name, number, placement, attributes and attached data.
    void ChangeCommon() {
        HostSDK& sdk = m_sdk;
        // Each branch changes something every object carries, so any live object other than the
        // root and the resource list qualifies.
        const RVHandle object = Any([](const ObjectData&) { return true; });
        if (!object) return;
        sdk.UndoRecordBeforeModify(object);
        switch (Pick(4)) {
            case 0: {
                sdk.SetObjectPropertyByCode(object, RVPropertyCode::kObjectNumber, int32_t{Pick(1000)});
                sdk.SetObjectName(object, TXString("Name ") + TXString(std::to_string(Pick(20))));
                RVTransformMatrix matrix;
                // Only the offset is set, to whole numbers below 50; the rest of the matrix stays
                // as RVTransformMatrix constructs it.
                matrix.offset = {double(Pick(50)), double(Pick(50)), 0};
                sdk.SetObjectMatrix(object, matrix);
                break;
            }
            case 1:
                sdk.SetObjectFillStyle(object, Pick(2) == 0 ? RVFillStyle::kNone : RVFillStyle::kSolid);
                sdk.SetObjectMarkers(object, {int16_t(Pick(3)), double(Pick(20)), Pick(2) == 0}, {});
                break;
            case 2:
                sdk.StoreAttachedData(object, RVTag("Test"), {uint8_t(Pick(256)), uint8_t(Pick(256))});
                break;
            default:
                // The integer is set only when the tagged array was made.
                if (sdk.CreateTaggedDataArray(object, RVTag("Tagd"), 0, 15, 1 + Pick(3)))
                    sdk.SetTaggedDataInt(object, RVTag("Tagd"), 0, 0, Pick(100));
        }
    }

    Engine& m_engine;
    HostSDK& m_sdk;
    std::mt19937 m_random;
    // Counts the worksheets and symbol definitions made by this instance.
    int m_sheets = 0;
};

TEST_F(UndoTest, RandomStepsSomeCancelledAreAllUndoneExactly) {
    std::set<int16_t> kinds;
    // Eight seeds of 150 steps each, every seed in a new document; kinds gathers every type seen
    // across all of them.
    for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        engine.NewDocument();
        format = 0;
        GroupWithRecords(3);
        GroupWithRecords(0);
        DefineParametricFormat(doc(), "NK_Run", "Run");
        // History entries made by the setup are not part of the random steps and are never undone
        // here.
        const size_t setup = engine.Undo().History().size();
        std::vector<std::string> before;  // the document before each kept step
        RandomSteps steps(engine, seed);
        for (int i = 0; i < 150; ++i) {
            const std::string now = doc().Dump();
            // Step returns false only when a cancelled step failed to restore the document.
            ASSERT_TRUE(steps.Step()) << "cancelled step " << i;
            // A step counts as kept only when the history grew, so before[k] is the dump taken
            // ahead of the k-th history entry the steps added.
            if (engine.Undo().History().size() > setup + before.size()) before.push_back(now);
            for (ObjectId id = 1; id < doc().SlotCount(); ++id)
                if (const ObjectData* data = doc().Get(id)) kinds.insert(data->type);
        }
        // Each step undone gives back the document before it.
        for (size_t i = before.size(); i-- > 0;) {
            ASSERT_TRUE(engine.Undo().UndoLast());
            ASSERT_EQ(doc().Dump(), before[i]) << "undoing step " << i << ":\n"
                                               << DocumentDifference(before[i], doc().Dump());
        }
    }
    // The steps reached every kind.
    for (const int16_t kind : {RVObjectType::kGroup,
                               RVObjectType::kRecord,
                               RVObjectType::kRectangle,
                               RVObjectType::kOval,
                               RVObjectType::kArc,
                               RVObjectType::kRoundedRectangle,
                               RVObjectType::kLine2D,
                               RVObjectType::kLocus2D,
                               RVObjectType::kLocus3D,
                               RVObjectType::kPolygon2D,
                               RVObjectType::kPolyline2D,
                               RVObjectType::kPolygon3D,
                               RVObjectType::kCurve,
                               RVObjectType::kExtrusion,
                               RVObjectType::kSweep,
                               RVObjectType::kSolid,
                               RVObjectType::kParametric,
                               RVObjectType::kWorksheet,
                               RVObjectType::kSymbolDefinition,
                               RVObjectType::kSymbol})
        EXPECT_TRUE(kinds.count(kind)) << "no object of type " << kind;
}

// Redo puts back what the undo touched, so it is exact whatever the step
// recorded; undoing a redone step again is exact in turn.
TEST_F(UndoTest, RandomStepsUndoneRedoneAndUndoneAgainGiveBackEachDocumentExactly) {
    for (const uint32_t seed : {11u, 12u, 13u, 14u}) {
        SCOPED_TRACE(seed);
        engine.NewDocument();
        format = 0;
        GroupWithRecords(3);
        DefineParametricFormat(doc(), "NK_Run", "Run");
        const size_t setup = engine.Undo().History().size();
        std::vector<std::string> documents{doc().Dump()};  // before the first kept step, then after each
        RandomSteps steps(engine, seed);
        for (int i = 0; i < 80; ++i) {
            ASSERT_TRUE(steps.Step()) << "cancelled step " << i;
            // A dump is pushed only when the history grew, so documents[k] is the dump after the
            // k-th entry the steps added.
            if (engine.Undo().History().size() > setup + documents.size() - 1) documents.push_back(doc().Dump());
        }
        const size_t kept = documents.size() - 1;
        // The second round undoes steps that were redone in the first, which must be as exact as
        // undoing the originals.
        for (const char* round : {"first", "second"}) {
            SCOPED_TRACE(round);
            for (size_t i = kept; i-- > 0;) {
                ASSERT_TRUE(engine.Undo().UndoLast());
                ASSERT_EQ(doc().Dump(), documents[i]) << DocumentDifference(documents[i], doc().Dump());
            }
            // After undoing every kept step, each of them can be redone.
            EXPECT_EQ(engine.Undo().RedoCount(), kept);
            for (size_t i = 1; i <= kept; ++i) {
                ASSERT_TRUE(engine.Undo().RedoLast());
                ASSERT_EQ(doc().Dump(), documents[i]) << DocumentDifference(documents[i], doc().Dump());
            }
            EXPECT_FALSE(engine.Undo().RedoLast()) << "nothing is left to redo";
        }
    }
}

TEST_F(UndoTest, ARedoneStepBringsBackTheClassesItMadeWithWhatTheUserGaveThem) {
    const ObjectId group = GroupWithRecords(0);
    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    sdk.UndoRecordBeforeModify(Handle(group));
    // The class is made through Document, not the SDK, yet it belongs to the open step: the undo
    // below removes it.
    const int32_t made = doc().AddClass("Supply");
    sdk.SetObjectClassId(Handle(group), made);
    ASSERT_TRUE(doc().SetClassDescription(made, "Supply air"));
    sdk.EndUndoEvent();
    const std::string after = doc().Dump();
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().FindClass("Supply"), -1);
    ASSERT_TRUE(engine.Undo().RedoLast());
    EXPECT_EQ(doc().Dump(), after);
    // Redo brings the class back at the same id, with the description set inside the step.
    EXPECT_EQ(doc().ClassDescription(made), TXString("Supply air"));
}

// What can be redone is forgotten when the history moves on: a new step, or
// a change made outside any step, which putting the step back would undo.
TEST_F(UndoTest, RedoIsRefusedOnceTheDocumentMovesOnFromTheUndo) {
    struct Case {
        const char* what;
        std::function<void()> moveOn;
    };
    const Case cases[] = {
        {"a new step opens",
         [this] {
             sdk.BeginUndoEvent(RVUndoEvent::kCommand);
             sdk.EndUndoEvent();
         }},
        {"a step opens and is cancelled",
         [this] {
             sdk.BeginUndoEvent(RVUndoEvent::kCommand);
             sdk.CancelUndoEvent();
         }},
        {"an object is made outside any step", [this] { sdk.CreateEmptyGroup(); }},
        {"a class is made outside any step", [this] { doc().AddClass("Late"); }},
    };
    // Each case runs on a new document: a group and a class are made in a step, the step is
    // undone, and the case then moves on and checks that redo is refused without touching the
    // document.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        engine.NewDocument();
        sdk.BeginUndoEvent(RVUndoEvent::kCommand);
        sdk.CreateEmptyGroup();
        doc().AddClass("Made");
        sdk.EndUndoEvent();
        ASSERT_TRUE(engine.Undo().UndoLast());
        each.moveOn();
        const std::string movedOn = doc().Dump();
        EXPECT_FALSE(engine.Undo().RedoLast());
        EXPECT_EQ(engine.Undo().RedoCount(), 0u);
        EXPECT_EQ(doc().Dump(), movedOn) << "a refused redo changes nothing";
    }
}

// A redone step is undone by putting back what its redo touched; objects
// the host made outside any step since are no part of it and stay, listed
// where they are, or go with the object of the step that holds them.
TEST_F(UndoTest, UndoingARedoneStepKeepsWhatWasMadeOutsideAnyStepSince) {
    struct Case {
        const char* what;
        bool stays;
        std::function<ObjectId(ObjectId made)> makeOutside;
    };
    const Case cases[] = {
        {"beside it, in the layer", true, [this](ObjectId) { return Id(sdk.CreateEmptyGroup()); }},
        {"inside it", false,
         [this](ObjectId made) {
             const RVHandle record = sdk.CreateRecord(Handle(format), Handle(made));
             return Id(record);
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        engine.NewDocument();
        format = 0;
        // Makes the format the record case needs; the group it makes has no records and is part of
        // the starting dump.
        GroupWithRecords(0);
        const std::string before = doc().Dump();
        sdk.BeginUndoEvent(RVUndoEvent::kCommand);
        const ObjectId made = Id(sdk.CreateEmptyGroup());
        sdk.EndUndoEvent();
        ASSERT_TRUE(engine.Undo().UndoLast());
        ASSERT_TRUE(engine.Undo().RedoLast());
        // The outside object is made after the redo, so it is no part of what the redone step
        // touched.
        const ObjectId outside = each.makeOutside(made);
        ASSERT_NE(outside, 0u);
        ASSERT_TRUE(engine.Undo().UndoLast());
        EXPECT_FALSE(doc().Alive(made));
        // A group beside the undone one stays; a record attached to the undone group goes with it.
        EXPECT_EQ(doc().Alive(outside), each.stays);
        EXPECT_TRUE(SaveAndReopen(engine)) << "every object is listed by its container";
        // Only when the outside object went with the undone group must the document match the
        // starting dump.
        if (!each.stays) {
            EXPECT_EQ(doc().Dump(), before) << DocumentDifference(before, doc().Dump());
        }
    }
}

TEST_F(UndoTest, RedoWithNothingUndoneOrAStepOpenIsRefused) {
    // Redo is refused before anything has been undone, and again while a step is open even though
    // an undone step exists.
    EXPECT_FALSE(engine.Undo().RedoLast());
    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    sdk.CreateEmptyGroup();
    sdk.EndUndoEvent();
    ASSERT_TRUE(engine.Undo().UndoLast());
    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    EXPECT_FALSE(engine.Undo().RedoLast());
    sdk.EndUndoEvent();
}

}  // namespace

// A recorded object is copied at its first change, whichever way it is
// changed; undoing puts it back as it was when recorded.
TEST_F(UndoTest, EveryKindOfChangeToARecordedObjectIsUndone) {
    struct Change {
        const char* name;
        std::function<void(ObjectId group)> apply;
    };
    const Change changes[] = {
        {"a field of an attached record", [this](ObjectId g) { sdk.SetFieldInt(Handle(doc().Get(g)->aux[0]), 0, 41); }},
        {"the name", [this](ObjectId g) { sdk.SetObjectName(Handle(g), "Renamed"); }},
        {"the class", [this](ObjectId g) { sdk.SetObjectClassId(Handle(g), doc().AddClass("Other")); }},
        {"a record attached", [this](ObjectId g) { sdk.CreateRecord(Handle(format), Handle(g)); }},
        {"an attached record deleted", [this](ObjectId g) { sdk.DeleteObject(Handle(doc().Get(g)->aux[1]), 0); }},
        {"the object deleted", [this](ObjectId g) { sdk.DeleteObject(Handle(g), 0); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Each change gets its own group of two records, used first for a cancel and then for an
        // end and an undo.
        const ObjectId group = GroupWithRecords(2);
        for (const bool cancel : {true, false}) {
            const std::string before = doc().Dump();
            sdk.BeginUndoEvent(RVUndoEvent::kCommand);
            // Only the group is recorded, yet changes to its records, its class and its deletion
            // must all be put back.
            sdk.UndoRecordBeforeModify(Handle(group));
            change.apply(group);
            // Guards against a change that leaves the dump as it was, which would pass trivially.
            EXPECT_NE(doc().Dump(), before);
            if (cancel) {
                sdk.CancelUndoEvent();
            } else {
                sdk.EndUndoEvent();
                ASSERT_TRUE(engine.Undo().UndoLast());
            }
            // The second pass starts from the document the first pass restored, so both passes
            // compare against the same state.
            EXPECT_EQ(doc().Dump(), before) << (cancel ? "cancelled" : "undone");
        }
    }
}

// An object recorded in a step that left it alone, then changed later with
// no record of it, still goes back to what that step recorded.
TEST_F(UndoTest, AnObjectLeftAloneByItsStepIsPutBackAsThatStepRecordedIt) {
    const ObjectId group = GroupWithRecords(1);
    const RVHandle record = Handle(doc().Get(group)->aux[0]);
    const std::string before = doc().Dump();
    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    // The first step records the group but changes nothing; only that record can later restore the
    // unrecorded rename.
    sdk.UndoRecordBeforeModify(Handle(group));
    sdk.EndUndoEvent();
    // A cancelled step that recorded it too leaves nothing behind.
    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    sdk.UndoRecordBeforeModify(Handle(group));
    sdk.CancelUndoEvent();
    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    // The record is recorded twice in one step; only the first copy, with count 0, is used when
    // undoing.
    sdk.UndoRecordBeforeModify(record);
    sdk.SetFieldInt(record, 0, 5);
    sdk.UndoRecordBeforeModify(record);
    sdk.SetFieldInt(record, 0, 6);
    sdk.EndUndoEvent();
    // Renamed outside any step, so no later record of the group exists.
    sdk.SetObjectName(Handle(group), "Unrecorded");

    ASSERT_TRUE(engine.Undo().UndoLast());
    int32_t count = -1;
    sdk.GetFieldInt(record, 0, count);
    EXPECT_EQ(count, 0) << "recorded twice in one step: back to the first record";
    // Undoing the first step restores the group as that step recorded it, name included, so the
    // dump matches the start.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
}
