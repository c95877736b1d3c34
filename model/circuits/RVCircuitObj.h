#pragma once
// The wrapper every event of a circuit object ("NK_ElectricalCircuit")
// builds over it. The object stores only the id of its electrical system;
// the rest comes from the system, the settings of its family type and the
// devices whose connectors are its members.
#include <cstdint>

#include "rvfc/RVParametricObj.h"
#include "settings/ElectricalFamilyTypeSettings.h"
#include "settings/MEPSystemRecord.h"

namespace Norvaskel {

class RVCircuitObj : public RVFC::RVObjects::RVParametricObj {
public:
    // Reads "SystemID", "RefreshControlpoints" and "AutoAlignTag"; the system
    // itself is loaded by Update.
    explicit RVCircuitObj(RVHandle object);
    virtual ~RVCircuitObj() = default;

    int64_t GetSystemID() const { return m_system.Id; }
    // Writes "RefreshControlpoints"; the member keeps its value.
    void SetRefreshControlPoints(bool refresh) const;

    // Loads the system and the family type's settings, shows the circuit type
    // in "Type", forces the family type's tag alignment, and with the flag
    // draws the circuit in plan view. The drawing's result, or 0 without it.
    virtual int32_t Update(bool regenerate);
    // Draws nothing yet: the circuit drawing comes with its own work; 0.
    virtual int32_t Regenerate();

    const MEPSystemRecord& GetSystem() const { return m_system; }
    int32_t GetCircuitType() const { return m_circuitType; }
    bool GetRefreshControlPoints() const { return m_refreshControlPoints; }
    bool GetAutoAlignTag() const { return m_autoAlignTag; }

protected:
    MEPSystemRecord m_system;  // only its id until Update finds the system
    int32_t m_circuitType = CircuitType::kCurved;
    bool m_refreshControlPoints = false;
    bool m_autoAlignTag = false;
};

}  // namespace Norvaskel
