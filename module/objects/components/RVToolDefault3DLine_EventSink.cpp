/*
 * Handlers of the straight-run tool, which draws a 3D polygon for ducts, pipes or cable carriers.
 * The mode bar holds horizontal and vertical alignments with their offsets, a slope and an options
 * button. Each total offset is the typed offset plus an adjustment that UpdateAlignmentOffsets
 * derives from the chosen material's sizes. Connectors of the tool's discipline become hot spots
 * with snap objects, built on activation and removed on deactivation; while the mouse moves, a
 * hovered segment group of the same discipline has its path previewed.
 */
#include "objects/components/RVToolDefault3DLine_EventSink.h"

#include <cmath>

#include "core/host/ObjectCollector.h"
#include "core/host/UndoScope.h"
#include "model/components/ComponentFactory.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/EquipmentKinds.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "model/path/RVPathObj.h"
#include "objects/ObjectPlacement.h"
#include "objects/components/ComponentToolDefaults.h"
#include "objects/components/RunToolConnectors.h"
#include "objects/components/RunToolHelpTexts.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKNumbers.h"
#include "sdk/SDKRecords.h"
#include "sdk/SDKTools.h"
#include "sdk/SDKTraversal.h"
#include "sdk/SDKTypes.h"
#include "sdk/SDKUndo.h"
#include "settings/IMEPMaterialSupport.h"

namespace RVFC::PluginSupport {

using Norvaskel::Discipline;
namespace {

using namespace Norvaskel;

constexpr const char* kImages = "Norvaskel/Images/ModeViewBar/";

TXString Image(const char* name) { return TXString(kImages) + name; }

// Formats a value as plain number text, the form in which the slope field shows it.
TXString NumberText(double value) {
    TXString text;
    gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, value, text);
    return text;
}

// A typed number; a unit mark after it is allowed. 0 for no number.
double TypedNumber(const TXString& text) {
    // When the plain parse fails, trailing non-digit characters are dropped and the rest is parsed
    // again, so "12.5 mm" gives 12.5.
    double value = 0;
    if (gSDK->TextToNumber(RVNumberFormat::kPlain, text, value)) return value;
    std::string digits = text.str();
    while (!digits.empty() && !std::isdigit(static_cast<unsigned char>(digits.back()))) digits.pop_back();
    return gSDK->TextToNumber(RVNumberFormat::kPlain, TXString(digits), value) ? value : 0;
}

TXString EditText(int32_t group) {
    TXString text;
    gSDK->GetModeBarEditText(group, text);
    return text;
}

}  // namespace

// Builds on the default tool of type kPolygon3D and keeps the discipline, which picks the
// materials, the connectors and the object name.
RVToolDefault3DLine_EventSink::RVToolDefault3DLine_EventSink(HostCallback* context, const TXString& universalName,
                                                             Discipline discipline)
    : RVToolDefault_EventSink(context, universalName, RVDefaultToolType::kPolygon3D), m_discipline(discipline) {}

// Deselects everything by asking again for the first selected object after each deselection; the
// loop stops if a deselection fails, because the same object would otherwise come back forever.
// Alignments reset to center and all offsets to zero, and the discipline's first material, if any,
// becomes the default material before the tool defaults are loaded.
void RVToolDefault3DLine_EventSink::InitDefaultTool(const TXString& universalName) {
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Init");
    step.SetCommit(true);
    for (RVHandle selected = gSDK->GetFirstSelectedObject(); selected; selected = gSDK->GetFirstSelectedObject())
        if (!gSDK->SetObjectSelected(selected, 0)) break;
    m_horizontalAlignment = LineAlignment::kCenter;
    m_verticalAlignment = LineAlignment::kCenter;
    m_horizontalOffset = m_verticalOffset = 0;
    m_horizontalAdjustment = m_verticalAdjustment = 0;
    m_totalHorizontalOffset = m_totalVerticalOffset = 0;
    const RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> support(RerureVidez::Objects::IMEPMaterialSupport::kID);
    if (support) m_materials = support->GetMaterialsCopy(ToCode(m_discipline));
    m_objectName = GetMEPComponentObjectName(m_discipline);
    if (!m_materials.empty()) m_properties.Material = m_materials.front().Name;
    LoadToolDefaults(RVParametricDefinitionMode::kEnsure);
    RVToolDefault_EventSink::InitDefaultTool(universalName);
}

// Loads the definition in the given mode and then applies its stored defaults. A stored component
// type other than kUnknown is reset and written back, so the tool's defaults never keep one; cable
// carriers also read their own tool defaults.
void RVToolDefault3DLine_EventSink::LoadToolDefaults(int16_t flag) {
    gSDK->GetParametricDefinition(m_objectName, flag);
    m_properties.FormatName = m_objectName;
    ApplyComponentToolDefaults(m_properties);
    if (m_properties.ComponentType != ComponentType::kUnknown) {
        m_properties.ComponentType = ComponentType::kUnknown;
        StoreComponentToolDefaults(m_properties);
    }
    if (m_discipline == Discipline::kCableCarrier) ReadCableCarrierToolDefaults(m_cableCarrier);
}

// On each activation, rebuilds the connector hot spots and reloads the defaults and materials. It
// then adds the mode bar: three horizontal alignment images, the horizontal offset, four vertical
// ones, the vertical offset, the slope and the options button. RefreshModeBarStates then enables
// or disables the offset fields.
bool RVToolDefault3DLine_EventSink::OnToolActivate(bool restored) {
    RVToolDefault_EventSink::OnToolActivate(restored);
    m_currentHotSpot = -1;
    BuildConnectorHotSpots();
    LoadToolDefaults(RVParametricDefinitionMode::kEnsure);
    const RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> support(RerureVidez::Objects::IMEPMaterialSupport::kID);
    if (support) m_materials = support->GetMaterialsCopy(ToCode(m_discipline));

    gSDK->AddModeBarRadioGroup({Image("DuctMode_Left.png"), Image("DuctMode_Center.png"), Image("DuctMode_Right.png")},
                               m_horizontalAlignment);
    gSDK->AddModeBarEditField(TXString::LoadLocalized("Global", "Modebar_HOffset"),
                              gSDK->LengthToText(m_horizontalOffset));
    gSDK->AddModeBarRadioGroup({Image("DuctMode_Top.png"), Image("DuctMode_Center.png"), Image("DuctMode_Invert.png"),
                                Image("DuctMode_Bottom.png")},
                               m_verticalAlignment);
    gSDK->AddModeBarEditField(TXString::LoadLocalized("Global", "Modebar_VOffset"),
                              gSDK->LengthToText(m_verticalOffset));
    gSDK->AddModeBarEditField(TXString::LoadLocalized("Global", "Modebar_Slope"), NumberText(m_slope));
    gSDK->AddModeBarButton("Rerurevidez/ModeViewBar/Options.png");
    RefreshModeBarStates();
    ShowRunToolHelpTexts();
    return true;
}

// An offset field is enabled only while its alignment is something other than center.
void RVToolDefault3DLine_EventSink::RefreshModeBarStates() const {
    gSDK->EnableModeBarGroup(LineToolGroup::kHorizontalOffset, m_horizontalAlignment != LineAlignment::kCenter);
    gSDK->EnableModeBarGroup(LineToolGroup::kVerticalOffset, m_verticalAlignment != LineAlignment::kCenter);
}

// Removes the snap objects along with the hot spots and forgets the chosen spot.
void RVToolDefault3DLine_EventSink::OnToolDeactivate() {
    RemoveHotSpots();
    m_currentHotSpot = -1;
}

// The group is matched as group + 1 against LineToolGroup. Choosing center zeroes that axis's
// adjustment, and any other alignment recomputes it; a typed offset is added to the adjustment, so
// offset 50 with left alignment and a 200 outer width gives 50 + 100 = 150. Preferences reload the
// defaults in edit mode, recompute the adjustments and write the slope back to its field.
void RVToolDefault3DLine_EventSink::OnModeBarChange(int32_t group, int32_t newValue, int32_t /*oldValue*/) {
    switch (group + 1) {
        case LineToolGroup::kHorizontalAlignment:
            m_horizontalAlignment = newValue;
            if (newValue == LineAlignment::kCenter)
                m_horizontalAdjustment = 0;
            else
                UpdateAlignmentOffsets();
            break;
        case LineToolGroup::kHorizontalOffset:
            m_horizontalOffset = TypedNumber(EditText(LineToolGroup::kHorizontalOffset));
            m_totalHorizontalOffset = m_horizontalOffset + m_horizontalAdjustment;
            break;
        case LineToolGroup::kVerticalAlignment:
            m_verticalAlignment = newValue;
            if (newValue == LineAlignment::kCenter)
                m_verticalAdjustment = 0;
            else
                UpdateAlignmentOffsets();
            break;
        case LineToolGroup::kVerticalOffset:
            m_verticalOffset = TypedNumber(EditText(LineToolGroup::kVerticalOffset));
            m_totalVerticalOffset = m_verticalOffset + m_verticalAdjustment;
            break;
        case LineToolGroup::kSlope:
            m_slope = TypedNumber(EditText(LineToolGroup::kSlope));
            break;
        case LineToolGroup::kPreferences: {
            UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "MEP Component Properties");
            step.SetCommit(true);
            LoadToolDefaults(RVParametricDefinitionMode::kEditDefaults);
            UpdateAlignmentOffsets();
            gSDK->SetModeBarEditText(LineToolGroup::kSlope, NumberText(m_slope));
            break;
        }
        default:
            break;
    }
    RefreshModeBarStates();
}

void RVToolDefault3DLine_EventSink::OnEditToolPreferences() {
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "MEP Component Properties");
    step.SetCommit(true);
    LoadToolDefaults(RVParametricDefinitionMode::kEditDefaults);
}

// Takes the material by name, falling back to the first material (and storing its name) when the
// named one has no dimensions. Left or right alignment uses half the outer width, top or bottom
// half the outer height, and invert half the inner height, so an outer height of 300 and inner
// height of 280 give 150 and 140. A center alignment leaves its adjustment unchanged.
void RVToolDefault3DLine_EventSink::UpdateAlignmentOffsets() {
    MaterialRecord material = CopyMaterialByName(m_materials, m_properties.Material);
    if (material.Dimensions.empty() && !m_materials.empty()) {
        material = m_materials.front();
        m_properties.Material = material.Name;
    }
    const DimensionRecord width = FindDimensionByNominal(material.Dimensions, m_properties.Width, 0);
    const DimensionRecord height = FindDimensionByNominal(material.Dimensions, m_properties.Height, 1);
    if (m_horizontalAlignment == LineAlignment::kLeft || m_horizontalAlignment == LineAlignment::kRight)
        m_horizontalAdjustment = width.Outer / 2;
    if (m_verticalAlignment == LineAlignment::kTop || m_verticalAlignment == LineAlignment::kBottom)
        m_verticalAdjustment = height.Outer / 2;
    else if (m_verticalAlignment == LineAlignment::kInvert)
        m_verticalAdjustment = height.Inner / 2;
    m_totalHorizontalOffset = m_horizontalOffset + m_horizontalAdjustment;
    m_totalVerticalOffset = m_verticalOffset + m_verticalAdjustment;
}

// Clears the old spots first, then adds one hot spot and one snap object per connector of the
// discipline. The count follows the index that AddHotSpot returns, so it ends as the last index
// plus one.
void RVToolDefault3DLine_EventSink::BuildConnectorHotSpots() {
    RemoveHotSpots();
    for (const RunToolConnector& spot : FindRunToolConnectors(m_discipline, false)) {
        sHotSpotData data;
        data.connector = spot.connector;
        data.position = spot.position;
        data.snap = gSDK->AddToolSnapObject(spot.connector, spot.local);
        data.tip = spot.tip;
        data.direction = spot.direction;
        const int64_t index = m_hotSpots.AddHotSpot(RVHotSpotType::k1, data.position,
                                                    RVFC::RVTool_EventSink::kHandCursorImage, data.tip, data);
        m_hotSpotCount = static_cast<int32_t>(index + 1);
    }
}

// Removes the snap object of each counted spot that still has data, then clears the spots.
void RVToolDefault3DLine_EventSink::RemoveHotSpots() {
    for (int32_t i = 0; i < m_hotSpotCount; ++i)
        if (const sHotSpotData* data = m_hotSpots.GetHotSpotData(static_cast<size_t>(i)))
            gSDK->RemoveToolSnapObject(data->snap);
    m_hotSpots.ClearHotSpots();
    m_hotSpotCount = 0;
}

// Only the first point matters here. A click on a hot spot makes it the current one, and with
// ConstraintConnectorDirection set, the first point is set again with the connector's direction.
void RVToolDefault3DLine_EventSink::OnAddPoint() {
    if (GetToolPointsCount() == 1) {
        const RVFC::PluginSupport::CParametricHotSpot* spot = m_hotSpots.GetHotSpotUnderCursor();
        if (spot) {
            m_currentHotSpot = spot->GetData();
            const sHotSpotData* data = m_hotSpots.GetHotSpotData(static_cast<size_t>(m_currentHotSpot));
            if (data && m_properties.ConstraintConnectorDirection) {
                // The host keeps tool points in the active layer's
                // coordinates: the point goes back as it was read.
                RVPoint3D first;
                GetToolPt3D(0, first);
                gSDK->SetToolPoint3D(first, data->direction);
            }
        }
    }
    RefreshModeBarStates();
}

void RVToolDefault3DLine_EventSink::OnMouseMove() { TrackCursor(); }

// On every move, clears highlights and updates the hot-spot message. Only a parametric object
// identified as a segment group of this discipline is previewed: one line per pair of neighbouring
// path vertices, moved by its matrix and raised by its layer elevation, so n vertices give n − 1
// lines.
void RVToolDefault3DLine_EventSink::TrackCursor() {
    const RVHandle picked = gSDK->GetObjectUnderCursor();
    gSDK->ClearHighlights();
    ShowHotSpotDirection();
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    if (!picked || gSDK->GetObjectTypeCode(picked) != RVObjectType::kParametric) return;
    if (!IdentifyMEPComponent(picked, discipline, type) || discipline != m_discipline ||
        type != ComponentType::kSegmentGroup)
        return;
    const RVPolygon3D path = ReadComponentPath(picked);
    const RVTransformMatrix matrix = MatrixOf(picked);
    const double elevation = gSDK->GetObjectLayerElevation(picked);
    for (size_t i = 1; i < path.vertices.size(); ++i)
        gSDK->DrawPreviewLine3D(Raised(matrix.TransformPoint(path.vertices[i - 1]), elevation),
                                Raised(matrix.TransformPoint(path.vertices[i]), elevation));
}

// Prefers the hot spot chosen on the first click over the one under the cursor; with neither, the
// tool message is set to a single space.
void RVToolDefault3DLine_EventSink::ShowHotSpotDirection() {
    const sHotSpotData* data = m_currentHotSpot >= 0 ? m_hotSpots.GetHotSpotData(static_cast<size_t>(m_currentHotSpot))
                                                     : m_hotSpots.GetHotSpotDataUnderCursor();
    if (!data) {
        gSDK->SetToolMessage(" ");
        return;
    }
    PreviewConnectorAxis(data->connector, data->tip);
}

}  // namespace RVFC::PluginSupport
