#pragma once
// Plain value records describing one connector: where it sits and faces,
// its cross-section, family, family type and system, then what its kind
// adds (flows for ducts and pipes, loads for electrical connectors). Filled
// by the connector and equipment wrappers; never stored in the document.
#include <array>
#include <cstdint>
#include <vector>

#include "RVGeometry.h"
#include "TXString.h"
#include "core/records/ComponentCodes.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

struct MEPConnectorData {
    RVPoint3D Position;         // insertion point; world coordinates when collected from equipment
    RVVector3D Direction;       // the object's rotation applied to (0, 0, 1)
    RVHandle Object = nullptr;  // the connector object
    RVHandle Owner = nullptr;   // the equipment holding it; only set by the equipment code
    ConnectorKind Kind = ConnectorKind::kNone;
    int32_t Family = -1;  // "__Family"
    int32_t FamilyType = -1;
    int32_t SystemIndex = -1;  // "__SystemIndex"; -1: in no system
    int32_t Shape = SectionShape::kUnset;
    double Width = 0;
    double Height = 0;
    double Radius = 0;
    double ConnectorHeight = 0;  // depth of the connector body; 0 or less: a flat outline
    bool Primary = false;        // the primary connector of its kind on its equipment
    TXString HostId;             // "__OnID"
    TXString Name;
    TXString Description;
};

// What duct and pipe connectors add; the two differ only in their default
// family and the order of their last two fields.
struct FlowConnectorFields {
    double FlowFactor = 0;
    double LossCoefficient = 0;
    int32_t FlowConfiguration = 3;  // 0 calculated, 1 preset; 3: not read
    int32_t FlowDirection = 3;      // 0 in, 1 out, 2 both ways; 3: not read
    int32_t LossMethod = 4;         // 0 undefined, 1 coefficient, 2 specific; 4: not read
    double PressureDrop = 0;
    double Flow = 0;     // internal flow unit
    double MinFlow = 0;  // 0 or less: no lower bound
    double MaxFlow = 0;  // 0 or less: no upper bound
};

struct DuctConnectorData : MEPConnectorData, FlowConnectorFields {
    int32_t DuctFamily = 4;
    int32_t DuctFamilyType = -1;
    int32_t DuctSystemIndex = -1;
};

struct PipeConnectorData : MEPConnectorData, FlowConnectorFields {
    int32_t PipeFamily = 12;
    int32_t PipeSystemIndex = -1;
    int32_t PipeFamilyType = -1;
};

struct ElectricalConnectorData : MEPConnectorData {
    int32_t ElectricalFamily = 9;
    int32_t ElectricalFamilyType = -1;
    int32_t ElectricalSystemIndex = -1;
    int64_t NumberOfPoles = 1;     // "NumPoles": 1, 2 or 3
    int32_t PowerFactorState = 0;  // 0 lagging, 1 leading (a negative power factor)
    int32_t LoadCategory = -1;     // "__LoadCategory": a load classification
    double Voltage = 0;
    int32_t LoadBalance = 0;               // 0 unbalanced, 1 balanced
    std::array<double, 3> ApparentLoad{};  // per phase, VA
    std::array<double, 3> RealLoad{};      // per phase: apparent load times power factor
    double PowerFactor = 1.0;
    int32_t CircuitTagHAlign = 2;
    int32_t CircuitTagVAlign = 3;
    RVPoint2D CircuitTagPosition;  // in the connector's own coordinates
};

struct CableCarrierConnectorData : MEPConnectorData {
    int32_t CableCarrierFamily = 9;
    int32_t CableCarrierFamilyType = -1;
    int32_t CableCarrierSystemIndex = -1;
};

// The common part of each record, in list order.
template <class Data>
std::vector<MEPConnectorData> ToMEPConnectorDataList(const std::vector<Data>& list) {
    return std::vector<MEPConnectorData>(list.begin(), list.end());
}

}  // namespace Norvaskel
