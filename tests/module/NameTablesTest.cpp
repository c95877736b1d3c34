#include <cmath>

#include "ModuleFixture.h"
#include "core/host/NameTables.h"
#include "core/host/NumericHelpers.h"

using namespace Norvaskel;

class NameTablesTest : public ModuleFixture {};

TEST_F(NameTablesTest, ComponentTypeNames) {
    struct Case {
        Discipline discipline;
        ComponentType type;
        const char* expected;
    } cases[] = {
        {Discipline::kPiping, ComponentType::kSegment, "Pipe Segment"},
        {Discipline::kDucting, ComponentType::kSegmentGroup, "Duct Segment Group"},
        {Discipline::kCableCarrier, ComponentType::kElbow, "Cable Carrier Elbow"},
        {Discipline::kCableCarrier, ComponentType::kFlexible, ""},
        {static_cast<Discipline>(5), ComponentType::kSegment, ""},
        {Discipline::kDucting, StoredComponentType(7), ""},
        {Discipline::kPiping, ComponentType::kPlaceholder, "NK_PipePlaceholder"},
        {Discipline::kCableCarrier, ComponentType::kPlaceholder, "NK_CablecarrierPlaceholder"},
        {Discipline::kNone, ComponentType::kSegmentGroup, "Segment Group"},
        {Discipline::kNone, ComponentType::kSegment, "Segment"},
        {Discipline::kDucting, ComponentType::kUnknown, "Unknown Component"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetComponentTypeName(c.discipline, c.type), TXString(c.expected))
            << ToCode(c.discipline) << "/" << ToCode(c.type);
}

TEST_F(NameTablesTest, CodeTexts) {
    EXPECT_EQ(GetNominalSizeLabel(7), TXString("Unkown"));
    EXPECT_EQ(GetNominalSizeLabel(0), TXString("Nominal Diameter"));
    EXPECT_EQ(GetNominalSizeLabel(2), TXString("Nominal Width"));
    EXPECT_EQ(GetShapeName(1), TXString("Rectangular"));
    EXPECT_EQ(GetShapeName(3), TXString());
    EXPECT_EQ(GetFlowDirectionName(2), TXString("Bidirectional"));
    EXPECT_EQ(GetDisciplineName(Discipline::kNone), TXString("UnKnown"));
    EXPECT_EQ(GetDisciplineName(Discipline::kDucting), TXString("Ducting"));
    EXPECT_EQ(GetDisciplineName(static_cast<Discipline>(4)), TXString());
    EXPECT_EQ(GetConnectorKindName(ConnectorKind::kDuct), TXString("Duct Connector"));
    EXPECT_EQ(GetConnectorKindName(ConnectorKind::kNone), TXString("None"));
    EXPECT_EQ(GetConnectorKindName(static_cast<ConnectorKind>(-1)), TXString("None"));
    EXPECT_EQ(BoolToText(true), TXString("True"));
}

TEST_F(NameTablesTest, ControlPointImagesFollowTheConnectorKind) {
    EXPECT_EQ(GetControlPointImagePath(ConnectorKind::kDuct, false),
              TXString("Norvaskel/Images/Controlpoints/ControlPoint_Ducting.png"));
    EXPECT_EQ(GetControlPointImagePath(ConnectorKind::kPipe, false),
              TXString("Norvaskel/Images/Controlpoints/ControlPoint_Piping.png"));
    EXPECT_EQ(GetControlPointImagePath(ConnectorKind::kCableCarrier, true),
              TXString("Norvaskel/Images/Controlpoints/ControlPoint_CableCarrier_Assigned.png"));
    EXPECT_EQ(GetControlPointImagePath(ConnectorKind::kNone, true), TXString());
}

TEST(NumericHelpersTest, TruncateCutsTowardsMinusInfinity) {
    struct Case {
        double value;
        uint64_t decimals;
        double expected;
    } cases[] = {{2.96, 1, 2.9}, {-1.23, 1, -1.3}, {2.96, 0, 2.0}, {0.29, 2, 0.28}};
    for (const Case& c : cases) {
        double v = c.value;
        TruncateInPlace(&v, c.decimals);
        EXPECT_DOUBLE_EQ(v, c.expected) << c.value;
    }
}

TEST(NumericHelpersTest, RectanglesPolygonsAndAngles) {
    EXPECT_EQ(InflateRect({10, 0, 0, 10}, 1), (RVRect2D{11, -1, -1, 11}));
    EXPECT_EQ(InflateRect({0, 5, 10, 0}, 1), (RVRect2D{1, -1, -1, 1}));

    const RVPolygon2D triangle{{{0, 0}, {3, 4}, {3, 0}}, true};
    RVVector2D v{-1, -1};
    double length = -1;
    EXPECT_TRUE(GetEdgeVector(triangle, 0, v, length));
    EXPECT_EQ(v, (RVVector2D{3, 4}));
    EXPECT_DOUBLE_EQ(length, 5);
    EXPECT_TRUE(GetEdgeVector(triangle, 1, v, length));
    v = {-1, -1};
    EXPECT_FALSE(GetEdgeVector(triangle, 2, v, length));
    EXPECT_EQ(v, (RVVector2D{-1, -1}));

    EXPECT_EQ(PolylineToSegments({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}}).size(), 2u);
    EXPECT_TRUE(PolylineToSegments({{{0, 0, 0}}}).empty());

    EXPECT_NEAR(AngleBetweenVectorsDegrees({1, 0, 0}, {0, 1, 0}), 90, 1e-12);
    EXPECT_TRUE(std::isnan(AngleBetweenVectorsDegrees({0, 0, 0}, {1, 0, 0})));
}

TEST_F(NameTablesTest, MarkerSizeFollowsHostSetting500) {
    engine.Settings().SetValue<double>(500, 20.0);
    EXPECT_DOUBLE_EQ(GetHostVariable500(), 2.0);
    EXPECT_DOUBLE_EQ(GetMarkerHalfSize(), 1.0);
}
