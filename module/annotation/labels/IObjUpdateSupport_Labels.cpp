#include "annotation/labels/IObjUpdateSupport_Labels.h"

#include <cmath>

#include "core/host/ObjectNames.h"
#include "core/host/UndoScope.h"
#include "core/kinds/Components.h"
#include "core/kinds/Equipment.h"
#include "core/kinds/Placeholders.h"
#include "core/kinds/Symbols.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// Plan offsets this small are no move.
constexpr double kNoMove = 1e-9;
}  // namespace

void UpdateCompanionLabel(RVHandle object, const RVObjectStateEvent& state) {
    if (state.kind != RVObjectStateKind::kMoved && state.kind != RVObjectStateKind::kDeleted) return;
    const TXString name = gSDK->GetObjectName(object);
    if (name.IsEmpty()) return;
    // Only the object's own label moves or goes, never a user's object that
    // bears the same name.
    if (state.kind == RVObjectStateKind::kMoved) {
        const RVHandle label = FindCompanionLabel(name);
        const RVPoint3D& offset = state.transform.offset;
        if (!label || (std::abs(offset.x) < kNoMove && std::abs(offset.y) < kNoMove)) return;
        UndoScope().RecordBeforeModify(label);
        gSDK->MoveObject3D(label, offset.x, offset.y, 0, false);
        return;
    }
    // Objects inside symbol definitions, parametric objects and the like keep
    // their labels.
    const int16_t container = gSDK->GetObjectTypeCode(gSDK->GetParentObject(object));
    if (container != RVObjectType::kLayer && container != RVObjectType::kGroup) return;
    const RVHandle label = FindCompanionLabel(name);
    if (!label) return;
    const UndoScope recording;
    recording.RecordBeforeDelete(label);
    gSDK->DeleteObject(label, 1);
}

}  // namespace Norvaskel

namespace RerureVidez::Extension {

void IObjUpdateSupport_Labels::Init(IObjUpdateSupportContext* context) {
    namespace Kinds = Norvaskel::Kinds;
    for (const char* name :
         {Kinds::DuctComponent::kName, Kinds::DuctPlaceholder::kName, Kinds::PipeComponent::kName,
          Kinds::PipePlaceholder::kName, Kinds::CableCarrierComponent::kName, Kinds::CableCarrierPlaceholder::kName,
          Kinds::Radiator::kName, Kinds::AirTerminal::kName, Kinds::DuctAccessory::kName, Kinds::PipeAccessory::kName,
          Kinds::PlumbingFixture::kName, Kinds::MechanicalEquipment::kName})
        context->WatchUniversalName(name);
}

void IObjUpdateSupport_Labels::OnObjectEvent(IObjUpdateSupportContext* context) {
    RVObjectStateEvent state;
    if (context->GetObjectState(state)) Norvaskel::UpdateCompanionLabel(context->GetObject(), state);
}

}  // namespace RerureVidez::Extension
