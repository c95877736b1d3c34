#pragma once
#include <cstdint>

// Opaque reference to a document object. The host validates every handle it
// is given: a stale or foreign handle names no object.
using RVHandle = struct RVObjectToken*;

// Host object type codes.
namespace RVObjectType {
constexpr int16_t kNone = 0;
constexpr int16_t kOval = 4;
constexpr int16_t kArc = 6;
constexpr int16_t kGroup = 11;
constexpr int16_t kSymbol = 15;
constexpr int16_t kSymbolDefinition = 16;
constexpr int16_t kLayer = 31;
constexpr int16_t kRecordFormat = 47;
constexpr int16_t kRecord = 48;
constexpr int16_t kWall = 68;
constexpr int16_t kParametric = 86;
constexpr int16_t kCurve = 111;
constexpr int16_t kLine2D = 2;
constexpr int16_t kSymbolFolder = 92;
constexpr int16_t kWorksheet = 56;
}  // namespace RVObjectType
