/*
 * Builds a ventilation plan the way a user would: a label symbol, two ducts in separate classes, a
 * segment label on each duct, a class legend listing both classes, and a guideline. Every item
 * except the symbol is placed by choosing a tool, clicking, then deactivating the tool, so each
 * placement starts with no tool active. After the pictures are drawn, the shown texts of the
 * drawing plan must include each duct's outer size.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ComponentDrawingFixture.h"
#include "DrawingViews.h"
#include "Pictures.h"
#include "Symbols.h"
#include "annotation/labels/MEPLabelTexts.h"
#include "annotation/legend/RVClassLegendObj.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVTextBlockObj.h"

using namespace Norvaskel;

namespace annotation_session_tests {

// A drawing with labelled ducts, a class legend of their classes and a
// guideline, placed with the tools as a user would.
class AnnotationSessionTest : public ComponentDrawingFixture {
protected:
    // Returns null when the tool cannot be chosen. The tool is deactivated whether or not the
    // click succeeded, and the object under the cursor is returned only when both the move and the
    // click succeeded.
    RVHandle Click(const char* tool, const RVPoint3D& at) {
        if (!engine.Tools().Choose(tool)) return nullptr;
        const bool clicked = engine.Tools().MoveTo(at) && engine.Tools().Click(at);
        engine.Tools().Deactivate();
        return clicked ? sdk.GetObjectUnderCursor() : nullptr;
    }
    // A label symbol: a box with a text showing the outer size, and the
    // fields' record.
    void LabelSymbol() {
        // One text field per entry of kLabelFields, each with an empty default.
        const RVHandle format = sdk.CreateRecordFormat("MEPLabel_Fields");
        for (const LabelField& field : kLabelFields) sdk.AddFieldText(format, field.name, RVFieldType::kText, "");
        const StandIn::ObjectId definition = StandIn::CreateSymbolDefinition(doc(), "MEPLabel_Symbol_Outer");
        // The record hangs on the symbol definition, so labels made from the symbol carry the
        // fields' record.
        ASSERT_NE(sdk.CreateRecord(format, handle(definition)), nullptr);
        const RVFC::RVObjects::RVTextBlockObj text("Size", {30, 120});
        // The rectangle and the text are created loose and then moved into the definition. A
        // failed move stops the helper.
        for (RVHandle part : {sdk.CreateRectangle({150, 0, 0, 900}), text.GetHandle()})
            ASSERT_TRUE(doc().Move(engine.Resolve(part), definition));
        // Links the text to "Size_Outer_Start", so a placed label shows that field's value instead
        // of the literal "Size".
        ASSERT_TRUE(
            StandIn::LinkTextToField(doc(), engine.Resolve(text.GetHandle()), "MEPLabel_Fields", "Size_Outer_Start"));
    }
};

TEST_F(AnnotationSessionTest, LabelledDuctsALegendAndAGuidelineMakeAPlan) {
    LabelSymbol();
    const int32_t supply = sdk.CreateClass("Duct-Supply");
    const int32_t extract = sdk.CreateClass("Duct-Extract");
    RVClassAttributes look;
    // Reads the class's current fill first, so only the fill pattern changes when the attributes
    // are written back.
    sdk.GetClassFillAttributes(extract, look);
    look.fillPattern = RVFillStyle::kNone;
    ASSERT_TRUE(sdk.SetClassAttributes(extract, look));

    // The size texts "400" and "200" must come back as "400x200" in the check at the end.
    const RVHandle first = Run(Discipline::kDucting, {{0, 0, 0}, {4000, 0, 0}}, "400", "200");
    const RVHandle second = Run(Discipline::kDucting, {{0, 2000, 0}, {4000, 2000, 0}}, "300", "200");
    sdk.SetObjectClassId(first, supply);
    sdk.SetObjectClassId(second, extract);
    // Clicks the label tool at the midpoint of each duct, x 2000 on y 0 and y 2000, choosing the
    // tool again for each duct.
    for (double y : {0.0, 2000.0})
        ASSERT_TRUE(engine.Tools().Choose("tz_MEP Segment Label Tool") && engine.Tools().MoveTo({2000, y, 0}) &&
                    engine.Tools().Click({2000, y, 0}));
    engine.Tools().Deactivate();

    ASSERT_TRUE(engine.Tools().Choose("tz_ClassLegend Tool") && engine.Tools().Click({-500, 4000, 0}));
    engine.Tools().Deactivate();
    RVHandle legend = nullptr;
    // Walks the whole active layer and keeps the last class legend it finds.
    for (RVHandle m = sdk.GetFirstMemberObject(sdk.GetActiveLayer()); m; m = sdk.GetNextObject(m))
        if (IsClassLegend(m)) legend = m;
    ASSERT_NE(legend, nullptr);
    WriteClassLegendClasses(legend, {supply, extract});
    {
        // The braces limit the HostCall to the reset of the legend after its classes are written.
        StandIn::HostCall call(engine.Parametrics());
        sdk.ResetObject(legend);
    }
    ASSERT_TRUE(engine.Tools().Choose("tz_Guideline Tool") && engine.Tools().Click({5000, 1000, 0}));
    engine.Tools().Deactivate();

    EXPECT_TRUE(DrawPictures(engine, "annotation"));
    std::set<std::string> texts;
    for (const StandIn::Geometry::PlanItem& item : StandIn::DrawingPlan(doc()))
        if (item.text.shown) texts.insert(item.text.lines.at(0));
    EXPECT_TRUE(texts.count("400x200") && texts.count("300x200")) << "each label shows its duct's size";
}

}  // namespace annotation_session_tests
