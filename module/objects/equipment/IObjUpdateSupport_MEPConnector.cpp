/*
 * Keeps connector objects up to date from object events. Init watches the four connector universal
 * names. OnObjectEvent gives a new connector its single control point, and it tells placeholder
 * support when the flow direction parameter changes.
 */
#include "objects/equipment/IObjUpdateSupport_MEPConnector.h"

#include "core/kinds/Connectors.h"
#include "model/connectors/ConnectorParams.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/placeholders/IMEPPlaceholderSupport.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

namespace RerureVidez::Extension {

void IObjUpdateSupport_MEPConnector::Init(IObjUpdateSupportContext* context) {
    // A null context ends the method at once; the results of the watch calls are not checked.
    if (!context) return;
    for (const char* name :
         {Norvaskel::Kinds::DuctConnector::kName, Norvaskel::Kinds::PipeConnector::kName,
          Norvaskel::Kinds::ElectricalConnector::kName, Norvaskel::Kinds::CableCarrierConnector::kName})
        (void)context->WatchUniversalName(name);
}

void IObjUpdateSupport_MEPConnector::OnObjectEvent(IObjUpdateSupportContext* context) {
    if (!context) return;
    const RVHandle object = context->GetObject();
    if (!Norvaskel::IsConnectorObject(object)) return;
    switch (context->GetEventKind()) {
        case RVObjectEvent::kCreated:
            // The control point is placed at the origin only when creating it succeeds.
            if (gSDK->CreateControlPoints(object, 1)) gSDK->SetControlPoint(object, 0, {0, 0, 0}, false, false, 0);
            return;
        case RVObjectEvent::kParameterChanged: {
            const int32_t changed = context->GetChangedParameter();
            const int32_t flowDirection =
                RVFC::RVObjects::RVParametricObj(object).GetParamIndex(Norvaskel::ConnectorParam::kFlowDirection);
            // The changed parameter is one-based and the index is zero-based: with flow direction
            // at index 17, only a changed value of 18 passes. A negative index, where the lookup
            // finds no flow direction, returns here.
            if (changed <= 0 || flowDirection < 0 || changed - 1 != flowDirection) return;
            const RVFC::RVCOMPtr<Objects::IMEPPlaceholderSupport> placeholders(Objects::IMEPPlaceholderSupport::kID);
            if (placeholders) placeholders->NotifyObjectChanged(object);
            return;
        }
        default:
            return;
    }
}

}  // namespace RerureVidez::Extension
