#include "model/electrical/RVDeviceObj.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/records/ElectricalDeviceTypes.h"
#include "model/circuits/CircuitLookups.h"
#include "settings/CustomLevels.h"
#include "settings/MEPSystemRecord.h"

namespace Norvaskel {
namespace {

// A control point this close to the origin is at home.
constexpr double kAtHome = 0.1;

bool SameConnectors(const std::vector<ElectricalConnectorData>& a, const std::vector<ElectricalConnectorData>& b) {
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const ElectricalConnectorData& x, const ElectricalConnectorData& y) { return x.Object == y.Object; });
}

}  // namespace

RVDeviceObj::RVDeviceObj(RVHandle object) : RVMEPEquipmentObj(object), m_deviceType(ElectricalDeviceType::kGeneric) {
    m_discipline = Discipline::kElectrical;
}

int32_t RVDeviceObj::Reset() {
    // A device on no level has nothing to apply; the level list is not read.
    if (GetParamText("ReferenceLevel") != "-1") ApplyCustomLevel(GetHandle(), "ReferenceLevel");
    if (HasParam("SecondarySymbol")) {
        m_secondSymbol = GetParamText("SecondarySymbol");
        const int32_t controlPoint = GetParamIndex("CONTROLPOINT01X");
        const bool atHome = std::hypot(m_secondSymbolPoint.x, m_secondSymbolPoint.y) < kAtHome;
        if (!FindSymbolDefinition(m_secondSymbol) && !atHome && controlPoint >= 0) {
            SetParamReal(controlPoint, 0);
            SetParamReal(controlPoint + 1, 0);
            m_secondSymbolPoint = {0, 0};
        }
    }
    std::vector<ElectricalConnectorData> before;
    GetElectricalConnectorData(before, MEPSystemRecord());
    const int32_t result = RVMEPEquipmentObj::Reset();
    std::vector<ElectricalConnectorData> after;
    GetElectricalConnectorData(after, MEPSystemRecord());
    if (!after.empty()) UpdateCircuitsOfConnectors(after);
    // Circuits that lost a connector are redrawn without it.
    if (!SameConnectors(before, after)) UpdateCircuitsOfConnectors(before);
    return result;
}

}  // namespace Norvaskel
