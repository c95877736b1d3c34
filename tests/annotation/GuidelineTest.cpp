/*
 * Tests the guideline parametric from placement through redraw. Place drives the guideline tool
 * and finds the new object on the active layer by its format name. Reset redraws an object inside
 * a host call scope. Contents reduces the guideline's members to class-and-endpoint strings plus a
 * count of loci. The tests check the default axis length and drawing, what each axis choice draws
 * and in which classes, how the class is matched, and the parameter lists used by styles and
 * select-similar.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "annotation/guideline/CProviderSelectSimilar_Guideline.h"
#include "annotation/guideline/Guideline_EventSink.h"
#include "annotation/guideline/RVGuidelineObj.h"
#include "core/records/SharedParams.h"
#include "model/annotation/GuidelineParams.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace guideline_tests {

// What a guideline drew: its plan lines and 3D polygons as (class, start,
// end) texts, in drawing order, and how many loci.
struct Drawn {
    // Each entry is "class x,y,z x,y,z"; plan lines get z 0.
    std::vector<std::string> plan;
    std::vector<std::string> model;
    int loci = 0;
};

class GuidelineTest : public ModuleFixture {
protected:
    HostSDK& sdk = *gSDK;

    // Returns nullptr if the tool cannot be chosen or the click fails; the tool is deactivated
    // before the click result is checked, so it never stays active. It then returns the first
    // NK_Guideline in the layer's member order.
    RVHandle Place(const RVPoint3D& at) {
        if (!engine.Tools().Choose("tz_Guideline Tool")) return nullptr;
        const bool clicked = engine.Tools().Click(at);
        engine.Tools().Deactivate();
        if (!clicked) return nullptr;
        for (RVHandle m = sdk.GetFirstMemberObject(sdk.GetActiveLayer()); m; m = sdk.GetNextObject(m))
            if (sdk.GetObjectTypeCode(m) == RVObjectType::kParametric &&
                RVParametricObj(m).GetFormatName() == "NK_Guideline")
                return m;
        return nullptr;
    }
    // The reset runs inside a StandIn::HostCall on the engine's parametrics; tests call it after
    // changing parameters so the guideline redraws.
    void Reset(RVHandle object) {
        StandIn::HostCall call(engine.Parametrics());
        sdk.ResetObject(object);
    }
    // Coordinates are truncated to int, so 999.9 becomes "999" and strings compare exactly.
    static std::string Point(double x, double y, double z) {
        return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) + "," +
               std::to_string(static_cast<int>(z));
    }
    // Each member is prefixed with its class name. Lines give their two end points, 3D polygons
    // only their first and last vertex, and loci are counted. Other kinds are skipped.
    Drawn Contents(RVHandle guideline) {
        Drawn drawn;
        for (RVHandle m = sdk.GetFirstMemberObject(guideline); m; m = sdk.GetNextObject(m)) {
            const std::string klass = sdk.GetClassName(sdk.GetObjectClassId(m)).str();
            switch (sdk.GetObjectTypeCode(m)) {
                case RVObjectType::kLine2D: {
                    RVPoint2D a, b;
                    sdk.GetLinePoints(m, a, b);
                    drawn.plan.push_back(klass + " " + Point(a.x, a.y, 0) + " " + Point(b.x, b.y, 0));
                    break;
                }
                case RVObjectType::kPolygon3D: {
                    RVPolygon3D polygon;
                    sdk.GetPolygon3D(m, polygon);
                    const RVPoint3D& a = polygon.vertices.front();
                    const RVPoint3D& b = polygon.vertices.back();
                    drawn.model.push_back(klass + " " + Point(a.x, a.y, a.z) + " " + Point(b.x, b.y, b.z));
                    break;
                }
                case RVObjectType::kLocus2D:
                case RVObjectType::kLocus3D:
                    ++drawn.loci;
                    break;
                default:
                    break;
            }
        }
        return drawn;
    }
};

TEST_F(GuidelineTest, ANewGuidelineDrawsItsAxesAThousandToEachSideAndKeepsThatLength) {
    // Placed at (500,500), yet the expected ends are centred on 0, so members are read in the
    // guideline's own coordinates.
    const RVHandle guideline = Place({500, 500, 0});
    ASSERT_NE(guideline, nullptr);
    EXPECT_EQ(RVParametricObj(guideline).Get(GuidelineParam::kAxisLength), 1000);
    const Drawn drawn = Contents(guideline);
    EXPECT_EQ(drawn.loci, 2);
    EXPECT_EQ(drawn.plan, (std::vector<std::string>{"None -1000,0,0 1000,0,0", "None 0,-1000,0 0,1000,0"}));
    EXPECT_EQ(drawn.model, (std::vector<std::string>{"None -1000,0,0 1000,0,0", "None 0,-1000,0 0,1000,0",
                                                     "None 0,0,-1000 0,0,1000"}));
    // A second placement at the origin must pass UndoneByItsStep.
    EXPECT_TRUE(UndoneByItsStep(engine, [&] { return Place({0, 0, 0}) != nullptr; }));
}

TEST_F(GuidelineTest, EachAxisChoiceDrawsItsAxesInTheirClasses) {
    const RVHandle guideline = Place({0, 0, 0});
    ASSERT_NE(guideline, nullptr);
    // The classes must exist before the guideline's class parameters name them.
    for (const char* name : {"Axis-X", "Axis-Y", "Axis-Z"}) sdk.CreateClass(name);
    RVParametricObj object(guideline);
    EXPECT_TRUE(object.Set(GuidelineParam::kXClass, "Axis-X"));
    EXPECT_TRUE(object.Set(GuidelineParam::kYClass, "Axis-Y"));
    EXPECT_TRUE(object.Set(GuidelineParam::kZClass, "Axis-Z"));
    EXPECT_TRUE(object.Set(GuidelineParam::kAxisLength, 250));
    // An axis length of 250 runs each axis from -250 to 250.
    const std::string x = " -250,0,0 250,0,0", y = " 0,-250,0 0,250,0", z = " 0,0,-250 0,0,250";
    // Per axis code: "0" draws X and Y in plan and all three in 3D, "1" drops Z, "2" keeps only X,
    // "3" only Y, "4" only Z in 3D, and "7" draws nothing.
    const struct {
        const char* axis;
        std::vector<std::string> plan;
        std::vector<std::string> model;
    } cases[] = {
        {"0", {"Axis-X" + x, "Axis-Y" + y}, {"Axis-X" + x, "Axis-Y" + y, "Axis-Z" + z}},
        {"1", {"Axis-X" + x, "Axis-Y" + y}, {"Axis-X" + x, "Axis-Y" + y}},
        {"2", {"Axis-X" + x}, {"Axis-X" + x}},
        {"3", {"Axis-Y" + y}, {"Axis-Y" + y}},
        {"4", {}, {"Axis-Z" + z}},
        {"7", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.axis);
        EXPECT_TRUE(object.Set(GuidelineParam::kAxis, c.axis));
        // Each new axis code takes effect only after a reset.
        Reset(guideline);
        const Drawn drawn = Contents(guideline);
        EXPECT_EQ(drawn.plan, c.plan);
        EXPECT_EQ(drawn.model, c.model);
        EXPECT_EQ(drawn.loci, 2) << "the loci always stand";
    }
}

TEST_F(GuidelineTest, TheGuidelineTakesItsClassOnlyWhenItDiffersWhateverTheCase) {
    const RVHandle guideline = Place({0, 0, 0});
    ASSERT_NE(guideline, nullptr);
    const int32_t guides = sdk.CreateClass("Guides");
    // Set in lower case while the class is "Guides"; after reset the guideline carries the
    // "Guides" id, so the match ignores case.
    EXPECT_TRUE(RVParametricObj(guideline).Set(SharedParam::kClass, "guides"));
    Reset(guideline);
    EXPECT_EQ(sdk.GetObjectClassId(guideline), guides);
    // The class change leaves the axis length at its default of 1000.
    EXPECT_EQ(RVParametricObj(guideline).Get(GuidelineParam::kAxisLength), 1000);
}

TEST_F(GuidelineTest, StylesTakeEveryParameterButTheVersionAndSimilarGuidelinesShareLengthAndAxisClasses) {
    const StyleParameterList list = GetGuidelineStyleParameters();
    std::vector<std::string> names;
    // Each name is paired with its mode; all parameters are mode 1 except __Version, which is mode
    // 2.
    for (const StyleParameter& p : list) names.push_back(p.name.str() + ":" + std::to_string(p.mode));
    EXPECT_EQ(names, (std::vector<std::string>{"Class:1", "Axis:1", "AxisLength:1", "XClass:1", "YClass:1", "ZClass:1",
                                               "__Version:2"}));
    CProviderSelectSimilar_Guideline similar;
    // Select-similar compares no text parameters and leaves Class and Axis out of its comparisons.
    EXPECT_TRUE(similar.GetTextParameterNames().empty());
    EXPECT_EQ(similar.GetCompareParameterNames(), (std::vector<TXString>{"AxisLength", "XClass", "YClass", "ZClass"}));
}

}  // namespace guideline_tests
