#pragma once
// Operating areas: named zones drawn around a piece of equipment or an
// electrical device. Each object keeps its own list in its attached data
// 'NKOA', column by column: item k of the area at position i under (k, i).
#include <cstdint>
#include <vector>

#include "RVGeometry.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

// Choice texts: table "MEPSettings", keys "OperatingArea_Type_None" ...
namespace OperatingAreaShape {
constexpr int32_t kNone = 0;
constexpr int32_t kCircle = 1;
constexpr int32_t kSector = 2;
constexpr int32_t kDiamond = 3;
}  // namespace OperatingAreaShape

struct OperatingArea {
    TXString Name;
    int32_t Shape = OperatingAreaShape::kNone;  // stored in 16 bits
    double Radius = 0.0;                        // around the insertion point, in object coordinates
    double Angle = 0.0;                         // opening of a sector or diamond, degrees
    double Direction = 0.0;                     // where a sector or diamond starts, degrees
    bool Active = true;                         // drawn
    TXString ClassName;                         // class of the drawn outline; empty: the class it is made in

    friend bool operator==(const OperatingArea&, const OperatingArea&) = default;
};

using OperatingAreaList = std::vector<OperatingArea>;

// Appends the object's areas to `list`; true when `list` is not empty then.
// A null object gives false and leaves the list alone.
bool ReadOperatingAreas(RVHandle object, OperatingAreaList& list);
// Replaces the object's areas by the list. Inside a command the object is
// recorded into the command's undo step; called outside any, the write is a
// step of its own.
void WriteOperatingAreas(RVHandle object, const OperatingAreaList& list);
// True for the objects whose areas are drawn: parametric objects whose type
// has the "ShowOperatingareas" switch (the electrical devices).
bool CanHoldOperatingAreas(RVHandle object);
// Draws the outline of every active area of the object around `point`, into
// `container`.
void DrawOperatingAreas(RVHandle object, RVHandle container, const RVPoint2D& point);

}  // namespace Norvaskel
