#include "shared/RVToolDefaultStamp_EventSink.h"

#include "core/host/ObjectNames.h"
#include "core/host/ObjectParameters.h"
#include "core/host/Selection.h"
#include "core/host/UndoScope.h"
#include "core/kinds/Annotation.h"
#include "core/kinds/Components.h"
#include "core/kinds/Equipment.h"
#include "core/kinds/Placeholders.h"
#include "core/records/SharedParams.h"
#include "rvfc/RVLayerObj.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKRecords.h"
#include "sdk/SDKUndo.h"
#include "settings/FeedbackColors.h"
#include "shared/ObjectPathPoint.h"

namespace RVFC::PluginSupport {

using Norvaskel::IsParametricObject;

using Norvaskel::DeselectAll;
using RVObjects::RVLayerObj;
using RVObjects::RVObject;
using RVObjects::RVParametricObj;

namespace {

namespace Kinds = Norvaskel::Kinds;

constexpr const char* kLabelSuffix = "LABEL";
constexpr int32_t kModeGroup = 0;
constexpr int32_t kOptionsGroup = 1;

// Where the label of `target` stands: an air terminal's insertion point, or
// the middle of the object's path, in the drawing.
RVPoint3D LabelPoint(RVHandle target) {
    const RVTransformMatrix matrix = RVObject(target).GetTransformMatrix();
    if (RVParametricObj(target).GetFormatName().EqualNoCase(Kinds::AirTerminal::kName)) return matrix.GetOffset();
    return matrix.TransformPoint(Norvaskel::ObjectPathPoint(target));
}

}  // namespace

void RVToolDefaultStamp_EventSink::InitDefaultTool(const TXString& universalName) {
    DeselectAll();
    m_acceptedNames = {
        Kinds::PipeComponent::kName,       Kinds::DuctComponent::kName,   Kinds::CableCarrierComponent::kName,
        Kinds::DuctFlexibleSegment::kName, Kinds::AirTerminal::kName,     Kinds::PipeFlexibleSegment::kName,
        Kinds::PipePlaceholder::kName,     Kinds::DuctPlaceholder::kName, Kinds::CableCarrierPlaceholder::kName};
    m_target = m_candidate = nullptr;
    m_mode = 0;
    RVToolDefault_EventSink::InitDefaultTool(universalName);
}

bool RVToolDefaultStamp_EventSink::OnToolActivate(bool restored) {
    RVToolDefault_EventSink::OnToolActivate(restored);
    gSDK->AddModeBarRadioGroup({"Norvaskel/Images/ModeViewBar/Label_Mode1.png"}, static_cast<int32_t>(m_mode));
    gSDK->AddModeBarButton("Rerurevidez/ModeViewBar/Options.png");
    return true;
}

void RVToolDefaultStamp_EventSink::OnModeBarChange(int32_t group, int32_t newValue, int32_t /*oldValue*/) {
    if (group == kModeGroup) {
        m_mode = static_cast<uint64_t>(newValue);
    } else if (group == kOptionsGroup) {
        Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "MEP Segment Label Properties");
        step.SetCommit(true);
        gSDK->GetParametricDefinition(Kinds::MEPLabel::kName, RVParametricDefinitionMode::kEditDefaults);
    }
}

void RVToolDefaultStamp_EventSink::OnEditToolPreferences() {
    gSDK->GetParametricDefinition(Kinds::MEPLabel::kName, RVParametricDefinitionMode::kEditDefaults);
}

int32_t RVToolDefaultStamp_EventSink::OnUpdateStatus(IToolStatusProvider& status) {
    return m_mode == 0 ? status.GetFirstStatus() : status.GetSecondStatus();
}

bool RVToolDefaultStamp_EventSink::IsAccepted(RVHandle object) const {
    if (!IsParametricObject(object)) return false;
    const TXString name = RVParametricObj(object).GetFormatName();
    for (const TXString& accepted : m_acceptedNames)
        if (name.EqualNoCase(accepted)) return true;
    return false;
}

void RVToolDefaultStamp_EventSink::OnMouseMove() {
    if (GetToolPointsCount() == 0) {
        const RVHandle picked = gSDK->GetObjectUnderCursor();
        if (picked || m_candidate) gSDK->ClearHighlights();
        // An object the tool does not label drops the earlier candidate too,
        // so a click there never labels what the cursor has left.
        m_candidate = IsAccepted(picked) ? picked : nullptr;
        if (m_candidate) gSDK->HighlightObject(m_candidate, Norvaskel::GreenColor());
    }
    RVToolDefault_EventSink::OnMouseMove();
}

TXString RVToolDefaultStamp_EventSink::GetCursorImage() {
    const RVHandle picked = gSDK->GetObjectUnderCursor();
    return GetToolPointsCount() == 0 && IsAccepted(picked) ? kHandCursorImage : kSelectionCursorImage;
}

void RVToolDefaultStamp_EventSink::OnAddPoint() {
    if (m_candidate && GetToolPointsCount() == 1) m_target = m_candidate;
}

void RVToolDefaultStamp_EventSink::OnDraw() {
    if (GetToolPointsCount() != 1) return;
    RVPoint3D first;
    RVPoint2D cursor;
    if (!GetToolPt3D(0, first) || !gSDK->GetToolCursorPoint2D(cursor)) return;
    gSDK->DrawPreviewLine3D({first.x, first.y, 0}, {cursor.x, cursor.y, 0});
}

void RVToolDefaultStamp_EventSink::OnComplete() {
    if (m_mode != 0 || GetToolPointsCount() != 1 || !IsParametricObject(m_target)) return;
    PlaceLabel();
}

void RVToolDefaultStamp_EventSink::PlaceLabel() {
    const RVPoint3D point = LabelPoint(m_target);
    Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "Create MEP Segment Label");
    // The name the object may receive belongs to the step, so undoing the
    // label gives the object back as it was.
    if (RVObject(m_target).GetName().IsEmpty()) step.RecordBeforeModify(m_target);
    const TXString name = Norvaskel::EnsureObjectName(m_target);
    if (name.IsEmpty()) {
        // The host refused a name: nothing could tie a label to the object.
        gSDK->ClearHighlights();
        m_target = m_candidate = nullptr;
        return;
    }
    step.SetCommit(true);
    DeselectAll();
    const RVHandle label = gSDK->CreateParametricAtPoint(Kinds::MEPLabel::kName, point.x, point.y, 0, 1);
    if (IsParametricObject(label)) {
        const TXString labelName = name + kLabelSuffix;
        // A new label replaces the object's old one; a user's object that
        // bears the label's name keeps it, and the new label stays unnamed
        // but tied to the object by "__OnID".
        if (const RVHandle old = Norvaskel::FindCompanionLabel(name); old && old != label) {
            step.RecordBeforeDelete(old);
            gSDK->DeleteObject(old, 1);
        }
        RVParametricObj labelObj(label);
        // A new label of the stamp's own kind has the parameter.
        RVFC::IgnoreWriteFailure(labelObj.Set(Norvaskel::SharedParam::kOnID, name));
        if (!gSDK->FindObjectByName(labelName)) labelObj.SetName(labelName);
        RVTransformMatrix matrix = labelObj.GetTransformMatrix();
        RVPoint3D offset = matrix.GetOffset();
        if (const RVHandle layer = RVObject(m_target).FindContainingLayer())
            offset.z += RVLayerObj(layer).GetElevation();
        matrix.SetOffset(offset);
        labelObj.SetTransformMatrix(matrix);
        labelObj.ResetObject();
    }
    gSDK->ClearHighlights();
    m_target = m_candidate = nullptr;
}

}  // namespace RVFC::PluginSupport
