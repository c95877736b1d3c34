/*
 * Tests TagLabelPosition, which adds the anchor, the container's placement when there is one, and
 * the shoulder offset. For example, anchor (10, 20), container (100, 200) and shoulder (5, -3)
 * give (115, 217).
 */
#include <gtest/gtest.h>

#include <optional>

#include "annotation/tags/TagLabelPlacement.h"

using RVFC::PluginSupport::TagLabelPosition;

namespace {

TEST(TagLabelPlacementTest, ATagGoesToTheAnchorMovedByTheContainersPlacementAndTheShoulder) {
    const struct {
        const char* what;
        std::optional<RVPoint2D> container;
        RVVector2D shoulder;
        RVPoint2D position;
    } cases[] = {
        {"an object in a layer", std::nullopt, {0, 0}, {10, 20}},
        {"with the shoulder offset", std::nullopt, {5, -3}, {15, 17}},
        {"inside another object", RVPoint2D{100, 200}, {0, 0}, {110, 220}},
        {"inside another object, with the shoulder", RVPoint2D{100, 200}, {5, -3}, {115, 217}},
    };
    for (const auto& c : cases) {
        // std::nullopt stands for an object directly in a layer, where no container offset
        // applies.
        const RVPoint2D position = TagLabelPosition({10, 20}, c.container, c.shoulder);
        EXPECT_EQ(position.x, c.position.x) << c.what;
        EXPECT_EQ(position.y, c.position.y) << c.what;
    }
}

}  // namespace
