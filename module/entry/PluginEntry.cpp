// The module's three exported functions.
#include "entry/PluginEntry.h"

#include "core/host/LibrarySymbols.h"
#include "entry/RegistrationList.h"
#include "entry/interfaces/IRecordAttachSupport.h"
#include "model/systems/ActiveSystems.h"
#include "rvfc/HostCallGuard.h"
#include "rvfc/SDKLayer.h"
#include "voids/VoidHistoryViewer.h"
#include "voids/dialogs/ManageVoidsLinks.h"

const char* GetResourceFolderName() { return Norvaskel::kResourceFolderName; }

NK_EXPORT int32_t plugin_module_ver() { return Norvaskel::kSDKVersion; }

NK_EXPORT int32_t plugin_module_main(int32_t action, void* context, const RVGUID* id, IRVUnknown** object,
                                     HostCallback* callback) {
    // Set on every main call before the guarded body runs; deinit clears both again.
    Norvaskel::SetVoidHistoryViewer(&Norvaskel::RunVoidComments);
    Norvaskel::SetRecordRulesStore(Norvaskel::RecordAttachRulesStore());
    // kReplyFailed is the reply the guard is given for a body that does not complete.
    return RVFC::GuardHostCall(
        [&] {
            RVFC::BeginEntryCall(callback, Norvaskel::kSDKVersion);
            int32_t reply = PluginModule::kReplyOK;
            // Every entry sees every action and may change the shared reply, so the reply returned
            // is whatever the whole ordered pass leaves.
            for (const Norvaskel::RegistrationEntry& entry : Norvaskel::RegistrationList())
                entry.Handle(action, context, id, object, callback, reply);
            return reply;
        },
        PluginModule::kReplyFailed);
}

// Clears the hooks that main installs and the module's cached state, and ends the host connection
// last.
NK_EXPORT void plugin_module_deinit() {
    Norvaskel::SetVoidHistoryViewer(nullptr);
    Norvaskel::SetRecordRulesStore({});
    Norvaskel::ResetActiveSystems();
    Norvaskel::ForgetMissingLibrarySymbols();
    RVFC::EndHostConnection();
}
