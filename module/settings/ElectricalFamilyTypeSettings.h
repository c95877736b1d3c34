#pragma once
// The circuit settings of one electrical family type: how its circuits are
// tagged and drawn, their limits, and whether circuit objects exist for them.
// Kept as the field defaults of the type's settings format
// "FTSettings_Electrical_<id>"; the id is the name's suffix, not a field.
#include <cstdint>

#include "TXString.h"

namespace Norvaskel {

// Wire drawing of a circuit.
namespace CircuitType {
constexpr int32_t kHidden = 0;
constexpr int32_t kStraight = 1;
constexpr int32_t kSquared = 2;
constexpr int32_t kCurved = 3;
}  // namespace CircuitType

struct ElectricalFamilyTypeSettings {
    int32_t Id = -1;            // the family type's id; -1 while nothing was read
    TXString CircuitPrefix;     // before the circuit number in every circuit tag
    TXString CircuitSeparator;  // between the circuit number and the member number
    int32_t CircuitType = CircuitType::kCurved;
    int32_t MaxComponents = -1;   // devices one circuit may hold; 0 or less: no limit
    bool CreateCircuits = false;  // circuits of this type are drawn by circuit objects
    int32_t TagAlignment = -1;    // -1: each circuit keeps its own; else forced on every circuit
    int32_t MaxCircuitsPerCircuitBreaker = 1;
    double MinCircuitBreakerSize = 0.0;
    double CircuitBreakerSpareFactor = 0.0;

    bool IsValid() const { return Id != -1; }
    // Writes the members into the type's settings format (made when missing),
    // recorded with the open undo step; nothing for invalid settings.
    // False for an invalid id, a missing format or a value not taken.
    bool Save() const;
    // Deletes the type's settings format through the host, recorded with the
    // open undo step; nothing for invalid settings.
    void Delete() const;
};

}  // namespace Norvaskel
