#include "objects/placeholders/IObjUpdateSupport_MEPPlaceholder.h"

#include "model/placeholders/PlaceholderRuns.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "model/records/ComponentCodes.h"
#include "module/interfaces/IMEPPlaceholderSupport.h"
#include "rvfc/SDKLayer.h"

namespace RerureVidez::Extension {
namespace {

// The host's event kinds after which a placeholder's place or shape may
// have changed.
constexpr int32_t kReshapedKinds[] = {1, 2, 5, 6, 18, 20};
constexpr int32_t kDeletingKind = 14;

bool IsReshaped(int32_t kind) {
    for (int32_t k : kReshapedKinds)
        if (k == kind) return true;
    return false;
}

}  // namespace

void IObjUpdateSupport_MEPPlaceholder::Init(IObjUpdateSupportContext* context) {
    using namespace Norvaskel::Discipline;
    for (int32_t discipline : {kDucting, kPiping, kCableCarrier})
        context->WatchUniversalName(Norvaskel::GetMEPPlaceholderObjectName(discipline));
    context->Subscribe(RerureVidez::Objects::IMEPPlaceholderSupport::kNotificationTag);
}

void IObjUpdateSupport_MEPPlaceholder::OnObjectEvent(IObjUpdateSupportContext* context) {
    const RVHandle object = context->GetObject();
    if (!object) return;
    const int32_t kind = context->GetEventKind();
    const bool parametric = gSDK->GetObjectTypeCode(object) == RVObjectType::kParametric;
    if (kind == RVObjectEvent::kReset) {
        // Detached first, so touches recorded before are not listed twice.
        Norvaskel::DetachPlaceholderAssociations(object);
        Norvaskel::RVMEPPlaceholderObj(object, true).UpdateAssociations();
    } else if (IsReshaped(kind) && parametric) {
        Norvaskel::DetachPlaceholderAssociations(object);
        Norvaskel::RVMEPPlaceholderObj(object, true).UpdateAssociations();
        Norvaskel::SpreadClassification(object);
    } else if (kind == kDeletingKind) {
        Norvaskel::DetachPlaceholderAssociations(object);
    }
}

}  // namespace RerureVidez::Extension
