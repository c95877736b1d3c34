/*
 * Declares the pane lines shared by the path-object panes as constexpr arrays, together with
 * JoinLines, which concatenates such arrays into one std::array at compile time. A PaneLine row
 * gives a line name, its Kind, and the parameter it shows (null for dividers, tags, free popups
 * and raw widgets). It then gives an indent, a mask of the disciplines it serves and, for some
 * kinds, a further code such as a popup list or widget type plus a caption table and key. Masks
 * use the PathDisciplines bits, so a row marked PD serves pipes and ducts but not cable carriers.
 */
#pragma once
// The groups of lines that the component and placeholder panes show alike,
// in the order both show them; each pane joins them with its own lines
// (IProvider_MEPComponent.cpp, IProvider_MEPPlaceholder.cpp).
#include <array>
#include <cstddef>

#include "HostStringTables.h"
#include "objects/components/IProvider_PathObject.h"
#include "objects/components/PathDisciplines.h"
#include "ui/widgets/CShapePaneWidgetCustomPopup.h"

namespace Norvaskel::PathPaneLines {

using namespace PathDisciplines;
using Kind = PaneLine::Kind;
using Popup = RVFC::PluginSupport::CShapePaneWidgetCustomPopup;

// Short name of the Global caption table, which the divider, tag, free popup and raw lines use for
// their captions.
inline constexpr const char* G = "Global";

// The lines joined one group after another.
template <std::size_t... N>
constexpr auto JoinLines(const PaneLine (&... groups)[N]) {
    // The result's size is the fold sum of the group sizes: kHead (10 lines) and
    // kCarrierAndOffsets (6) give 16, and the + 0 makes an empty pack give an empty array. The
    // array is value-initialized so that the function can still be used in constant evaluation.
    std::array<PaneLine, (N + ... + 0)> lines{};
    std::size_t next = 0;
    // Each group's lines are copied starting at next, which then moves past them. The comma fold
    // below calls append from left to right, so the joined lines keep the order in which the
    // groups are passed.
    const auto append = [&](const auto& group) {
        for (const PaneLine& line : group) lines[next++] = line;
    };
    (append(groups), ...);
    return lines;
}

// The tool's connector settings, the identity and the display.
inline constexpr PaneLine kHead[] = {
    {"DividerToolSettings", Kind::Divider, nullptr, 0, PDC, 0, G, "param_ToolSettings"},
    {"InheritConnectorSettings", Kind::Parameter, "InheritConnectorSettings", 1, PDC},
    {"ConstraintConnectorDirection", Kind::Parameter, "ConstraintConnectorDirection", 1, PDC},
    {"UID", Kind::Parameter, "UID", 0, PDC},
    {"ComponentType", Kind::Parameter, "ComponentType", 0, PDC},
    {"DividerDisplay", Kind::Divider, nullptr, 0, PDC, 0, RVHostStrings::kDocumentPreferenceTabs, "1"},
    {"Class", Kind::Parameter, "Class", 1, PDC},
    {"SchematicView", Kind::Parameter, "Display", 1, PDC},
    {"ShowDirection", Kind::Parameter, "ShowDirection", 2, PDC},
    {"ProfileRotation", Kind::Parameter, "ProfileRotation", 1, PDC},
};

// The cable carrier's own, the tag, and the run's offsets at its ends.
inline constexpr PaneLine kCarrierAndOffsets[] = {
    {"NumCompartments", Kind::Parameter, "NumCompartments", 1, C},
    {"CableTrayHasCover", Kind::Parameter, "CableTrayHasCover", 1, C},
    {"Attach Tag", Kind::Tag, nullptr, 1, PDC, 0, G, "param_AttachTag"},
    {"DividerConstraints", Kind::Divider, nullptr, 0, PDC, 0, G, "param_Constraints"},
    {"StartOffset", Kind::Parameter, "StartOffset", 1, PDC},
    {"EndOffset", Kind::Parameter, "EndOffset", 1, PDC},
};

// Slope is shown as a Unit line and the top and bottom elevations as plain parameter lines; all
// three serve every discipline.
inline constexpr PaneLine kElevations[] = {
    {"Slope", Kind::Unit, "Slope", 1, PDC, 10},
    {"TopElevation", Kind::Parameter, "TopElevation", 1, PDC},
    {"BottomElevation", Kind::Parameter, "BottomElevation", 1, PDC},
};

// The classification's divider and the carrier's type; each pane then
// shows its family popup, and both the family type.
inline constexpr PaneLine kClassification[] = {
    {"DividerClassification", Kind::Divider, nullptr, 0, PDC, 0, G, "param_Classification"},
    {"Type", Kind::Parameter, "Type", 1, C},
};
// A Popup line whose list is Popup::kFamilyTypes; like kLength, it is a one-line group that a pane
// can place on its own.
inline constexpr PaneLine kFamilyType[] = {
    {"FamilyType", Kind::Popup, "FamilyType", 1, PDC, Popup::kFamilyTypes},
};

// The hydraulic measures and the flow, up to the losses.
inline constexpr PaneLine kMechanical[] = {
    {"DividerMechanical", Kind::Divider, nullptr, 0, PD, 0, G, "param_Mechanical"},
    {"EquivalentDiameter", Kind::Parameter, "EquivalentDiameter", 1, PD},
    {"LossCoefficient", Kind::Parameter, "LossCoefficient", 1, PD},
    {"HydraulicDiameter", Kind::Parameter, "HydraulicDiameter", 1, PD},
    {"Section", Kind::Parameter, "Section", 1, PDC},
    {"Area", Kind::Parameter, "Area", 1, PDC},
    {"DividerMechanicalFlow", Kind::Divider, nullptr, 0, PD, 0, G, "param_Mechanical-Flow"},
    {"AdditionalFlow", Kind::Unit, "AdditionalFlow", 1, PD, 2},
    {"Flow", Kind::Unit, "Flow", 1, PD, 2},
    {"Velocity", Kind::Unit, "Velocity", 1, PD, 4},
    {"ReynoldsNumber", Kind::Parameter, "ReynoldsNumber", 1, PD},
    {"FlowState", Kind::Parameter, "FlowState", 1, PD},
    {"VelocityPressure", Kind::Unit, "VelocityPressure", 1, D, 8},
    {"RelativeRoughness", Kind::Parameter, "RelativeRoughness", 1, P},
};

// The material and the start section; the section's divider stands only
// on a transition, which has an end section too.
inline constexpr PaneLine kSection[] = {
    {"DividerDimensions", Kind::Divider, nullptr, 0, PDC, 0, G, "param_Dimensions"},
    {"Material", Kind::Popup, "Material", 1, PDC, Popup::kMaterials},
    {"Roughness", Kind::Raw, nullptr, 2, PD, RVWidgetType::kText, G, "param_Roughness"},
    {"DividerStartDimensions", Kind::Divider, nullptr, 1, PDC, 0, G, "widget_StartDim"},
    {"Shape", Kind::Parameter, "Shape", PaneLine::kStartIndent, PDC},
    {"Size", Kind::Parameter, "Size", PaneLine::kStartIndent, PDC},
    {"Width", Kind::Popup, "Width", 1, PDC, Popup::kSizes, nullptr, nullptr, true},
    {"OuterWidth", Kind::Raw, nullptr, 2, PD, RVWidgetType::kText, G, "param_OuterWidth"},
    {"InnerWidth", Kind::Raw, nullptr, 2, PD, RVWidgetType::kText, G, "param_InnerWidth"},
    {"LockWidth", Kind::CheckBox, "LockWidth", PaneLine::kStartLockIndent, PDC},
    {"Height", Kind::Popup, "Height", 1, DC, Popup::kSizes, nullptr, nullptr, false},
    {"OuterHeight", Kind::Raw, nullptr, 2, D, RVWidgetType::kText, G, "param_OuterHeight"},
    {"InnerHeight", Kind::Raw, nullptr, 2, D, RVWidgetType::kText, G, "param_InnerHeight"},
    {"LockHeight", Kind::CheckBox, "LockHeight", PaneLine::kStartLockIndent, DC},
};

// Length serves every discipline and stands alone, so a pane can put it apart from the section
// lines.
inline constexpr PaneLine kLength[] = {
    {"Length", Kind::Parameter, "Length", 1, PDC},
};

// Every line here is marked PD, so a cable carrier gets neither the insulation lines nor the
// lining lines. The two type popups are FreePopup lines with no parameter name, captioned by
// "param_Type", and the lining roughness is a raw real-number widget.
inline constexpr PaneLine kCoverings[] = {
    {"DividerInsulation", Kind::Divider, nullptr, 0, PD, 0, G, "param_Insulation"},
    {"Insulation", Kind::FreePopup, nullptr, 1, PD, Popup::kInsulations, G, "param_Type"},
    {"InsulationThickness", Kind::Parameter, "InsulationThickness", 1, PD},
    {"InsulationThicknessByRange", Kind::Parameter, "InsulationThicknessByRange", 1, PD},
    {"DividerLining", Kind::Divider, nullptr, 0, PD, 0, G, "param_Lining"},
    {"Lining", Kind::FreePopup, nullptr, 1, PD, Popup::kLinings, G, "param_Type"},
    {"LiningRoughness", Kind::Raw, nullptr, 1, PD, RVWidgetType::kRealNumber, G, "param_Roughness"},
    {"LiningThickness", Kind::Parameter, "LiningThickness", 1, PD},
    {"LiningThicknessByRange", Kind::Parameter, "LiningThicknessByRange", 1, PD},
};

}  // namespace Norvaskel::PathPaneLines
