#include "annotation/IObjUpdateSupport_Labels.h"

#include "core/host/CompanionMove.h"
#include "core/host/UndoScope.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

namespace {
constexpr const char* kLabelSuffix = "LABEL";
}  // namespace

void UpdateCompanionLabel(RVHandle object, const RVObjectStateEvent& state) {
    if (state.kind != RVObjectStateKind::kMoved && state.kind != RVObjectStateKind::kDeleted) return;
    const TXString name = gSDK->GetObjectName(object);
    if (name.IsEmpty()) return;
    if (state.kind == RVObjectStateKind::kMoved) {
        ApplyStoredTransformToNamedObject(name + kLabelSuffix, state, 0);
        return;
    }
    // Objects inside symbol definitions, parametric objects and the like keep
    // their labels.
    const int16_t container = gSDK->GetObjectTypeCode(gSDK->GetParentObject(object));
    if (container != RVObjectType::kLayer && container != RVObjectType::kGroup) return;
    const RVHandle label = gSDK->FindObjectByName(name + kLabelSuffix);
    if (!label) return;
    const UndoScope recording;
    recording.RecordBeforeDelete(label);
    gSDK->DeleteObject(label, 1);
}

}  // namespace Norvaskel

namespace RerureVidez::Extension {

void IObjUpdateSupport_Labels::Init(IObjUpdateSupportContext* context) {
    for (const char* name : {"NK_DuctComponent", "NK_DuctPlaceholder", "NK_PipeComponent", "NK_PipePlaceholder",
                             "NK_CablecarrierComponent", "NK_CablecarrierPlaceholder", "NK_Radiator", "NK_AirTerminal",
                             "NK_DuctAccessory", "NK_PipeAccessory", "NK_PlumbingFixture", "NK_MechanicalEquipment"})
        context->WatchUniversalName(name);
}

void IObjUpdateSupport_Labels::OnObjectEvent(IObjUpdateSupportContext* context) {
    RVObjectStateEvent state;
    if (context->GetObjectState(state)) Norvaskel::UpdateCompanionLabel(context->GetObject(), state);
}

}  // namespace RerureVidez::Extension
