#include "annotation/RVMEPLabelObj.h"

#include <cmath>

#include "Filing.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/HostRoutines.h"
#include "core/host/ObjectParameters.h"
#include "core/records/ComponentCodes.h"
#include "model/components/ComponentFactory.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "objects/shared/ObjectPathPoint.h"
#include "rvfc/RVLayerObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"
#include "sdk/SDKResourceLists.h"

namespace RVFC::RVObjects {

using Norvaskel::IsParametricObject;

namespace {

constexpr const char* kDefaultSymbol = "MEPLabel_Symbol_Outer";
constexpr const char* kSymbolFolder = "Norvaskel/MEP - Symbols/";
// Scale modes of the label, and the host's scaling types one above them.
constexpr int32_t kScaleUniform = 1;
// The instance is dropped to the label's ground when it stands this far off.
constexpr double kHeightTolerance = 1.0;
// The host's nearly-equal test of a coordinate against zero.
constexpr double kNearZero = 1e-13;

RVHandle SymbolDefinition(const TXString& name) {
    if (name.IsEmpty()) return nullptr;
    const RVHandle found = gSDK->FindObjectByName(name);
    return found && gSDK->GetObjectTypeCode(found) == RVObjectType::kSymbolDefinition ? found : nullptr;
}

RVPoint3D Offset(RVHandle object) { return RVObject(object).GetTransformMatrix().GetOffset(); }

}  // namespace

RVMEPLabelObj::RVMEPLabelObj(RVHandle label) : RVParametricObj(label) {
    m_labelledName = GetParamText("__OnID");
    m_showLeader = GetParamBool("ShowLeader");
    m_className = GetParamText("Class");
    m_symbol = GetParamText("LabelSymbol");
    m_scaleMode = static_cast<int32_t>(GetParamText("LabelSymbolScale").ToInteger());
    m_scaleX = GetParamReal("LabelSymbolScaleX");
    m_scaleY = GetParamReal("LabelSymbolScaleY");
    m_scaleZ = GetParamReal("LabelSymbolScaleZ");
    if (m_scaleMode == kScaleUniform) m_scaleY = m_scaleZ = m_scaleX;
    if (m_labelledName.IsEmpty()) return;
    const RVHandle found = gSDK->FindObjectByName(m_labelledName);
    if (!IsParametricObject(found)) return;
    m_labelled = found;
    if (Norvaskel::IdentifyMEPComponent(found, m_discipline, m_componentType) ||
        Norvaskel::IdentifyMEPPlaceholder(found, m_discipline, m_componentType))
        return;
    m_discipline = Norvaskel::Discipline::kNone;
    m_componentType = Norvaskel::ComponentType::kUnknown;
    if (RVParametricObj(found).GetFormatName().EqualNoCase("NK_AirTerminal"))
        m_discipline = Norvaskel::Discipline::kDucting;
}

void RVMEPLabelObj::Regenerate() {
    const RVHandle label = GetHandle();
    if (!label) return;
    // The contents are drawn afresh on every recalculation.
    Norvaskel::DeleteParametricContents(label, false, false);
    if (!m_labelled) {
        gSDK->CreateLocus2D({0, 0});
        return;
    }
    FollowHeight();
    Norvaskel::SetObjectClass(label, m_className, false);
    if (!SymbolDefinition(m_symbol) && m_symbol == kDefaultSymbol)
        Norvaskel::ImportResourceByName(RVResourceType::kSymbolDefinition, RVFolderSelector::kResources, kSymbolFolder,
                                        kDefaultSymbol);
    PlaceSymbol();
    DrawLeader();
}

void RVMEPLabelObj::FollowHeight() const {
    RVBox3D bounds;
    RVPoint3D top;
    if (gSDK->GetObjectBounds3D(m_labelled, bounds) && bounds.max.z >= bounds.min.z) top = bounds.max;
    if (const RVHandle layer = RVObject(m_labelled).FindContainingLayer()) top.z -= RVLayerObj(layer).GetElevation();
    RVTransformMatrix matrix = GetTransformMatrix();
    RVPoint3D offset = matrix.GetOffset();
    offset.z = top.z;
    matrix.SetOffset(offset);
    SetTransformMatrix(matrix);
}

void RVMEPLabelObj::PlaceSymbol() const {
    const RVHandle definition = SymbolDefinition(m_symbol);
    if (!definition) return;
    const RVHandle instance = gSDK->CreateSymbolInstance(definition, {0, 0, 0}, 0);
    if (!instance) return;
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleMode, m_scaleMode + 1);
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleX, m_scaleX);
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleY, m_scaleY);
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleZ, m_scaleZ);
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kCurvePlaneFlag, false);
    RVTransformMatrix matrix = RVObject(instance).GetTransformMatrix();
    if (std::abs(matrix.GetOffset().z) >= kHeightTolerance) {
        RVPoint3D offset = matrix.GetOffset();
        offset.z = 0;
        matrix.SetOffset(offset);
        RVObject(instance).SetTransformMatrix(matrix);
    }
    AddObject(instance);
    RVObject(instance).ResetObject();
}

void RVMEPLabelObj::DrawLeader() const {
    const RVPoint3D target = Norvaskel::ObjectPathPoint(m_labelled);
    RVPoint3D container;
    if (const RVHandle parent = gSDK->GetParentObject(m_labelled); IsParametricObject(parent))
        container = Offset(parent);
    const RVPoint3D object = Offset(m_labelled);
    const RVPoint3D self = GetTransformMatrix().GetOffset();
    const RVPoint2D end{container.x + object.x + target.x - self.x, container.y + object.y + target.y - self.y};
    if (m_showLeader && (std::abs(end.x) > kNearZero || std::abs(end.y) > kNearZero)) gSDK->CreateLine2D({0, 0}, end);
    gSDK->CreateLocus2D(end);
}

}  // namespace RVFC::RVObjects
