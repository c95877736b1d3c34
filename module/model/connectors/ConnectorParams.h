#pragma once
// The parameters of the duct, pipe, electrical and cable-carrier connectors:
// each one's name and the type its value is read and written as, as
// the tables register them; a pop-up or radio parameter holds the text of its
// chosen value. Those that kinds of other families register alike are in
// core/records/SharedParams.h.
#include "rvfc/RVParam.h"

namespace Norvaskel::ConnectorParam {

inline constexpr RVFC::RVParam<TXString> kFamily{"__Family"};
inline constexpr RVFC::RVParam<int32_t> kSystemIndex{"__SystemIndex"};
inline constexpr RVFC::RVParam<double> kConnectorHeight{"ConnectorHeight"};
inline constexpr RVFC::RVParam<bool> kPrimary{"Primary"};
inline constexpr RVFC::RVParam<double> kFlowFactor{"FlowFactor"};
inline constexpr RVFC::RVParam<TXString> kFlowConfiguration{"FlowConfiguration"};
inline constexpr RVFC::RVParam<TXString> kFlowDirection{"FlowDirection"};
inline constexpr RVFC::RVParam<TXString> kLossMethod{"LossMethod"};
inline constexpr RVFC::RVParam<double> kMinFlow{"MinFlow"};
inline constexpr RVFC::RVParam<double> kMaxFlow{"MaxFlow"};
inline constexpr RVFC::RVParam<TXString> kApparentLoadBalance{"ApparentLoad_Balance"};
inline constexpr RVFC::RVParam<double> kApparentLoadPhase1{"ApparentLoad_Phase1"};
inline constexpr RVFC::RVParam<double> kApparentLoadPhase2{"ApparentLoad_Phase2"};
inline constexpr RVFC::RVParam<double> kApparentLoadPhase3{"ApparentLoad_Phase3"};
inline constexpr RVFC::RVParam<double> kRealLoadPhase1{"RealLoad_Phase1"};
inline constexpr RVFC::RVParam<double> kRealLoadPhase2{"RealLoad_Phase2"};
inline constexpr RVFC::RVParam<double> kRealLoadPhase3{"RealLoad_Phase3"};
inline constexpr RVFC::RVParam<TXString> kLoadCategoryHidden{"__LoadCategory"};
inline constexpr RVFC::RVParam<TXString> kLoadCategory{"LoadCategory"};
inline constexpr RVFC::RVParam<TXString> kNumPoles{"NumPoles"};
inline constexpr RVFC::RVParam<double> kPowerFactor{"PowerFactor"};
inline constexpr RVFC::RVParam<double> kVoltage{"Voltage"};
inline constexpr RVFC::RVParam<TXString> kPowerFactorState{"PowerFactorState"};
inline constexpr RVFC::RVParam<TXString> kCircuitTagHAlign{"__CircuitTag_HAlign"};
inline constexpr RVFC::RVParam<TXString> kCircuitTagVAlign{"__CircuitTag_VAlign"};
inline constexpr RVFC::RVParam<double> kCircuitTagPositionX{"__CircuitTag_PositionX"};
inline constexpr RVFC::RVParam<double> kCircuitTagPositionY{"__CircuitTag_PositionY"};

}  // namespace Norvaskel::ConnectorParam
