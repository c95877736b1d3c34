#pragma once
// The parameters of the radiator:
// each one's name and the type its value is read and written as, as
// the tables register them; a pop-up or radio parameter holds the text of its
// chosen value. Those that kinds of other families register alike are in
// core/records/SharedParams.h.
#include "rvfc/RVParam.h"

namespace Norvaskel::RadiatorParam {

inline constexpr RVFC::RVParam<int32_t> kNumber{"Number"};
inline constexpr RVFC::RVParam<TXString> kBrand{"Brand"};
inline constexpr RVFC::RVParam<TXString> kModel{"Model"};
inline constexpr RVFC::RVParam<TXString> kSubModel{"SubModel"};
inline constexpr RVFC::RVParam<double> kModelThermalPower{"ModelThermalPower"};
inline constexpr RVFC::RVParam<double> kThermalPowerRequest{"ThermalPower_Request"};
inline constexpr RVFC::RVParam<double> kThermalPowerBalance{"ThermalPower_Balance"};
inline constexpr RVFC::RVParam<TXString> kModelShape{"ModelShape"};
inline constexpr RVFC::RVParam<double> kRectangleRadius{"RectangleRadius"};
inline constexpr RVFC::RVParam<double> kModelLength{"ModelLength"};
inline constexpr RVFC::RVParam<double> kModelWidth{"ModelWidth"};
inline constexpr RVFC::RVParam<double> kModelHeight{"ModelHeight"};
inline constexpr RVFC::RVParam<TXString> kRelativePosition{"RelativePosition"};
inline constexpr RVFC::RVParam<double> kControlPoint01Z{"ControlPoint01Z"};
inline constexpr RVFC::RVParam<double> kControlPoint03X{"ControlPoint03X"};
inline constexpr RVFC::RVParam<double> kControlPoint03Y{"ControlPoint03Y"};
inline constexpr RVFC::RVParam<double> kControlPoint04X{"ControlPoint04X"};
inline constexpr RVFC::RVParam<double> kControlPoint04Y{"ControlPoint04Y"};
inline constexpr RVFC::RVParam<TXString> kLabelSymbolName{"Label_SymbolName"};
inline constexpr RVFC::RVParam<double> kLabelApproachAngle{"Label_ApproachAngle"};
inline constexpr RVFC::RVParam<double> kLabelShoulderAngle{"Label_ShoulderAngle"};
inline constexpr RVFC::RVParam<TXString> kLabelOrientation{"Label_Orientation"};
inline constexpr RVFC::RVParam<TXString> kInSpaceID{"__InSpace_ID"};
inline constexpr RVFC::RVParam<TXString> kInSpaceBuilding{"InSpace_Building"};
inline constexpr RVFC::RVParam<TXString> kInSpaceRoomName{"InSpace_RoomName"};
inline constexpr RVFC::RVParam<TXString> kInSpaceRoomNumber{"InSpace_RoomNumber"};
inline constexpr RVFC::RVParam<TXString> kThermostatPosition{"Thermostat_Position"};

}  // namespace Norvaskel::RadiatorParam
