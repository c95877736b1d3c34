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

TEST(PlanSvgTest, MarkersDrawArrowheadsOutOfTheLinesEnds) {
    // From (0, 0) to (200, 0) and on to (200, 100): 200 units over 960.
    PlanItem line;
    line.rings = {{{0, 0}, {200, 0}, {200, 100}}};
    line.end = {true, 30};
    line.begin = {true, 0};
    const std::string svg = PlanSvg({line});
    // The end's arrow points up the page from (980, 20), 30 long and 10 to
    // each side; the beginning's points left from (20, 500), 10 long.
    EXPECT_NE(svg.find("<path d=\"M980.000,20.000 L990.000,50.000 L970.000,50.000 Z\" fill=\"black\""),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<path d=\"M20.000,500.000 L30.000,496.667 L30.000,503.333 Z\" fill=\"black\""),
              std::string::npos)
        << svg;

    // Closed outlines and markers not shown carry none.
    line.end.shown = line.begin.shown = false;
    PlanItem box;
    box.rings = {{{0, 0}, {10, 0}, {10, 10}}};
    box.closed = true;
    box.end = {true, 30};
    const std::string plain = PlanSvg({line, box});
    EXPECT_EQ(plain.find("fill=\"black\""), std::string::npos) << plain;
}

TEST(PlanSvgTest, TextsAreWrittenLineByLineFromTheTopOfTheirBox) {
    // "AB" over "C", 10 high, left and top at the origin: 12 wide, 20 high.
    PlanItem text;
    text.rings = {{{0, -20}, {12, -20}, {12, 0}, {0, 0}}};
    text.closed = true;
    text.text = {true, {"AB", "C"}, {0, 0}, {0, 0, -20, 12}, 10, 0, 1};
    PlanItem line;
    line.rings = {{{0, 0}, {200, 100}}};
    const std::string svg = PlanSvg({text, line});
    // 220 high over 960: 4.8 a unit, the origin at (20, 500) on the page,
    // each baseline a fifth of a line above the line's bottom.
    EXPECT_NE(svg.find("font-size=\"48.000\" text-anchor=\"start\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<tspan x=\"20.000\" y=\"538.400\">AB</tspan><tspan x=\"20.000\" y=\"586.400\">C</tspan>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("rotate(0.000 20.000 500.000)"), std::string::npos) << svg;
    // The box frames the page but is no outline.
    EXPECT_EQ(svg.find("M20.000,596.000"), std::string::npos) << svg;
}
