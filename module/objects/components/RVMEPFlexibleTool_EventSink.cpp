/*
 * Handlers of the flexible segment tool. InitDefaultTool sets the object's format name from the
 * discipline, and the preference and completion handlers do nothing when that name is empty.
 * OnComplete builds a NURBS curve through the tool points and turns it into a flexible component
 * using the tool defaults. It commits the undo step only when that succeeds.
 */
#include "objects/components/RVMEPFlexibleTool_EventSink.h"

#include "core/host/UndoScope.h"
#include "model/components/ComponentFactory.h"
#include "objects/components/ComponentToolDefaults.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKRecords.h"
#include "sdk/SDKUndo.h"

namespace RVFC::PluginSupport {

using Norvaskel::Discipline;
namespace {

constexpr int32_t kPreferencesGroup = 2;  // zero-based
constexpr int16_t kCurveDegree = 3;

}  // namespace

void RVMEPFlexibleTool_EventSink::InitDefaultTool(const TXString& universalName) {
    m_properties.FormatName = Norvaskel::GetMEPComponentObjectName(m_discipline);
    RVToolDefault3DPoly_EventSink::InitDefaultTool(universalName);
}

// When the preferences group changes to value 0, the tool preferences open first, and then the
// base class handles the change.
void RVMEPFlexibleTool_EventSink::OnModeBarChange(int32_t group, int32_t newValue, int32_t oldValue) {
    if (!m_properties.FormatName.IsEmpty() && group == kPreferencesGroup && newValue == 0) OnEditToolPreferences();
    RVToolDefault3DPoly_EventSink::OnModeBarChange(group, newValue, oldValue);
}

void RVMEPFlexibleTool_EventSink::OnEditToolPreferences() {
    Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "MEP Component Properties");
    step.SetCommit(true);
    if (m_properties.FormatName.IsEmpty()) return;
    gSDK->GetParametricDefinition(m_properties.FormatName, RVParametricDefinitionMode::kEditDefaults);
    Norvaskel::ApplyComponentToolDefaults(m_properties);
}

// Needs a format name, two or more points and a definition that can be ensured. The curve starts
// at point 0 and gets each later point that can be read; if the component cannot be made on it,
// the curve is deleted and the step is left uncommitted.
void RVMEPFlexibleTool_EventSink::OnComplete() {
    Norvaskel::UndoScope step = Norvaskel::UndoScope::Begin(RVUndoEvent::kCommand, "Create MEP Component");
    // Kept only when a segment was made.
    step.SetCommit(false);
    const TXString& name = m_properties.FormatName;
    const int32_t count = GetToolPointsCount();
    if (name.IsEmpty() || count < 2 || !gSDK->GetParametricDefinition(name, RVParametricDefinitionMode::kEnsure))
        return;
    RVPoint3D point;
    GetToolPt3D(0, point);
    const RVHandle curve = gSDK->CreateNurbsCurve(point, 1, kCurveDegree);
    if (!curve) return;
    for (int32_t i = 1; i < count; ++i)
        if (GetToolPt3D(i, point)) gSDK->AddNurbsVertex(curve, point, 1);
    Norvaskel::MEPComponentProperties properties;
    properties.FormatName = name;
    Norvaskel::ApplyComponentToolDefaults(properties);
    properties.ComponentType = Norvaskel::ComponentType::kFlexible;
    if (!Norvaskel::CreateMEPComponentOnPath(curve, m_discipline, properties, 0, Norvaskel::CableCarrierData{})) {
        gSDK->DeleteObject(curve, 0);
        return;
    }
    step.SetCommit(true);
}

}  // namespace RVFC::PluginSupport
