/*
 * Registers the module's script routine library under "NK_VSRoutines" with its routine table. The
 * sink it creates is the generic routine sink named after the library, and DefineRoutines adds the
 * single routine object to that sink.
 */
#include "workspace/RVExtensionVSFunctions_Norvaskel.h"

#include <memory>

#include "workspace/routines/RVPluginLibraryRoutine_Norvaskel.h"
#include "workspace/routines/ScriptRoutineTable.h"

namespace Norvaskel {

RVExtensionVSFunctions_Norvaskel::RVExtensionVSFunctions_Norvaskel(HostCallback* callback)
    : RVExtensionVSFunctions(callback, "NK_VSRoutines", 1, GetScriptRoutineTable()) {}

// The host context goes unused; the sink needs only the library's universal name.
IVSFunctionsEventSink* RVExtensionVSFunctions_Norvaskel::CreateEventSink(HostCallback* /*context*/) {
    return new RVFC::RVVSFunctions_EventSink(GetUniversalName());
}

void RVExtensionVSFunctions_Norvaskel::DefineRoutines(IVSFunctionsEventSink* sink) {
    auto* functions = dynamic_cast<RVFC::RVVSFunctions_EventSink*>(sink);
    if (!functions) return;
    // The routine object is handed over as a unique pointer, so the sink takes ownership of it.
    functions->AddRoutine(std::make_unique<RVPluginLibraryRoutine_Norvaskel>());
}

}  // namespace Norvaskel
