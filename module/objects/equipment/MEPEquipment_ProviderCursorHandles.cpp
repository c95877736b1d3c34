#include "objects/equipment/MEPEquipment_ProviderCursorHandles.h"

#include <memory>

#include "core/host/NameTables.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

bool IsLiveParametric(RVHandle object) {
    return object && gSDK->GetObjectTypeCode(object) == RVObjectType::kParametric;
}

}  // namespace

int32_t MEPEquipment_ProviderCursorHandles::GetHandleMode(const RVHandleContext&) { return 1; }

TXString MEPEquipment_ProviderCursorHandles::GetHandleHelpText(const RVHandleContext& context) {
    const auto forget = [this] {
        m_remembered = nullptr;
        return TXString();
    };
    if (context.index < 0) return forget();
    // A remembered object may have gone since: it is checked before use.
    const RVHandle object = context.object ? context.object : m_remembered;
    if (!IsLiveParametric(object)) return forget();
    const RVHandle connector = RVMEPEquipmentObj(object).GetConnectorHandle(static_cast<size_t>(context.index));
    if (!connector) return forget();
    const std::unique_ptr<RVMEPConnectorObj> wrapper = CreateMEPConnectorObj(connector);
    if (!wrapper) return forget();
    return wrapper->BuildLabelText(true, true, true, true);
}

TXString MEPEquipment_ProviderCursorHandles::GetHandleCursor(const RVHandleContext& context, RVCursorHotSpot& hotSpot) {
    if (context.index < 0) return {};
    hotSpot = {4, 4};
    m_remembered = context.object;
    if (!IsLiveParametric(context.object)) return {};
    const RVHandle connector = RVMEPEquipmentObj(context.object).GetConnectorHandle(static_cast<size_t>(context.index));
    if (!connector) return {};
    Discipline discipline = Discipline::kNone;
    const ConnectorKind kind = GetConnectorKind(connector, discipline);
    if (kind == ConnectorKind::kNone) return {};
    return GetControlPointImagePath(kind, IsConnectorInSystem(connector));
}

bool MEPEquipment_ProviderCursorHandles::CanStartHandleDrag(const RVHandleContext& context) {
    if (context.index < 0 || !context.object) return true;
    return IsLiveParametric(context.object) && RVMEPEquipmentObj(context.object).GetShowConnectors();
}

bool MEPEquipment_ProviderCursorHandles::OnHandleDragStart(const RVHandleContext& context) { return context.index > 0; }
bool MEPEquipment_ProviderCursorHandles::OnHandleDrag(const RVHandleContext& context) { return context.index < 0; }
bool MEPEquipment_ProviderCursorHandles::OnHandleDragEnd(const RVHandleContext& context) { return context.index < 0; }

}  // namespace Norvaskel
