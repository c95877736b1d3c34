#pragma once
#include <cstdint>

// Opaque reference to a document object. The host validates every handle it
// is given: a stale or foreign handle names no object.
using RVHandle = struct RVObjectToken*;

// Host object type codes. Where the host's own lists disagree (a rectangle
// is 3 in some, 4 in others) these are the stand-in's settled ones.
namespace RVObjectType {
constexpr int16_t kNone = 0;
constexpr int16_t kLine2D = 2;
constexpr int16_t kRectangle = 3;
constexpr int16_t kOval = 4;
constexpr int16_t kPolygon2D = 5;
constexpr int16_t kArc = 6;
constexpr int16_t kLocus3D = 9;
constexpr int16_t kText = 10;
constexpr int16_t kGroup = 11;
constexpr int16_t kRoundedRectangle = 13;
constexpr int16_t kSymbol = 15;
constexpr int16_t kSymbolDefinition = 16;
constexpr int16_t kLocus2D = 17;
constexpr int16_t kPolyline2D = 21;
constexpr int16_t kExtrusion = 24;
constexpr int16_t kPolygon3D = 25;
constexpr int16_t kLayer = 31;
constexpr int16_t kSweep = 34;
constexpr int16_t kRecordFormat = 47;
constexpr int16_t kRecord = 48;
constexpr int16_t kWorksheet = 56;
constexpr int16_t kWall = 68;
constexpr int16_t kSolid = 84;  // lofted from a group of profiles
constexpr int16_t kParametric = 86;
constexpr int16_t kHostInternal = 90;  // skipped, like kNone, by every walk of contents
constexpr int16_t kSymbolFolder = 92;
constexpr int16_t kCurve = 111;
// Made by solid operations: prepared copies, intersections, solid copies.
constexpr int16_t kSolidBody = 83;
}  // namespace RVObjectType
