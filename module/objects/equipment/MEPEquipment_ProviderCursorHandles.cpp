/*
 * Gives an equipment's connector handles their help text and their drag rules. A handle's index
 * picks a connector of a live parametric equipment, and that connector's wrapper builds the label.
 */
#include "objects/equipment/MEPEquipment_ProviderCursorHandles.h"

#include <memory>

#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

bool IsLiveParametric(RVHandle object) {
    // A null object, or an object of any other type, is not live.
    return object && gSDK->GetObjectTypeCode(object) == RVObjectType::kParametric;
}

}  // namespace

TXString MEPEquipment_ProviderCursorHandles::GetHandleHelpText(const RVHandleContext& context) {
    const auto forget = [this] {
        m_remembered = nullptr;
        return TXString();
    };
    // A negative index, or a missing connector or wrapper, clears the remembered object and shows
    // no text.
    if (context.index < 0) return forget();
    // A remembered object may have gone since: it is checked before use.
    const RVHandle connector = ConnectorAt(context.object ? context.object : m_remembered, context.index);
    if (!connector) return forget();
    const std::unique_ptr<RVMEPConnectorObj> wrapper = CreateMEPConnectorObj(connector);
    if (!wrapper) return forget();
    return wrapper->BuildLabelText(true, true, true, true);
}

RVHandle MEPEquipment_ProviderCursorHandles::ConnectorAt(RVHandle object, int32_t index) const {
    if (!IsLiveParametric(object)) return nullptr;
    // The index is cast to size_t only after the caller has checked that it is not negative.
    return RVMEPEquipmentObj(object).GetConnectorHandle(static_cast<size_t>(index));
}

bool MEPEquipment_ProviderCursorHandles::CanStartHandleDrag(const RVHandleContext& context) {
    // A handle with a negative index, or with no object, can always start a drag. A connector
    // handle can start one only while the equipment shows its connectors.
    if (context.index < 0 || !context.object) return true;
    return IsLiveParametric(context.object) && RVMEPEquipmentObj(context.object).GetShowConnectors();
}

bool MEPEquipment_ProviderCursorHandles::OnHandleDragStart(const RVHandleContext& context) { return context.index > 0; }
bool MEPEquipment_ProviderCursorHandles::OnHandleDrag(const RVHandleContext& context) { return context.index < 0; }
bool MEPEquipment_ProviderCursorHandles::OnHandleDragEnd(const RVHandleContext& context) { return context.index < 0; }

}  // namespace Norvaskel
