#pragma once
// The rules of a class legend's proportions, over plain values: where its two
// control points may stand, and what they make of margin, bar length and row
// height.
namespace Norvaskel {

// Control point 1 (x1, y1) marks the bars' end nearer the insertion point
// and the first row; control point 2 (x2, y2) the bars' far end.
struct LegendControlPoints {
    double x1 = -50;
    double y1 = -200;
    double x2 = -250;
    double y2 = -200;
    friend bool operator==(const LegendControlPoints&, const LegendControlPoints&) = default;
};

// Puts dragged control points back where a legend can be drawn: a coordinate
// that is no finite number counts as missing and takes its default; the first
// row below the insertion point (else at -150), both points at one height
// (within 0.1), control point 1 not right of the insertion point, and
// control point 2 left of control point 1 (else control point 1 goes 250 to
// its right). Should that carry control point 1 right of the insertion point,
// it stays at the insertion point with control point 2 250 to its left: the
// margin never turns negative and the drawing never turns over.
LegendControlPoints CorrectLegendControlPoints(LegendControlPoints points);

inline double LegendMargin(const LegendControlPoints& p) { return -p.x1; }
inline double LegendBarLength(const LegendControlPoints& p) { return p.x1 > p.x2 ? p.x1 - p.x2 : p.x2 - p.x1; }
inline double LegendRowHeight(const LegendControlPoints& p) { return -p.y1; }

}  // namespace Norvaskel
