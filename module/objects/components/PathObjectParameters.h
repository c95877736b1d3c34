/*
 * Declares the parameter rows and choice lists of the path objects as constexpr data. Each
 * Parameter row gives an id from SharedParam or ComponentParam, a caption table and key, the
 * default value as text, a parameter type and, for popups bound to a list, a choice set code. Rows
 * are grouped into arrays, or stand alone where a table may take one without its neighbours;
 * nothing here decides which object carries a row. Each RVChoiceEntry gives a set code, the stored
 * value as text, a caption table and a caption key. A popup's default text names one of its set's
 * values: "0" for every bound popup here except the display's "1".
 */
#pragma once
// The parameters and choice sets that the path objects, components and
// placeholders alike, declare: written once, in groups that stand together
// in both tables. Each table (ComponentParameters.cpp,
// PlaceholderParameters.cpp) lists the groups in its own order and says
// which of its types carry each.
#include <array>

#include "HostStringTables.h"
#include "ParametricTables.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentParams.h"
#include "shared/ParameterRows.h"

namespace Norvaskel::PathObjectParameters {

using ParameterTables::Parameter;
namespace Type = RVParameterType;

// Taken unchanged from the common rows, as is the version row in kClosing, so these tables use the
// same definition as the other users of CommonParameter.
inline constexpr Parameter kUID = ParameterTables::CommonParameter::kUID;
// A popup bound to the component type list, with default "0", the first of kComponentTypeChoices.
// Its caption key "param_Type" is also used by the cable carrier's kType row; the two rows differ
// by id and by list.
inline constexpr Parameter kComponentType{SharedParam::kComponentType,      "Global", "param_Type", "0", Type::kPopup,
                                          ToCode(ChoiceSet::kComponentType)};

// The cable carrier's own: its type, cover and compartments.
inline constexpr Parameter kCableCarrier[] = {
    {SharedParam::kType, "Global", "param_Type", "0", Type::kPopup, ToCode(ChoiceSet::kCableCarrierType)},
    {SharedParam::kCableTrayHasCover, "CableCarrier", "param_CableTrayHasCover", "false", Type::kBoolean},
    {SharedParam::kNumCompartments, "Global", "param_NumCompartments", "1", Type::kInteger},
};

// Where the run lies.
inline constexpr Parameter kPlacement[] = {
    {SharedParam::kStartOffset, "Global", "param_StartOffset", "0", Type::kLength},
    {SharedParam::kEndOffset, "Global", "param_EndOffset", "0", Type::kLength},
    {SharedParam::kSlope, "Global", "param_Slope", "0", Type::kReal},
    {SharedParam::kTopElevation, "Global", "param_TopElevation", "0", Type::kLength},
    {SharedParam::kBottomElevation, "Global", "param_BottomElevation", "0", Type::kLength},
    {SharedParam::kProfileRotation, "Global", "param_ProfileRotation", "0", Type::kAngle},
};

// Family, system and the section's hydraulic measures.
inline constexpr Parameter kClassification[] = {
    {SharedParam::kFamily, "Global", "param_Family", "0", Type::kPopup},
    {SharedParam::kStrFamily, "Global", "param_Family", "", Type::kText},
    {SharedParam::kFamilyType, "Global", "param_FamilyType", "", Type::kPopup},
    {SharedParam::kStrFamilyType, "Global", "param_FamilyType", "", Type::kText},
    {SharedParam::kFamilyTypeAbbreviation, "Global", "param_FamilyTypeAbbreviation", "", Type::kText},
    {SharedParam::kSystem, "Global", "param_System", "", Type::kText},
    {SharedParam::kSystemAbbreviation, "Global", "param_SystemAbbreviation", "", Type::kText},
    {SharedParam::kEquivalentDiameter, "Global", "param_EquivalentDiameter", "0", Type::kLength},
    {SharedParam::kLossCoefficient, "Global", "param_LossCoefficient", "0", Type::kReal},
    {SharedParam::kHydraulicDiameter, "Global", "param_HydraulicDiameter", "0", Type::kLength},
    {SharedParam::kSection, "Global", "param_Section", "0", Type::kArea},
    {SharedParam::kArea, "Global", "param_Area", "0", Type::kArea},
};

// What the flow calculation writes, in the tables' order; each table sets
// the losses it carries between them.
inline constexpr Parameter kFlow[] = {
    {SharedParam::kFlowHidden, "Global", "param_Flow", "0", Type::kReal},
    {SharedParam::kFlow, "Global", "param_Flow", "0", Type::kReal},
    {SharedParam::kAdditionalFlow, "Global", "param_AdditionalFlow", "0", Type::kReal},
    {SharedParam::kVelocity, "Global", "param_Velocity", "0", Type::kReal},
    {SharedParam::kFriction, "Global", "param_Friction", "0", Type::kReal},
    {SharedParam::kFrictionFactor, "Global", "param_FrictionFactor", "0", Type::kReal},
};
// Friction loss and relative roughness take their ids from ComponentParam, not SharedParam. They
// stand alone, like the two pressure rows, so each table can place them where its own order needs
// them.
inline constexpr Parameter kFrictionLoss{ComponentParam::kFrictionLoss, "Global", "param_FrictionLoss", "0",
                                         Type::kReal};
// Pressure loss and pressure drop are separate rows with the same type and default, so a table may
// carry either one or both.
inline constexpr Parameter kPressureLoss{SharedParam::kPressureLoss, "Global", "param_PressureLoss", "0", Type::kReal};
inline constexpr Parameter kPressureDrop{SharedParam::kPressureDrop, "Global", "param_PressureDrop", "0", Type::kReal};
// Relative roughness is a ComponentParam row as well; in the panes its line serves pipes only (P).
inline constexpr Parameter kRelativeRoughness{ComponentParam::kRelativeRoughness, "Global", "param_RelativeRoughness",
                                              "0", Type::kReal};
// The flow state's two measures and the state popup; the popup's default "0" is the first of the
// four kFlowStateChoices.
inline constexpr Parameter kFlowState[] = {
    {SharedParam::kVelocityPressure, "Global", "param_VelocityPressure", "0", Type::kReal},
    {SharedParam::kReynoldsNumber, "Global", "param_ReynoldsNumber", "0", Type::kReal},
    {SharedParam::kFlowState, "Global", "param_FlowState", "0", Type::kPopup, ToCode(ChoiceSet::kFlowState)},
};

// The start section; pipes have no height.
inline constexpr Parameter kSection[] = {
    {SharedParam::kMaterial, "Global", "param_Material", "", Type::kPopup},
    {SharedParam::kShape, "Global", "param_Shape", "0", Type::kPopup, ToCode(ChoiceSet::kSectionShape)},
    {SharedParam::kSize, "Global", "param_Size", "", Type::kText},
    {SharedParam::kWidthText, "global", "param_NominalWidth", "", Type::kPopup},
    {SharedParam::kLockWidth, "Global", "param_LockWidth", "0", Type::kBoolean},
};
// Kept apart from kSection so that a table can leave the height rows out; the pane lines for
// height likewise serve only ducts and cable carriers (DC).
inline constexpr Parameter kHeight[] = {
    {SharedParam::kHeightText, "Global", "param_NominalHeight", "", Type::kPopup},
    {SharedParam::kLockHeight, "Global", "param_LockHeight", "0", Type::kBoolean},
};

// Insulation and lining, then the run's length.
inline constexpr Parameter kThicknessByRange[] = {
    {SharedParam::kInsulationThicknessByRange, "Global", "param_ThicknessByRange", "0", Type::kBoolean},
    {SharedParam::kLiningThicknessByRange, "Global", "param_ThicknessByRange", "0", Type::kBoolean},
};
// Insulation thickness stands alone between the by-range flags and kCoverings, while the lining
// thickness sits inside kCoverings, so a table can put this row in a place of its own.
inline constexpr Parameter kInsulationThickness{SharedParam::kInsulationThickness, "Global", "param_Thickness", "0",
                                                Type::kLength};
// The insulation and lining ids default to -1, where the other numeric rows default to 0. They
// share the caption key "param_DoNotChange" with kDirectionIsReversed, and the length comes last,
// after the lining thickness.
inline constexpr Parameter kCoverings[] = {
    {SharedParam::kInsulationID, "Global", "param_DoNotChange", "-1", Type::kInteger},
    {SharedParam::kLiningID, "Global", "param_DoNotChange", "-1", Type::kInteger},
    {SharedParam::kLiningThickness, "Global", "param_Thickness", "0", Type::kLength},
    {SharedParam::kLength, "Global", "param_Length", "0", Type::kLength},
};

// How the object shows.
inline constexpr Parameter kDisplay[] = {
    {SharedParam::kClass, "Global", "param_Class", "", Type::kClass},
    {SharedParam::kDisplay, RVHostStrings::kDocumentPreferenceTabs, "1", "1", Type::kPopup,
     ToCode(ChoiceSet::kDisplayMode)},
    {SharedParam::kShowDirection, RVHostStrings::kObjectInfoPalette, "254", "False", Type::kBoolean},
};

// The direction, the format's version and the tool's connector settings.
inline constexpr Parameter kClosing[] = {
    {SharedParam::kDirectionIsReversed, "Global", "param_DoNotChange", "False", Type::kBoolean},
    ParameterTables::CommonParameter::kVersion,
    {SharedParam::kInheritConnectorSettings, "Global", "param_InheritConnectorSettings", "0", Type::kBoolean},
    {SharedParam::kConstraintConnectorDirection, "Global", "param_ConstraintConnectorDirection", "0", Type::kBoolean},
};

// Set 129 of pipes: the pipe component kinds. No parameter refers to it, but
// the host is handed it.
inline constexpr std::array<RVChoiceEntry, 4> kPipeKindChoices{{
    {ToCode(ChoiceSet::kType), "0", "PipeSegment", "localized_name"},
    {ToCode(ChoiceSet::kType), "1", "PipeElbow", "localized_name"},
    {ToCode(ChoiceSet::kType), "2", "PipeTransition", "localized_name"},
    {ToCode(ChoiceSet::kType), "3", "PipeJunction", "localized_name"},
}};

// Five cable carrier types. The value text of each entry equals the index of its caption key, so
// value "3" shows kCaptionKeys[3]; the kType row defaults to "0", the first.
inline constexpr std::array<RVChoiceEntry, 5> kCableCarrierTypeChoices{{
    {ToCode(ChoiceSet::kCableCarrierType), "0", CableCarrierType::kCaptionTable, CableCarrierType::kCaptionKeys[0]},
    {ToCode(ChoiceSet::kCableCarrierType), "1", CableCarrierType::kCaptionTable, CableCarrierType::kCaptionKeys[1]},
    {ToCode(ChoiceSet::kCableCarrierType), "2", CableCarrierType::kCaptionTable, CableCarrierType::kCaptionKeys[2]},
    {ToCode(ChoiceSet::kCableCarrierType), "3", CableCarrierType::kCaptionTable, CableCarrierType::kCaptionKeys[3]},
    {ToCode(ChoiceSet::kCableCarrierType), "4", CableCarrierType::kCaptionTable, CableCarrierType::kCaptionKeys[4]},
}};

// The display choices take their captions from two sources: values "0" and "1" use keys "1" and
// "2" from the host's caption file, and value "2" uses a key from the Global table. The kDisplay
// row's default "1" therefore shows the host caption with key "2".
inline constexpr std::array<RVChoiceEntry, 3> kDisplayChoices{{
    {ToCode(ChoiceSet::kDisplayMode), "0", DisplayMode::kHostCaptionFile, "1"},
    {ToCode(ChoiceSet::kDisplayMode), "1", DisplayMode::kHostCaptionFile, "2"},
    {ToCode(ChoiceSet::kDisplayMode), "2", "Global", DisplayMode::kBothCaptionKey},
}};

// Four flow states, where value n is captioned by kCaptionKeys[n], as with the carrier types.
inline constexpr std::array<RVChoiceEntry, 4> kFlowStateChoices{{
    {ToCode(ChoiceSet::kFlowState), "0", FlowState::kCaptionTable, FlowState::kCaptionKeys[0]},
    {ToCode(ChoiceSet::kFlowState), "1", FlowState::kCaptionTable, FlowState::kCaptionKeys[1]},
    {ToCode(ChoiceSet::kFlowState), "2", FlowState::kCaptionTable, FlowState::kCaptionKeys[2]},
    {ToCode(ChoiceSet::kFlowState), "3", FlowState::kCaptionTable, FlowState::kCaptionKeys[3]},
}};

// Set 150, the component kinds 0 to 6.
inline constexpr std::array<RVChoiceEntry, 7> kComponentTypeChoices{{
    {ToCode(ChoiceSet::kComponentType), "0", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[0]},
    {ToCode(ChoiceSet::kComponentType), "1", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[1]},
    {ToCode(ChoiceSet::kComponentType), "2", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[2]},
    {ToCode(ChoiceSet::kComponentType), "3", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[3]},
    {ToCode(ChoiceSet::kComponentType), "4", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[4]},
    {ToCode(ChoiceSet::kComponentType), "5", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[5]},
    {ToCode(ChoiceSet::kComponentType), "6", ComponentTypeCaption::kTable, ComponentTypeCaption::kKeys[6]},
}};

}  // namespace Norvaskel::PathObjectParameters
