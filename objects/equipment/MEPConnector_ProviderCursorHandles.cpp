#include "objects/equipment/MEPConnector_ProviderCursorHandles.h"

#include "core/host/NameTables.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

int32_t MEPConnector_ProviderCursorHandles::GetHandleMode(const RVHandleContext&) { return 1; }

TXString MEPConnector_ProviderCursorHandles::GetHandleHelpText(const RVHandleContext& context) {
    const RVHandle object = context.object ? context.object : m_remembered;
    if (context.index < 0 || !IsConnectorObject(object) || m_kind < 0 || m_kind > 3) {
        m_remembered = nullptr;
        return {};
    }
    return kConnectorObjectNames[static_cast<size_t>(m_kind)];
}

TXString MEPConnector_ProviderCursorHandles::GetHandleMessage(const RVHandleContext&) { return {}; }

TXString MEPConnector_ProviderCursorHandles::GetHandleCursor(const RVHandleContext& context, RVCursorHotSpot& hotSpot) {
    if (context.index < 0) return {};
    hotSpot = {4, 4};
    m_remembered = context.object;
    if (!IsConnectorObject(context.object)) return {};
    int32_t discipline = 0;
    const int32_t kind = GetConnectorKind(context.object, discipline);
    return GetControlPointImagePath(kind, IsConnectorInSystem(context.object));
}

bool MEPConnector_ProviderCursorHandles::CanStartHandleDrag(const RVHandleContext&) { return true; }

}  // namespace Norvaskel
