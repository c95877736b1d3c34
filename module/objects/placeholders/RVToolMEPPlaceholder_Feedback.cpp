// What the placeholder tool shows while the cursor moves: the connectors a
// run may start on, the placeholder under the cursor, the crossings the
// segment being drawn would split, and the run so far.
#include <algorithm>
#include <cmath>

#include "core/host/HostPreferenceGuard.h"
#include "core/host/ObjectCollector.h"
#include "core/records/ComponentCodes.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "model/equipment/EquipmentKinds.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "model/systems/ObjectAssociation.h"
#include "objects/ObjectPlacement.h"
#include "objects/components/RunToolConnectors.h"
#include "objects/placeholders/RVToolMEPPlaceholder_EventSink.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKTools.h"
#include "sdk/SDKTraversal.h"
#include "settings/FamilyTypes.h"
#include "settings/FeedbackColors.h"

namespace RVFC::PluginSupport {

using Norvaskel::Discipline;
using Norvaskel::Raised;

using Norvaskel::RVMEPPlaceholderObj;

namespace {

// Distance within which OnSegment and Crossing treat points as touching, and within which
// FindCrossings treats a crossing as lying at a placeholder's end.
constexpr double kTolerance = 0.1;
// Half-size of the box around the first point, checked on each axis: a cursor inside it makes
// FindCrossings return nothing. For example, first (0,0,0) and cursor (3,4,0) give no crossings.
constexpr double kNearFirstPoint = 5;
// Upper bound for a crossing mark's length in PreviewCrossings. It gets shorter when a quarter of
// either segment is shorter than this.
constexpr double kMarkLength = 100;

RVVector3D Minus(const RVPoint3D& a, const RVPoint3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const RVVector3D& a, const RVVector3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const RVVector3D& v) { return std::sqrt(Dot(v, v)); }
RVPoint3D Along(const RVPoint3D& p, const RVVector3D& v, double t) {
    return {p.x + t * v.x, p.y + t * v.y, p.z + t * v.z};
}
// Projects p onto the line through a and b and clamps the parameter to 0..1, so the nearest point
// lies on the segment and not on its extension. For example, a=(0,0,0), b=(10,0,0) and
// p=(12,0.05,0) give t=1.2, clamped to 1; the nearest point is (10,0,0), about 2 away, so the
// result is false. A zero-length segment reduces to a test against a alone.
bool OnSegment(const RVPoint3D& p, const RVPoint3D& a, const RVPoint3D& b) {
    const RVVector3D ab = Minus(b, a);
    const double length2 = Dot(ab, ab);
    const double t = length2 > 0 ? std::clamp(Dot(Minus(p, a), ab) / length2, 0.0, 1.0) : 0.0;
    return Length(Minus(p, Along(a, ab, t))) <= kTolerance;
}

// Finds the mutually closest points of the two lines and accepts them only if both lie on their
// segments and meet within kTolerance. `at` is written only on success. For example, p=(0,0,0),
// p2=(10,0,0), q=(5,-5,0), q2=(5,5,0) give uu=vv=100, uv=0, uw=-50, vw=50 and denominator 10000.
// That yields s=0.5 and t=0.5, and both closest points are (5,0,0).
bool Crossing(const RVPoint3D& p, const RVPoint3D& p2, const RVPoint3D& q, const RVPoint3D& q2, RVPoint3D& at) {
    const RVVector3D u = Minus(p2, p);
    const RVVector3D v = Minus(q2, q);
    const RVVector3D w = Minus(p, q);
    const double uu = Dot(u, u), uv = Dot(u, v), vv = Dot(v, v), uw = Dot(u, w), vw = Dot(v, w);
    const double denominator = uu * vv - uv * uv;
    // Parallel, collinear or degenerate: no single point.
    if (uu <= 0 || vv <= 0 || denominator <= 1e-12 * uu * vv) return false;
    // s runs along p..p2 and t along q..q2; both are parameters of the closest points on the
    // infinite lines.
    const double s = (uv * vw - vv * uw) / denominator;
    const double t = (uu * vw - uv * uw) / denominator;
    const double sLength = std::sqrt(uu);
    const double tLength = std::sqrt(vv);
    // Multiplying by segment length turns parameter overshoot into distance, so either end may
    // fall up to kTolerance short regardless of how long the segment is.
    if (s * sLength < -kTolerance || (s - 1) * sLength > kTolerance || t * tLength < -kTolerance ||
        (t - 1) * tLength > kTolerance)
        return false;
    // The clamped closest points must coincide, which rejects lines that pass over one another at
    // different heights.
    const RVPoint3D onFirst = Along(p, u, std::clamp(s, 0.0, 1.0));
    if (Length(Minus(onFirst, Along(q, v, std::clamp(t, 0.0, 1.0)))) > kTolerance) return false;
    at = onFirst;
    return true;
}

// Box test, axis by axis, not a Euclidean distance: (0,0,0) and (5,5,5) are within 5 of each other
// although they lie about 8.66 apart.
bool Near(const RVPoint3D& a, const RVPoint3D& b, double within) {
    return std::abs(a.x - b.x) <= within && std::abs(a.y - b.y) <= within && std::abs(a.z - b.z) <= within;
}

// Near-exact equality per coordinate: the tolerance is 1e-13 relative to the larger magnitude, or
// 1e-13 absolute near zero. For example, 1000 and 1000.001 differ by 1e-3, far above 1e-10, so
// they do not match.
bool SameSpot(const RVPoint3D& a, const RVPoint3D& b) {
    const auto equal = [](double x, double y) {
        const double scale = std::max(std::abs(x), std::abs(y));
        return std::abs(x - y) <= (scale <= 1e-13 ? 1e-13 : 1e-13 * scale);
    };
    return equal(a.x, b.x) && equal(a.y, b.y) && equal(a.z, b.z);
}

}  // namespace

// Order matters: TrackPlaceholderUnderCursor clears highlights, and PreviewCrossings then adds the
// yellow ones. Swapped, the crossing highlights would be wiped each move.
void RVToolMEPPlaceholder_EventSink::OnMouseMove() {
    AnchorAtFirstPoint();
    TrackPlaceholderUnderCursor();
    PreviewCrossings();
    UpdateRunPreview();
}

// Each move it clears highlights and redraws the hot-spot feedback. Only then, if the object under
// the cursor is a placeholder of this tool's discipline, it outlines that placeholder's path with
// preview lines.
void RVToolMEPPlaceholder_EventSink::TrackPlaceholderUnderCursor() {
    const RVHandle object = gSDK->GetObjectUnderCursor();
    gSDK->ClearHighlights();
    ShowHotSpotFeedback();
    RVPoint3D p;
    gSDK->GetToolCursorPoint3D(p);
    Discipline discipline = Discipline::kNone;
    Norvaskel::ComponentType type = Norvaskel::ComponentType::kUnknown;
    // Anything other than a parametric placeholder of m_discipline with component type
    // kPlaceholder gets only the hot-spot feedback.
    if (!object || gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric ||
        !Norvaskel::IdentifyMEPPlaceholder(object, discipline, type) || discipline != m_discipline ||
        type != Norvaskel::ComponentType::kPlaceholder)
        return;
    RVPolygon3D path;
    RVMEPPlaceholderObj(object, true).GetPath3D(path, true);
    const auto& v = path.vertices;
    // An empty path draws nothing, as does a cursor sitting exactly (by SameSpot) on one of the
    // path's vertices.
    if (v.empty() || std::any_of(v.begin(), v.end(), [&p](const RVPoint3D& vertex) { return SameSpot(vertex, p); }))
        return;
    // One preview line per consecutive vertex pair, so a single-vertex path draws nothing.
    for (size_t i = 0; i + 1 < v.size(); ++i) gSDK->DrawPreviewLine3D(v[i], v[i + 1]);
}

// A placeholder matches when its family type record has the same Id and Family as the one found
// from the tool's default family and family type. One whose family type cannot be read never
// matches.
bool RVToolMEPPlaceholder_EventSink::SameFamilyType(RVHandle placeholder) const {
    Norvaskel::FamilyTypeRecord theirs;
    if (!RVMEPPlaceholderObj(placeholder, true).GetFamilyType(theirs)) return false;
    const Norvaskel::FamilyTypeRecord mine =
        Norvaskel::FindFamilyType(m_discipline, static_cast<int32_t>(m_defaultFamily.ToInteger()),
                                  static_cast<int32_t>(m_defaultFamilyType.ToInteger()));
    return mine.Id == theirs.Id && mine.Family == theirs.Family;
}

// Tests only the straight segment from each placeholder's first vertex to its last, ignoring any
// vertices between, against the segment being drawn.
std::vector<PlaceholderCrossing> RVToolMEPPlaceholder_EventSink::FindCrossings(const RVPoint3D& f,
                                                                               const RVPoint3D& r) const {
    std::vector<PlaceholderCrossing> found;
    // Both points pass through Raised with the same z0 that UpdateRunPreview uses, so crossings
    // are sought at the height of the drawn run.
    const double z0 = gSDK->GetObjectLayerElevation(nullptr);
    const RVPoint3D first = Raised(f, z0);
    const RVPoint3D cursor = Raised(r, z0);
    if (Near(first, cursor, kNearFirstPoint)) return found;
    for (RVHandle h : m_placeholders) {
        // Handles taken earlier may name placeholders deleted since.
        if (!h || gSDK->GetObjectTypeCode(h) != RVObjectType::kParametric || !SameFamilyType(h)) continue;
        PlaceholderCrossing crossing;
        RVMEPPlaceholderObj(h, true).GetPath3D(crossing.Path, true);
        // A path with fewer than two vertices has no segment to cross.
        if (crossing.Path.vertices.size() < 2) continue;
        const RVPoint3D a = crossing.Path.vertices.front();
        const RVPoint3D b = crossing.Path.vertices.back();
        // A drawn segment that starts or ends on the placeholder touches it rather than crossing
        // it, so it is skipped.
        if (!Crossing(first, cursor, a, b, crossing.Point) || OnSegment(first, a, b) || OnSegment(cursor, a, b))
            continue;
        // A run ending at another's end touches it; it does not cross it.
        if (Near(crossing.Point, a, kTolerance) || Near(crossing.Point, b, kTolerance)) continue;
        // Path and Point are already filled; the handle is set only on crossings that are kept.
        crossing.Object = h;
        found.push_back(std::move(crossing));
    }
    return found;
}

// m_crossings is emptied first, so no list from an earlier move survives when there are no
// placeholders or no clicked points. Each crossing gets a small cross, one arm along each segment,
// drawn in green, and its placeholder is highlighted in yellow.
void RVToolMEPPlaceholder_EventSink::PreviewCrossings() {
    m_crossings.clear();
    if (m_placeholders.empty() || m_clickedPoints.empty()) return;
    // The segment being drawn starts at the last clicked point.
    const RVPoint3D f = m_clickedPoints.back();
    const RVPoint3D r = CursorPointWithOffset();
    Norvaskel::HostPreferenceGuard guard;
    guard.SetSixBytePreference(Norvaskel::GreenColor());
    m_crossings = FindCrossings(f, r);
    const RVVector3D d1 = Minus(r, f);
    // Along from the origin with factor 1/length scales d1 to a unit vector along the drawn
    // segment.
    const RVVector3D u1 = Along({}, d1, 1 / Length(d1));
    for (const PlaceholderCrossing& crossing : m_crossings) {
        const RVVector3D d2 = Minus(crossing.Path.vertices.back(), crossing.Path.vertices.front());
        const RVVector3D u2 = Along({}, d2, 1 / Length(d2));
        // Mark length, for example: a 240-long drawn segment and a 1000-long placeholder give
        // min(100, 60, 250) = 60, so each line reaches 30 to either side of the crossing.
        const double s = std::min({kMarkLength, Length(d1) / 4, Length(d2) / 4});
        const RVPoint3D& y = crossing.Point;
        // The first line runs along the placeholder and the second along the drawn segment, both
        // centred on the crossing.
        gSDK->DrawPreviewLine3D(Along(y, u2, s / 2), Along(y, u2, -s / 2));
        gSDK->DrawPreviewLine3D(Along(y, u1, s / 2), Along(y, u1, -s / 2));
        // The preference is switched to yellow only around the highlight and back to green for the
        // next mark.
        guard.SetSixBytePreference(Norvaskel::YellowColor());
        gSDK->HighlightObject(crossing.Object, Norvaskel::YellowColor());
        guard.SetSixBytePreference(Norvaskel::GreenColor());
    }
}

// Before the first click there is no run to show. After it, the temporary 3D polygon runs through
// every clicked point and then the cursor point, all raised by z0 like the points in
// FindCrossings.
void RVToolMEPPlaceholder_EventSink::UpdateRunPreview() const {
    SDKToolInteraction* interaction = gSDK->GetToolInteractionInterface();
    if (!interaction || m_clickedPoints.empty()) return;
    const double z0 = gSDK->GetObjectLayerElevation(nullptr);
    std::vector<RVPoint3D> run;
    for (const RVPoint3D& p : m_clickedPoints) run.push_back(Raised(p, z0));
    run.push_back(Raised(CursorPointWithOffset(), z0));
    interaction->SetTemporaryObjectVertices(RVObjectType::kPolygon3D, run);
}

void RVToolMEPPlaceholder_EventSink::RemoveRunPreview() {
    if (SDKToolInteraction* interaction = gSDK->GetToolInteractionInterface()) interaction->RemoveTemporaryObjects();
}

// Rebuilds from scratch: old snap markers go first, then each connector from FindRunToolConnectors
// gets one snap object and one hot spot carrying its data.
void RVToolMEPPlaceholder_EventSink::BuildConnectorHotSpots() {
    ClearConnectorHotSpots();
    // A joined connector takes no further run.
    for (const Norvaskel::RunToolConnector& spot : Norvaskel::FindRunToolConnectors(m_discipline, true)) {
        sHotSpotData data;
        data.connector = spot.connector;
        data.marker = gSDK->AddToolSnapObject(spot.connector, spot.local);
        data.position = spot.position;
        data.tip = spot.tip;
        data.direction = spot.direction;
        const int64_t index = m_hotSpots.AddHotSpot(RVHotSpotType::k1, data.position,
                                                    RVFC::RVTool_EventSink::kHandCursorImage, data.tip, data);
        // m_hotSpotCount follows the last index returned plus one and bounds the loops in
        // ClearConnectorHotSpots and HotSpotRecord. For example, indices 0, 1 and 2 give a count
        // of 3; a failed add returns -1 and leaves the count as it was.
        if (index != -1) m_hotSpotCount = static_cast<uint64_t>(index) + 1;
    }
}

// The snap markers are reachable only through the hot-spot data, so they are removed before
// ClearHotSpots drops that data. Indices without data are skipped.
void RVToolMEPPlaceholder_EventSink::ClearConnectorHotSpots() {
    for (uint64_t i = 0; i < m_hotSpotCount; ++i)
        if (const sHotSpotData* data = m_hotSpots.GetHotSpotData(static_cast<size_t>(i)))
            gSDK->RemoveToolSnapObject(data->marker);
    m_hotSpots.ClearHotSpots();
}

// Linear search by reference over the first m_hotSpotCount hot spots; reference 0 stands for none
// and answers null at once.
const RVToolMEPPlaceholder_EventSink::sHotSpotData* RVToolMEPPlaceholder_EventSink::HotSpotRecord(
    int32_t reference) const {
    if (reference == 0) return nullptr;
    for (uint64_t i = 0; i < m_hotSpotCount; ++i) {
        const auto* spot = m_hotSpots.GetHotSpot(static_cast<size_t>(i));
        if (spot && spot->GetReference() == reference) return m_hotSpots.GetHotSpotData(static_cast<size_t>(i));
    }
    return nullptr;
}

// An active hot spot takes precedence over the one under the cursor. Without a matching record,
// the tool message is set to a single space; otherwise the connector's axis is previewed.
void RVToolMEPPlaceholder_EventSink::ShowHotSpotFeedback() {
    int32_t reference = m_activeHotSpot;
    if (reference == 0) {
        const auto* spot = m_hotSpots.GetHotSpotUnderCursor();
        reference = spot ? spot->GetReference() : 0;
    }
    const sHotSpotData* data = HotSpotRecord(reference);
    if (!data) {
        gSDK->SetToolMessage(" ");
        return;
    }
    Norvaskel::PreviewConnectorAxis(data->connector, data->tip);
}

}  // namespace RVFC::PluginSupport
