#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "core/host/UndoScope.h"
#include "rvfc/RVExtension.h"
#include "rvfc/RVPluginLibrary.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"

namespace host_call_guard_tests {

using namespace Norvaskel;

// A command that changes the document inside its step and then fails, as an
// import that runs out of memory half-way does.
void ChangeThenFail(RVHandle existing, const std::exception_ptr& failure) {
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Fails");
    step.SetCommit(true);
    step.RecordBeforeModify(existing);
    gSDK->SetObjectName(existing, "Renamed");
    step.RecordNewObject(gSDK->CreateLine2D({0, 0}, {100, 0}));
    std::rethrow_exception(failure);
}

class FailingSink : public RVFC::RVMenu_EventSink {
public:
    FailingSink(HostCallback* context, RVHandle existing, std::exception_ptr failure)
        : RVMenu_EventSink(context), m_existing(existing), m_failure(std::move(failure)) {}
    void OnExecute(int32_t /*chunk*/) override { ChangeThenFail(m_existing, m_failure); }

private:
    RVHandle m_existing;
    std::exception_ptr m_failure;
};

class FailingMenu : public RVFC::RVExtensionMenu {
public:
    FailingMenu(RVHandle existing, std::exception_ptr failure)
        : RVExtensionMenu(nullptr, "Failing", 1), m_existing(existing), m_failure(std::move(failure)) {}

protected:
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override {
        return new FailingSink(context, m_existing, m_failure);
    }

private:
    RVHandle m_existing;
    std::exception_ptr m_failure;
};

class FailingRoutine : public RVFC::RVPluginLibraryRoutine {
public:
    FailingRoutine(RVHandle existing, std::exception_ptr failure)
        : m_existing(existing), m_failure(std::move(failure)) {}
    void Execute(int32_t /*routineIndex*/, RVFC::RVPluginLibraryArgTable& /*arguments*/) override {
        ChangeThenFail(m_existing, m_failure);
    }

private:
    RVHandle m_existing;
    std::exception_ptr m_failure;
};

class HostCallGuardTest : public ModuleFixture {
protected:
    // Each failure a command may meet, the allocation failure first.
    static std::vector<std::exception_ptr> Failures() {
        return {std::make_exception_ptr(std::bad_alloc()), std::make_exception_ptr(std::runtime_error("broken")),
                std::make_exception_ptr(42)};
    }
    void ExpectAlertedAndUnchanged(const std::string& before, size_t alerts) {
        ASSERT_EQ(engine.Alerts().Entries().size(), alerts + 1);
        EXPECT_EQ(engine.Alerts().Entries().back().message, TXString::LoadLocalized("Global", "Alert_HostCallFailed"));
        EXPECT_FALSE(engine.Alerts().Entries().back().advice.IsEmpty());
        EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
        EXPECT_FALSE(gSDK->IsUndoEventOpen());
    }
};

// An exception out of a command once left the module and ended the host.
TEST_F(HostCallGuardTest, AMenuCommandThatThrowsAlertsAndLeavesTheDocumentAsItWas) {
    const RVHandle existing = gSDK->CreateLine2D({0, 0}, {10, 0});
    gSDK->SetObjectName(existing, "Kept");
    const std::string before = DumpApartFromCounters(doc());
    for (const std::exception_ptr& failure : Failures()) {
        const size_t alerts = engine.Alerts().Entries().size();
        FailingMenu menu(existing, failure);
        IMenuEventSink* sink = menu.GetMenuEventSink();
        ASSERT_NE(sink, nullptr);
        EXPECT_NO_THROW(sink->OnExecute(1));
        ExpectAlertedAndUnchanged(before, alerts);
    }
}

TEST_F(HostCallGuardTest, AScriptRoutineThatThrowsAlertsAndLeavesTheDocumentAsItWas) {
    const RVHandle existing = gSDK->CreateLine2D({0, 0}, {10, 0});
    gSDK->SetObjectName(existing, "Kept");
    const std::string before = DumpApartFromCounters(doc());
    for (const std::exception_ptr& failure : Failures()) {
        const size_t alerts = engine.Alerts().Entries().size();
        RVFC::RVVSFunctions_EventSink sink("Failing");
        sink.AddRoutine(std::make_unique<FailingRoutine>(existing, failure));
        RVScriptCallBlock block;
        EXPECT_NO_THROW(sink.Execute(0, block));
        ExpectAlertedAndUnchanged(before, alerts);
    }
}

}  // namespace host_call_guard_tests
