#pragma once
// Where a new tag label is placed.
#include <optional>

#include "RVGeometry.h"

namespace RVFC::PluginSupport {

// At the tagged object's anchor point, moved by the placement of the object
// it lies inside (for an object inside a group of another object, whose
// coordinates its anchor is in) and by the document's shoulder offset.
[[nodiscard]] RVPoint2D TagLabelPosition(const RVPoint2D& anchor, const std::optional<RVPoint2D>& containerOffset,
                                         const RVVector2D& shoulder);

}  // namespace RVFC::PluginSupport
