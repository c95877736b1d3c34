#pragma once
// What both electrical diagrams draw with: texts, lines and polylines made
// inside the diagram object, in its own coordinates, and the parameters each
// recalculation reads. Alignment codes are the host's: horizontal 1 left,
// 2 centre, 3 right; vertical 1 top, 3 centre, 5 bottom.
#include <vector>

#include "RVGeometry.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

struct DiagramParameters {
    int32_t family = 0;  // "Type": 0 power, 1 data
    double width = 0;
    double height = 0;
};

// Marks the object as the host asks of the diagrams, takes away what the
// last recalculation drew, puts the object in the class its "Class" names
// (when that class exists and differs) and reads the other parameters.
DiagramParameters BeginDiagram(RVHandle diagram);

void DiagramText(RVHandle diagram, const TXString& text, const RVPoint2D& at, int16_t horizontal, int16_t vertical,
                 double rotation = 0);
void DiagramLine(RVHandle diagram, const RVPoint2D& start, const RVPoint2D& end);
// An open polyline, or a closed polygon, through the points.
void DiagramPolyline(RVHandle diagram, const std::vector<RVPoint2D>& points, bool closed);

}  // namespace Norvaskel
