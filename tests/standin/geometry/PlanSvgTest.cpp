#include <gtest/gtest.h>

#include "geometry/PlanSvg.h"

using namespace StandIn::Geometry;

TEST(PlanSvgTest, DrawsOutlinesWithYUpwardsAndHolesCutOut) {
    PlanItem ring;
    ring.rings = {{{0, 0}, {200, 0}, {200, 100}, {0, 100}}, {{5, 5}, {195, 5}, {195, 95}, {5, 95}}};
    ring.closed = true;
    ring.filled = true;
    ring.title = "duct <1> & co";
    PlanItem line;
    line.rings = {{{0, 0}, {200, 100}}};
    const std::string svg = PlanSvg({ring, line});
    // 200 units over 960 of page: the origin lands at the bottom left corner.
    EXPECT_NE(svg.find("width=\"1000.0\" height=\"520.0\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("M20.000,500.000 L980.000,500.000 L980.000,20.000 L20.000,20.000 Z M"), std::string::npos);
    EXPECT_NE(svg.find("fill-rule=\"evenodd\""), std::string::npos);
    EXPECT_NE(svg.find("<title>duct &lt;1&gt; &amp; co</title>"), std::string::npos);
    EXPECT_NE(svg.find("d=\"M20.000,500.000 L980.000,20.000\" fill=\"none\""), std::string::npos);
}

TEST(PlanSvgTest, AnEmptyDrawingIsAnEmptyPage) {
    const std::string svg = PlanSvg({});
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_EQ(svg.find("<path"), std::string::npos);
}
