/*
 * Holds BeginDiagram, which every recalculation runs before drawing, and the drawing helpers both
 * diagrams share. Each helper creates one host object at the given diagram coordinates and adds it
 * to the diagram. A creation that fails adds nothing and reports nothing.
 */
#include "electrical/diagrams/DiagramDrawing.h"

#include "core/geometry/ParametricContents.h"
#include "core/records/SharedParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"

namespace Norvaskel {
namespace {

// The width the host is given for a diagram's texts.
constexpr double kTextWidth = 1000.0;

}  // namespace

DiagramParameters BeginDiagram(RVHandle diagram) {
    HostSDK* sdk = gSDK;
    sdk->SetObjectPropertyByCode(diagram, RVPropertyCode::k800, true);
    // The old contents go before anything new is drawn, so each recalculation starts from an empty
    // object.
    DeleteParametricContents(diagram, false, false);
    const RVFC::RVObjects::RVParametricObj object(diagram);
    const TXString className = object.Get(SharedParam::kClass);
    if (!className.IsEmpty()) {
        const int32_t id = sdk->FindClassByName(className);
        // A negative id means no class has that name; the object's class is set only when the
        // found class differs.
        if (id >= 0 && id != sdk->GetObjectClassId(diagram)) sdk->SetObjectClassId(diagram, id);
    }
    DiagramParameters read;
    // The Type text is parsed as an integer, and it selects the family whose panels are drawn.
    read.family = static_cast<int32_t>(object.Get(SharedParam::kType).ToInteger());
    read.width = object.Get(SharedParam::kWidth);
    read.height = object.Get(SharedParam::kHeight);
    return read;
}

void DiagramText(RVHandle diagram, const TXString& text, const RVPoint2D& at, int16_t horizontal, int16_t vertical,
                 double rotation) {
    HostSDK* sdk = gSDK;
    // Every text block gets the fixed width kTextWidth.
    const RVHandle block = sdk->CreateTextBlock(text, at, false, kTextWidth);
    if (!block) return;
    sdk->SetTextHorizontalAlignment(block, horizontal);
    sdk->SetTextVerticalAlignment(block, vertical);
    // Rotation is applied only when it is non-zero.
    if (rotation != 0) sdk->SetTextRotation(block, rotation);
    sdk->AddObjectToContainer(block, diagram);
}

void DiagramLine(RVHandle diagram, const RVPoint2D& start, const RVPoint2D& end) {
    HostSDK* sdk = gSDK;
    if (const RVHandle line = sdk->CreateLine2D(start, end)) sdk->AddObjectToContainer(line, diagram);
}

void DiagramPolyline(RVHandle diagram, const std::vector<RVPoint2D>& points, bool closed) {
    HostSDK* sdk = gSDK;
    RVPolyline2D outline;
    outline.closed = closed;
    for (const RVPoint2D& point : points) outline.vertices.push_back({point, 0});
    const RVHandle polyline = sdk->CreatePolygon2D(outline);
    if (!polyline) return;
    // A frame is an outline: filled, it would hide what it frames.
    sdk->SetObjectFillStyle(polyline, RVFillStyle::kNone);
    sdk->AddObjectToContainer(polyline, diagram);
    // The polyline is regenerated after its fill is cleared and it is placed in the diagram.
    sdk->RegenerateObject(polyline);
}

}  // namespace Norvaskel
