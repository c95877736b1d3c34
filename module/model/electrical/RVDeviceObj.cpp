#include "model/electrical/RVDeviceObj.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "IParametricEventSink.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "core/records/SharedParams.h"
#include "model/WriteTally.h"
#include "model/circuits/CircuitLookups.h"
#include "rvfc/SDKLayer.h"
#include "settings/CustomLevels.h"
#include "settings/MEPSystemRecord.h"

namespace Norvaskel {
namespace {

// A control point this close to the origin is at home.
constexpr double kAtHome = 0.1;
// A fallback box needs every side at least this long.
constexpr double kSmallestSide = 0.1;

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
    if (Get(SharedParam::kReferenceLevel) != "-1") ApplyCustomLevel(GetHandle(), SharedParam::kReferenceLevel);
    if (Has(SharedParam::kSecondarySymbol)) ApplySecondSymbol();
    std::vector<ElectricalConnectorData> before;
    GetElectricalConnectorData(before, MEPSystemRecord());
    const int32_t result = RVMEPEquipmentObj::Reset();
    DrawFallbackBox();
    std::vector<ElectricalConnectorData> after;
    GetElectricalConnectorData(after, MEPSystemRecord());
    WriteTally asked;
    if (!after.empty()) asked(UpdateCircuitsOfConnectors(after));
    // Circuits that lost a connector are redrawn without it.
    if (!SameConnectors(before, after)) asked(UpdateCircuitsOfConnectors(before));
    return asked.AllWritten() ? result : RVRecalculateResult::kFailed;
}

// The second symbol's control point is a handle only while there is a second
// symbol to place; without one it goes home, so that a symbol chosen later
// starts on the device.
void RVDeviceObj::ApplySecondSymbol() {
    m_secondSymbol = Get(SharedParam::kSecondarySymbol);
    const bool exists = FindSymbolDefinition(m_secondSymbol) != nullptr;
    gSDK->SetParametricOption(GetHandle(), RVParametricOption::kShowControlPoint1, exists);
    const bool atHome = std::hypot(m_secondSymbolPoint.x, m_secondSymbolPoint.y) < kAtHome;
    if (exists || atHome || !Has(SharedParam::kControlPoint01X)) return;
    if (Set(SharedParam::kControlPoint01X, 0) && Set(SharedParam::kControlPoint01Y, 0)) m_secondSymbolPoint = {0, 0};
}

// A device without a symbol shows a box of its length, width and height,
// centred on its insertion point and standing as a symbol would.
void RVDeviceObj::DrawFallbackBox() const {
    if (FindSymbolDefinition(m_symbol)) return;
    const double l = Get(SharedParam::kLength), w = Get(SharedParam::kWidth), h = Get(SharedParam::kHeight);
    if (std::abs(l) < kSmallestSide || std::abs(w) < kSmallestSide || std::abs(h) < kSmallestSide) return;
    RVPolyline2D outline;
    outline.closed = true;
    for (const RVPoint2D& corner : {RVPoint2D{-l / 2, w / 2}, RVPoint2D{l / 2, w / 2}, RVPoint2D{l / 2, -w / 2},
                                    RVPoint2D{-l / 2, -w / 2}, RVPoint2D{-l / 2, w / 2}})
        outline.vertices.push_back({corner, 0});
    const RVHandle profile = gSDK->CreatePolygon2D(outline);
    if (!profile) return;
    const RVHandle box = gSDK->CreateExtrusion(profile, -h / 2, h / 2);
    // The extrusion took the profile's region; the outline itself is no part
    // of the drawing.
    gSDK->DeleteObject(profile, 1);
    if (!box) return;
    gSDK->RegenerateObject(box);
    AlignSymbolVertically(box);
}

}  // namespace Norvaskel
