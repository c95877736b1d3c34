// A module whose menu command, tool and parametric object each break an
// invariant after changing the document, linked as the shipped library is
// (CMakeLists.txt): tests/module/ShippedInvariantTest.cpp loads it to show
// that the host lives on and the document stays as it was.
#include "HostCallback.h"
#include "PluginModule.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "rvfc/Assert.h"
#include "rvfc/HostCallGuard.h"
#include "rvfc/RVExtension.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKUndo.h"

// The module's own strings, whose alert the guard shows.
const char* GetResourceFolderName() { return "Norvaskel"; }

namespace {

using Norvaskel::UndoScope;

// The same version is returned by plugin_module_ver, handed to BeginEntryCall on every entry call,
// and sent in the component-services request made during registration.
constexpr int32_t kSDKVersion = 2800;
// Register files each of these three IDs under its own extension group, and Create matches them
// again to pick what to build, so they must stay distinct.
constexpr RVGUID kCommandID = RVGUID::Parse("{30000000-0000-0000-0000-000000000001}");
constexpr RVGUID kToolID = RVGUID::Parse("{30000000-0000-0000-0000-000000000002}");
constexpr RVGUID kObjectID = RVGUID::Parse("{30000000-0000-0000-0000-000000000003}");
// The longest line the object draws; a longer one breaks its invariant.
constexpr double kLongest = 1000;

// What a step of the user's draws before it meets the broken invariant.
void DrawLine(UndoScope& step) {
    // Marks the step to commit and records a new line in it, so each caller has already changed
    // the document by the time its assertion fails.
    step.SetCommit(true);
    step.RecordNewObject(gSDK->CreateLine2D({0, 0}, {100, 100}));
}

class CommandSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;
    // Opens an undo step, draws the line, then asserts a constant false, so every run of the
    // command fails its assertion while the step is still open.
    void OnExecute(int32_t /*chunk*/) override {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Planted Command");
        DrawLine(step);
        // A named constant rather than a literal, so the assertion's message carries the name of
        // the broken invariant.
        const bool commandInvariantHolds = false;
        NK_ASSERT(commandInvariantHolds);
    }
};

class Command : public RVFC::RVExtensionMenu {
public:
    explicit Command(HostCallback* callback) : RVExtensionMenu(callback, "Planted Command", 1) {}

protected:
    // Each call hands the host context to a new CommandSink, whose OnExecute does the command's
    // work.
    RVFC::RVMenu_EventSink* CreateEventSink(HostCallback* context) override { return new CommandSink(context); }
};

class ToolSink : public RVFC::RVTool_EventSink {
public:
    using RVTool_EventSink::RVTool_EventSink;
    // The same sequence as the command's, reached through the tool's add-point event instead of a
    // menu.
    void OnAddPoint() override {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Planted Tool");
        DrawLine(step);
        const bool toolInvariantHolds = false;
        NK_ASSERT(toolInvariantHolds);
    }
};

class Tool : public RVFC::RVExtensionTool {
public:
    explicit Tool(HostCallback* callback) : RVExtensionTool(callback, "Planted Tool", 1) {}

protected:
    RVFC::RVTool_EventSink* CreateEventSink(HostCallback* context) override { return new ToolSink(context); }
};

// A point object that draws a line of its length into itself.
const RVParametricDefinition kDefinition{"", "", RVObjectKind::kOther, {1, 0, 0, 0, 0, 0}};
// A single real-valued Length parameter with a default of 100, which stays under kLongest,
// followed by an all-empty entry.
const RVParameterEntry kParameters[] = {
    {"Length", "", "", "100", "100", RVParameterType::kReal, 0},
    {"", nullptr, nullptr, nullptr, nullptr, 0, 0},
};
const RVChoiceEntry kChoices[] = {{0, nullptr, nullptr, nullptr}};

class ObjectSink : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;
    // Reads Length through the shared descriptor and draws the line before checking it. A length
    // of 1500 draws a 1500-long line, then fails the assertion. The default of 100 passes and
    // returns kDone.
    int32_t OnRecalculate() override {
        const double length = RVFC::RVObjects::RVParametricObj(GetObject()).Get(Norvaskel::SharedParam::kLength);
        gSDK->CreateLine2D({0, 0}, {length, 0});
        NK_ASSERT(length <= kLongest);
        return RVRecalculateResult::kDone;
    }
};

class Object : public RVFC::RVExtensionParametric {
public:
    explicit Object(HostCallback* callback)
        : RVExtensionParametric(callback, "Planted Object", 1, {&kDefinition, kParameters, kChoices}) {}

protected:
    RVFC::RVParametric_EventSink* CreateEventSink(HostCallback* context) override { return new ObjectSink(context); }
};

// Asks the host for component services at this module's version. If none come back, it replies
// kReplyFailed without registering anything. Otherwise it registers the command, tool and object
// under their groups.
int32_t Register(void* context, HostCallback* callback) {
    HostCallback::ComponentServicesBlock block{kSDKVersion, nullptr};
    callback->Call(HostCallback::kGetComponentServices, &block);
    if (!block.services) return PluginModule::kReplyFailed;
    block.services->RegisterExtension(context, kCommandID, RVExtensionGroup::kMenus, true);
    block.services->RegisterExtension(context, kToolID, RVExtensionGroup::kTools, true);
    block.services->RegisterExtension(context, kObjectID, RVExtensionGroup::kObjects, true);
    return PluginModule::kReplyOK;
}

// An unknown ID gives null, which plugin_module_main turns into kReplyFailed.
IRVUnknown* Create(const RVGUID& id, HostCallback* callback) {
    if (id == kCommandID) return new Command(callback);
    if (id == kToolID) return new Tool(callback);
    if (id == kObjectID) return new Object(callback);
    return nullptr;
}

}  // namespace

// C names with default visibility, so the host can find these entry points by their plain names.
#define PLANTED_EXPORT extern "C" __attribute__((visibility("default")))

PLANTED_EXPORT int32_t plugin_module_ver() { return kSDKVersion; }

// Every action runs inside GuardHostCall, which replies kReplyFailed in place of the lambda's
// result when the guard steps in. BeginEntryCall comes first on each entry. Create needs both id
// and object to be non-null; otherwise the call falls through to kReplyOK.
PLANTED_EXPORT int32_t plugin_module_main(int32_t action, void* context, const RVGUID* id, IRVUnknown** object,
                                          HostCallback* callback) {
    return RVFC::GuardHostCall(
        [&] {
            RVFC::BeginEntryCall(callback, kSDKVersion);
            if (action == PluginModule::kActionRegister) return Register(context, callback);
            if (action == PluginModule::kActionCreate && id && object) {
                *object = Create(*id, callback);
                return *object ? PluginModule::kReplyOK : PluginModule::kReplyFailed;
            }
            // Release deletes the object it is given. A release with a null object, or any other
            // action, simply replies OK.
            if (action == PluginModule::kActionRelease && object) delete *object;
            return PluginModule::kReplyOK;
        },
        PluginModule::kReplyFailed);
}

// Ends the host connection when the host unloads the module.
PLANTED_EXPORT void plugin_module_deinit() { RVFC::EndHostConnection(); }
