/*
 * Adds the container offset, when present, and then the shoulder to the anchor: anchor (1,2),
 * offset (10,0) and shoulder (0,3) give (11,5).
 */
#include "annotation/tags/TagLabelPlacement.h"

namespace RVFC::PluginSupport {

RVPoint2D TagLabelPosition(const RVPoint2D& anchor, const std::optional<RVPoint2D>& containerOffset,
                           const RVVector2D& shoulder) {
    RVPoint2D position = anchor;
    if (containerOffset) {
        position.x += containerOffset->x;
        position.y += containerOffset->y;
    }
    position.x += shoulder.x;
    position.y += shoulder.y;
    return position;
}

}  // namespace RVFC::PluginSupport
