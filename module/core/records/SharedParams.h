/*
 * Gives each parameter name that several component families share a typed handle, so that a read
 * or a write names the parameter and its value type together. Each handle is an inline constexpr
 * object built from a name string, so every file that includes the header uses the same object.
 * Two pairs of handles reuse one name with different value types: kWidthText and kWidth both name
 * "Width", and kHeightText and kHeight both name "Height". Which handle of a pair applies depends
 * on the kind of component being read. Lookups go by the exact name text, including case and any
 * leading underscores.
 */
#pragma once
// The parameters that kinds of several families register alike, under one
// name with one value type: a pop-up or radio parameter holds the text of its
// chosen value. The family headers (model/components/ComponentParams.h, ...) hold
// the rest.
#include "rvfc/RVParam.h"

namespace Norvaskel::SharedParam {

// kUID and kID (below) are separate int32_t parameters under different names.
inline constexpr RVFC::RVParam<int32_t> kUID{"UID"};
inline constexpr RVFC::RVParam<TXString> kComponentType{"ComponentType"};
inline constexpr RVFC::RVParam<TXString> kOnPrevious{"OnPrevious"};
inline constexpr RVFC::RVParam<double> kStartOffset{"StartOffset"};
inline constexpr RVFC::RVParam<double> kEndOffset{"EndOffset"};
inline constexpr RVFC::RVParam<double> kSlope{"Slope"};
inline constexpr RVFC::RVParam<double> kTopElevation{"TopElevation"};
inline constexpr RVFC::RVParam<double> kBottomElevation{"BottomElevation"};
inline constexpr RVFC::RVParam<double> kProfileRotation{"ProfileRotation"};
inline constexpr RVFC::RVParam<TXString> kFamily{"Family"};
// kStrFamily registers "strFamily", a name apart from kFamily's "Family". Both hold text, and
// neither is derived from the other here.
inline constexpr RVFC::RVParam<TXString> kStrFamily{"strFamily"};
inline constexpr RVFC::RVParam<TXString> kFamilyType{"FamilyType"};
// The same split holds here: kStrFamilyType and kFamilyType are two parameters under two names.
inline constexpr RVFC::RVParam<TXString> kStrFamilyType{"strFamilyType"};
inline constexpr RVFC::RVParam<TXString> kFamilyTypeAbbreviation{"FamilyTypeAbbreviation"};
inline constexpr RVFC::RVParam<TXString> kSystem{"System"};
inline constexpr RVFC::RVParam<TXString> kSystemAbbreviation{"SystemAbbreviation"};
inline constexpr RVFC::RVParam<double> kEquivalentDiameter{"EquivalentDiameter"};
inline constexpr RVFC::RVParam<double> kLossCoefficient{"LossCoefficient"};
inline constexpr RVFC::RVParam<double> kHydraulicDiameter{"HydraulicDiameter"};
// Unlike kShape and kSize, which hold the text of a chosen value, kSection is registered with a
// double value.
inline constexpr RVFC::RVParam<double> kSection{"Section"};
inline constexpr RVFC::RVParam<double> kArea{"Area"};
// The flow carried into a component from upstream; kFlow is it with the
// component's kAdditionalFlow.
inline constexpr RVFC::RVParam<double> kFlowHidden{"__Flow"};
inline constexpr RVFC::RVParam<double> kFlow{"Flow"};
inline constexpr RVFC::RVParam<double> kAdditionalFlow{"AdditionalFlow"};
inline constexpr RVFC::RVParam<double> kVelocity{"Velocity"};
inline constexpr RVFC::RVParam<double> kFriction{"Friction"};
inline constexpr RVFC::RVParam<double> kFrictionFactor{"FrictionFactor"};
inline constexpr RVFC::RVParam<double> kPressureLoss{"PressureLoss"};
inline constexpr RVFC::RVParam<double> kPressureDrop{"PressureDrop"};
inline constexpr RVFC::RVParam<double> kVelocityPressure{"VelocityPressure"};
inline constexpr RVFC::RVParam<double> kReynoldsNumber{"ReynoldsNumber"};
inline constexpr RVFC::RVParam<TXString> kFlowState{"FlowState"};
inline constexpr RVFC::RVParam<TXString> kMaterial{"Material"};
inline constexpr RVFC::RVParam<TXString> kShape{"Shape"};
inline constexpr RVFC::RVParam<TXString> kSize{"Size"};
// A run's size pop-ups hold the nominal size's text; the other kinds' Width
// and Height (kWidth, kHeight) are lengths.
inline constexpr RVFC::RVParam<TXString> kWidthText{"Width"};
// A text Width from the size pop-up pairs with this flag. The Height flag below pairs the same
// way.
inline constexpr RVFC::RVParam<bool> kLockWidth{"LockWidth"};
inline constexpr RVFC::RVParam<TXString> kHeightText{"Height"};
inline constexpr RVFC::RVParam<bool> kLockHeight{"LockHeight"};
inline constexpr RVFC::RVParam<TXString> kEndShape{"EndShape"};
// When a ByRange flag is true or false, it applies to the thickness value stored beside it under
// its own name.
inline constexpr RVFC::RVParam<bool> kInsulationThicknessByRange{"InsulationThicknessByRange"};
inline constexpr RVFC::RVParam<bool> kLiningThicknessByRange{"LiningThicknessByRange"};
inline constexpr RVFC::RVParam<double> kInsulationThickness{"InsulationThickness"};
// The insulation and lining IDs are int32_t, apart from their double thickness values.
inline constexpr RVFC::RVParam<int32_t> kInsulationID{"InsulationID"};
inline constexpr RVFC::RVParam<int32_t> kLiningID{"LiningID"};
inline constexpr RVFC::RVParam<double> kLiningThickness{"LiningThickness"};
inline constexpr RVFC::RVParam<double> kLength{"Length"};
inline constexpr RVFC::RVParam<double> kRadius{"Radius"};
inline constexpr RVFC::RVParam<TXString> kClass{"Class"};
inline constexpr RVFC::RVParam<TXString> kDisplay{"Display"};
inline constexpr RVFC::RVParam<bool> kShowDirection{"ShowDirection"};
// The leading "__" is part of the registered name and must be kept in any lookup.
inline constexpr RVFC::RVParam<bool> kDirectionIsReversed{"__DirectionIsReversed"};
inline constexpr RVFC::RVParam<TXString> kVersion{"__Version"};
inline constexpr RVFC::RVParam<bool> kInheritConnectorSettings{"InheritConnectorSettings"};
inline constexpr RVFC::RVParam<bool> kConstraintConnectorDirection{"ConstraintConnectorDirection"};
inline constexpr RVFC::RVParam<TXString> kType{"Type"};
inline constexpr RVFC::RVParam<bool> kCableTrayHasCover{"CableTrayHasCover"};
inline constexpr RVFC::RVParam<int32_t> kNumCompartments{"NumCompartments"};
// kWidth uses the same name as kWidthText but holds a double length. Reading one name through the
// other handle uses a different value type.
inline constexpr RVFC::RVParam<double> kWidth{"Width"};
inline constexpr RVFC::RVParam<double> kHeight{"Height"};
inline constexpr RVFC::RVParam<TXString> kReferenceLevel{"ReferenceLevel"};
inline constexpr RVFC::RVParam<int32_t> kID{"ID"};
inline constexpr RVFC::RVParam<TXString> kLabelSymbol{"LabelSymbol"};
// The scale is registered both as one text value and as three doubles, one for each axis.
inline constexpr RVFC::RVParam<TXString> kLabelSymbolScale{"LabelSymbolScale"};
inline constexpr RVFC::RVParam<double> kLabelSymbolScaleX{"LabelSymbolScaleX"};
inline constexpr RVFC::RVParam<double> kLabelSymbolScaleY{"LabelSymbolScaleY"};
inline constexpr RVFC::RVParam<double> kLabelSymbolScaleZ{"LabelSymbolScaleZ"};
inline constexpr RVFC::RVParam<double> kControlPoint01X{"ControlPoint01X"};
inline constexpr RVFC::RVParam<double> kControlPoint01Y{"ControlPoint01Y"};
inline constexpr RVFC::RVParam<double> kControlPoint02X{"ControlPoint02X"};
inline constexpr RVFC::RVParam<double> kControlPoint02Y{"ControlPoint02Y"};
inline constexpr RVFC::RVParam<TXString> kDescription{"Description"};
// kOnID holds text under "__OnID", while kID holds an int32_t under "ID".
inline constexpr RVFC::RVParam<TXString> kOnID{"__OnID"};
inline constexpr RVFC::RVParam<TXString> kName{"Name"};
inline constexpr RVFC::RVParam<TXString> kSymbolVAlign{"Symbol_VAlign"};
inline constexpr RVFC::RVParam<bool> kShowConnectors{"__ShowConnectors"};
inline constexpr RVFC::RVParam<bool> kReloadConnectors{"__ReloadConnectors"};
inline constexpr RVFC::RVParam<TXString> kSymbol{"Symbol"};
inline constexpr RVFC::RVParam<int32_t> kNumUnassignedConnectors{"NumUnassignedConnectors"};
inline constexpr RVFC::RVParam<TXString> kCustomType{"CustomType"};
// "__ManageOperatingAreas" and "ShowOperatingareas" are two separate parameters.
inline constexpr RVFC::RVParam<bool> kManageOperatingAreas{"__ManageOperatingAreas"};
// The registered name is spelled with a lower-case "areas", and lookups must use exactly this
// text.
inline constexpr RVFC::RVParam<bool> kShowOperatingareas{"ShowOperatingareas"};
inline constexpr RVFC::RVParam<TXString> kSecondarySymbol{"SecondarySymbol"};
inline constexpr RVFC::RVParam<double> kRotation{"Rotation"};

}  // namespace Norvaskel::SharedParam
