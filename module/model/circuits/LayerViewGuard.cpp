/*
 * Saves the view code and the active layer's view state when constructed, switches the layer to
 * plan on request, and puts the saved state back only if that switch happened.
 */
#include "model/circuits/LayerViewGuard.h"

#include "rvfc/SDKLayer.h"

namespace Norvaskel {

LayerViewGuard::LayerViewGuard() {
    HostSDK* sdk = gSDK;
    m_viewCode = sdk->GetCurrentViewCode();
    const RVHandle layer = sdk->GetActiveLayer();
    m_projection = sdk->GetLayerProjection(layer);
    m_renderMode = sdk->GetLayerRenderMode(layer);
    sdk->GetLayerViewMatrix(layer, m_viewMatrix);
}

void LayerViewGuard::ForcePlanView() {
    HostSDK* sdk = gSDK;
    // The check uses the projection saved at construction, not the layer's current one.
    if (m_projection == RVProjection::kPlan) return;
    sdk->SetLayerProjection(sdk->GetActiveLayer(), RVProjection::kPlan, 0, 0);
    m_changed = true;
}

void LayerViewGuard::Restore() {
    HostSDK* sdk = gSDK;
    if (!m_changed) return;
    // The view code is restored first, then render mode, projection and matrix on the layer
    // fetched again here.
    sdk->SetCurrentViewCode(m_viewCode, 1);
    const RVHandle layer = sdk->GetActiveLayer();
    sdk->SetLayerRenderMode(layer, m_renderMode, 1, 0);
    sdk->SetLayerProjection(layer, m_projection, 0, 0);
    sdk->SetLayerViewMatrix(layer, m_viewMatrix);
}

}  // namespace Norvaskel
