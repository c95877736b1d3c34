#include "objects/components/ConnectorAxisPreview.h"

#include <algorithm>

#include "model/connectors/RVMEPConnectorObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

constexpr double kAxisPreviewLength = 500;

RVTransformMatrix MatrixOf(RVHandle object) {
    RVTransformMatrix matrix;
    if (object) gSDK->GetObjectMatrix(object, matrix);
    return matrix;
}

}  // namespace

void PreviewConnectorAxis(RVHandle connector, const TXString& tip) {
    const double length = std::max(kAxisPreviewLength, RVMEPConnectorObj(connector).GetData().ConnectorHeight);
    const RVHandle group = gSDK->GetParentObject(connector);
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
