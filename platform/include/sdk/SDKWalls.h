#pragma once
// Walls: straight walls standing on their line in plan, and the objects
// inserted into them (doors, windows, voids). A wall's inserted objects are
// its members, in its own coordinates; each cuts its opening out of the
// wall's body: its hole solid when it has one (SDKParametricObjects), else
// the box of what it draws.
#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

// A wall's line, from its start to its end point in plan, its thickness
// (half on each side of the line) and its height above its foot.
struct RVWallGeometry {
    RVPoint2D start;
    RVPoint2D end;
    double thickness = 0;
    double height = 0;
};

// What InsertObjectInWall inserts and how. The flags, the two values and the
// mode are the host's and are kept with nothing derived from them; the
// elevation is the height of the inserted object's origin above the wall's
// foot.
struct RVWallInsertionInfo {
    RVHandle object = nullptr;
    uint8_t flag1 = 0;
    uint8_t flag2 = 0;
    double elevation = 0;
    int16_t value1 = 0;
    double value2 = 0;
    int16_t mode = 1;
    uint8_t flag3 = 0;
    uint8_t flag4 = 0;
};

// The results of InsertObjectInWall.
namespace RVWallInsertion {
constexpr int16_t kInserted = 0;
constexpr int16_t kNoWall = 1;         // the wall is no wall
constexpr int16_t kNoObject = 2;       // nothing to insert, or a wall, or the wall itself
constexpr int16_t kOffsetOutside = 3;  // the offset lies off the wall's line
}  // namespace RVWallInsertion

class SDKWalls {
public:
    // A new wall in the container new objects go to; its foot is the
    // elevation of the layer it is made in. Null for a line shorter than a
    // micron or a thickness or height that is not positive.
    virtual RVHandle CreateWall(const RVWallGeometry& geometry) = 0;
    // False for anything that is no wall.
    virtual bool GetWallGeometry(RVHandle wall, RVWallGeometry& geometry) = 0;
    // The height of the wall's foot in its container's coordinates.
    virtual double GetWallFoot(RVHandle wall) = 0;
    // Inserts a copy of info.object (with its members, attached objects and
    // data) into the wall at `offset` from its start point along its line, the
    // copy's origin on the line at info.elevation above the foot, turned as
    // the object is; the copy is the wall's last member. The flag is the
    // host's. A RVWallInsertion result; nothing changes unless kInserted.
    virtual int16_t InsertObjectInWall(RVHandle wall, double offset, int16_t flag, const RVWallInsertionInfo& info) = 0;

protected:
    ~SDKWalls() = default;
};
