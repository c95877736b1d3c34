#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ComponentDrawingFixture.h"
#include "StrictFields.h"
#include "core/records/SharedParams.h"
#include "model/flow/IMEPTransferSupport.h"
#include "model/placeholders/PlaceholderRuns.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class WriteFailureTest : public ComponentDrawingFixture {
protected:
    RVHandle Duct() { return Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 1000}}); }
    RVHandle Placeholder(RVPoint3D from, RVPoint3D to) {
        return CreateMEPPlaceholderOnPath(sdk.CreatePolygon3D({{from, to}, false}), Discipline::kDucting);
    }

    int32_t Recalculate(RVHandle object) {
        IParametricEventSink* sink = engine.Parametrics().SinkOf(engine.Resolve(object));
        EXPECT_NE(sink, nullptr);
        if (!sink) return -1;
        sink->SetCurrentObject(object);
        const StandIn::HostCall call(engine.Parametrics());
        return sink->OnRecalculate();
    }

    // The object's type loses the parameter, as in a document of an older
    // version: the host refuses every write to it.
    void DropParameter(RVHandle object, const char* field) {
        RVFC::RVObjects::RVRecordFormatObj format{RVParametricObj(object).GetFormatName()};
        ASSERT_TRUE(format.DeleteField(format.GetFieldIndex(field))) << field;
    }

    // The refused writes the host heard of, and nothing left for the strict check.
    bool Refused(const char* field) {
        const std::string wanted = std::string("\"") + field + "\"";
        bool found = false;
        for (const std::string& note : TakeUnknownFieldNotes(engine))
            found = found || (note.rfind("SetField", 0) == 0 && note.find(wanted) != std::string::npos);
        return found;
    }
};

}  // namespace

TEST_F(WriteFailureTest, ARecalculationWhoseResultsCannotBeWrittenFails) {
    // One kind per case: a type that lost a parameter keeps it lost.
    struct Case {
        const char* name;
        std::function<RVHandle()> make;
        const char* field;
    };
    const std::vector<RVPoint3D> path{{0, 0, 0}, {2000, 0, 1000}};
    const auto placeholder = [&](Discipline discipline) {
        return CreateMEPPlaceholderOnPath(sdk.CreatePolygon3D({path, false}), discipline);
    };
    const Case cases[] = {
        {"duct, an elevation", [&] { return Run(Discipline::kDucting, path); }, SharedParam::kSlope.name},
        {"pipe, a hydraulic result",
         [&] { return Run(Discipline::kPiping, path, "100", "100", ComponentType::kSegment, 0); },
         SharedParam::kVelocity.name},
        {"cable carrier, its length", [&] { return Run(Discipline::kCableCarrier, path); }, SharedParam::kLength.name},
        {"duct placeholder, an elevation", [&] { return placeholder(Discipline::kDucting); },
         SharedParam::kTopElevation.name},
        {"pipe placeholder, its size text", [&] { return placeholder(Discipline::kPiping); }, SharedParam::kSize.name},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RVHandle object = c.make();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(Recalculate(object), RVRecalculateResult::kDone);
        DropParameter(object, c.field);
        EXPECT_EQ(Recalculate(object), RVRecalculateResult::kFailed);
        EXPECT_TRUE(Refused(c.field));
    }
}

TEST_F(WriteFailureTest, AFlowThatTheNextObjectCannotTakeIsReported) {
    const RVHandle first = Duct();
    const RVHandle next = Run(Discipline::kDucting, {{2000, 0, 1000}, {4000, 0, 1000}});
    const auto component = [](RVHandle object) {
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        return CreateMEPComponentObj(object, discipline, type);
    };
    RerureVidez::Math::IMEPTransferSupport transfer{nullptr};
    EXPECT_TRUE(transfer.TransferFlow(component(first).get(), nullptr, component(next).get(), nullptr, 0));
    DropParameter(next, SharedParam::kFlowHidden.name);
    EXPECT_FALSE(transfer.TransferFlow(component(first).get(), nullptr, component(next).get(), nullptr, 0));
    EXPECT_TRUE(Refused(SharedParam::kFlowHidden.name));
}

TEST_F(WriteFailureTest, AClassificationThatAPlaceholderRefusesIsTakenBackWithItsStep) {
    const RVHandle a = Placeholder({0, 0, 0}, {1000, 0, 0});
    const RVHandle b = Placeholder({1000, 0, 0}, {2000, 0, 0});
    ASSERT_NE(b, nullptr);
    RVMEPPlaceholderObj(a, true).UpdateAssociations();
    EXPECT_TRUE(RVParametricObj(a).Set(SharedParam::kFamily, "2"));
    DropParameter(b, SharedParam::kFamilyType.name);
    const std::string before = doc().Dump();
    EXPECT_FALSE(SpreadClassification(a));
    EXPECT_TRUE(Refused(SharedParam::kFamilyType.name));
    EXPECT_EQ(doc().Dump(), before);
    EXPECT_NE(RVParametricObj(b).Get(SharedParam::kFamily), TXString("2"));
}
