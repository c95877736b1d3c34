#pragma once
// The plain value state of one document object: what every object has, and
// the state of its kind alone (a record its values, a line its points, ...).
// Undo snapshots copy both, so an object costs what it holds.
//
// What every object has: type, name, container, members, attached objects,
// index, class, selection, properties by code (typed: boolean, integer, real,
// text), attached data (byte chunks under 32-bit tags, first character in the
// top byte), tagged data (arrays of 32-bit integers, kind 15, by tag and
// index, zero-filled when made), links, placement matrix and drawing
// attributes. The kind's own state is one alternative of KindState, chosen by
// the type when the object is made; As<State>() gives it or null. A new kind
// is one more alternative listing its types and one StateFile entry in
// ObjectJson.cpp naming its key in the file; a file that gives an object
// another kind's state is refused. All of it is saved and undone with the
// object.
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "Boxed.h"
#include "FieldValue.h"
#include "FieldValues.h"
#include "RVGeometry.h"
#include "TXString.h"
#include "geometry/Nurbs.h"
#include "geometry/Outline.h"
#include "geometry/Profile.h"
#include "sdk/SDKAttributes.h"
#include "sdk/SDKTexts.h"
#include "sdk/SDKTypes.h"
#include "sdk/SDKWorksheets.h"

namespace StandIn {

using ObjectId = uint32_t;  // slot number in the document, 0 = none

// One field of a record format. The id stays with the field while fields
// before it come and go, so records key their values by it.
struct RecordField {
    uint32_t id = 0;
    TXString name;
    int16_t type = 0;
    Value value;  // the default

    friend bool operator==(const RecordField&, const RecordField&) = default;
};

// One array of tagged data; kind 15 holds 32-bit signed integers.
struct TaggedArray {
    int16_t kind = 0;
    std::vector<int32_t> values;

    friend bool operator==(const TaggedArray&, const TaggedArray&) = default;
};

// A link from one object to another, as the first lists it. A link to an
// object that is gone is kept but not listed, so undoing the deletion brings
// it back.
struct Association {
    ObjectId object = 0;
    int16_t kind = 0;

    friend bool operator==(const Association&, const Association&) = default;
};

// How an object is drawn.
struct DrawAttributes {
    int16_t fill = RVFillStyle::kSolid;
    int16_t lineStyle = 0;
    RVLineMarker begin;
    RVLineMarker end;

    friend bool operator==(const DrawAttributes&, const DrawAttributes&) = default;
};

// One IFC entity of an object with its property values by name.
struct IfcEntity {
    TXString name;
    std::map<TXString, TXString> properties;

    friend bool operator==(const IfcEntity&, const IfcEntity&) = default;
};

// ---- The states of the kinds. Each lists the object types that carry it. --

// Kinds with nothing of their own: layers, groups, containers, parametric
// objects (whose parameters are their record), ...
struct NoKindState {
    static constexpr std::array<int16_t, 0> kTypes{};
    friend bool operator==(const NoKindState&, const NoKindState&) = default;
};

// What a record format holds.
struct RecordFormatData {
    static constexpr std::array kTypes{RVObjectType::kRecordFormat};
    std::vector<RecordField> fields;
    uint32_t nextFieldId = 1;
    bool parametric = false;
    TXString displayName;
    // How each parameter of a parametric format takes part in plug-in styles
    // (0, 1 from the style, 2), by field id; a field not listed is in mode 0.
    std::map<uint32_t, int16_t> styleModes;
    static bool IsStyleMode(int64_t mode) { return mode >= 0 && mode <= 2; }
    // Positions of the fields of each name, ascending; looked up on every
    // access by name.
    std::unordered_map<TXString, std::vector<uint32_t>, TXStringNoCaseHash, TXStringNoCaseEqual> positions;

    friend bool operator==(const RecordFormatData&, const RecordFormatData&) = default;
};

// What a record holds: its format and the values written to it, by field id.
// A field without a value here reads the format's default.
struct RecordData {
    static constexpr std::array kTypes{RVObjectType::kRecord};
    ObjectId format = 0;  // slot of the format
    FieldValues values;
    bool parametric = false;  // the parameter record of a parametric object

    friend bool operator==(const RecordData&, const RecordData&) = default;
};

// What a box-shaped outline is drawn from: its box; for an arc the start and
// sweep in degrees; for a rounded rectangle the radii of its corners along x
// and y.
struct ShapeData {
    static constexpr std::array kTypes{RVObjectType::kOval, RVObjectType::kArc, RVObjectType::kRectangle,
                                       RVObjectType::kRoundedRectangle};
    // An arc sweeps one turn at most either way.
    static constexpr double kWholeTurnDegrees = 360;
    RVRect2D box;
    double startAngle = 0;
    double sweepAngle = 0;
    double cornerX = 0;
    double cornerY = 0;

    friend bool operator==(const ShapeData&, const ShapeData&) = default;
};

// A 2D line's start and end, before its placement.
struct LineData {
    static constexpr std::array kTypes{RVObjectType::kLine2D};
    std::vector<RVPoint3D> points;

    friend bool operator==(const LineData&, const LineData&) = default;
};

// A text block: its text, anchor (before its placement), size, alignment,
// rotation, wrapping and the host's two style values. Where it lies follows
// RVTextLayout.
struct TextData {
    static constexpr std::array kTypes{RVObjectType::kText};
    RVTextBlock block;
    // A text of a symbol definition may show a field of the record of that
    // format its instance carries, in place of its own text (Symbols.h).
    TXString linkFormat;
    TXString linkField;

    // What a text can hold, made or read: finite numbers, a positive size,
    // alignments among the host's codes, a positive width when it wraps.
    static bool IsValid(const RVTextBlock& b) {
        return std::isfinite(b.location.x) && std::isfinite(b.location.y) && std::isfinite(b.size) && b.size > 0 &&
               std::isfinite(b.rotation) && RVTextHAlign::IsCode(b.horizontal) && RVTextVAlign::IsCode(b.vertical) &&
               std::isfinite(b.width) && (!b.wrap || b.width > 0);
    }

    friend bool operator==(const TextData& a, const TextData& b) {
        const RVTextBlock &x = a.block, &y = b.block;
        return x.text == y.text && x.location == y.location && x.size == y.size && x.rotation == y.rotation &&
               x.horizontal == y.horizontal && x.vertical == y.vertical && x.wrap == y.wrap && x.width == y.width &&
               x.valueA == y.valueA && x.valueB == y.valueB && a.linkFormat == b.linkFormat &&
               a.linkField == b.linkField;
    }
};

// A symbol instance: the definition it shows.
struct SymbolData {
    static constexpr std::array kTypes{RVObjectType::kSymbol};
    ObjectId definition = 0;

    friend bool operator==(const SymbolData&, const SymbolData&) = default;
};

// A 2D polygon or polyline: its outline and the holes cut from it. Arc
// vertices make a polyline of it.
struct PolygonData {
    static constexpr std::array kTypes{RVObjectType::kPolygon2D, RVObjectType::kPolyline2D};
    Geometry::Outline2D outline;
    std::vector<Geometry::Outline2D> holes;

    friend bool operator==(const PolygonData&, const PolygonData&) = default;
};

struct Polygon3DData {
    static constexpr std::array kTypes{RVObjectType::kPolygon3D};
    std::vector<RVPoint3D> vertices;
    bool closed = false;

    friend bool operator==(const Polygon3DData&, const Polygon3DData&) = default;
};

// A 2D or 3D locus: one point (z 0 for 2D).
struct LocusData {
    static constexpr std::array kTypes{RVObjectType::kLocus2D, RVObjectType::kLocus3D};
    RVPoint3D point;

    friend bool operator==(const LocusData&, const LocusData&) = default;
};

// A NURBS curve, and the degree each piece was asked for: a piece holds a
// lower one while it has too few vertices.
struct CurveData {
    static constexpr std::array kTypes{RVObjectType::kCurve};
    Geometry::NurbsCurve curve;
    std::vector<int32_t> degrees;

    friend bool operator==(const CurveData&, const CurveData&) = default;
};

// A profile raised from `bottom` to `top` along its own z axis.
struct ExtrusionData {
    static constexpr std::array kTypes{RVObjectType::kExtrusion};
    Geometry::Profile profile;
    double bottom = 0;
    double top = 0;

    friend bool operator==(const ExtrusionData&, const ExtrusionData&) = default;
};

// One body of a sweep: the profile carried along one piece of a path.
struct SweepData {
    static constexpr std::array kTypes{RVObjectType::kSweep};
    Geometry::Profile profile;
    Geometry::NurbsCurve path;

    friend bool operator==(const SweepData&, const SweepData&) = default;
};

// A solid lofted through closed sections, placed in space, in order.
struct LoftData {
    static constexpr std::array kTypes{RVObjectType::kSolid};
    std::vector<Geometry::NurbsCurve> sections;
    bool ruled = false;

    friend bool operator==(const LoftData&, const LoftData&) = default;
};

// A body made by a solid operation (a prepared copy, an intersection, a solid
// copy): its shape in the kernel's exact binary form, in its own coordinates
// before its placement.
struct SolidBodyData {
    static constexpr std::array kTypes{RVObjectType::kSolidBody};
    std::vector<uint8_t> shape;

    friend bool operator==(const SolidBodyData&, const SolidBodyData&) = default;
};

// A layer's height: the ground of everything placed on it.
struct LayerData {
    static constexpr std::array kTypes{RVObjectType::kLayer};
    double elevation = 0;

    friend bool operator==(const LayerData&, const LayerData&) = default;
};

// A custom control point of a parametric object, in its own coordinates,
// with the flags and kind its type gave it.
struct ControlPoint {
    RVPoint3D point;
    bool flag1 = false;
    bool flag2 = false;
    int32_t kind = 0;

    friend bool operator==(const ControlPoint&, const ControlPoint&) = default;
};

// What a parametric object follows: the group that holds its path object
// (one of its members), the group of its own profiles (attached first), the
// plug-in style it uses (a style definition among the resources), the
// group the module handed the host for it (attached; not drawn in the plan)
// and the group it stores among what it draws (one of its members).
// 0 for objects made without them. Its parameters are its record; its cursor
// handles are its control points; the host's options it was given are kept by
// number, those never set reading off. A replica names its master on another
// layer and the master lists its replicas (Replicas.h).
struct ParametricData {
    static constexpr std::array kTypes{RVObjectType::kParametric};
    ObjectId pathGroup = 0;
    ObjectId profileGroup = 0;
    ObjectId style = 0;
    ObjectId attachedGroup = 0;
    ObjectId storedGroup = 0;
    std::vector<ControlPoint> controlPoints;
    std::map<int16_t, bool> options;
    ObjectId master = 0;
    std::vector<ObjectId> replicas;
    // The group attached to it holding the solid it cuts out of the wall
    // that holds it (SDKHoleGeometry); 0 for none.
    ObjectId holeGroup = 0;

    friend bool operator==(const ParametricData&, const ParametricData&) = default;
};

// A worksheet among the resources: rows 1 to `rows`, each with its header
// cell (column 0) and columns 1 to `columns`, each cell a text or formula; the
// sort and summary of its database rows; what each database row's last
// recalculation listed (one list of cell values per sub-row, columns 1 to
// `columns`, each empty, a real or a text); and whether its window is open.
struct WorksheetData {
    static constexpr std::array kTypes{RVObjectType::kWorksheet};
    using Subrow = std::vector<Value>;
    int32_t rows = 0;
    int32_t columns = 0;
    std::vector<TXString> cells;
    std::map<int32_t, RVSortAndSummary> sortAndSummary;  // by row; rows never set are not kept
    std::map<int32_t, std::vector<Subrow>> subrows;      // by row
    bool shown = false;

    // Larger sheets are refused rather than allocated.
    static constexpr int64_t kMaxCells = int64_t(1) << 24;
    // A size a worksheet can have, made or read: at least one row; a sheet
    // without columns still has its rows' header cells.
    static bool IsSize(int64_t rows, int64_t columns) {
        return rows > 0 && columns >= 0 && rows * (columns + 1) <= kMaxCells;
    }
    bool IsCell(int64_t row, int64_t column) const {
        return row >= 1 && row <= rows && column >= 0 && column <= columns;
    }
    // Where a cell lies in `cells`; only for IsCell.
    size_t CellAt(int32_t row, int32_t column) const {
        return size_t(row - 1) * (size_t(columns) + 1) + size_t(column);
    }

    friend bool operator==(const WorksheetData&, const WorksheetData&) = default;
};

// A wall: its line in plan, thickness and height (SDKWalls.h), standing on
// its foot, a height in its container's coordinates (the layer's elevation
// when made: walls keep absolute heights, as free 3D geometry does). Its
// members are the objects inserted into it.
struct WallData {
    static constexpr std::array kTypes{RVObjectType::kWall};
    RVPoint2D start;
    RVPoint2D end;
    double thickness = 0;
    double height = 0;
    double foot = 0;

    friend bool operator==(const WallData&, const WallData&) = default;
};

// A kind's state larger than this is boxed, so every object's state stays
// within one cache line: a record's format and values sit in the line after
// its type, whatever the largest kind holds.
inline constexpr size_t kInlineStateBytes = 56;
template <class State>
using HeldState = std::conditional_t<(sizeof(State) > kInlineStateBytes), Boxed<State>, State>;

// A new kind is one more alternative here (with its entry in ObjectJson.cpp);
// an object of a type no alternative lists carries NoKindState.
template <class... States>
using KindStates = std::variant<HeldState<States>...>;
using KindState = KindStates<NoKindState, RecordFormatData, RecordData, ShapeData, LineData, SymbolData, PolygonData,
                             Polygon3DData, LocusData, CurveData, ExtrusionData, SweepData, LoftData, LayerData,
                             ParametricData, WorksheetData, TextData, WallData, SolidBodyData>;
static_assert(sizeof(KindState) <= 64);

// The empty state of the kind that objects of `type` are.
KindState StateOfType(int16_t type);

struct ObjectData {
    ObjectData() = default;
    explicit ObjectData(int16_t objectType) : type(objectType), state(StateOfType(objectType)) {}

    // What every object has. What a walk over the drawing reads of each
    // object (type, place, members, attached objects, kind) comes first, so
    // it finds them in the object's first cache lines.
    int16_t type = 0;
    bool selected = false;
    bool locked = false;  // by the user: commands that rearrange the drawing leave it
    ObjectId parent = 0;
    int32_t internalIndex = 0;
    int32_t classId = 0;
    std::vector<ObjectId> members;  // ordered contents of a container
    std::vector<ObjectId> aux;      // objects attached to this one (records, ...)
    // What its kind has; it follows `type`.
    KindState state;
    TXString name;
    std::map<int32_t, Value> properties;                         // host properties by code
    std::map<uint32_t, std::vector<uint8_t>> chunks;             // attached data by tag
    std::map<std::pair<uint32_t, int32_t>, TaggedArray> tagged;  // tagged data by (tag, index)
    std::vector<Association> associations;
    RVTransformMatrix matrix;  // placement; identity for objects never moved
    DrawAttributes attributes;
    std::vector<IfcEntity> ifc;  // IFC entities, the first the main one

    // The state of kind `State`; null when the object is of another kind.
    template <class State>
    State* As() {
        auto* held = std::get_if<HeldState<State>>(&state);
        return held ? &Open(*held) : nullptr;
    }
    template <class State>
    const State* As() const {
        const auto* held = std::get_if<HeldState<State>>(&state);
        return held ? &Open(*held) : nullptr;
    }

    friend bool operator==(const ObjectData&, const ObjectData&) = default;
};

}  // namespace StandIn
