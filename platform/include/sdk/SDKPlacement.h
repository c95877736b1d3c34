#pragma once
// Where drawn objects lie, and the placing of new ones.
#include "RVGeometry.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

class SDKPlacement {
public:
    // The object's placement (parametric objects, symbols); false for no
    // object, the identity for an object that has none.
    virtual bool GetObjectMatrix(RVHandle object, RVTransformMatrix& matrix) = 0;
    // Places the object by the matrix; false for no object.
    virtual bool SetObjectMatrix(RVHandle object, const RVTransformMatrix& matrix) = 0;
    // The 2D box of the object's drawing; an empty box (left greater than
    // right) for an object that draws nothing.
    virtual bool GetObjectBounds2D(RVHandle object, RVRect2D& bounds) = 0;
    // A 2D line's end points; false for other objects.
    virtual bool GetLinePoints(RVHandle object, RVPoint2D& start, RVPoint2D& end) = 0;
    // A new parametric object in the active layer at (x, y), turned by
    // `rotation` degrees; flag 1 makes it a user's creation, recorded with the
    // current undo event. Null without the object type's definition.
    virtual RVHandle CreateParametricAtPoint(const TXString& universalName, double x, double y, double rotation,
                                             int16_t flag) = 0;
    // 0 deselects, anything else selects.
    virtual bool SetObjectSelected(RVHandle object, int16_t select) = 0;
    virtual bool IsObjectSelected(RVHandle object) = 0;
    // The first selected object of the active layer, in its order; null when
    // none is selected.
    virtual RVHandle GetFirstSelectedObject() = 0;

protected:
    ~SDKPlacement() = default;
};
