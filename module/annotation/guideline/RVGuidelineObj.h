#pragma once
// A guideline ("NK_Guideline"): straight axes of equal length to both sides
// of its insertion point, in plan as 2D lines and in 3D as two-point 3D
// polygons, each axis in a class of its own.
#include <cstdint>

#include "TXString.h"
#include "rvfc/RVParametricObj.h"

namespace Norvaskel {

// Which axes a guideline draws ("Axis").
enum class GuidelineAxes : int32_t { kAll = 0, kPlan = 1, kX = 2, kY = 3, kZ = 4 };

// The half length of a new guideline, whose "AxisLength" is not positive.
inline constexpr double kDefaultGuidelineLength = 1000;

class RVGuidelineObj : public RVFC::RVObjects::RVParametricObj {
public:
    // Reads the parameters of a parametric object; anything else reads as
    // zero and empty.
    explicit RVGuidelineObj(RVHandle object);

    // Puts the object into its class and draws its loci and axes into its
    // contents; a length that is not positive becomes 1000 and is stored.
    void Regenerate();

private:
    void DrawAxis(int32_t axis, const TXString& className, bool plan) const;

    int32_t m_axis = 0;
    double m_length = 0;
    TXString m_classNames[3];
};

}  // namespace Norvaskel
