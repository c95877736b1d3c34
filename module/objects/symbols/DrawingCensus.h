#pragma once
// What the recalculation of a symbol object looks up in the whole drawing:
// the Spaces and the polygons and polylines it may stand in (each with its
// plan bounds, so most are passed over without a point-in-polygon test),
// and the numbers the objects of a type hold in a parameter.
//
// Gathered once and kept while the document stays as the census left it:
// every use starts with Validate, which drops what was gathered when the
// document's change mark moved since the last Settle, and a symbol object's
// update ends with Settle. A symbol object's update changes only the object
// itself (its parameters, contents and records) and the replicas it asks
// for, none of which is a Space, a polygon of the drawing or another
// object's number; so recalculating many symbol objects in a row (a
// conversion, a paste, the reorganisation of the document) walks the drawing
// once instead of once per object. Host thread only.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "RVGeometry.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

class DrawingCensus {
public:
    struct Candidate {
        RVHandle object = nullptr;
        RVRect2D bounds;  // in plan; empty outline: never holds a point
        bool hasOutline = false;

        bool MayHold(double x, double y) const;
    };

    static DrawingCensus& Instance();

    void Validate();
    void Settle();

    // The host's Space objects of the drawing (traversal 3), in walk order.
    const std::vector<Candidate>& Spaces();
    // The polygons and polylines of the drawing (traversal 3), in walk order.
    const std::vector<Candidate>& Shapes();

    // The lowest number above 0 that no object of the type other than
    // `object` holds in the parameter at `index`; `own` is what `object`
    // holds there now.
    int32_t LowestFreeNumber(const TXString& universalName, int32_t index, int32_t own);
    // `object` now holds `number` there (was `before`).
    void NoteNumber(const TXString& universalName, int32_t index, int32_t before, int32_t number);

private:
    struct Numbers {
        std::map<int32_t, int32_t> held;  // number above 0 -> how many objects hold it
        int32_t lowestFree = 1;           // no number below it is free
    };
    Numbers& NumbersOf(const TXString& universalName, int32_t index);

    bool m_settled = false;
    uint64_t m_mark = 0;
    bool m_haveSpaces = false;
    bool m_haveShapes = false;
    std::vector<Candidate> m_spaces;
    std::vector<Candidate> m_shapes;
    std::map<std::pair<TXString, int32_t>, Numbers> m_numbers;
};

}  // namespace Norvaskel
