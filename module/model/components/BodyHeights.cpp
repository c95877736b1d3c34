/*
 * Computes the lowest and highest z that a profile swept along a path reaches: straight polyline
 * runs, circular arcs, level elliptical arcs, lofts and segmented bends. A profile outline becomes
 * an OutlineHull, a set of parts that are each a point or an axis-aligned ellipse; its Reach is
 * the outline's support function, the farthest extent along a direction given in the profile's
 * plane. The path functions build the profile's frame at each section (a start frame turned
 * through each corner and mitred where the mitre fits) and add the reach up and down to the
 * section's z. HeightRange::Include merges the ranges of the sections.
 */
#include "model/components/BodyHeights.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/host/NumericHelpers.h"
#include "model/components/RVInsulationObj.h"

namespace Norvaskel {
namespace {

// The host's own limits: points closer than this are one point, and a vertex
// whose stretches turn less than this goes straight through.
constexpr double kShortest = 1e-6;
// The length below which Unit gives the zero vector and a turn counts as none.
constexpr double kTiny = 1e-9;

double Dot(const RVVector3D& a, const RVVector3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
RVVector3D Cross(const RVVector3D& a, const RVVector3D& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
RVVector3D Minus(const RVPoint3D& a, const RVPoint3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
RVVector3D Scaled(const RVVector3D& v, double f) { return {v.x * f, v.y * f, v.z * f}; }
RVVector3D Sum(const RVVector3D& a, const RVVector3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double Length(const RVVector3D& v) { return std::sqrt(Dot(v, v)); }
RVVector3D Unit(const RVVector3D& v) {
    const double l = Length(v);
    // Callers get a zero vector for a degenerate direction rather than a division by zero.
    return l > kTiny ? RVVector3D{v.x / l, v.y / l, v.z / l} : RVVector3D{};
}

// A section of the body: its place and its profile's x and y axes there.
struct Section {
    // The section's centre on the path.
    RVPoint3D at;
    RVVector3D x;
    RVVector3D y;
};

struct Frame {
    RVVector3D x, y, z;
};

// For a level run along +x, x becomes (0,-1,0) and y = x × d becomes (0,0,1), so the profile
// stands upright.
Frame StartFrame(const RVVector3D& direction) {
    const RVVector3D d = Unit(direction);
    RVVector3D x = Unit(Cross(d, {0, 0, 1}));
    // For a vertical direction the cross product with z is zero, Unit returns zero, and x falls
    // back to world x.
    if (Length(x) < 0.5) x = {1, 0, 0};  // a vertical start has no right side of its own
    return {x, Cross(x, d), d};
}

RVVector3D Rotated(const RVVector3D& v, const RVVector3D& axis, double c, double s) {
    // Rotation of v about a unit axis by the angle whose cosine is c and sine is s (Rodrigues'
    // formula).
    return Sum(Sum(Scaled(v, c), Scaled(Cross(axis, v), s)), Scaled(axis, Dot(axis, v) * (1 - c)));
}

// The frame turned about the corner's axis from `from` to `to`; a reversal
// turns about the profile's y axis.
Frame TurnedFrame(const Frame& frame, const RVVector3D& from, const RVVector3D& to) {
    RVVector3D axis = Cross(from, to);
    const double s = Length(axis), c = Dot(from, to);
    // With no turn (c = 1, sine 0) the rotation is the identity; with a reversal (c = -1) the
    // cross product vanishes and the frame turns 180° about its y axis.
    axis = s > kTiny ? Unit(axis) : frame.y;
    const double sine = s > kTiny ? s : 0.0;
    return {Rotated(frame.x, axis, c, sine), Rotated(frame.y, axis, c, sine), to};
}

// The frame's axes carried along `along` onto the plane halving the turn.
Section MitreSection(const Frame& frame, const RVPoint3D& corner, const RVVector3D& in, const RVVector3D& out,
                     const RVVector3D& along) {
    const RVVector3D normal = Unit(Sum(in, out));
    const double across = Dot(along, normal);
    // Moves v along `along` by t so that (v + t·along)·normal = 0, with t = -v·normal /
    // along·normal.
    const auto onPlane = [&](const RVVector3D& v) { return Sum(v, Scaled(along, -Dot(v, normal) / across)); };
    return {corner, onPlane(frame.x), onPlane(frame.y)};
}

std::vector<RVPoint3D> PolylineCorners(const std::vector<RVPoint3D>& vertices) {
    std::vector<RVPoint3D> kept;
    // Points closer than kShortest to the last kept point are dropped.
    for (const RVPoint3D& v : vertices)
        if (kept.empty() || Length(Minus(v, kept.back())) >= kShortest) kept.push_back(v);
    std::vector<RVPoint3D> corners;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i > 0 && i + 1 < kept.size()) {
            // `in` runs from the last kept corner, so a row of collinear points collapses into one
            // stretch; a reversal (dot -1) is kept as a corner.
            const RVVector3D in = Unit(Minus(kept[i], corners.back())), out = Unit(Minus(kept[i + 1], kept[i]));
            if (Dot(in, out) > 1 - 1e-12) continue;
        }
        corners.push_back(kept[i]);
    }
    return corners;
}

// How many steps the host takes along each span of a curve it turns into a
// polygon.
constexpr int kSamplesPerSpan = 18;

// The sections of the outline swept along the corners, as the host places
// them: across the start, at each corner (its mitre plane when the mitre
// fits, else across the end of one run and the start of the next) and
// across the end.
std::vector<Section> PolylineSections(double reach, const std::vector<RVPoint3D>& corners) {
    const size_t n = corners.size();
    std::vector<RVVector3D> directions;
    std::vector<double> lengths;
    for (size_t i = 1; i < n; ++i) {
        const RVVector3D d = Minus(corners[i], corners[i - 1]);
        directions.push_back(Unit(d));
        lengths.push_back(Length(d));
    }
    const size_t stretches = lengths.size();
    // A path is closed when it has at least three stretches and its last corner meets its first.
    const bool closed = stretches >= 3 && Length(Minus(corners[n - 1], corners[0])) < kShortest;
    const auto room = [&](size_t stretch) {
        const bool endsThePath = !closed && (stretch == 0 || stretch + 1 == stretches);
        // A stretch that ends an open path gives all its length to its one mitre; any other
        // stretch shares its length between the mitres at both its ends.
        return endsThePath ? lengths[stretch] : lengths[stretch] / 2;
    };
    const auto mitred = [&](size_t before, size_t after) {
        const double cosine = std::clamp(Dot(directions[before], directions[after]), -1.0, 1.0);
        // The mitre runs out reach·tan(turn/2) from the corner: reach 10 at a 90° turn needs 10 of
        // room on both stretches.
        const double mitreReach = reach * std::tan(std::acos(cosine) / 2);
        return mitreReach <= room(before) && mitreReach <= room(after);
    };
    // On a closed path the start and end sections both lie on the mitre of the last-to-first
    // corner.
    const bool mitredWhereItCloses = closed && mitred(stretches - 1, 0);
    std::vector<Section> sections;
    // One frame is carried from the first stretch through every corner, so the profile's twist
    // follows the path.
    Frame frame = StartFrame(directions[0]);
    sections.push_back(mitredWhereItCloses
                           ? MitreSection(frame, corners[0], directions.back(), directions[0], directions[0])
                           : Section{corners[0], frame.x, frame.y});
    for (size_t i = 1; i < stretches; ++i) {
        const RVVector3D& in = directions[i - 1];
        const RVVector3D& out = directions[i];
        const Frame turned = TurnedFrame(frame, in, out);
        if (mitred(i - 1, i)) {
            // A mitred corner gives one section: the incoming frame projected along the incoming
            // direction onto the halving plane.
            sections.push_back(MitreSection(frame, corners[i], in, out, in));
        } else {
            // An unmitred corner gives two sections at the same point: the end of the incoming run
            // and the start of the outgoing run in the turned frame.
            sections.push_back({corners[i], frame.x, frame.y});
            sections.push_back({corners[i], turned.x, turned.y});
        }
        frame = turned;
    }
    sections.push_back(mitredWhereItCloses
                           ? MitreSection(frame, corners[n - 1], directions.back(), directions[0], directions.back())
                           : Section{corners[n - 1], frame.x, frame.y});
    return sections;
}

}  // namespace

// Each point becomes a part of zero radius, and m_farthest keeps its distance from the origin.
OutlineHull OutlineHull::OfPoints(const std::vector<RVPoint2D>& points) {
    OutlineHull hull;
    for (const RVPoint2D& p : points) hull.AddPart(p.x, p.y, 0, 0);
    return hull;
}

OutlineHull OutlineHull::OfBox(const RVRect2D& box, double rx, double ry, OutlineForm form) {
    OutlineHull hull;
    // Left and right, bottom and top are sorted, so a flipped box gives the same hull.
    const double l = std::min(box.left, box.right), r = std::max(box.left, box.right);
    const double b = std::min(box.bottom, box.top), t = std::max(box.bottom, box.top);
    // The host keeps each radius within its half side, and a box with no
    // rounding one way is a rectangle.
    rx = std::clamp(rx, 0.0, (r - l) / 2);
    ry = std::clamp(ry, 0.0, (t - b) / 2);
    // If either radius is zero both become zero: rx 5 with ry 0 gives a plain rectangle.
    if (rx <= 0 || ry <= 0) rx = ry = 0;
    // Only a polygon with unequal radii is sampled; equal radii, or any other form, keep the exact
    // ellipse parts.
    if (form == OutlineForm::kPolygon && std::abs(rx - ry) >= kTiny) {
        // A polygon samples the quarters of two radii, counter-clockwise
        // from the bottom right.
        const double quarter = std::numbers::pi / 2;
        // Quarters start at -90°, 0°, 90° and 180° around the inset corners, each adding
        // kSamplesPerSpan + 1 points through AddPart.
        hull.AddSampledQuarter(r - rx, b + ry, rx, ry, -quarter);
        hull.AddSampledQuarter(r - rx, t - ry, rx, ry, 0);
        hull.AddSampledQuarter(l + rx, t - ry, rx, ry, quarter);
        hull.AddSampledQuarter(l + rx, b + ry, rx, ry, 2 * quarter);
        return hull;
    }
    // Four corner parts inset by their radii: a rectangle's corners, a
    // rounded rectangle's arcs, an ellipse's four copies of itself. The
    // host's control vertices of the rounding stand at the box's corners.
    for (double x : {l + rx, r - rx})
        for (double y : {b + ry, t - ry}) hull.m_parts.push_back({x, y, rx, ry});
    // The parts here bypass AddPart, so m_farthest is set from the box corners: a box of -3..3 by
    // -4..4 gives 5.
    for (double x : {l, r})
        for (double y : {b, t}) hull.m_farthest = std::max(hull.m_farthest, std::hypot(x, y));
    return hull;
}

std::optional<OutlineHull> OutlineHull::Of(const ProfileOutline& outline, OutlineForm form) {
    const RVRect2D& box = outline.box;
    switch (outline.kind) {
        case ProfileOutlineKind::kRectangle:
            return OfBox(box, 0, 0, form);
        case ProfileOutlineKind::kRoundedRectangle:
            return OfBox(box, outline.corner, outline.corner, form);
        case ProfileOutlineKind::kOval:
            return OfBox(box, std::abs(box.right - box.left) / 2, std::abs(box.top - box.bottom) / 2, form);
        case ProfileOutlineKind::kNone:
            break;
    }
    // kNone gives no hull, and every function below passes that on as no result.
    return std::nullopt;
}

// Reach is the maximum over the parts of centre·direction + |(rx·u, ry·v)|, the support of an
// axis-aligned ellipse. The direction is not normalised, so passing the z components of the
// profile's axes gives the height offset directly. For one part at (2,0) with radii 1, rotation 0
// and direction (1,0), the reach is 3.
double OutlineHull::Reach(double rotation, double a, double b) const {
    const double turn = rotation * std::numbers::pi / 180;
    const double c = std::cos(turn), s = std::sin(turn);
    // The direction in the outline's own coordinates, before it was turned.
    const double u = a * c + b * s, v = -a * s + b * c;
    // A hull with no parts reaches -infinity.
    double reach = -HUGE_VAL;
    for (const Part& part : m_parts)
        reach = std::max(reach, u * part.cx + v * part.cy + std::hypot(part.rx * u, part.ry * v));
    return reach;
}

HeightRange OutlineHull::Placed(double rotation, const RVTransformMatrix& placement) const {
    const RVVector3D& x = placement.row1;
    const RVVector3D& y = placement.row2;
    // A profile point (px, py) lands at z = offset.z + px·x.z + py·y.z, so the top uses the reach
    // along (x.z, y.z) and the bottom along its negation. An upright circle of radius 5 spans
    // offset.z ± 5.
    return {placement.offset.z - Reach(rotation, -x.z, -y.z), placement.offset.z + Reach(rotation, x.z, y.z)};
}

void OutlineHull::AddPart(double x, double y, double rx, double ry) {
    m_parts.push_back({x, y, rx, ry});
    m_farthest = std::max(m_farthest, std::hypot(x, y));
}

void OutlineHull::AddSampledQuarter(double cx, double cy, double rx, double ry, double start) {
    // The rational quadratic span the host draws the quarter with, evaluated
    // at even steps of its parameter.
    const double w = std::cos(std::numbers::pi / 4);
    // The middle control point lies at the halfway angle, scaled by 1/w; with middle weight w =
    // cos 45° the rational quadratic is the exact quarter ellipse.
    const double mid = start + std::numbers::pi / 4, end = start + std::numbers::pi / 2;
    const double px[3] = {cx + rx * std::cos(start), cx + rx / w * std::cos(mid), cx + rx * std::cos(end)};
    const double py[3] = {cy + ry * std::sin(start), cy + ry / w * std::sin(mid), cy + ry * std::sin(end)};
    // t runs from 0 to 1 inclusive, so neighbouring quarters share their end points.
    for (int i = 0; i <= kSamplesPerSpan; ++i) {
        const double t = static_cast<double>(i) / kSamplesPerSpan;
        const double b0 = (1 - t) * (1 - t), b1 = 2 * t * (1 - t) * w, b2 = t * t;
        const double sum = b0 + b1 + b2;
        AddPart((b0 * px[0] + b1 * px[1] + b2 * px[2]) / sum, (b0 * py[0] + b1 * py[1] + b2 * py[2]) / sum, 0, 0);
    }
}

void HeightRange::Include(const HeightRange& other) {
    // The union of both ranges.
    Bottom = std::min(Bottom, other.Bottom);
    Top = std::max(Top, other.Top);
}

std::optional<double> OutlineReach(const ProfileOutline& outline, double rotation, double a, double b,
                                   OutlineForm form) {
    const std::optional<OutlineHull> hull = OutlineHull::Of(outline, form);
    if (!hull) return std::nullopt;
    return hull->Reach(rotation, a, b);
}

std::optional<HeightRange> PlacedOutlineHeights(const ProfileOutline& outline, double rotation,
                                                const RVTransformMatrix& placement, OutlineForm form) {
    const std::optional<OutlineHull> hull = OutlineHull::Of(outline, form);
    if (!hull) return std::nullopt;
    return hull->Placed(rotation, placement);
}

std::optional<HeightRange> PolylineBodyHeights(const ProfileOutline& outline, double rotation,
                                               const std::vector<RVPoint3D>& path) {
    const std::optional<OutlineHull> hull = OutlineHull::Of(outline);
    if (!hull) return std::nullopt;
    return PolylineBodyHeights(*hull, rotation, path);
}

std::optional<HeightRange> PolylineBodyHeights(const OutlineHull& hull, double rotation,
                                               const std::vector<RVPoint3D>& path) {
    // Fewer than two distinct corners make no body.
    const std::vector<RVPoint3D> corners = PolylineCorners(path);
    if (corners.size() < 2) return std::nullopt;
    std::optional<HeightRange> range;
    // The hull's farthest distance from its origin is the reach used to decide whether each mitre
    // fits.
    for (const Section& section : PolylineSections(hull.Farthest(), corners)) {
        // The z components of the section's profile axes give the reach upward; negated, they give
        // the reach downward.
        const double up = hull.Reach(rotation, section.x.z, section.y.z);
        const double down = hull.Reach(rotation, -section.x.z, -section.y.z);
        const HeightRange here{section.at.z - down, section.at.z + up};
        if (range)
            range->Include(here);
        else
            range = here;
    }
    return range;
}

std::optional<HeightRange> ArcBodyHeights(const ProfileOutline& outline, double rotation, const RVPoint3D& p0,
                                          const RVPoint3D& p1, const RVPoint3D& p2) {
    const std::optional<OutlineHull> hull = OutlineHull::Of(outline);
    if (!hull) return std::nullopt;
    return ArcBodyHeights(*hull, rotation, p0, p1, p2);
}

std::optional<HeightRange> ArcBodyHeights(const OutlineHull& hull, double rotation, const RVPoint3D& p0,
                                          const RVPoint3D& p1, const RVPoint3D& p2) {
    // p0 and p2 are the arc's ends and p1 the corner where its tangent legs meet.
    const RVVector3D in = Minus(p1, p0), out = Minus(p2, p1);
    const double leg = Length(in);
    if (leg < kShortest || Length(out) < kShortest) return std::nullopt;
    const RVVector3D t = Unit(in), e = Unit(out);
    const double turn = std::acos(std::clamp(Dot(t, e), -1.0, 1.0));
    // A straight or fully reversed pair of legs has no arc.
    if (turn < 1e-9 || turn > std::numbers::pi - 1e-9) return std::nullopt;
    const RVVector3D n = Unit(Cross(t, e));
    if (std::abs(Length(out) - leg) > kTiny * std::max(1.0, leg)) {
        // Legs of two lengths make an arc of an ellipse: only in a level
        // plane, where the profile stands upright all along, is its height
        // known.
        if (std::abs(p1.z - p0.z) > kTiny || std::abs(p2.z - p1.z) > kTiny) return std::nullopt;
        const Frame frame = StartFrame(t);
        // In a level plane n is ±z, so a and b equal the z components of the start frame's axes,
        // which stay the same all along the arc.
        const double a = Dot(frame.x, n) * n.z, b = Dot(frame.y, n) * n.z;
        return HeightRange{p0.z - hull.Reach(rotation, -a, -b), p0.z + hull.Reach(rotation, a, b)};
    }
    // Tangent legs of length L around a turn θ give radius L / tan(θ/2): legs of 10 around a 90°
    // turn give radius 10.
    const double radius = leg / std::tan(turn / 2);
    // n × t points from p0 towards the centre.
    const RVVector3D inward = Cross(n, t);
    const RVPoint3D centre{p0.x + radius * inward.x, p0.y + radius * inward.y, p0.z + radius * inward.z};
    const RVVector3D outward = Scaled(inward, -1);
    // The height of the radius, outward.z cos θ + t.z sin θ, at the arc's
    // ends and where it turns within the arc.
    double wMin = std::min(outward.z, outward.z * std::cos(turn) + t.z * std::sin(turn));
    double wMax = std::max(outward.z, outward.z * std::cos(turn) + t.z * std::sin(turn));
    // The radius's height is amplitude·cos(θ - peak), at its highest at peak and lowest half a
    // turn later; each extreme counts only if it falls within [0, turn] once wrapped into [0, 2π).
    const double peak = std::atan2(t.z, outward.z), amplitude = std::hypot(t.z, outward.z);
    for (const auto& [theta, w] : {std::pair{peak, amplitude}, std::pair{peak + std::numbers::pi, -amplitude}}) {
        const double at = std::fmod(theta + 2 * std::numbers::pi, 2 * std::numbers::pi);
        if (at <= turn) {
            wMin = std::min(wMin, w);
            wMax = std::max(wMax, w);
        }
    }
    const Frame frame = StartFrame(t);
    // Overwritten by the first of the two heights below.
    HeightRange range{centre.z, centre.z};
    bool first = true;
    // At angle θ the profile's x axis has z component (x·outward)·w + (x·n)·n.z, because its part
    // along t is zero. So a and b are affine in w, Reach is convex, and the top is convex and the
    // bottom concave in w: their extremes lie at wMin or wMax.
    for (double w : {wMin, wMax}) {
        const double a = Dot(frame.x, outward) * w + Dot(frame.x, n) * n.z;
        const double b = Dot(frame.y, outward) * w + Dot(frame.y, n) * n.z;
        const HeightRange here{centre.z + radius * w - hull.Reach(rotation, -a, -b),
                               centre.z + radius * w + hull.Reach(rotation, a, b)};
        if (first)
            range = here;
        else
            range.Include(here);
        first = false;
    }
    return range;
}

ProfileOutline LayerOutline(const InsulationLayer& layer) {
    SectionSize wrapped;
    wrapped.Shape = layer.Shape;
    // Insulation grows the layer by its thickness on each side (width 100, thickness 25 gives
    // 150); a lining grows nothing.
    const double grow = layer.IsLining ? 0 : 2 * layer.Thickness;
    wrapped.Width.Outer = layer.Width + grow;
    wrapped.Height.Outer = layer.Height + grow;
    return PlanSectionProfile(wrapped, false, false, 0, false, ComponentType::kUnknown).outer;
}

std::optional<OutlineHull> LoftSectionHull(SectionSize section) {
    // Rectangular and oval sections have their width and height swapped before the plan profile is
    // built.
    if (section.Shape == SectionShape::kRectangular || section.Shape == SectionShape::kOval)
        std::swap(section.Width, section.Height);
    // Inner sizes are zeroed so that only the outer outline forms the hull.
    section.Width.Inner = section.Height.Inner = 0;
    return OutlineHull::Of(PlanSectionProfile(section, false, false, 0, false, ComponentType::kUnknown).outer);
}

std::optional<HeightRange> LoftBodyHeights(const OutlineHull& start, const OutlineHull& end, double rotation,
                                           const RVPoint3D& p0, const RVPoint3D& p1, const RVPoint3D& endAt) {
    // The tilt is the angle between the first leg and the vertical; a non-finite angle gives no
    // result.
    const double tilt = AngleBetweenVectorsDegrees(Minus(p1, p0), {0, 0, 1});
    if (!std::isfinite(tilt)) return std::nullopt;
    // The turn in plan that follows the tilt moves no height.
    RVTransformMatrix startPlace;
    startPlace.RotateAboutPoint(0, tilt, 0, p0);
    RVTransformMatrix endPlace;
    endPlace.offset = endAt;
    endPlace.RotateAboutPoint(0, tilt, 0, endAt);
    // Ruled between the two, the loft reaches no higher than they do.
    HeightRange range = start.Placed(rotation, startPlace);
    range.Include(end.Placed(rotation, endPlace));
    return range;
}

std::optional<HeightRange> SegmentedBendHeights(const OutlineHull& hull, double rotation, const RVPoint3D& p0,
                                                const RVPoint3D& p1, const RVPoint3D& p2, int64_t segments) {
    // The rational quadratic through the legs that is the circular arc.
    const double weight = ArcMiddleWeight(p0, p1, p2);
    std::vector<RVPoint3D> samples;
    // The sample parameters come from BentBodyParameters for this count of segments.
    for (double t : BentBodyParameters(segments)) {
        const double b0 = (1 - t) * (1 - t), b1 = 2 * t * (1 - t) * weight, b2 = t * t;
        const double sum = b0 + b1 + b2;
        samples.push_back({(b0 * p0.x + b1 * p1.x + b2 * p2.x) / sum, (b0 * p0.y + b1 * p1.y + b2 * p2.y) / sum,
                           (b0 * p0.z + b1 * p1.z + b2 * p2.z) / sum});
    }
    const RVVector3D first = Unit(Minus(p1, p0)), last = Unit(Minus(p2, p1));
    std::optional<HeightRange> range;
    for (size_t j = 0; j < samples.size(); ++j) {
        // The end samples use the leg directions; an inner sample uses the direction between its
        // two neighbours.
        const RVVector3D along = j == 0                    ? first
                                 : j + 1 == samples.size() ? last
                                                           : Unit(Minus(samples[j + 1], samples[j - 1]));
        const double tilt = AngleBetweenVectorsDegrees(along, {0, 0, 1});
        // A single non-finite tilt discards the whole bend.
        if (!std::isfinite(tilt)) return std::nullopt;
        RVTransformMatrix placement;
        placement.offset = samples[j];
        // Each sample is placed with its tilt only; a turn in plan moves no height.
        placement.RotateAboutPoint(0, tilt, 0, samples[j]);
        const HeightRange here = hull.Placed(rotation, placement);
        if (range)
            range->Include(here);
        else
            range = here;
    }
    return range;
}

}  // namespace Norvaskel
