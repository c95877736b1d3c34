#include "model/circuits/RVCircuitObj.h"

#include "core/records/ComponentCodes.h"
#include "model/circuits/LayerViewGuard.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/MEPSystems.h"

namespace Norvaskel {

RVCircuitObj::RVCircuitObj(RVHandle object)
    : RVParametricObj(object),
      m_refreshControlPoints(GetParamBool("RefreshControlpoints")),
      m_autoAlignTag(GetParamBool("AutoAlignTag")) {
    m_system.Id = GetParamInt("SystemID");
}

void RVCircuitObj::SetRefreshControlPoints(bool refresh) const { SetParamBool("RefreshControlpoints", refresh); }

int32_t RVCircuitObj::Update(bool regenerate) {
    FindSystemById(Discipline::kElectrical, m_system.Id, m_system);
    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(m_system.FamilyType, settings);

    // The family type decides the drawing; "Type" only shows it.
    m_circuitType = settings.CircuitType;
    SetParamText("Type", TXString::FromInteger(m_circuitType));
    if (settings.TagAlignment != -1) {
        m_autoAlignTag = true;
        SetParamBool("AutoAlignTag", true);
        SetParamInt("TagAlignment", settings.TagAlignment);
    }
    if (!regenerate) return 0;

    LayerViewGuard view;
    view.ForcePlanView();
    const int32_t result = Regenerate();
    view.Restore();
    return result;
}

}  // namespace Norvaskel
