#pragma once
// The routine object of the script library: runs the body of the routine
// whose table row the host names. An index outside the table (a negative one
// too) runs nothing and writes nothing.
#include <cstdint>

#include "rvfc/RVPluginLibrary.h"

namespace Norvaskel {

class RVPluginLibraryRoutine_Norvaskel : public RVFC::RVPluginLibraryRoutine {
public:
    void Execute(int32_t routineIndex, RVFC::RVPluginLibraryArgTable& arguments) override;

    // The layer the last NK_MoveToLayer moved to, by internal index (a handle
    // would outlive the layer or its document); 0 for none.
    int32_t GetRememberedLayer() const { return m_rememberedLayer; }

    // NK_MoveToLayer: to the layer argument, else to the layer the user picks.
    void MoveToLayer(RVFC::RVPluginLibraryArgTable& arguments);

private:
    int32_t m_rememberedLayer = 0;
};

}  // namespace Norvaskel
