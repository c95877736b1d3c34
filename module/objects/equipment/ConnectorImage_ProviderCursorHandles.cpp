/*
 * Picks the cursor image over a connector handle from the connector's kind and whether the
 * connector is in a system; the subclass says which connector the handle stands on.
 */
#include "objects/equipment/ConnectorImage_ProviderCursorHandles.h"

#include "core/host/NameTables.h"
#include "model/connectors/RVMEPConnectorObj.h"

namespace Norvaskel {

TXString ConnectorImage_ProviderCursorHandles::GetHandleCursor(const RVHandleContext& context,
                                                               RVCursorHotSpot& hotSpot) {
    if (context.index < 0) return {};
    // The hot spot and the remembered object are set before the lookups, so they stay set even
    // when no image is returned.
    hotSpot = {4, 4};
    m_remembered = context.object;
    const RVHandle connector = ConnectorAt(context.object, context.index);
    if (!connector) return {};
    Discipline discipline = Discipline::kNone;
    const ConnectorKind kind = GetConnectorKind(connector, discipline);
    if (kind == ConnectorKind::kNone) return {};
    return GetControlPointImagePath(kind, IsConnectorInSystem(connector));
}

}  // namespace Norvaskel
