/*
 * Draws a routed component through the host: its plan path with a direction marker and rise or
 * drop symbols, its 3D path with loci at both ends, the body swept from its start section along a
 * path, and its insulation and lining objects. A bend is built in three calls: BendOutline turns
 * each profile into a curve, PlaceBendOutline stands that curve at its point on the arc and adds
 * it to a group, and LoftBendSolid lofts the group into a solid and deletes the group. KeepInside
 * files each drawn object under its owner.
 */
#include "model/components/ComponentDrawing.h"

#include <cmath>
#include <numbers>

#include "core/geometry/GeometryHelpers.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/NumericHelpers.h"
#include "core/records/ComponentCodes.h"
#include "model/components/RVInsulationObj.h"
#include "model/components/RVMEPComponentObj.h"
#include "model/path/PathGeometry.h"
#include "model/path/RVPathObj.h"
#include "model/path/SectionProfileShape.h"
#include "rvfc/RVObjectAttr.h"
#include "rvfc/RVPolygon2DObj.h"
#include "rvfc/RVPolygon3DObj.h"
#include "rvfc/SDKLayer.h"
#include "rvfc/SymbolNames.h"

namespace Norvaskel {
namespace {

using RVFC::RVObjects::RVObjectAttr;
using RVFC::RVObjects::RVPolygon2DObj;
using RVFC::RVObjects::RVPolygon3DObj;

// DrawPlanPath uses this tolerance to decide whether the last leg of the path rises or drops.
constexpr double kVerticalToleranceDegrees = 0.1;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// The plan width of the symbol's first rectangle or oval; 0 without one.
double SymbolReferenceWidth(RVHandle definition) {
    // Members whose bounds cannot be read, or whose width is not positive, are skipped. For
    // example, a first rectangle spanning x 0 to 40 gives 40.
    for (RVHandle member = gSDK->GetFirstMemberObject(definition); member; member = gSDK->GetNextObject(member)) {
        const int16_t type = gSDK->GetObjectTypeCode(member);
        if (type != RVObjectType::kRectangle && type != RVObjectType::kOval) continue;
        RVRect2D box;
        if (!gSDK->GetObjectBounds2D(member, box)) continue;
        if (box.right - box.left > 0) return box.right - box.left;
    }
    return 0;
}

}  // namespace

// Does nothing when either handle is null or the object already sits in the container, so calling
// it again on the same object adds it only once.
void KeepInside(RVHandle container, RVHandle object) {
    if (object && container && gSDK->GetParentObject(object) != container)
        gSDK->AddObjectToContainer(object, container);
}

// Consumes the profile: it is deleted whatever the conversion returns. Clearing the plane flag
// first makes the curve convert as a 3D object, and the caller owns the result.
RVHandle BendOutline(RVHandle profile) {
    if (!profile) return nullptr;
    gSDK->SetObjectPropertyByCode(profile, RVPropertyCode::kCurvePlaneFlag, false);
    const RVHandle outline = gSDK->ConvertToNurbsCurve(profile, 0);
    gSDK->DeleteObject(profile, 0);
    return outline;
}

// Tilt is the angle between the run and straight up, so a level run gives 90 degrees and the
// outline stands across it. A run of (0,1,0) gives a heading of 90 degrees. A vertical run has no
// plan direction, so the heading is taken from whichever leg is level. The matrix is set before
// regenerating, and regeneration happens before the curve joins the group.
void PlaceBendOutline(RVHandle outline, const RVPoint3D& at, const RVVector3D& run, const RVVector3D& firstLeg,
                      const RVVector3D& secondLeg, bool firstLegLevel, int32_t classId, RVHandle group) {
    gSDK->MoveObject3D(outline, at.x, at.y, at.z, false);
    const double tilt = AngleBetweenVectorsDegrees(run, {0, 0, 1});
    bool up = false;
    bool down = false;
    CheckVerticalDirection(run, up, down, 0.1);
    const RVVector3D heading = up || down ? (firstLegLevel ? firstLeg : secondLeg) : run;
    gSDK->SetObjectClassId(outline, classId);
    RVTransformMatrix matrix;
    gSDK->GetObjectMatrix(outline, matrix);
    matrix.RotateAboutPoint(0, tilt, std::atan2(heading.y, heading.x) * kDegreesPerRadian, at);
    gSDK->SetObjectMatrix(outline, matrix);
    gSDK->RegenerateObject(outline);
    gSDK->AddObjectToContainer(outline, group);
}

// The group is regenerated so that the loft sees its placed members. It is deleted even when no
// solid is made.
void LoftBendSolid(RVHandle group, int32_t classId, RVHandle container) {
    gSDK->RegenerateObject(group);
    const RVHandle solid = gSDK->CreateSolidFromObject(group, 1, 1, 0);
    if (solid) {
        gSDK->SetObjectClassId(solid, classId);
        KeepInside(container, solid);
    }
    gSDK->DeleteObject(group, 0);
}

// Returns without drawing unless the name is a symbol definition. The angle follows the direction
// only when that direction has a length of at least 0.001. Scale is the section's outer width over
// the symbol's reference width, so 200 over 100 gives 2. Scaling is left alone when there is no
// reference width or the scale is within 0.0001 of 1.
void PlaceRiseDropSymbol(RVHandle container, const MEPSettingsSymbol& symbol, const RVVector2D& direction,
                         const RVPoint2D& position, const SectionSize& section) {
    if (symbol.Name.IsEmpty() || !RVFC::IsSymbolDefinitionName(symbol.Name)) return;
    const RVHandle definition = gSDK->FindObjectByName(symbol.Name);
    double angle = 0;
    double scale = 1;
    if (symbol.Rotates && std::hypot(direction.x, direction.y) >= 0.001)
        angle = std::atan2(direction.y, direction.x) * kDegreesPerRadian;
    if (symbol.Scales) {
        const double width = SymbolReferenceWidth(definition);
        if (width > 0) scale = section.Width.Outer / width;
    }
    const RVHandle instance = gSDK->CreateSymbolInstance(definition, {position.x, position.y, 0}, angle);
    if (!instance) return;
    KeepInside(container, instance);
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kCurvePlaneFlag, true);
    if (std::abs(scale - 1) < 0.0001) return;
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleMode, int32_t{2});
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleX, scale);
    gSDK->SetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleY, scale);
}

// The outline is drawn only when its plan length reaches kDrawTolerance. Symbols need at least two
// 3D vertices and settings. They are chosen from the direction of the last leg, placed at the
// plan's first vertex, and given a zero direction, so they are never turned.
void DrawPlanPath(const RVMEPComponentObj& component, int32_t drawClass) {
    RVPolygon3D path;
    component.GetPath3D(path, false);
    const RVHandle owner = component.GetHandle();
    const RVPolygon2D plan = PlanOf(path);
    if (PlanLength(plan) >= kDrawTolerance) {
        const RVPolygon2DObj outline(plan);
        KeepInside(owner, outline.GetHandle());
        gSDK->SetObjectClassId(outline.GetHandle(), drawClass);
        RVObjectAttr(outline.GetHandle()).SetFillNone(true);
        if (component.Properties().ShowDirection) component.DrawDirectionMarker(outline.GetHandle());
    }
    const auto& v = path.vertices;
    if (v.size() < 2 || plan.vertices.empty() || !component.GetSettings()) return;
    const RVPoint3D& a = v[v.size() - 2];
    const RVPoint3D& b = v.back();
    bool up = false;
    bool down = false;
    CheckVerticalDirection({b.x - a.x, b.y - a.y, b.z - a.z}, up, down, kVerticalToleranceDegrees);
    const MEPSettings& settings = *component.GetSettings();
    const SectionSize& section = component.Properties().StartSection;
    if (up) PlaceRiseDropSymbol(owner, settings.Symbol_Rise, {0, 0}, plan.vertices.front(), section);
    if (down) PlaceRiseDropSymbol(owner, settings.Symbol_Down, {0, 0}, plan.vertices.front(), section);
}

// When the host makes no polygon, this returns null and nothing is filed.
RVHandle DrawPathPolygon(RVHandle container, const RVPolygon3D& path, int32_t drawClass) {
    const RVPolygon3DObj polygon(path);
    const RVHandle handle = polygon.GetHandle();
    if (!handle) return nullptr;
    KeepInside(container, handle);
    gSDK->SetObjectClassId(handle, drawClass);
    RVObjectAttr(handle).SetFillNone(true);
    return handle;
}

// A path with a single vertex gets two loci at the same point.
void MarkEnds(RVHandle container, const RVPolygon3D& path) {
    if (path.vertices.empty()) return;
    for (const RVPoint3D& p : {path.vertices.front(), path.vertices.back()}) KeepInside(container, CreateLocusAt(p, 1));
}

// The profile is built from the start section and turned about the origin. The host may return a
// new handle when it turns the profile, so the handle is reassigned and checked again. The profile
// is deleted after the sweep, leaving only the body.
RVHandle CreateBody3D(const RVMEPComponentObj& component, RVHandle path, int32_t drawClass) {
    const RVHandle owner = component.GetHandle();
    const RVPathObj shape(owner);
    const MEPComponentProperties& properties = component.Properties();
    const CableCarrierData& cable = component.GetCableCarrierData();
    const bool isCable = component.GetDiscipline() == Discipline::kCableCarrier;
    RVHandle profile = shape.CreateSectionProfile(properties.StartSection, true, isCable, cable.Type,
                                                  cable.CableTrayHasCover, properties.ComponentType);
    if (!profile) return nullptr;
    if (properties.ProfileRotation != 0)
        profile = gSDK->RotateObjectAboutPoint(profile, {0, 0}, properties.ProfileRotation);
    if (!profile) return nullptr;
    gSDK->SetObjectClassId(profile, drawClass);
    const RVHandle body = GroupHostOperationResult(owner, path, profile);
    gSDK->DeleteObject(profile, 0);
    return body;
}

// Insulation and lining are each tried, and only the objects actually made are filed under the
// component.
void CreateLayerObjects(const RVMEPComponentObj& component, RVHandle path) {
    const MEPComponentProperties& properties = component.Properties();
    for (const InsulationLayer* layer : {&properties.Insulation, &properties.Lining})
        if (const RVHandle made = CreateInsulationObject(path, component.GetDiscipline(), *layer))
            KeepInside(component.GetHandle(), made);
}

}  // namespace Norvaskel
