/*
 * Gives a connector's control point the name of the connector's kind as its help text. The
 * connector object is the connector of each of its handles, whatever the index.
 */
#include "objects/equipment/MEPConnector_ProviderCursorHandles.h"

#include "model/connectors/RVMEPConnectorObj.h"

namespace Norvaskel {

TXString MEPConnector_ProviderCursorHandles::GetHandleHelpText(const RVHandleContext& context) {
    const RVHandle object = context.object ? context.object : m_remembered;
    TXString name = ConnectorObjectName(m_kind);
    // If any of these checks fails, the remembered object is also forgotten.
    if (context.index < 0 || !ConnectorAt(object, context.index) || name.IsEmpty()) {
        m_remembered = nullptr;
        return {};
    }
    return name;
}

RVHandle MEPConnector_ProviderCursorHandles::ConnectorAt(RVHandle object, int32_t /*index*/) const {
    return IsConnectorObject(object) ? object : nullptr;
}

}  // namespace Norvaskel
