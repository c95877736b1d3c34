/*
 * Turns each selected line, arc, rectangle, oval, polygon, polyline or curve into the path of a
 * new component, all inside one undo step. A menu item picks an entry of kItems, which gives the
 * object type and the "ComponentType" to write. Each accepted source becomes a NURBS curve, and a
 * component is created on that curve. The component is set to the chosen type, moved onto the
 * source's layer, raised to the source's height and then regenerated. Objects that are not
 * accepted are deselected, and one alert about them comes up before the step closes.
 */
#include "objects/components/CMenu_ConvertToMEPComponent.h"

#include <array>
#include <cmath>

#include "HostStringTables.h"
#include "core/host/ObjectCollector.h"
#include "core/host/StandardAlerts.h"
#include "core/host/UndoScope.h"
#include "core/kinds/Components.h"
#include "core/records/SharedParams.h"
#include "rvfc/HostStrings.h"
#include "rvfc/RVLayerObj.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"
#include "sdk/SDKTraversal.h"
#include "sdk/SDKUndo.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVLayerObj;
using RVFC::RVObjects::RVObject;
using RVFC::RVObjects::RVParametricObj;

// Heights under 1 in absolute value are left as they are, and differences up to kSameHeight count
// as no difference.
constexpr double kLeastRaise = 1.0;
constexpr double kSameHeight = 1e-9;

struct ConversionItem {
    const char* universalName;
    ComponentType componentType;
};
// Items 1 to 5 of the menu definition.
constexpr std::array<ConversionItem, 5> kItems{{{Kinds::PipeComponent::kName, ComponentType::kSegmentGroup},
                                                {Kinds::PipeComponent::kName, ComponentType::kFlexible},
                                                {Kinds::DuctComponent::kName, ComponentType::kSegmentGroup},
                                                {Kinds::DuctComponent::kName, ComponentType::kFlexible},
                                                {Kinds::CableCarrierComponent::kName, ComponentType::kSegmentGroup}}};

// Accepts only the nine type codes listed here. Every other type is refused.
bool CanBecomePath(int16_t type) {
    using namespace RVObjectType;
    for (const int16_t accepted :
         {kLine2D, kRectangle, kOval, kPolygon2D, kArc, kRoundedRectangle, kPolyline2D, kPolygon3D, kCurve})
        if (type == accepted) return true;
    return false;
}

// The second alert names the kinds of object that can be converted.
void ShowRefusedObjectsAlert() {
    ShowHostAlert498();
    TXString advice;
    // Each object name goes on its own line, indented three spaces; only the first has no newline
    // before it.
    for (const char* key : {"3", "4", "5", "6", "7", "22", "26"})
        advice += (advice.IsEmpty() ? "   " : "\n   ") + RVFC::LoadHostString(RVHostStrings::kObjectNames, key);
    gSDK->ShowErrorAlert(RVFC::LoadHostString(RVHostStrings::kGeneralErrors, "42"), advice);
}

}  // namespace

void ConvertToMEPComponentByItem(int32_t item) {
    // Any item outside 1 to 5 is ignored. Item 1 maps to kItems[0].
    if (item < 1 || item > static_cast<int32_t>(kItems.size())) return;
    const ConversionItem& conversion = kItems[static_cast<size_t>(item - 1)];
    ConvertSelectionToMEPComponents(conversion.universalName, conversion.componentType);
}

void ConvertSelectionToMEPComponents(const TXString& universalName, ComponentType componentType) {
    ObjectCollector collector;
    ObjectHandleList selected;
    // With nothing selected, no undo step is opened.
    if (collector.CollectAll(selected, RVTraversal::kAllSelected).empty()) {
        ShowNoObjectsSelectedAlert();
        return;
    }
    HostSDK* sdk = gSDK;
    bool refused = false;
    {
        const UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Convert To MEP Component");
        for (const RVHandle source : selected) {
            if (!CanBecomePath(sdk->GetObjectTypeCode(source))) {
                (void)step.RecordSelectionState(source);
                sdk->SetObjectSelected(source, 0);
                refused = true;
                continue;
            }
            (void)step.RecordBeforeModify(source);
            const RVHandle layer = RVObject(source).FindContainingLayer();
            RVTransformMatrix matrix;
            sdk->GetObjectMatrix(source, matrix);
            sdk->SetObjectPropertyByCode(source, RVPropertyCode::kCurvePlaneFlag, false);
            const RVHandle curve = sdk->ConvertToNurbsCurve(source, 0);
            // A failed conversion or creation skips the source quietly and does not count as
            // refused.
            if (!curve) continue;
            const RVHandle component = sdk->CreateParametricOnPath(universalName, curve, nullptr);
            if (!component) continue;
            if (!RVParametricObj(component).Set(SharedParam::kComponentType,
                                                TXString::FromInteger(ToCode(componentType)))) {
                // A component of another kind than the one asked for is refused.
                sdk->DeleteObject(component, 1);
                refused = true;
                continue;
            }
            sdk->AddObjectToContainer(component, layer);
            // A host whose curve keeps the source's height already placed the
            // component there: raise it only by what the curve left out.
            const double height = matrix.GetOffset().z - (layer ? RVLayerObj(layer).GetElevation() : 0);
            RVTransformMatrix placed;
            sdk->GetObjectMatrix(component, placed);
            if (const double missing = height - placed.GetOffset().z;
                std::abs(height) >= kLeastRaise && std::abs(missing) > kSameHeight)
                sdk->MoveObject3D(component, 0, 0, missing, false);
            sdk->RegenerateObject(component);
        }
        // The alert comes up while the step is still open.
        if (refused) ShowRefusedObjectsAlert();
    }
}

}  // namespace Norvaskel
