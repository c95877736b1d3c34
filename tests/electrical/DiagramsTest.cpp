/*
 * Tests the circuit and panel diagram objects on a document of panels and circuits. Each test
 * builds panels and circuits, places a diagram with its tool, and sets width, height and type
 * inside a host call so that the reset recalculates the diagram. It then reads the diagram's
 * member objects and compares them with exact expected coordinates and alignments. Members feeds
 * Texts, Lines and Polylines, and Has looks an outline up by exact point equality. The fixture's
 * constructor sets the circuit prefix and separator before any diagram is drawn, which is why
 * labels read like "C.3".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DocumentChecks.h"
#include "PanelFixture.h"
#include "Pictures.h"
#include "Symbols.h"
#include "core/records/SharedParams.h"
#include "settings/FamilyTypeSettings.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace diagrams_tests {

// A text member reduced to its string, location and both alignments, compared as a whole with the
// defaulted ==, so one expectation checks position and alignment together.
struct Text {
    TXString text;
    RVPoint2D at;
    int16_t horizontal = 0;
    int16_t vertical = 0;
    friend bool operator==(const Text&, const Text&) = default;
};
// Lets gtest print a mismatching Text as its string, point and alignments instead of raw bytes.
void PrintTo(const Text& t, std::ostream* os) {
    *os << "\"" << t.text.str() << "\" at (" << t.at.x << ", " << t.at.y << ") " << t.horizontal << "/" << t.vertical;
}
using Outline = std::vector<RVPoint2D>;

// Diagrams placed with their tools in a document of panels and circuits;
// the power family type's circuits are labelled "C" "." number.
class DiagramsTest : public PanelFixture {
protected:
    // Reads the power family type's settings, overrides the prefix and separator, and saves them.
    // Every diagram recalculated later in the test labels circuits "C" "." number from this.
    DiagramsTest() {
        ElectricalFamilyTypeSettings settings;
        ReadElectricalFamilyTypeSettings(kPowerType, settings);
        settings.CircuitPrefix = "C";
        settings.CircuitSeparator = ".";
        settings.Save();
    }

    // Chooses the tool, clicks once and takes whatever is under the cursor as the placed object.
    // It then deactivates the tool so that the next Place starts from no active tool.
    RVHandle Place(const char* tool, const RVPoint3D& at = {0, 0, 0}) {
        EXPECT_TRUE(engine.Tools().Choose(tool));
        EXPECT_TRUE(engine.Tools().Click(at));
        const RVHandle placed = gSDK->GetObjectUnderCursor();
        engine.Tools().Deactivate();
        return placed;
    }
    // The diagram with these parameters, recalculated as the host does.
    void Set(RVHandle diagram, double width, double height, const char* type = "0") {
        // The host call stays open across the three sets and the reset, so the reset runs the
        // diagram's recalculation as the host would.
        const StandIn::HostCall call(engine.Parametrics());
        RVParametricObj object(diagram);
        EXPECT_TRUE(object.Set(SharedParam::kWidth, width));
        EXPECT_TRUE(object.Set(SharedParam::kHeight, height));
        // Type picks the panel family drawn: "0" draws the power panels (Main, Empty) and "1" the
        // data panel (Net).
        EXPECT_TRUE(object.Set(SharedParam::kType, type));
        gSDK->ResetObject(diagram);
    }
    // Adds the circuit at its position on the panel, then stores its number with UpdateSystem so
    // that the diagram's label shows that number.
    MEPSystemRecord Numbered(const char* name, int32_t panelID, int32_t position, int32_t number) {
        MEPSystemRecord circuit = Circuit(name, panelID, position);
        circuit.Number = number;
        UpdateSystem(Discipline::kElectrical, circuit);
        return circuit;
    }

    // Walks the diagram's members from the first one through GetNextObject and keeps those of the
    // type code, in member order.
    std::vector<RVHandle> Members(RVHandle diagram, int16_t type) {
        std::vector<RVHandle> found;
        for (RVHandle m = gSDK->GetFirstMemberObject(diagram); m; m = gSDK->GetNextObject(m))
            if (gSDK->GetObjectTypeCode(m) == type) found.push_back(m);
        return found;
    }
    std::vector<Text> Texts(RVHandle diagram) {
        std::vector<Text> texts;
        for (RVHandle text : Members(diagram, RVObjectType::kText)) {
            RVTextBlock block;
            EXPECT_TRUE(gSDK->GetTextBlock(text, block));
            texts.push_back({block.text, block.location, block.horizontal, block.vertical});
        }
        return texts;
    }
    // Takes the first text whose string matches exactly. With no match it records a failure naming
    // the text and returns an empty Text, so the caller's comparison fails without dereferencing
    // end.
    Text TextOf(RVHandle diagram, const char* text) {
        const std::vector<Text> texts = Texts(diagram);
        const auto found = std::find_if(texts.begin(), texts.end(), [&](const Text& t) { return t.text == text; });
        EXPECT_NE(found, texts.end()) << text;
        return found == texts.end() ? Text{} : *found;
    }
    // Reads the line members' points from the document data and keeps only lines with exactly two
    // points, dropping z. This yields one two-point Outline per line.
    std::vector<Outline> Lines(RVHandle diagram) {
        std::vector<Outline> lines;
        for (RVHandle line : Members(diagram, RVObjectType::kLine2D)) {
            const StandIn::ObjectData* data = doc().Get(engine.Resolve(line));
            const auto* points = data ? data->As<StandIn::LineData>() : nullptr;
            if (!points || points->points.size() != 2) continue;
            lines.push_back({{points->points[0].x, points->points[0].y}, {points->points[1].x, points->points[1].y}});
        }
        return lines;
    }
    // Collects polygons first and then polylines, keeping only outlines whose closed flag matches.
    // Closed ones are the frames; open ones are the panel diagram's feeds.
    std::vector<Outline> Polylines(RVHandle diagram, bool closed) {
        std::vector<Outline> found;
        for (const int16_t type : {RVObjectType::kPolygon2D, RVObjectType::kPolyline2D})
            for (RVHandle polyline : Members(diagram, type)) {
                RVPolyline2D outline;
                EXPECT_TRUE(gSDK->GetPolygon2D(polyline, outline));
                if (outline.closed != closed) continue;
                Outline points;
                for (const RVPolyVertex2D& v : outline.vertices) points.push_back(v.point);
                found.push_back(points);
            }
        return found;
    }
    // Points must match exactly, so expected coordinates have to be the exact values the diagram
    // computes.
    static bool Has(const std::vector<Outline>& all, const Outline& one) {
        return std::find(all.begin(), all.end(), one) != all.end();
    }
};

// Both diagram types must declare their fields in this order, with metric defaults of 1000 for
// Width and 100 for Height.
TEST_F(DiagramsTest, BothDiagramsDefaultToAVisibleSpacingInMetricDocumentsToo) {
    for (const char* name : {"NK_CircuitDiagram", "NK_PanelDiagram"}) {
        const StandIn::ParametricType* type = engine.Parametrics().FindType(name);
        ASSERT_NE(type, nullptr) << name;
        std::vector<TXString> fields;
        for (const auto& field : type->fields) {
            fields.push_back(field.name);
            if (field.name == "Width") {
                EXPECT_EQ(field.metricDefault, TXString("1000")) << name;
            }
            if (field.name == "Height") {
                EXPECT_EQ(field.metricDefault, TXString("100")) << name;
            }
        }
        EXPECT_EQ(fields, (std::vector<TXString>{"Class", "Type", "Width", "Height", "__Version"})) << name;
    }
}

// Three circuits on Main, one on Empty and a data panel that a type "0" diagram must ignore.
TEST_F(DiagramsTest, ACircuitDiagramRowHasABranchPerCircuitInPanelOrderABusAFrameAndTheName) {
    const RVHandle empty = Panel("NK_BranchPanel", "Empty");
    const RVHandle main = Panel("NK_BranchPanel", "Main");
    Panel("NK_DataPanel", "Net");
    Numbered("Late", IdOf(main), 2, 1);
    Numbered("Nine", IdOf(main), 1, 9);
    Numbered("Three", IdOf(main), 1, 3);
    const RVHandle diagram = Place("tz_CircuitDiagram Tool");
    ASSERT_NE(diagram, nullptr);
    Set(diagram, 1000, 100);

    // Unconnected panels come last first: Main has the top row.
    ASSERT_EQ(IdOf(empty) + 1, IdOf(main));
    // With spacing 1000 the branches stand at 0, 1000 and 2000, in position and then number order:
    // position 1 numbers 3 and 9, then position 2 number 1. Each label sits 10 below the bus.
    EXPECT_EQ(TextOf(diagram, "C.3"), (Text{"C.3", {0, -10}, 2, 1}));
    EXPECT_EQ(TextOf(diagram, "C.9"), (Text{"C.9", {1000, -10}, 2, 1}));
    EXPECT_EQ(TextOf(diagram, "C.1"), (Text{"C.1", {2000, -10}, 2, 1}));
    const std::vector<Outline> lines = Lines(diagram);
    EXPECT_TRUE(Has(lines, {{0, 0}, {2000, 0}}));  // the bus
    for (const double x : {0.0, 1000.0, 2000.0}) {
        EXPECT_TRUE(Has(lines, {{x, 0}, {x, 100}})) << x;
        // Each branch rises 100 (the height), bends 25 to the left up to 150 as the open contact,
        // then runs on to 1000 (the width).
        EXPECT_TRUE(Has(lines, {{x, 100}, {x - 25, 150}})) << x;  // the open contact
        EXPECT_TRUE(Has(lines, {{x, 150}, {x, 1000}})) << x;
    }
    // The band and frame reach one spacing past the outer branches: from -1000 to 3000.
    EXPECT_TRUE(Has(lines, {{-1000, -500}, {3000, -500}}));  // the name band
    EXPECT_TRUE(Has(Polylines(diagram, true), {{-1000, 1000}, {3000, 1000}, {3000, -1000}, {-1000, -1000}}));
    EXPECT_EQ(TextOf(diagram, "Main"), (Text{"Main", {1000, -500}, 2, 1}));
    // A panel without circuits: a bus of no length, the frame one spacing
    // either side, the name on x = 0; its row 2000 below.
    EXPECT_TRUE(Has(lines, {{0, -2000}, {0, -2000}}));
    EXPECT_TRUE(Has(Polylines(diagram, true), {{-1000, -1000}, {1000, -1000}, {1000, -3000}, {-1000, -3000}}));
    EXPECT_EQ(TextOf(diagram, "Empty"), (Text{"Empty", {0, -2500}, 2, 1}));
    // No rating or cable the circuits do not carry; no data panel.
    for (const Text& text : Texts(diagram)) {
        EXPECT_NE(text.text, TXString("20A"));
        EXPECT_NE(text.text, TXString("Net"));
    }

    // With type "1" and width 2500, only the data panel Net is drawn. Its bus has no length, and
    // its band and name sit at -1250, half the width, just as Main's were at -500 for width 1000.
    Set(diagram, 2500, 0, "1");
    EXPECT_EQ(Lines(diagram), (std::vector<Outline>{{{0, 0}, {0, 0}}, {{-2500, -1250}, {2500, -1250}}}));
    EXPECT_EQ(TextOf(diagram, "Net").at, (RVPoint2D{0, -1250}));
}

// Three spellings of Alpha, which differ only in case, plus one beta, all joined to one circuit.
TEST_F(DiagramsTest, EachDistinctSymbolOfACircuitStandsAboveItsBranchWithItsCount) {
    StandIn::CreateSymbolDefinition(doc(), "Alpha");
    StandIn::CreateSymbolDefinition(doc(), "beta");
    const RVHandle main = Panel("NK_BranchPanel", "Main");
    const MEPSystemRecord lights = Numbered("Lights", IdOf(main), 1, 1);
    for (const char* symbol : {"beta", "Alpha", "alpha", "ALPHA"}) {
        const RVHandle lamp = Device("NK_LightingFixture", 500);
        EXPECT_TRUE(RVParametricObj(lamp).Set(SharedParam::kSymbol, symbol));
        Join(lamp, lights);
    }
    const RVHandle diagram = Place("tz_CircuitDiagram Tool");
    Set(diagram, 1000, 100);

    std::vector<RVPoint3D> placed;
    for (RVHandle symbol : Members(diagram, RVObjectType::kSymbol)) {
        RVTransformMatrix matrix;
        gSDK->GetObjectMatrix(symbol, matrix);
        placed.push_back(matrix.offset);
    }
    // The Alpha group, counted 3, stands at 1000, the top of the branch. Beta, counted 1, stands
    // one height (100) above it at 1100. Each count is 10 left of its symbol.
    EXPECT_EQ(placed, (std::vector<RVPoint3D>{{0, 1000, 0}, {0, 1100, 0}}));
    EXPECT_EQ(TextOf(diagram, "3"), (Text{"3", {-10, 1000}, 3, 3}));
    EXPECT_EQ(TextOf(diagram, "1"), (Text{"1", {-10, 1100}, 3, 3}));
}

// Panels are placed at the given x and y. A is fed from R, B from R, G from A, and C from the
// switchboard R2.
TEST_F(DiagramsTest, APanelDiagramIndentsEachFedPanelAndJoinsItToItsFeederWithItsFeedLength) {
    ASSERT_TRUE(doc().SetLengthDecimals(1));
    const RVHandle root = Panel("NK_BranchPanel", "R");
    const RVHandle a = Panel("NK_BranchPanel", "A", false, 1, 3000, 4000);
    const RVHandle b = Panel("NK_BranchPanel", "B", false, 1, 7.96, 0);
    const RVHandle g = Panel("NK_BranchPanel", "G", false, 1, 3000, 4500);
    const RVHandle second = Panel("NK_SwitchBoard", "R2", false, 1, 0, 10000);
    const RVHandle c = Panel("NK_BranchPanel", "C", false, 1, 100, 10000);
    Join(a, Circuit("R1", IdOf(root), 1));
    Join(b, Circuit("R2", IdOf(root), 2));
    Join(g, Circuit("A1", IdOf(a), 1));
    Join(c, Circuit("S1", IdOf(second), 1));
    const RVHandle diagram = Place("tz_PanelDiagram Tool");
    ASSERT_NE(diagram, nullptr);
    Set(diagram, 1000, 100);

    // Formats lengths through the document's own length text, so the expectations follow its
    // one-decimal setting.
    const auto length = [](double mm) { return gSDK->LengthToText(mm); };
    // The root listed last comes first; after a root whose fed panel feeds
    // none the next root stands two rows lower.
    EXPECT_EQ(TextOf(diagram, "R2"), (Text{"R2", {0, 0}, 3, 1}));
    EXPECT_EQ(TextOf(diagram, "C"), (Text{"C", {1000, 0}, 1, 1}));
    EXPECT_EQ(TextOf(diagram, "R"), (Text{"R", {0, -200}, 3, 1}));
    EXPECT_EQ(TextOf(diagram, "A"), (Text{"A", {1000, -200}, 1, 1}));
    EXPECT_EQ(TextOf(diagram, "G"), (Text{"G", {2000, -200}, 1, 1}));
    // After A, which feeds G, a row stays empty before B.
    EXPECT_EQ(TextOf(diagram, "B"), (Text{"B", {1000, -400}, 1, 1}));
    // Lengths along x, y and z, cut down (7.96 to 7.9), not rounded.
    EXPECT_EQ(TextOf(diagram, length(7000).str().c_str()).at, (RVPoint2D{500, -200}));
    EXPECT_EQ(TextOf(diagram, length(500).str().c_str()).at, (RVPoint2D{1500, -200}));
    EXPECT_EQ(TextOf(diagram, length(7.9).str().c_str()).at, (RVPoint2D{500, -400}));
    EXPECT_NE(length(7.9), length(7.96));
    const std::vector<Outline> feeds = Polylines(diagram, false);
    // One open polyline for each of the four fed panels.
    EXPECT_EQ(feeds.size(), 4u);
    EXPECT_TRUE(Has(feeds, {{0, 0}, {1000, 0}}));
    // The second root's feeds start at its own point.
    EXPECT_TRUE(Has(feeds, {{0, -200}, {1000, -200}}));
    EXPECT_TRUE(Has(feeds, {{1000, -200}, {2000, -200}}));
    // B's feed drops from R's point two rows down to -400 before running across to B's indent.
    EXPECT_TRUE(Has(feeds, {{0, -200}, {0, -400}, {1000, -400}}));
}

TEST_F(DiagramsTest, ADiagramWithoutPanelsOfItsFamilyDrawsNothingAndARedrawReplacesTheLast) {
    const RVHandle main = Panel("NK_BranchPanel", "Main");
    Numbered("One", IdOf(main), 1, 1);
    const RVHandle diagram = Place("tz_CircuitDiagram Tool");
    Set(diagram, 1000, 100);
    // Counts members after one recalculation; a second recalculation must give the same count, so
    // it removes the old members before drawing.
    const size_t drawn = Texts(diagram).size() + Lines(diagram).size();
    Set(diagram, 1000, 100);
    EXPECT_EQ(Texts(diagram).size() + Lines(diagram).size(), drawn);
    Set(diagram, 1000, 100, "1");
    // Type "1" with no data panel in the document leaves the diagram without any member.
    EXPECT_EQ(gSDK->GetFirstMemberObject(diagram), nullptr);
}

TEST_F(DiagramsTest, BothDiagramsOfAPanelTreeShowInThePlan) {
    const RVHandle main = Panel("NK_SwitchBoard", "Main");
    const RVHandle sub = Panel("NK_BranchPanel", "Sub", false, 1, 4000, 0);
    Join(sub, Numbered("Feed", IdOf(main), 1, 1));
    Numbered("Lights", IdOf(sub), 1, 2);
    Numbered("Sockets", IdOf(sub), 2, 3);
    // Both diagrams are placed apart in y, so the picture shows them side by side with the plan.
    Place("tz_CircuitDiagram Tool", {0, 6000, 0});
    Place("tz_PanelDiagram Tool", {0, -3000, 0});
    EXPECT_TRUE(DrawPictures(engine, "electrical-diagrams"));
}

}  // namespace diagrams_tests
