/*
 * Converts document objects, their property values and each kind's state to and from ordered JSON,
 * so key order in the output follows the order in which the writers insert keys. Small helpers for
 * reals, hex bytes, points, curves, outlines and profiles are shared by the per-kind StateFile
 * writers and readers. ObjectToJson writes the fixed fields, then the optional ones only when they
 * differ from their defaults, then the state under its kind's key. ObjectFromJson reads in the
 * same shape and refuses input that is out of range, of the wrong size or meant for another kind
 * by throwing std::invalid_argument through Malformed.
 */
#include "ObjectJson.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "RecordFormats.h"

namespace StandIn {

using json = nlohmann::ordered_json;

namespace {

// Marked noreturn so helpers that end in a call to it, such as RealFromJson and FromHex's digit
// lambda, need no return after it; the message is "malformed " followed by the part named.
[[noreturn]] void Malformed(const std::string& what) { throw std::invalid_argument("malformed " + what); }

// Finite values stay JSON numbers; for example 1.5 is written as 1.5, while negative infinity
// becomes the text "-inf".
json RealToJson(double value) {
    // JSON has no infinities or NaN: those go as text.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

// Accepts any JSON number, including an integer such as 3, which reads as 3.0, or exactly one of
// the three texts RealToJson writes. Any other text is refused, and a value that is neither a
// number nor a string makes the get<std::string> conversion throw.
double RealFromJson(const json& j) {
    if (j.is_number()) return j.get<double>();
    const std::string text = j.get<std::string>();
    if (text == "nan") return std::nan("");
    if (text == "inf") return std::numeric_limits<double>::infinity();
    if (text == "-inf") return -std::numeric_limits<double>::infinity();
    Malformed("real");
}

// Two lowercase digits per byte, high nibble first, so the text is always twice the byte count;
// for example byte 200 (12 * 16 + 8) becomes "c8".
std::string ToHex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

// The exact inverse of ToHex: only an even length and lowercase digits are accepted, so uppercase
// digits are refused even though they are valid hex.
std::vector<uint8_t> FromHex(const std::string& text) {
    if (text.size() % 2) Malformed("chunk bytes");
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        Malformed("chunk bytes");
    };
    std::vector<uint8_t> out(text.size() / 2);
    // Byte i comes from characters 2i and 2i+1; for example "c8" gives 12 << 4 | 8, which is 200.
    for (size_t i = 0; i < out.size(); ++i) out[i] = uint8_t(digit(text[2 * i]) << 4 | digit(text[2 * i + 1]));
    return out;
}

}  // namespace

// Each value becomes a one-key object naming its alternative, such as {"int": 5}. Any alternative
// other than these four, including an empty one, is written as null.
json ValueToJson(const Value& value) {
    if (const auto* b = std::get_if<bool>(&value)) return {{"bool", *b}};
    if (const auto* i = std::get_if<int32_t>(&value)) return {{"int", *i}};
    if (const auto* r = std::get_if<double>(&value)) return {{"real", RealToJson(*r)}};
    if (const auto* t = std::get_if<TXString>(&value)) return {{"text", t->str()}};
    return nullptr;
}

// Null reads back as a default-constructed Value. An object must hold exactly one key, and the
// checks below run in a fixed order. {"int": 5.5} fails in IntegerFromJson, and {"int":
// 3000000000} fails because it is outside the int32_t range.
Value ValueFromJson(const json& j) {
    if (j.is_null()) return {};
    if (!j.is_object() || j.size() != 1) Malformed("value");
    if (j.contains("bool")) return j.at("bool").get<bool>();
    if (j.contains("int")) return IntegerFromJson<int32_t>(j.at("int"));
    if (j.contains("real")) return RealFromJson(j.at("real"));
    if (j.contains("text")) return TXString(j.at("text").get<std::string>());
    Malformed("value");
}

namespace {

// A point is a bare three-element array [x, y, z], with each coordinate passed through RealToJson
// so non-finite coordinates survive.
json PointToJson(const RVPoint3D& p) { return {RealToJson(p.x), RealToJson(p.y), RealToJson(p.z)}; }

// Exactly three entries are required; a two-element array is refused here instead of reading past
// its end.
RVPoint3D PointFromJson(const json& p) {
    if (!p.is_array() || p.size() != 3) Malformed("point");
    return {RealFromJson(p[0]), RealFromJson(p[1]), RealFromJson(p[2])};
}

json PointsToJson(const std::vector<RVPoint3D>& points) {
    json out = json::array();
    for (const RVPoint3D& p : points) out.push_back(PointToJson(p));
    return out;
}

std::vector<RVPoint3D> PointsFromJson(const json& j) {
    if (!j.is_array()) Malformed("points");
    std::vector<RVPoint3D> points;
    for (const json& p : j) points.push_back(PointFromJson(p));
    return points;
}

json RealsToJson(const std::vector<double>& values) {
    json out = json::array();
    for (double v : values) out.push_back(RealToJson(v));
    return out;
}

std::vector<double> RealsFromJson(const json& j) {
    if (!j.is_array()) Malformed("numbers");
    std::vector<double> values;
    for (const json& v : j) values.push_back(RealFromJson(v));
    return values;
}

// A curve as its pieces, each with its degree, vertices, weights and knots.
json CurveToJson(const Geometry::NurbsCurve& curve) {
    json pieces = json::array();
    for (const Geometry::NurbsPiece& piece : curve.pieces)
        pieces.push_back({{"degree", piece.degree},
                          {"vertices", PointsToJson(piece.vertices)},
                          {"weights", RealsToJson(piece.weights)},
                          {"knots", RealsToJson(piece.knots)}});
    return pieces;
}

// Pieces are read and checked one at a time, so the first inconsistent piece stops the whole
// curve.
Geometry::NurbsCurve CurveFromJson(const json& j) {
    if (!j.is_array()) Malformed("curve");
    Geometry::NurbsCurve curve;
    for (const json& p : j) {
        Geometry::NurbsPiece piece;
        piece.degree = IntegerFromJson<int32_t>(p.at("degree"));
        piece.vertices = PointsFromJson(p.at("vertices"));
        piece.weights = RealsFromJson(p.at("weights"));
        piece.knots = RealsFromJson(p.at("knots"));
        // Weights pair one to one with vertices, and knots number vertices + degree + 1, with a
        // negative degree counted as 0. For example, a degree-3 piece with 4 vertices needs 4
        // weights and 8 knots.
        if (piece.weights.size() != piece.vertices.size() ||
            piece.knots.size() != piece.vertices.size() + static_cast<size_t>(std::max(piece.degree, 0)) + 1)
            Malformed("curve piece");
        curve.pieces.push_back(std::move(piece));
    }
    return curve;
}

// An outline's vertices as (x, y, arc radius).
json OutlineToJson(const Geometry::Outline2D& outline) {
    json vertices = json::array();
    for (const Geometry::OutlineVertex& v : outline.vertices)
        vertices.push_back({RealToJson(v.point.x), RealToJson(v.point.y), RealToJson(v.radius)});
    return {{"closed", outline.closed}, {"vertices", vertices}};
}

// Mirrors OutlineToJson: "closed" is required, and each vertex must be a three-element [x, y,
// radius] array.
Geometry::Outline2D OutlineFromJson(const json& j) {
    Geometry::Outline2D outline;
    outline.closed = j.at("closed").get<bool>();
    for (const json& v : j.at("vertices")) {
        if (!v.is_array() || v.size() != 3) Malformed("outline vertex");
        outline.vertices.push_back({{RealFromJson(v[0]), RealFromJson(v[1])}, RealFromJson(v[2])});
    }
    return outline;
}

// A profile is one outer curve plus any number of hole curves, each in the CurveToJson form;
// readers require both keys even when the hole list is empty.
json ProfileToJson(const Geometry::Profile& profile) {
    json holes = json::array();
    for (const Geometry::NurbsCurve& hole : profile.holes) holes.push_back(CurveToJson(hole));
    return {{"outer", CurveToJson(profile.outer)}, {"holes", holes}};
}

Geometry::Profile ProfileFromJson(const json& j) {
    Geometry::Profile profile;
    profile.outer = CurveFromJson(j.at("outer"));
    for (const json& hole : j.at("holes")) profile.holes.push_back(CurveFromJson(hole));
    return profile;
}

// How each kind's state is kept in the file: under one key of the object.
template <class State>
struct StateFile;

// Stores a record format's fields with their ids, and stores style modes only when there are any.
// Reading accepts field and style-mode ids only from 1 up to, but not including, nextFieldId, and
// rebuilds the name index afterwards.
template <>
struct StateFile<RecordFormatData> {
    // Each kKey sits in the same top-level object as ObjectToJson's fixed keys, such as "id" and
    // "name", so a kKey must never equal one of those or another kind's key.
    static constexpr const char* kKey = "format";
    static json Write(const RecordFormatData& f) {
        json fields = json::array();
        for (const RecordField& field : f.fields)
            fields.push_back({{"id", field.id},
                              {"name", field.name.str()},
                              {"type", field.type},
                              {"default", ValueToJson(field.value)}});
        json out = {{"parametric", f.parametric},
                    {"displayName", f.displayName.str()},
                    {"nextFieldId", f.nextFieldId},
                    {"fields", fields}};
        // An empty map writes no key, and Read treats a missing key as no style modes, so both
        // forms mean the same thing.
        if (!f.styleModes.empty()) {
            json modes = json::array();
            for (const auto& [fieldId, mode] : f.styleModes) modes.push_back({{"field", fieldId}, {"mode", mode}});
            out["styleModes"] = modes;
        }
        return out;
    }
    // Fields are appended, so f must start with no fields; ObjectFromJson ensures this by
    // rebuilding the whole object before the state is read.
    static void Read(const json& j, RecordFormatData& f) {
        f.parametric = j.at("parametric").get<bool>();
        f.displayName = j.at("displayName").get<std::string>();
        f.nextFieldId = IntegerFromJson<uint32_t>(j.at("nextFieldId"));
        for (const json& field : j.at("fields")) {
            RecordField value{IntegerFromJson<uint32_t>(field.at("id")), field.at("name").get<std::string>(),
                              IntegerFromJson<int16_t>(field.at("type")), ValueFromJson(field.at("default"))};
            // nextFieldId is read first so each field id can be checked against it. For example,
            // with nextFieldId 4, the ids 1 to 3 are accepted and 0 or 4 is refused.
            if (value.id == 0 || value.id >= f.nextFieldId) Malformed("field id");
            f.fields.push_back(std::move(value));
        }
        if (j.contains("styleModes"))
            for (const json& m : j.at("styleModes")) {
                // Only what SetParameterStyleMode could have written: a field
                // the format gave out, once, in a mode the host knows.
                const auto fieldId = IntegerFromJson<uint32_t>(m.at("field"));
                if (fieldId == 0 || fieldId >= f.nextFieldId) Malformed("style mode field");
                const auto mode = IntegerFromJson<int16_t>(m.at("mode"));
                if (!RecordFormatData::IsStyleMode(mode)) Malformed("style mode");
                if (!f.styleModes.emplace(fieldId, mode).second) Malformed("repeated style mode");
            }
        // Runs after every field has been read so the rebuilt index covers them all; skipping it
        // would leave name lookups out of step with f.fields.
        ReindexFields(f);
    }
};

template <>
struct StateFile<RecordData> {
    static constexpr const char* kKey = "record";
    // Values are written as field/value pairs in the map's own iteration order.
    static json Write(const RecordData& r) {
        json values = json::array();
        for (const auto& [fieldId, value] : r.values)
            values.push_back({{"field", fieldId}, {"value", ValueToJson(value)}});
        return {{"format", r.format}, {"parametric", r.parametric}, {"values", values}};
    }
    static void Read(const json& j, RecordData& r) {
        r.format = IntegerFromJson<ObjectId>(j.at("format"));
        r.parametric = j.at("parametric").get<bool>();
        // Assignment through operator[] means a field id listed twice keeps its last value, and no
        // id is checked against the format.
        for (const json& v : j.at("values"))
            r.values[IntegerFromJson<uint32_t>(v.at("field"))] = ValueFromJson(v.at("value"));
    }
};

template <>
struct StateFile<ShapeData> {
    static constexpr const char* kKey = "shape";
    // The box is written in the order top, left, bottom, right, and Read takes the four values
    // back in that same order.
    static json Write(const ShapeData& s) {
        const RVRect2D& b = s.box;
        json out = {{"box", {RealToJson(b.top), RealToJson(b.left), RealToJson(b.bottom), RealToJson(b.right)}},
                    {"start", RealToJson(s.startAngle)},
                    {"sweep", RealToJson(s.sweepAngle)}};
        // Corners are omitted when both are zero, and Read leaves cornerX and cornerY untouched
        // when the key is absent.
        if (s.cornerX != 0 || s.cornerY != 0) out["corners"] = {RealToJson(s.cornerX), RealToJson(s.cornerY)};
        return out;
    }
    static void Read(const json& j, ShapeData& s) {
        const json& box = j.at("box");
        if (!box.is_array() || box.size() != 4) Malformed("shape");
        s.box = {RealFromJson(box[0]), RealFromJson(box[1]), RealFromJson(box[2]), RealFromJson(box[3])};
        s.startAngle = RealFromJson(j.at("start"));
        s.sweepAngle = RealFromJson(j.at("sweep"));
        // No arc is made going round more than once, so a file holding one
        // was damaged; drawing it would cost a span per quarter turn.
        if (!(std::abs(s.sweepAngle) <= ShapeData::kWholeTurnDegrees)) Malformed("arc sweep beyond one turn");
        if (j.contains("corners")) {
            const json& corners = j.at("corners");
            if (!corners.is_array() || corners.size() != 2) Malformed("shape corners");
            s.cornerX = RealFromJson(corners[0]);
            s.cornerY = RealFromJson(corners[1]);
        }
    }
};

template <>
struct StateFile<LineData> {
    static constexpr const char* kKey = "points";
    // A line's state is just its points array, in the PointToJson form.
    static json Write(const LineData& line) {
        json points = json::array();
        for (const RVPoint3D& p : line.points) points.push_back(PointToJson(p));
        return points;
    }
    // Points are appended to line.points, so the line is expected to start empty, as it does after
    // ObjectFromJson rebuilds the object.
    static void Read(const json& j, LineData& line) {
        for (const json& p : j) line.points.push_back(PointFromJson(p));
    }
};

template <>
struct StateFile<TextData> {
    static constexpr const char* kKey = "text";
    static json Write(const TextData& t) {
        const RVTextBlock& b = t.block;
        json out = {{"text", b.text.str()},
                    {"location", {RealToJson(b.location.x), RealToJson(b.location.y)}},
                    {"size", RealToJson(b.size)},
                    {"rotation", RealToJson(b.rotation)},
                    {"horizontal", b.horizontal},
                    {"vertical", b.vertical},
                    {"wrap", b.wrap},
                    {"width", RealToJson(b.width)}};
        // The pair is written only when either value is nonzero; an absent key leaves both values
        // as they were.
        if (b.valueA || b.valueB) out["values"] = {b.valueA, b.valueB};
        // The link is written as [format, field] and only when the field name is set; the format
        // name goes out even if it is empty.
        if (!t.linkField.IsEmpty()) out["field"] = {t.linkFormat.str(), t.linkField.str()};
        return out;
    }
    static void Read(const json& j, TextData& t) {
        RVTextBlock& b = t.block;
        b.text = TXString(j.at("text").get<std::string>());
        const json& location = j.at("location");
        if (!location.is_array() || location.size() != 2) Malformed("text location");
        b.location = {RealFromJson(location[0]), RealFromJson(location[1])};
        b.size = RealFromJson(j.at("size"));
        b.rotation = RealFromJson(j.at("rotation"));
        b.horizontal = IntegerFromJson<int16_t>(j.at("horizontal"));
        b.vertical = IntegerFromJson<int16_t>(j.at("vertical"));
        b.wrap = j.at("wrap").get<bool>();
        b.width = RealFromJson(j.at("width"));
        if (j.contains("values")) {
            const json& values = j.at("values");
            if (!values.is_array() || values.size() != 2) Malformed("text values");
            b.valueA = IntegerFromJson<int16_t>(values[0]);
            b.valueB = IntegerFromJson<int16_t>(values[1]);
        }
        if (j.contains("field")) {
            const json& field = j.at("field");
            if (!field.is_array() || field.size() != 2) Malformed("text field");
            t.linkFormat = TXString(field[0].get<std::string>());
            t.linkField = TXString(field[1].get<std::string>());
        }
        // The host makes no text it cannot lay out; a file holding one was
        // damaged.
        if (!TextData::IsValid(b)) Malformed("text block");
    }
};

template <>
struct StateFile<SymbolData> {
    static constexpr const char* kKey = "symbolDefinition";
    // The state is a bare object id with no wrapper object, so Read converts the key's value
    // directly.
    static json Write(const SymbolData& s) { return s.definition; }
    static void Read(const json& j, SymbolData& s) { s.definition = IntegerFromJson<ObjectId>(j); }
};

template <>
struct StateFile<PolygonData> {
    static constexpr const char* kKey = "polygon";
    static json Write(const PolygonData& p) {
        json holes = json::array();
        for (const Geometry::Outline2D& hole : p.holes) holes.push_back(OutlineToJson(hole));
        return {{"outline", OutlineToJson(p.outline)}, {"holes", holes}};
    }
    static void Read(const json& j, PolygonData& p) {
        p.outline = OutlineFromJson(j.at("outline"));
        for (const json& hole : j.at("holes")) p.holes.push_back(OutlineFromJson(hole));
    }
};

template <>
struct StateFile<Polygon3DData> {
    static constexpr const char* kKey = "polygon3D";
    // Both keys are required on read; the vertex count is not checked against "closed".
    static json Write(const Polygon3DData& p) { return {{"closed", p.closed}, {"vertices", PointsToJson(p.vertices)}}; }
    static void Read(const json& j, Polygon3DData& p) {
        p.closed = j.at("closed").get<bool>();
        p.vertices = PointsFromJson(j.at("vertices"));
    }
};

template <>
struct StateFile<LocusData> {
    static constexpr const char* kKey = "locus";
    // The locus is stored as a bare [x, y, z] array directly under its key.
    static json Write(const LocusData& l) { return PointToJson(l.point); }
    static void Read(const json& j, LocusData& l) { l.point = PointFromJson(j); }
};

template <>
struct StateFile<CurveData> {
    static constexpr const char* kKey = "curve";
    // The per-piece curve goes under "pieces" and a separate integer list under "degrees".
    static json Write(const CurveData& c) { return {{"pieces", CurveToJson(c.curve)}, {"degrees", c.degrees}}; }
    static void Read(const json& j, CurveData& c) {
        c.curve = CurveFromJson(j.at("pieces"));
        c.degrees = IntegersFromJson<int32_t>(j.at("degrees"));
        // Requires one entry in "degrees" per piece; for example, a 2-piece curve with a 3-entry
        // list is refused.
        if (c.degrees.size() != c.curve.pieces.size()) Malformed("curve degrees");
    }
};

template <>
struct StateFile<ExtrusionData> {
    static constexpr const char* kKey = "extrusion";
    static json Write(const ExtrusionData& e) {
        return {{"profile", ProfileToJson(e.profile)}, {"bottom", RealToJson(e.bottom)}, {"top", RealToJson(e.top)}};
    }
    static void Read(const json& j, ExtrusionData& e) {
        e.profile = ProfileFromJson(j.at("profile"));
        e.bottom = RealFromJson(j.at("bottom"));
        e.top = RealFromJson(j.at("top"));
    }
};

template <>
struct StateFile<SweepData> {
    static constexpr const char* kKey = "sweep";
    static json Write(const SweepData& s) {
        return {{"profile", ProfileToJson(s.profile)}, {"path", CurveToJson(s.path)}};
    }
    static void Read(const json& j, SweepData& s) {
        s.profile = ProfileFromJson(j.at("profile"));
        s.path = CurveFromJson(j.at("path"));
    }
};

template <>
struct StateFile<LoftData> {
    static constexpr const char* kKey = "loft";
    static json Write(const LoftData& l) {
        json sections = json::array();
        for (const Geometry::NurbsCurve& section : l.sections) sections.push_back(CurveToJson(section));
        return {{"ruled", l.ruled}, {"sections", sections}};
    }
    static void Read(const json& j, LoftData& l) {
        l.ruled = j.at("ruled").get<bool>();
        for (const json& section : j.at("sections")) l.sections.push_back(CurveFromJson(section));
    }
};

template <>
struct StateFile<SolidBodyData> {
    static constexpr const char* kKey = "solidBody";
    // The shape bytes are opaque here and go out as one lowercase hex string, which FromHex reads
    // back.
    static json Write(const SolidBodyData& b) { return ToHex(b.shape); }
    static void Read(const json& j, SolidBodyData& b) { b.shape = FromHex(j.get<std::string>()); }
};

template <>
struct StateFile<LayerData> {
    static constexpr const char* kKey = "elevation";
    // A layer keeps only its elevation, written as a bare real under "elevation".
    static json Write(const LayerData& l) { return RealToJson(l.elevation); }
    static void Read(const json& j, LayerData& l) { l.elevation = RealFromJson(j); }
};

template <>
struct StateFile<ParametricData> {
    static constexpr const char* kKey = "parametric";
    // Objects made without a path, profiles or style keep nothing in the file.
    static json Write(const ParametricData& p) {
        // Returning null makes StateToJson omit the "parametric" key entirely, and on read the
        // absent key leaves the default ParametricData, so the round trip holds.
        if (p == ParametricData{}) return json();
        json out = {{"pathGroup", p.pathGroup}, {"profileGroup", p.profileGroup}, {"style", p.style}};
        if (!p.controlPoints.empty()) {
            json points = json::array();
            for (const ControlPoint& c : p.controlPoints)
                points.push_back(
                    {{"point", PointToJson(c.point)}, {"flag1", c.flag1}, {"flag2", c.flag2}, {"kind", c.kind}});
            out["controlPoints"] = points;
        }
        // Each optional member below is written only when it is nonzero or non-empty, and Read
        // assigns it only when its key is present, so an absent key means the default.
        if (p.attachedGroup) out["attachedGroup"] = p.attachedGroup;
        if (p.storedGroup) out["storedGroup"] = p.storedGroup;
        if (!p.options.empty()) {
            json options = json::array();
            for (const auto& [option, on] : p.options) options.push_back({{"option", option}, {"on", on}});
            out["options"] = options;
        }
        if (p.master) out["master"] = p.master;
        if (!p.replicas.empty()) out["replicas"] = p.replicas;
        if (p.holeGroup) out["holeGroup"] = p.holeGroup;
        return out;
    }
    static void Read(const json& j, ParametricData& p) {
        p.pathGroup = IntegerFromJson<ObjectId>(j.at("pathGroup"));
        p.profileGroup = IntegerFromJson<ObjectId>(j.at("profileGroup"));
        p.style = IntegerFromJson<ObjectId>(j.at("style"));
        if (j.contains("controlPoints"))
            for (const json& c : j.at("controlPoints"))
                p.controlPoints.push_back({PointFromJson(c.at("point")), c.at("flag1").get<bool>(),
                                           c.at("flag2").get<bool>(), IntegerFromJson<int32_t>(c.at("kind"))});
        if (j.contains("attachedGroup")) p.attachedGroup = IntegerFromJson<ObjectId>(j.at("attachedGroup"));
        if (j.contains("storedGroup")) p.storedGroup = IntegerFromJson<ObjectId>(j.at("storedGroup"));
        // emplace reports a key that is already present, so an option listed twice is refused
        // instead of silently keeping one of the values.
        if (j.contains("options"))
            for (const json& o : j.at("options"))
                if (!p.options.emplace(IntegerFromJson<int16_t>(o.at("option")), o.at("on").get<bool>()).second)
                    Malformed("parametric option given twice");
        if (j.contains("master")) p.master = IntegerFromJson<ObjectId>(j.at("master"));
        if (j.contains("replicas"))
            for (const json& r : j.at("replicas")) p.replicas.push_back(IntegerFromJson<ObjectId>(r));
        if (j.contains("holeGroup")) p.holeGroup = IntegerFromJson<ObjectId>(j.at("holeGroup"));
    }
};

template <>
struct StateFile<WorksheetData> {
    static constexpr const char* kKey = "worksheet";
    // Cells are written as a flat list of texts, and the optional maps and the "shown" flag are
    // written only when they hold something.
    static json Write(const WorksheetData& w) {
        json cells = json::array();
        for (const TXString& cell : w.cells) cells.push_back(cell.str());
        json out = {{"rows", w.rows}, {"columns", w.columns}, {"cells", cells}};
        if (!w.sortAndSummary.empty()) {
            json rows = json::array();
            for (const auto& [row, how] : w.sortAndSummary)
                rows.push_back({{"row", row}, {"sort", how.sort}, {"summary", how.summary}});
            out["sortAndSummary"] = rows;
        }
        if (!w.subrows.empty()) {
            json rows = json::array();
            for (const auto& [row, subrows] : w.subrows) {
                json listed = json::array();
                for (const WorksheetData::Subrow& subrow : subrows) {
                    json values = json::array();
                    for (const Value& value : subrow) values.push_back(ValueToJson(value));
                    listed.push_back(values);
                }
                rows.push_back({{"row", row}, {"subrows", listed}});
            }
            out["subrows"] = rows;
        }
        // Only a true value is written, and Read sets the flag only when the key is present.
        if (w.shown) out["shown"] = true;
        return out;
    }
    static void Read(const json& j, WorksheetData& w) {
        w.rows = IntegerFromJson<int32_t>(j.at("rows"));
        w.columns = IntegerFromJson<int32_t>(j.at("columns"));
        // Only what CreateWorksheet could have made.
        if (!WorksheetData::IsSize(w.rows, w.columns)) Malformed("worksheet size");
        for (const json& cell : j.at("cells")) w.cells.emplace_back(cell.get<std::string>());
        // The list holds rows * (columns + 1) cells; for example, 2 rows and 3 columns need 8
        // cells.
        if (w.cells.size() != size_t(w.rows) * (size_t(w.columns) + 1)) Malformed("worksheet");
        // A row number is accepted only if IsCell reports column 0 of that row as a cell of this
        // worksheet.
        const auto row = [&w](const json& r) {
            const auto at = IntegerFromJson<int32_t>(r.at("row"));
            if (!w.IsCell(at, 0)) Malformed("worksheet row");
            return at;
        };
        // Sort and summary each hold exactly three column numbers, where -1 means unused. For
        // example, with 4 columns, [2, -1, 4] is accepted, while 0 or 5 is refused.
        const auto columns = [&w](const json& list) {
            std::array<int16_t, 3> out{};
            const auto read = IntegersFromJson<int16_t>(list);
            if (read.size() != out.size()) Malformed("worksheet sort or summary");
            for (size_t i = 0; i < out.size(); ++i) {
                if (read[i] != -1 && (read[i] < 1 || read[i] > w.columns)) Malformed("worksheet sort or summary");
                out[i] = read[i];
            }
            return out;
        };
        if (j.contains("sortAndSummary"))
            for (const json& r : j.at("sortAndSummary")) {
                // Both lists are checked before the row, and emplace refuses a second entry for a
                // row that already has one.
                const RVSortAndSummary how{columns(r.at("sort")), columns(r.at("summary"))};
                if (!w.sortAndSummary.emplace(row(r), how).second) Malformed("worksheet row given twice");
            }
        if (j.contains("subrows"))
            for (const json& r : j.at("subrows")) {
                std::vector<WorksheetData::Subrow> listed;
                for (const json& values : r.at("subrows")) {
                    WorksheetData::Subrow subrow;
                    for (const json& value : values) {
                        subrow.push_back(ValueFromJson(value));
                        // A cell shows nothing, a number or a text.
                        if (std::holds_alternative<bool>(subrow.back()) ||
                            std::holds_alternative<int32_t>(subrow.back()))
                            Malformed("worksheet cell value");
                    }
                    // Each cell value is checked as soon as it is read, so a sub-row fails at its
                    // first bool or integer even before its length is compared with the column
                    // count.
                    if (subrow.size() != size_t(w.columns)) Malformed("worksheet sub-row");
                    listed.push_back(std::move(subrow));
                }
                if (!w.subrows.emplace(row(r), std::move(listed)).second) Malformed("worksheet row given twice");
            }
        // Worksheets without the key keep their default "shown" value.
        if (j.contains("shown")) w.shown = j.at("shown").get<bool>();
    }
};

template <>
struct StateFile<WallData> {
    static constexpr const char* kKey = "wall";
    static json Write(const WallData& w) {
        return {{"start", {RealToJson(w.start.x), RealToJson(w.start.y)}},
                {"end", {RealToJson(w.end.x), RealToJson(w.end.y)}},
                {"thickness", RealToJson(w.thickness)},
                {"height", RealToJson(w.height)},
                {"foot", RealToJson(w.foot)}};
    }
    static void Read(const json& j, WallData& w) {
        // Each wall end is a two-element [x, y] array; any other shape is refused.
        const auto point = [](const json& p) {
            if (!p.is_array() || p.size() != 2) Malformed("wall point");
            return RVPoint2D{RealFromJson(p[0]), RealFromJson(p[1])};
        };
        w.start = point(j.at("start"));
        w.end = point(j.at("end"));
        w.thickness = RealFromJson(j.at("thickness"));
        w.height = RealFromJson(j.at("height"));
        w.foot = RealFromJson(j.at("foot"));
    }
};

// Visits whichever alternative the state holds and writes it under that kind's key. Alternatives
// whose state type is NoKindState write nothing, and a null result, such as a default
// ParametricData, leaves the key out.
void StateToJson(const KindState& state, json& out) {
    std::visit(
        [&out]<class Held>(const Held& held) {
            using State = UnboxedT<Held>;
            // The check is done at compile time, so no StateFile specialization is needed for
            // NoKindState. Any other state type without one fails to compile, because the primary
            // template is only declared.
            if constexpr (!std::is_same_v<State, NoKindState>) {
                json written = StateFile<State>::Write(Open(held));
                if (!written.is_null()) out[StateFile<State>::kKey] = std::move(written);
            }
        },
        state);
}

// Reads the state the object's type carries; a key of another kind's state
// is refused, so no object holds state its kind does not have.
template <size_t... I>
void StateFromJson(const json& j, KindState& state, std::index_sequence<I...>) {
    // Runs once for each alternative of KindState through the fold below, so every kind's key is
    // looked for, not only the one the object holds.
    auto one = [&]<size_t N>(std::integral_constant<size_t, N>) {
        using Held = std::variant_alternative_t<N, KindState>;
        using State = UnboxedT<Held>;
        if constexpr (!std::is_same_v<State, NoKindState>) {
            // A missing key leaves the held state as ObjectData's constructor made it, which is
            // how optional state, such as default parametric data, reads back.
            if (!j.contains(StateFile<State>::kKey)) return;
            Held* mine = std::get_if<Held>(&state);
            // A key is accepted only for the alternative the object already holds. For example, a
            // "wall" key on an object whose state is a shape is refused, because the type read
            // earlier fixed the kind.
            if (!mine) Malformed(std::string(StateFile<State>::kKey) + " of an object of another kind");
            StateFile<State>::Read(j.at(StateFile<State>::kKey), Open(*mine));
        }
    };
    (one(std::integral_constant<size_t, I>{}), ...);
}

}  // namespace

// The fixed keys are always written, while locked, tagged, associations, matrix, attributes and
// ifc appear only when they differ from their defaults; the state key comes last.
json ObjectToJson(ObjectId id, const ObjectData& d) {
    json properties = json::array();
    for (const auto& [code, value] : d.properties)
        properties.push_back({{"code", code}, {"value", ValueToJson(value)}});
    json chunks = json::array();
    for (const auto& [tag, bytes] : d.chunks) chunks.push_back({{"tag", tag}, {"bytes", ToHex(bytes)}});
    json out = {{"id", id},
                {"type", d.type},
                {"name", d.name.str()},
                {"parent", d.parent},
                {"members", d.members},
                {"aux", d.aux},
                {"index", d.internalIndex},
                {"class", d.classId},
                {"selected", d.selected},
                {"properties", properties},
                {"chunks", chunks}};
    if (d.locked) out["locked"] = true;
    if (!d.tagged.empty()) {
        json tagged = json::array();
        for (const auto& [key, array] : d.tagged)
            tagged.push_back(
                {{"tag", key.first}, {"index", key.second}, {"kind", array.kind}, {"values", array.values}});
        out["tagged"] = tagged;
    }
    if (!d.associations.empty()) {
        json links = json::array();
        for (const Association& a : d.associations) links.push_back({{"object", a.object}, {"kind", a.kind}});
        out["associations"] = links;
    }
    // The matrix is written only when it differs from a default-constructed RVTransformMatrix, as
    // four [x, y, z] rows in the order row1, row2, row3, offset.
    if (!(d.matrix == RVTransformMatrix{})) {
        const RVTransformMatrix& m = d.matrix;
        json rows = json::array();
        for (const RVPoint3D& p : {m.row1, m.row2, m.row3, m.offset}) rows.push_back(PointToJson(p));
        out["matrix"] = rows;
    }
    if (!(d.attributes == DrawAttributes{})) {
        const DrawAttributes& a = d.attributes;
        const auto marker = [](const RVLineMarker& m) {
            return json{{"style", m.style}, {"size", RealToJson(m.size)}, {"shown", m.shown}};
        };
        out["attributes"] = {
            {"fill", a.fill}, {"lineStyle", a.lineStyle}, {"begin", marker(a.begin)}, {"end", marker(a.end)}};
    }
    if (!d.ifc.empty()) {
        json entities = json::array();
        for (const IfcEntity& entity : d.ifc) {
            json properties = json::array();
            for (const auto& [name, value] : entity.properties)
                properties.push_back({{"name", name.str()}, {"value", value.str()}});
            entities.push_back({{"entity", entity.name.str()}, {"properties", properties}});
        }
        out["ifc"] = entities;
    }
    StateToJson(d.state, out);
    return out;
}

ObjectId ObjectFromJson(const json& j, ObjectData& d) {
    // The id is read before d is touched, so a bad id leaves d unchanged. A failure later on
    // leaves d partly filled.
    const auto id = IntegerFromJson<ObjectId>(j.at("id"));
    // Rebuilding d from the type clears anything left from before, which the appending readers
    // rely on, and fixes the state alternative that StateFromJson checks keys against.
    d = ObjectData(IntegerFromJson<int16_t>(j.at("type")));
    d.name = j.at("name").get<std::string>();
    d.parent = IntegerFromJson<ObjectId>(j.at("parent"));
    d.members = IntegersFromJson<ObjectId>(j.at("members"));
    d.aux = IntegersFromJson<ObjectId>(j.at("aux"));
    d.internalIndex = IntegerFromJson<int32_t>(j.at("index"));
    d.classId = IntegerFromJson<int32_t>(j.at("class"));
    d.selected = j.at("selected").get<bool>();
    if (j.contains("locked")) d.locked = j.at("locked").get<bool>();
    // Properties and chunks are stored by code and tag, so a repeated code or tag keeps the last
    // entry read.
    for (const json& p : j.at("properties"))
        d.properties[IntegerFromJson<int32_t>(p.at("code"))] = ValueFromJson(p.at("value"));
    for (const json& c : j.at("chunks"))
        d.chunks[IntegerFromJson<uint32_t>(c.at("tag"))] = FromHex(c.at("bytes").get<std::string>());
    if (j.contains("tagged"))
        for (const json& t : j.at("tagged")) {
            TaggedArray array{IntegerFromJson<int16_t>(t.at("kind")), IntegersFromJson<int32_t>(t.at("values"))};
            // Tagged arrays are keyed by the pair (tag, index), so the same tag may appear with
            // different indexes, but a repeated pair keeps only its last array.
            d.tagged[{IntegerFromJson<uint32_t>(t.at("tag")), IntegerFromJson<int32_t>(t.at("index"))}] =
                std::move(array);
        }
    if (j.contains("associations"))
        for (const json& a : j.at("associations"))
            d.associations.push_back(
                {IntegerFromJson<ObjectId>(a.at("object")), IntegerFromJson<int16_t>(a.at("kind"))});
    if (j.contains("matrix")) {
        const json& rows = j.at("matrix");
        // Exactly four rows are required, mapped back in the order ObjectToJson wrote them: row1,
        // row2, row3, then offset.
        if (!rows.is_array() || rows.size() != 4) Malformed("matrix");
        d.matrix = {PointFromJson(rows[0]), PointFromJson(rows[1]), PointFromJson(rows[2]), PointFromJson(rows[3])};
    }
    if (j.contains("attributes")) {
        const json& a = j.at("attributes");
        const auto marker = [](const json& m) {
            return RVLineMarker{IntegerFromJson<int16_t>(m.at("style")), RealFromJson(m.at("size")),
                                m.at("shown").get<bool>()};
        };
        d.attributes = {IntegerFromJson<int16_t>(a.at("fill")), IntegerFromJson<int16_t>(a.at("lineStyle")),
                        marker(a.at("begin")), marker(a.at("end"))};
    }
    if (j.contains("ifc"))
        for (const json& e : j.at("ifc")) {
            IfcEntity entity{e.at("entity").get<std::string>(), {}};
            for (const json& p : e.at("properties"))
                entity.properties[p.at("name").get<std::string>()] = p.at("value").get<std::string>();
            d.ifc.push_back(std::move(entity));
        }
    // Runs last, once the type has fixed the state's alternative, and passes an index for every
    // alternative of KindState so that any kind's key can be checked.
    StateFromJson(j, d.state, std::make_index_sequence<std::variant_size_v<KindState>>{});
    return id;
}

}  // namespace StandIn
