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
    // Writes "RefreshControlpoints"; the member keeps its value. False when
    // the write did not take.
    [[nodiscard]] bool SetRefreshControlPoints(bool refresh);

    // Loads the system and the family type's settings, shows the circuit type
    // in "Type", forces the family type's tag alignment, and with the flag
    // draws the circuit in plan view. The drawing's result, or 0 without it.
    virtual int32_t Update(bool regenerate);
    // Draws the circuit from the document: a tag per member connector, the
    // control points, the wires and on power circuits their tick marks, and
    // hands the host the circuit's attached group; 0, or
    // RVRecalculateResult::kFailed when a tag's place or the refresh flag
    // could not be written. Nothing is drawn for a system that is not valid.
    // Defined with the electrical feature (electrical/circuits/CircuitDrawing.cpp),
    // above the equipment wrappers it reads.
    virtual int32_t Regenerate();

    // A new open 2D polyline in the circuit's coordinates from start to end,
    // shaped by the circuit type, a curved one bowing towards `reference`;
    // null for a type that draws no wire.
    RVHandle BuildWire(const RVPoint2D& start, const RVPoint2D& end, const RVPoint2D& reference) const;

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
