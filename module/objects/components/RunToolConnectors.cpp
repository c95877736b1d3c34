/*
 * Lists the connectors of equipment that a run tool can start from, and draws the axis preview for
 * one of them. FindRunToolConnectors walks every parametric object in the drawing and keeps those
 * with an equipment kind. For each connector it builds a drawing position and a unit axis from the
 * equipment and connector matrices plus the layer elevation. PreviewConnectorAxis redraws that
 * axis for a single connector while the cursor rests on it.
 */
#include "objects/components/RunToolConnectors.h"

#include <algorithm>
#include <cmath>

#include "core/host/ObjectCollector.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/EquipmentKinds.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "model/systems/ObjectAssociation.h"
#include "objects/ObjectPlacement.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKTraversal.h"

namespace Norvaskel {
namespace {

// Distance along the connector's local z axis to the point that fixes its direction, and also the
// shortest preview line drawn.
constexpr double kAxisPreviewLength = 500;

}  // namespace

std::vector<RunToolConnector> FindRunToolConnectors(Discipline discipline, bool freeOnly) {
    std::vector<RunToolConnector> found;
    ObjectHandleList objects;
    ObjectCollector().CollectByType(objects, RVTraversal::kAllDrawing, RVObjectType::kParametric);
    for (RVHandle object : objects) {
        int32_t kind = 0;
        // Parametric objects with no equipment kind are not equipment and offer no connectors.
        if (!GetEquipmentKind(object, kind)) continue;
        std::vector<RVHandle> connectors;
        RVMEPEquipmentObj(object).GetConnectorHandles(connectors, Discipline::kNone);
        const RVTransformMatrix equipmentMatrix = MatrixOf(object);
        const double elevation = gSDK->GetObjectLayerElevation(object);
        for (RVHandle connector : connectors) {
            // With freeOnly, a connector with any association is already joined and is skipped
            // before its wrapper is built.
            if (freeOnly && RVFC::PluginSupport::ObjectAssociation(connector).HasAssociations(0)) continue;
            const auto wrapper = CreateMEPConnectorObj(connector);
            if (!wrapper || wrapper->GetDiscipline() != discipline) continue;
            const RVTransformMatrix connectorMatrix = MatrixOf(connector);
            RunToolConnector spot;
            spot.connector = connector;
            spot.local = connectorMatrix.GetOffset();
            spot.position = Raised(equipmentMatrix.TransformPoint(spot.local), elevation);
            spot.tip = wrapper->BuildLabelText(true, true, true, true);
            const RVPoint3D axis = Raised(
                equipmentMatrix.TransformPoint(connectorMatrix.TransformPoint({0, 0, kAxisPreviewLength})), elevation);
            // The axis is the point 500 up the connector's z minus its position, normalised: a
            // connector at the equipment origin facing +x gives (500,0,0) and so (1,0,0). A zero
            // length leaves the zero vector.
            RVVector3D d{axis.x - spot.position.x, axis.y - spot.position.y, axis.z - spot.position.z};
            const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            if (length > 0) d = {d.x / length, d.y / length, d.z / length};
            spot.direction = d;
            found.push_back(std::move(spot));
        }
    }
    return found;
}

void PreviewConnectorAxis(RVHandle connector, const TXString& tip) {
    // The line is the longer of 500 and the connector's height: a height of 800 draws 800, a
    // height of 200 draws 500.
    const double length = std::max(kAxisPreviewLength, RVMEPConnectorObj(connector).GetData().ConnectorHeight);
    const RVHandle group = gSDK->GetParentObject(connector);
    // The equipment is the connector's grandparent; when it is missing or not parametric, the
    // identity matrix places the connector by its own matrix alone.
    const RVHandle equipment = group ? gSDK->GetParentObject(group) : nullptr;
    const bool parametric = equipment && gSDK->GetObjectTypeCode(equipment) == RVObjectType::kParametric;
    const RVTransformMatrix equipmentMatrix = parametric ? MatrixOf(equipment) : RVTransformMatrix{};
    const RVTransformMatrix connectorMatrix = MatrixOf(connector);
    const double elevation = gSDK->GetObjectLayerElevation(equipment);
    const auto place = [&](const RVPoint3D& p) {
        RVPoint3D placed = equipmentMatrix.TransformPoint(connectorMatrix.TransformPoint(p));
        placed.z += elevation;
        return placed;
    };
    gSDK->DrawPreviewLine3D(place({0, 0, 0}), place({0, 0, length}));
    gSDK->SetToolMessage(tip);
}

}  // namespace Norvaskel
