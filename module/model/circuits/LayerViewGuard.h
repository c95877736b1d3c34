#pragma once
// Holds the active layer in plan projection while circuits are reset and
// drawn, and gives the view back afterwards. Restoring happens only when
// Restore is called, never on destruction.
#include <cstdint>

#include "RVGeometry.h"

namespace Norvaskel {

class LayerViewGuard {
public:
    // Saves the current view code and the active layer's projection, render
    // mode and view matrix.
    LayerViewGuard();

    // Puts the active layer into plan projection unless it was in it.
    void ForcePlanView();
    // When ForcePlanView changed the projection: gives back the saved view
    // code, render mode, projection and view matrix, on the layer active now.
    void Restore();

private:
    bool m_changed = false;
    int16_t m_viewCode = 0;
    int16_t m_projection = 0;
    int16_t m_renderMode = 0;
    RVTransformMatrix m_viewMatrix;
};

}  // namespace Norvaskel
