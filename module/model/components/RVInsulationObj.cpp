/*
 * Creates insulation and lining objects on a copy of a path and draws their bodies.
 * CreateInsulationObject duplicates the path, wraps the copy in a parametric object and writes the
 * layer's values. The RVInsulationObj constructor reads these values back into a start section
 * and, for a transition, an end section. DrawBody then draws a lofted transition, a bent body
 * sampled along a rational arc, or a straight profile along the path. RVInsulationContainerObject
 * stores the chosen layer on the component that carries it.
 */
#include "model/components/RVInsulationObj.h"

#include <algorithm>
#include <cmath>

#include "IParametricEventSink.h"
#include "core/geometry/GeometryHelpers.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/NumericHelpers.h"
#include "core/kinds/Components.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentDrawing.h"
#include "model/components/LayerObjectParams.h"
#include "rvfc/RVClass.h"
#include "rvfc/SDKLayer.h"
#include "settings/InsulationTypes.h"

namespace Norvaskel {
namespace {

// Returns the zero vector for coincident points, so callers never divide by zero.
RVVector3D Unit(const RVPoint3D& from, const RVPoint3D& to) {
    const RVVector3D v{to.x - from.x, to.y - from.y, to.z - from.z};
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0 ? RVVector3D{v.x / length, v.y / length, v.z / length} : RVVector3D{};
}

}  // namespace

RVHandle CreateInsulationObject(RVHandle path, Discipline discipline, const InsulationLayer& layer) {
    if (!path || layer.Thickness <= 0) return nullptr;
    const RVHandle copy = gSDK->DuplicateObject(path);
    if (!copy) return nullptr;
    const RVHandle object =
        gSDK->CreateParametricOnPath(layer.IsLining ? Kinds::Lining::kName : Kinds::Insulation::kName, copy, nullptr);
    RVFC::RVObjects::RVParametricObj parametric(object);
    // When the host yields no parametric object, whatever came back, possibly none, is returned
    // with nothing written.
    if (!parametric || gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric) return object;
    // A new object of our own type has every parameter of its table: one it
    // lacks is a fault, and the half-made object is not handed out.
    const bool written = parametric.Set(LayerObjectParam::kMaterialID, layer.ID) &&
                         parametric.Set(LayerObjectParam::kIsTransition, layer.IsTransition) &&
                         parametric.Set(SharedParam::kWidth, layer.Width) &&
                         parametric.Set(LayerObjectParam::kEndWidth, layer.EndWidth) &&
                         parametric.Set(SharedParam::kHeight, layer.Height) &&
                         parametric.Set(LayerObjectParam::kEndHeight, layer.EndHeight) &&
                         parametric.Set(LayerObjectParam::kMaterialThickness, layer.Thickness) &&
                         parametric.Set(LayerObjectParam::kMEPCategory, TXString::FromInteger(ToCode(discipline))) &&
                         parametric.Set(SharedParam::kShape, TXString::FromInteger(layer.Shape)) &&
                         parametric.Set(SharedParam::kEndShape, TXString::FromInteger(layer.EndShape)) &&
                         parametric.Set(LayerObjectParam::kNumSegments, static_cast<int32_t>(layer.NumSegments));
    // The && chain stops at the first failed write.
    if (!written) {
        gSDK->DeleteObject(object, 0);
        return nullptr;
    }
    parametric.ResetObject();
    return object;
}

// The curve parameters at which the bent body is sampled: both ends plus the middle of each equal
// segment. Example: 4 segments give 0, 0.125, 0.375, 0.625, 0.875 and 1. Fewer than two give only
// the ends.
std::vector<double> BentBodyParameters(int64_t segments) {
    if (segments < 2) return {0, 1};
    if (segments == 2) return {0, 0.5, 1};
    const double step = 1.0 / static_cast<double>(segments);
    std::vector<double> t{0};
    for (int64_t i = 0; i < segments; ++i) t.push_back((static_cast<double>(i) + 0.5) * step);
    t.push_back(1);
    return t;
}

// The middle weight of a quadratic rational curve tracing a circular arc is the cosine of half the
// turn. Example: a 90 degree bend has cosTurn 0 and weight about 0.707; no turn gives 1.
double ArcMiddleWeight(const RVPoint3D& p0, const RVPoint3D& p1, const RVPoint3D& p2) {
    const RVVector3D d = Unit(p0, p1);
    const RVVector3D e = Unit(p1, p2);
    const double cosTurn = std::clamp(d.x * e.x + d.y * e.y + d.z * e.z, -1.0, 1.0);
    // cos(turn / 2), from cos(turn) without an angle in between.
    return std::sqrt((1 + cosTurn) / 2);
}

}  // namespace Norvaskel

namespace RVFC::RVObjects {

using Norvaskel::Discipline;

using namespace Norvaskel;

// Rebuilds the layer and sections from the stored parameters. A lining stores its outer size and
// insulation its inner size; the other size is found from two thicknesses.
RVInsulationObj::RVInsulationObj(RVHandle object) : RVPathObj(object) {
    m_layer.ID = Get(LayerObjectParam::kMaterialID);
    m_layer.Thickness = Get(LayerObjectParam::kMaterialThickness);
    m_layer.IsLining = GetFormatName() == TXString(Kinds::Lining::kName);
    m_layer.MEPCategory = static_cast<int32_t>(Get(LayerObjectParam::kMEPCategory).ToInteger());
    m_start.Shape = static_cast<int32_t>(Get(SharedParam::kShape).ToInteger());
    m_layer.IsTransition = Get(LayerObjectParam::kIsTransition);
    m_layer.NumSegments = Get(LayerObjectParam::kNumSegments);
    const double t = m_layer.Thickness;
    const auto size = [&](SectionSize& section, const RVFC::RVParam<double>& width,
                          const RVFC::RVParam<double>& height) {
        // Example: a lining 200 wide and 10 thick is 180 wide inside; insulation on a 200 wide
        // section is 220 wide outside.
        if (m_layer.IsLining) {
            section.Width.Outer = Get(width);
            section.Height.Outer = Get(height);
            section.Width.Inner = section.Width.Outer - 2 * t;
            section.Height.Inner = section.Height.Outer - 2 * t;
        } else {
            section.Width.Inner = Get(width);
            section.Height.Inner = Get(height);
            section.Width.Outer = section.Width.Inner + 2 * t;
            section.Height.Outer = section.Height.Inner + 2 * t;
        }
    };
    size(m_start, SharedParam::kWidth, SharedParam::kHeight);
    if (m_layer.IsTransition) {
        m_end.Shape = static_cast<int32_t>(Get(SharedParam::kEndShape).ToInteger());
        size(m_end, LayerObjectParam::kEndWidth, LayerObjectParam::kEndHeight);
    }
}

int32_t RVInsulationObj::Draw() { return DrawBody(); }

int32_t RVInsulationObj::DrawBody() {
    if (m_layer.ID == -1) return 0;
    // A category that names no discipline finds no type, as kNone.
    const Discipline category = Norvaskel::DisciplineFromCode(m_layer.MEPCategory).value_or(Discipline::kNone);
    const InsulationRecord type =
        m_layer.IsLining ? InsulationRecord(FindLining(category, m_layer.ID)) : FindInsulation(category, m_layer.ID);
    // The material name is written only when a type was found; a failed write fails the
    // recalculation.
    if (type.IsValid() && !Set(LayerObjectParam::kStrMaterial, type.Name)) return RVRecalculateResult::kFailed;
    // This is checked after the name is written, so an object of no discipline still gets its
    // material name but no body.
    if (m_layer.MEPCategory == ToCode(Discipline::kNone)) return 0;
    int32_t classId = -1;
    // The class is used only when the type names a non-negative ID and that class exists;
    // otherwise -1 is passed on.
    if (type.ClassId >= 0)
        if (const RVClass found(type.ClassId); found) classId = found.GetClassId();
    if (m_layer.IsTransition) {
        // A transition is one loft from the start section to the end section, added to this object
        // unless it is already inside it.
        const RVHandle loft = CreateLoftBody(m_start, m_end, 0, {});
        if (loft) {
            gSDK->SetObjectClassId(loft, classId);
            if (gSDK->GetParentObject(loft) != m_handle) gSDK->AddObjectToContainer(loft, m_handle);
        }
        return 0;
    }
    // Two or more segments mean a bend drawn from sampled sections; otherwise a single profile
    // goes along the path.
    if (m_layer.NumSegments >= 2) {
        DrawBentBody(classId);
        return 0;
    }
    const RVHandle profile = CreateSectionProfile(m_start, true, false, 0, false, ComponentType::kUnknown);
    if (!profile) return 0;
    gSDK->SetObjectClassId(profile, classId);
    (void)GroupHostOperationResult(m_handle, m_pathHandle, profile);
    gSDK->DeleteObject(profile, 0);
    return 0;
}

void RVInsulationObj::DrawBentBody(int32_t classId) const {
    const auto& p = m_path3D.vertices;
    if (p.size() < 3) return;  // a bend needs its corner
    const RVVector3D d = Unit(p[0], p[1]);
    const RVVector3D e = Unit(p[1], p[2]);
    const RVHandle curve = gSDK->CreateNurbsCurve(p[0], kNurbsControlVertex, 2);
    if (!curve) return;
    gSDK->AddNurbsVertex(curve, p[1], kNurbsControlVertex);
    gSDK->AddNurbsVertex(curve, p[2], kNurbsControlVertex);
    // The weight that makes the curve a circular arc for any bend angle.
    const double weights[] = {1.0, ArcMiddleWeight(p[0], p[1], p[2]), 1.0};
    for (int32_t i = 0; i < 3; ++i) gSDK->SetNurbsWeight(curve, 0, i, weights[i]);
    // Knots 0,0,0,1,1,1 make the three control vertices one span from p[0] to p[2], tangent to
    // both legs.
    for (int32_t i = 0; i < 6; ++i) gSDK->SetNurbsKnot(curve, 0, i, i < 3 ? 0.0 : 1.0);
    std::vector<RVPoint3D> samples;
    for (double t : BentBodyParameters(m_layer.NumSegments)) {
        RVPoint3D q;
        // A parameter the host cannot evaluate is skipped, which leaves fewer sections.
        if (gSDK->EvaluateCurveAt(curve, t, q)) samples.push_back(q);
    }
    gSDK->DeleteObject(curve, 1);

    const RVHandle group = gSDK->CreateEmptyGroup();
    SectionSize section = m_start;
    // The profile's x axis ends up vertical once turned to the run.
    if (section.Shape != SectionShape::kRound) std::swap(section.Width, section.Height);
    section.Width.Inner = section.Height.Inner = 0;
    for (size_t j = 0; j < samples.size(); ++j) {
        const RVHandle outline =
            BendOutline(CreateSectionProfile(section, false, false, 0, false, ComponentType::kUnknown));
        if (!outline) continue;
        // The direction at each sample is the first leg at the start and the second leg at the
        // end. Between them it is the chord through the two neighbouring samples.
        const RVVector3D run = j == 0 ? d : j + 1 == samples.size() ? e : Unit(samples[j - 1], samples[j + 1]);
        // The flag is true when the first two vertices differ in height by less than 0.01.
        PlaceBendOutline(outline, samples[j], run, d, e, std::abs(p[0].z - p[1].z) < 0.01, classId, group);
    }
    LoftBendSolid(group, classId, m_handle);
}

bool RVInsulationContainerObject::SetInsulation(const InsulationRecord& record, double thickness) {
    // An invalid record changes nothing and counts as success.
    if (!record.IsValid()) return true;
    return Set(SharedParam::kInsulationID, record.ID) && Set(SharedParam::kInsulationThickness, thickness);
}

bool RVInsulationContainerObject::RemoveInsulation() {
    return Set(SharedParam::kInsulationID, -1) && Set(SharedParam::kInsulationThickness, 0);
}

bool RVInsulationContainerObject::SetLining(const LiningRecord& record, double thickness) {
    if (!record.IsValid()) return true;
    return Set(SharedParam::kLiningID, record.ID) && Set(SharedParam::kLiningThickness, thickness);
}

bool RVInsulationContainerObject::RemoveLining() {
    return Set(SharedParam::kLiningID, -1) && Set(SharedParam::kLiningThickness, 0);
}

bool RVInsulationContainerObject::SetThicknessByRange(bool value, bool lining) {
    return Set(lining ? SharedParam::kLiningThicknessByRange : SharedParam::kInsulationThicknessByRange, value);
}

}  // namespace RVFC::RVObjects
