#pragma once
// Menu commands run by name, as the user chooses them from the host's menus:
// the host's own commands and those the modules registered.
//
// The host's own commands act on the selection:
// - "Clip Surface": one selected slab surface (SlabsInterface.h) and one or
//   more selected closed 2D objects. Each of these moves into the surface as
//   a clip, its placement read in the slab's coordinates, and the slab is
//   drawn again with the clips cut out. Nothing changes unless exactly one
//   surface and at least one closed 2D object are selected.
// - "Fit To Objects": the window shows the plan box of the selected objects.
#include <cstdint>

#include "RVCOM.h"
#include "TXString.h"

class MenuCommandsInterface : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{88795ADA-2720-4548-8675-BCE4656473E8}");

    // The layer property set to 0 on the layer of each object the view is
    // fitted to, before "Fit To Objects" runs; what it means is the host's.
    static constexpr int32_t kFittedLayerProperty = 153;

    // Runs the command of that name (the flag is the host's); false when the
    // host knows no such command.
    virtual bool RunMenuCommandByName(const TXString& name, int16_t flag) = 0;
};
