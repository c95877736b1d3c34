#include "objects/components/LayerObject_EventSink.h"

#include "core/geometry/ParametricContents.h"
#include "core/kinds/Components.h"
#include "model/components/LayerObjectParams.h"
#include "model/components/RVInsulationObj.h"
#include "rvfc/RVParametricObj.h"
#include "settings/InsulationTypes.h"
#include "shared/ComponentExtendedProperties.h"

namespace Norvaskel {
namespace {

// Where the insulation and lining objects differ from the components.
constexpr ExtendedProperty kLayerChanges[] = {
    Flag(RVExtendedProperty::k20, false),
    Flag(RVExtendedProperty::k21, false),
    Flag(RVExtendedProperty::k47, false),
    Omitted(RVExtendedProperty::k57),
};

}  // namespace

int32_t LayerObject_EventSink::OnRecalculate() {
    RVFC::RVObjects::RVParametricObj layer(GetObject());
    if (!layer) return RVRecalculateResult::kDone;
    // The type's name as the insulation or lining list of the object's
    // discipline holds it.
    const bool lining = layer.GetFormatName() == TXString(Kinds::Lining::kName);
    // A category that names no discipline finds no type, as kNone.
    const Discipline discipline =
        DisciplineFromCode(static_cast<int32_t>(layer.Get(LayerObjectParam::kMEPCategory).ToInteger()))
            .value_or(Discipline::kNone);
    const int32_t id = layer.Get(LayerObjectParam::kMaterialID);
    const TXString name = lining ? FindLining(discipline, id).Name : FindInsulation(discipline, id).Name;
    if (!layer.Set(LayerObjectParam::kStrMaterial, name)) return RVRecalculateResult::kFailed;
    // One body: what an earlier recalculation drew goes first.
    DeleteParametricContents(GetObject(), false, false);
    RVFC::RVObjects::RVInsulationObj(GetObject()).Draw();
    return RVRecalculateResult::kDone;
}

int32_t LayerObject_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    DeclareExtendedProperties(objectCodeId, kComponentExtendedProperties, kLayerChanges);
    return 0;
}

int32_t LayerObject_EventSink::OnObjectStateChange(const RVObjectStateEvent& event) {
    m_lastStateKind = event.kind;
    return 0;
}

}  // namespace Norvaskel
