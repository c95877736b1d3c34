// The events the host sends a parametric object's sink, a tool's sink and an
// update support never end the host: one that fails with an exception is told
// to the user in an alert, and the document stays as it was.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "DocumentChecks.h"
#include "IObjUpdateSupport.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "rvfc/RVExtension.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKAttachedData.h"
#include "sdk/SDKUndo.h"

namespace sink_guard_tests {

using namespace Norvaskel;

// What the failing sinks throw next; nothing when empty.
std::exception_ptr gFailure;

void FailIfAsked() {
    if (gFailure) std::rethrow_exception(gFailure);
}

// A point object that draws a line into itself, then fails.
const RVParametricDefinition kDefinition{"", "", RVObjectKind::kOther, {1, 0, 0, 0, 0, 0}};
const RVParameterEntry kParameters[] = {
    {"Length", "", "", "100", "100", RVParameterType::kReal, 0},
    {"", nullptr, nullptr, nullptr, nullptr, 0, 0},
};
const RVChoiceEntry kChoices[] = {{0, nullptr, nullptr, nullptr}};

class FailingObjectSink : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;
    int32_t OnRecalculate() override {
        gSDK->CreateLine2D({0, 0}, {RVFC::RVObjects::RVParametricObj(GetObject()).Get(SharedParam::kLength), 0});
        FailIfAsked();
        return RVRecalculateResult::kDone;
    }
};

class FailingObject : public RVFC::RVExtensionParametric {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{20000000-0000-0000-0000-000000000001}");
    explicit FailingObject(HostCallback* callback)
        : RVExtensionParametric(callback, "Failing Object", 1, {&kDefinition, kParameters, kChoices}) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override {
        return new FailingObjectSink(context);
    }
};

// A tool that draws a line in a step of its own at each click, then fails.
class FailingToolSink : public RVFC::RVTool_EventSink {
public:
    using RVTool_EventSink::RVTool_EventSink;
    void OnAddPoint() override {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Failing Tool");
        step.SetCommit(true);
        step.RecordNewObject(gSDK->CreateLine2D({0, 0}, {100, 100}));
        FailIfAsked();
    }
};

class FailingTool : public RVFC::RVExtensionTool {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{20000000-0000-0000-0000-000000000002}");
    explicit FailingTool(HostCallback* callback) : RVExtensionTool(callback, "Failing Tool", 1) {}

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override { return new FailingToolSink(context); }
};

// An update support that fails on the notifications it subscribes to.
class FailingSupport : public RVCOMImpl<RerureVidez::Extension::IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{20000000-0000-0000-0000-000000000003}");
    static constexpr uint32_t kTag = RVTag("TEST");
    explicit FailingSupport(HostCallback* /*callback*/) {}
    void Init(RerureVidez::Extension::IObjUpdateSupportContext* context) override { context->Subscribe(kTag); }
    void OnNotification(RerureVidez::Extension::IObjUpdateSupportContext* /*context*/) override {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Failing Support");
        step.SetCommit(true);
        step.RecordNewObject(gSDK->CreateLine2D({0, 0}, {100, 100}));
        FailIfAsked();
    }
};

int32_t FailingModule(int32_t action, void* context, const RVGUID* id, IRVUnknown** object, HostCallback* callback) {
    if (action == PluginModule::kActionRegister) {
        HostCallback::ComponentServicesBlock block{2800, nullptr};
        callback->Call(HostCallback::kGetComponentServices, &block);
        block.services->RegisterExtension(context, FailingObject::kID, RVExtensionGroup::kObjects, true);
        block.services->RegisterExtension(context, FailingTool::kID, RVExtensionGroup::kTools, true);
        block.services->RegisterExtension(context, FailingSupport::kID, RVExtensionGroup::kUpdateSupports, true);
        return PluginModule::kReplyOK;
    }
    if (action == PluginModule::kActionCreate && id && object) {
        if (*id == FailingObject::kID) *object = new FailingObject(callback);
        if (*id == FailingTool::kID) *object = new FailingTool(callback);
        if (*id == FailingSupport::kID) *object = new RVFC::GuardedUpdateSupport<FailingSupport>(callback);
        return *object ? PluginModule::kReplyOK : PluginModule::kReplyFailed;
    }
    if (action == PluginModule::kActionRelease && object) delete *object;
    return PluginModule::kReplyOK;
}

class SinkGuardTest : public ModuleFixture {
protected:
    SinkGuardTest() { engine.AddModule({nullptr, &FailingModule, nullptr}, "Failing"); }
    ~SinkGuardTest() override { gFailure = nullptr; }

    // Each failure a sink may meet, the allocation failure first.
    static std::vector<std::exception_ptr> Failures() {
        return {std::make_exception_ptr(std::bad_alloc()), std::make_exception_ptr(std::runtime_error("broken")),
                std::make_exception_ptr(42)};
    }
    void ExpectAlertedAndUnchanged(const std::string& before, size_t alerts) {
        ASSERT_EQ(engine.Alerts().Entries().size(), alerts + 1);
        EXPECT_EQ(engine.Alerts().Entries().back().message, TXString::LoadLocalized("Global", "Alert_HostCallFailed"));
        EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
        EXPECT_FALSE(gSDK->IsUndoEventOpen());
    }
};

TEST_F(SinkGuardTest, ARecalculationThatThrowsAlertsAndKeepsTheObjectAsItWas) {
    const StandIn::ObjectId placed = engine.Parametrics().PlaceWithTool("Failing Object", {0, 0, 0});
    ASSERT_NE(placed, 0u);
    const RVHandle object = handle(placed);
    ASSERT_TRUE(RVFC::RVObjects::RVParametricObj(object).Set(SharedParam::kLength, 250));
    const std::string before = DumpApartFromCounters(doc());
    for (const std::exception_ptr& failure : Failures()) {
        const size_t alerts = engine.Alerts().Entries().size();
        gFailure = failure;
        EXPECT_NO_THROW({
            StandIn::HostCall call(engine.Parametrics());
            gSDK->ResetObject(object);
        });
        ExpectAlertedAndUnchanged(before, alerts);
    }
    // The host goes on: the object draws again once its sink succeeds.
    gFailure = nullptr;
    {
        StandIn::HostCall call(engine.Parametrics());
        gSDK->ResetObject(object);
    }
    EXPECT_NE(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

TEST_F(SinkGuardTest, AToolEventThatThrowsAlertsAndTakesBackItsStep) {
    ASSERT_TRUE(engine.Tools().Choose("Failing Tool"));
    const std::string before = DumpApartFromCounters(doc());
    for (const std::exception_ptr& failure : Failures()) {
        const size_t alerts = engine.Alerts().Entries().size();
        gFailure = failure;
        EXPECT_NO_THROW(engine.Tools().Click({50, 50, 0}));
        ExpectAlertedAndUnchanged(before, alerts);
    }
    gFailure = nullptr;
    EXPECT_TRUE(engine.Tools().Click({50, 50, 0})) << "the tool still runs";
    EXPECT_NE(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

TEST_F(SinkGuardTest, AnUpdateSupportThatThrowsAlertsAndTakesBackItsStep) {
    engine.Updates().Start();
    const std::string before = DumpApartFromCounters(doc());
    for (const std::exception_ptr& failure : Failures()) {
        const size_t alerts = engine.Alerts().Entries().size();
        gFailure = failure;
        EXPECT_NO_THROW(engine.Updates().Notify(FailingSupport::kTag));
        ExpectAlertedAndUnchanged(before, alerts);
    }
}

// The host's tool sink is the guard; the module's own sink stays reachable
// behind it.
TEST_F(SinkGuardTest, TheGuardLeadsToTheModulesOwnSinks) {
    ASSERT_TRUE(engine.Tools().Choose("Failing Tool"));
    EXPECT_NE(dynamic_cast<FailingToolSink*>(RVFC::GuardedTarget(engine.Tools().ActiveSink())), nullptr);
    const StandIn::ObjectId placed = engine.Parametrics().PlaceWithTool("Failing Object", {0, 0, 0});
    EXPECT_NE(dynamic_cast<FailingObjectSink*>(RVFC::GuardedTarget(engine.Parametrics().SinkOf(placed))), nullptr);
}

}  // namespace sink_guard_tests
