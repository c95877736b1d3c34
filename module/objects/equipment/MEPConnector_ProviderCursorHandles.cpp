#include "objects/equipment/MEPConnector_ProviderCursorHandles.h"

#include "core/host/NameTables.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

int32_t MEPConnector_ProviderCursorHandles::GetHandleMode(const RVHandleContext&) { return 1; }

TXString MEPConnector_ProviderCursorHandles::GetHandleHelpText(const RVHandleContext& context) {
    const RVHandle object = context.object ? context.object : m_remembered;
    TXString name = ConnectorObjectName(m_kind);
    if (context.index < 0 || !IsConnectorObject(object) || name.IsEmpty()) {
        m_remembered = nullptr;
        return {};
    }
    return name;
}

TXString MEPConnector_ProviderCursorHandles::GetHandleCursor(const RVHandleContext& context, RVCursorHotSpot& hotSpot) {
    if (context.index < 0) return {};
    hotSpot = {4, 4};
    m_remembered = context.object;
    if (!IsConnectorObject(context.object)) return {};
    Discipline discipline = Discipline::kNone;
    const ConnectorKind kind = GetConnectorKind(context.object, discipline);
    return GetControlPointImagePath(kind, IsConnectorInSystem(context.object));
}

bool MEPConnector_ProviderCursorHandles::CanStartHandleDrag(const RVHandleContext&) { return true; }

}  // namespace Norvaskel
