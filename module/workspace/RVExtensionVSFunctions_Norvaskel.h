#pragma once
// Script routine library "NK_VSRoutines": the module's routines, listed by the
// host under "Norvaskel" (workspace/routines/ScriptRoutineTable.h), all run by
// one routine object (workspace/routines/RVPluginLibraryRoutine_Norvaskel.h).
#include "rvfc/RVExtension.h"
#include "rvfc/RVPluginLibrary.h"

namespace Norvaskel {

class RVExtensionVSFunctions_Norvaskel : public RVFC::RVExtensionVSFunctions {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{EBA777AA-3E35-483F-B9E7-2697E46432AC}");

    explicit RVExtensionVSFunctions_Norvaskel(HostCallback* callback);

protected:
    IVSFunctionsEventSink* CreateEventSink(HostCallback* context) override;
    // Adds the one routine object; a sink of another kind gets none.
    void DefineRoutines(IVSFunctionsEventSink* sink) override;
};

}  // namespace Norvaskel
