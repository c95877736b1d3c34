/*
 * Builds the circuit wrapper from the object's stored parameters. Update then loads the system by
 * the stored id, copies the family type's circuit type and tag alignment into the object's
 * parameters, and only after that draws the circuit through Regenerate inside a plan-view guard.
 */
#include "model/circuits/RVCircuitObj.h"

#include "IParametricEventSink.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/circuits/CircuitParams.h"
#include "model/circuits/LayerViewGuard.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/MEPSystems.h"

namespace Norvaskel {

RVCircuitObj::RVCircuitObj(RVHandle object)
    : RVParametricObj(object),
      m_refreshControlPoints(Get(CircuitParam::kRefreshControlpoints)),
      m_autoAlignTag(Get(CircuitParam::kAutoAlignTag)) {
    // Only the id is filled in here; the rest of the system record keeps its defaults until
    // Update.
    m_system.Id = Get(CircuitParam::kSystemID);
}

bool RVCircuitObj::SetRefreshControlPoints(bool refresh) { return Set(CircuitParam::kRefreshControlpoints, refresh); }

int32_t RVCircuitObj::Update(bool regenerate) {
    FindSystemById(Discipline::kElectrical, m_system.Id, m_system);
    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(m_system.FamilyType, settings);

    // The family type decides the drawing; "Type" only shows it.
    m_circuitType = settings.CircuitType;
    if (!Set(SharedParam::kType, TXString::FromInteger(m_circuitType))) return RVRecalculateResult::kFailed;
    // -1 leaves the tag alignment to the object; any other value overwrites "AutoAlignTag" and
    // "TagAlignment" on every update.
    if (settings.TagAlignment != -1) {
        m_autoAlignTag = true;
        if (!Set(CircuitParam::kAutoAlignTag, true) || !Set(CircuitParam::kTagAlignment, settings.TagAlignment))
            return RVRecalculateResult::kFailed;
    }
    // The parameters above are written even when no drawing is asked for.
    if (!regenerate) return 0;

    LayerViewGuard view;
    view.ForcePlanView();
    const int32_t result = Regenerate();
    view.Restore();
    return result;
}

}  // namespace Norvaskel
