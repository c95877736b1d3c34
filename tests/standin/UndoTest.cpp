#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Engine.h"
#include "HostSDK.h"
#include "RecordFormats.h"

using namespace StandIn;

namespace {

class UndoTest : public ::testing::Test {
protected:
    Document& doc() { return engine.GetDocument(); }
    RVHandle Handle(ObjectId id) { return engine.Handle(id); }
    ObjectId Id(RVHandle handle) { return engine.Resolve(handle); }

    // A group in the active layer holding `records` records of one format.
    ObjectId GroupWithRecords(int records) {
        if (!format) {
            format = CreateRecordFormat(doc(), "Fields");
            AddField(doc(), format, "Count", RVFieldType::kInteger, int32_t{0});
        }
        const ObjectId group = Id(sdk.CreateEmptyGroup());
        for (int i = 0; i < records; ++i) sdk.SetFieldInt(sdk.CreateRecord(Handle(format), Handle(group)), 0, i);
        return group;
    }

    Engine engine;
    HostSDK& sdk = engine.SDK();
    ObjectId format = 0;
};

TEST_F(UndoTest, ALastingFormatStaysWhenTheStepItWasMadeInOrForIsUndone) {
    sdk.BeginUndoEvent(RVUndoEvent::kCommand);
    const RVHandle plain = sdk.CreateRecordFormat("Plain");
    const RVHandle lasting = sdk.CreateLastingRecordFormat("Counter");
    ASSERT_NE(lasting, nullptr);
    sdk.AddFieldInt(lasting, "UIDCounter", RVFieldType::kInteger, 0);
    sdk.SetFieldInt(lasting, 0, 7);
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
    EXPECT_EQ(sdk.FindObjectByName("Counter"), lasting);
    int32_t count = 0;
    EXPECT_TRUE(sdk.GetFieldInt(lasting, 0, count));
    EXPECT_EQ(count, 7) << "what was written into it stays too";
    EXPECT_EQ(sdk.FindObjectByName("Late counter"), lateLasting);
}

TEST_F(UndoTest, AnAttachedObjectWhoseDeletionIsCancelledGoesBackToItsPlace) {
    const ObjectId group = GroupWithRecords(3);
    const std::string before = doc().Dump();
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
    EXPECT_FALSE(sdk.AddObjectToContainer(record, other));
    EXPECT_EQ(sdk.GetParentObject(record), Handle(group));
    sdk.EndUndoEvent();
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before) << "undoing the refused move leaves the record where it hangs";
}

TEST_F(UndoTest, ARecordMovedToAnotherOwnerGoesBackWhicheverOwnerWasRecordedFirst) {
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
    EXPECT_EQ(sdk.GetActiveLayer(), nullptr);
    sdk.EndUndoEvent();
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(sdk.GetActiveLayer(), layer);
    EXPECT_EQ(doc().Dump(), before);
}

// Steps of random changes, each recorded as a careful module records it, some
// cancelled; undoing every kept step gives back the starting document.
class RandomSteps {
public:
    RandomSteps(Engine& engine, uint32_t seed) : m_engine(engine), m_sdk(engine.SDK()), m_random(seed) {}

    // One step of one to three changes; a cancelled step must leave the
    // document as it found it, which the result tells.
    bool Step() {
        const bool cancel = Pick(4) == 0;
        const std::string before = cancel ? m_engine.GetDocument().Dump() : std::string();
        m_sdk.BeginUndoEvent(RVUndoEvent::kCommand);
        for (int changes = 1 + Pick(3); changes > 0; --changes) Change();
        if (!cancel) {
            m_sdk.EndUndoEvent();
            return true;
        }
        m_sdk.CancelUndoEvent();
        return m_engine.GetDocument().Dump() == before;
    }

private:
    int Pick(int count) { return static_cast<int>(m_random() % static_cast<uint32_t>(count)); }

    // A live object other than the root and the resource list, chosen by `fits`; null for none.
    template <class Fits>
    RVHandle Any(Fits fits) {
        const Document& doc = m_engine.GetDocument();
        std::vector<ObjectId> found;
        for (ObjectId id = 1; id < doc.SlotCount(); ++id)
            if (doc.Alive(id) && id != doc.Root() && id != doc.ResourceList() && fits(*doc.Get(id)))
                found.push_back(id);
        return found.empty() ? nullptr
                             : m_engine.Handle(found[static_cast<size_t>(Pick(static_cast<int>(found.size())))]);
    }
    static bool IsRecord(const ObjectData& data) { return data.type == RVObjectType::kRecord; }
    static bool IsContainer(const ObjectData& data) {
        return data.type == RVObjectType::kGroup || data.type == RVObjectType::kLayer;
    }
    static bool CarriesRecords(const ObjectData& data) {
        return data.type == RVObjectType::kGroup || data.type == RVObjectType::kLayer;
    }

    void Change() {
        HostSDK& sdk = m_sdk;
        switch (Pick(7)) {
            case 0:
                sdk.CreateEmptyGroup();
                break;
            case 1:
                if (const RVHandle owner = Any(CarriesRecords)) {
                    const RVHandle format = sdk.FindObjectByName("Fields");
                    sdk.SetFieldInt(sdk.CreateRecord(format, owner), 0, Pick(100));
                }
                break;
            case 2:
                if (const RVHandle object = Any([](const ObjectData&) { return true; })) {
                    sdk.UndoRecordBeforeDelete(object);
                    sdk.DeleteObject(object, 1);
                }
                break;
            case 3: {
                const RVHandle object = Any([](const ObjectData&) { return true; });
                const RVHandle container = Any(IsContainer);
                if (object && container) {
                    sdk.UndoRecordBeforeMove(object);
                    sdk.AddObjectToContainer(object, container);
                }
                break;
            }
            case 4: {
                const RVHandle record = Any(IsRecord);
                const RVHandle to = Any(CarriesRecords);
                const RVHandle from = record ? sdk.GetParentObject(record) : nullptr;
                if (!record || !to || !from || to == from) break;
                const bool newOwnerFirst = Pick(2) == 0;
                sdk.UndoRecordBeforeModify(newOwnerFirst ? to : from);
                sdk.UndoRecordBeforeModify(newOwnerFirst ? from : to);
                sdk.DetachRecordFromObject(record, from);
                sdk.AttachRecordToObject(record, to);
                break;
            }
            case 5:
                if (const RVHandle object = Any([](const ObjectData&) { return true; })) {
                    sdk.UndoRecordBeforeModify(object);
                    sdk.SetObjectPropertyByCode(object, RVPropertyCode::kObjectNumber, int32_t{Pick(1000)});
                    sdk.SetObjectName(object, TXString("Name ") + TXString(std::to_string(Pick(20))));
                    RVTransformMatrix matrix;
                    matrix.offset = {double(Pick(50)), double(Pick(50)), 0};
                    sdk.SetObjectMatrix(object, matrix);
                }
                break;
            default:
                if (const RVHandle record = Any(IsRecord)) {
                    sdk.UndoRecordBeforeModify(record);
                    sdk.SetFieldInt(record, 0, Pick(100));
                }
                break;
        }
    }

    Engine& m_engine;
    HostSDK& m_sdk;
    std::mt19937 m_random;
};

TEST_F(UndoTest, RandomStepsSomeCancelledAreAllUndoneExactly) {
    for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        engine.NewDocument();
        format = 0;
        GroupWithRecords(3);
        GroupWithRecords(0);
        const std::string start = doc().Dump();
        RandomSteps steps(engine, seed);
        for (int i = 0; i < 150; ++i) ASSERT_TRUE(steps.Step()) << "cancelled step " << i;
        while (engine.Undo().UndoLast()) {
        }
        ASSERT_EQ(doc().Dump(), start);
    }
}

}  // namespace
