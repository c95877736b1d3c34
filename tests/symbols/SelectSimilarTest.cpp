/*
 * Tests SelectSimilarObjects and its "NK_SelectSimilar" menu items by comparing the resulting
 * selection. The fixture places two each of unstyled legends, legends with style A or B,
 * guidelines and lines, plus two symbol instances of different definitions, all on the active
 * layer. Select clears the fixture's objects and selects the given ones. Selected reports the
 * selected objects in the fixture's group order (plain, withA, withB, guidelines, lines, symbols),
 * not in layer order. The expected vectors can therefore be compared with the result directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Layers.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "objects/symbols/CMenu_SelectSimilar.h"
#include "rvfc/SDKLayer.h"

using namespace Norvaskel;
using StandIn::ObjectId;

namespace {

// Legends with and without two styles, guidelines, lines and symbol
// instances of two definitions in the active layer.
class SelectSimilarTest : public ModuleFixture {
protected:
    SelectSimilarTest() {
        StandIn::Document& d = doc();
        StandIn::DefineParametricFormat(d, "NK_ClassLegend", "Class Legend");
        StandIn::DefineParametricFormat(d, "NK_Guideline", "Guideline");
        styleA = StandIn::CreateSymbolDefinition(d, "Style A");
        styleB = StandIn::CreateSymbolDefinition(d, "Style B");
        const ObjectId box = StandIn::CreateSymbolDefinition(d, "Box");
        const ObjectId cross = StandIn::CreateSymbolDefinition(d, "Cross");
        // Each pass appends one object of every kind, so in layer order the kinds alternate; the
        // two symbols come after all of them.
        for (int i = 0; i < 2; ++i) {
            plain.push_back(Legend(0));
            withA.push_back(Legend(styleA));
            withB.push_back(Legend(styleB));
            guidelines.push_back(handle(StandIn::CreateParametricObject(d, "NK_Guideline", d.ActiveLayer())));
            // The second endpoint moves with i, so the two lines differ in geometry and still
            // count as similar.
            lines.push_back(gSDK->CreateLine2D({0, 0}, {100.0 * i, 50}));
        }
        symbols.push_back(handle(StandIn::CreateSymbolInstance(d, box, d.ActiveLayer(), {0, 0, 0}, 0)));
        symbols.push_back(handle(StandIn::CreateSymbolInstance(d, cross, d.ActiveLayer(), {10, 0, 0}, 0)));
    }

    RVHandle Legend(ObjectId style) {
        const RVHandle legend = handle(StandIn::CreateParametricObject(doc(), "NK_ClassLegend", doc().ActiveLayer()));
        // A style id of 0 means the legend is left unstyled.
        if (style) {
            EXPECT_TRUE(gSDK->SetObjectStyle(legend, handle(style)));
        }
        return legend;
    }

    // Selects exactly these objects; the first becomes the first selected.
    void Select(const std::vector<RVHandle>& objects) {
        // Every fixture object is deselected first, so earlier selections cannot leak into a case.
        for (RVHandle object : All()) gSDK->SetObjectSelected(object, 0);
        for (RVHandle object : objects) gSDK->SetObjectSelected(object, 1);
    }

    std::vector<RVHandle> All() const {
        std::vector<RVHandle> all;
        for (const auto* list : {&plain, &withA, &withB, &guidelines, &lines, &symbols})
            all.insert(all.end(), list->begin(), list->end());
        return all;
    }

    std::vector<RVHandle> Selected() const {
        std::vector<RVHandle> selected;
        for (RVHandle object : All())
            if (gSDK->IsObjectSelected(object)) selected.push_back(object);
        return selected;
    }

public:
    ObjectId styleA = 0;
    ObjectId styleB = 0;
    std::vector<RVHandle> plain, withA, withB, guidelines, lines, symbols;
};

TEST_F(SelectSimilarTest, EachKindOfFirstObjectSelectsItsKindAndStyleOnly) {
    struct Case {
        const char* what;
        // Pointer to the fixture member that holds the objects expected to end up selected.
        std::vector<RVHandle> SelectSimilarTest::*list;
    };
    for (const Case& c :
         {Case{"styled legend", &SelectSimilarTest::withA}, Case{"unstyled legend", &SelectSimilarTest::plain},
          Case{"guideline", &SelectSimilarTest::guidelines}, Case{"line", &SelectSimilarTest::lines},
          Case{"symbol of any definition", &SelectSimilarTest::symbols}}) {
        const std::vector<RVHandle>& expected = this->*c.list;
        // Objects are numbered in layer order: the symbols come last.
        Select({expected.front(), symbols.back()});
        SelectSimilarObjects(RVTraversal::kAllDrawing);
        // In every case except the symbol one, the extra symbol ends deselected, so the result
        // replaces the selection rather than adding to it.
        EXPECT_EQ(Selected(), expected) << c.what;
    }
    EXPECT_TRUE(engine.Alerts().Entries().empty());
}

TEST_F(SelectSimilarTest, TheMenuItemsLookAtTheDrawingAndAtTheActiveLayer) {
    // The guideline on "Other" is made while that layer is active, and the original layer is then
    // made active again.
    const ObjectId other = StandIn::CreateLayer(doc(), "Other", RVLayerType::kDesign);
    const ObjectId active = doc().ActiveLayer();
    doc().SetActiveLayer(other);
    const RVHandle elsewhere = handle(StandIn::CreateParametricObject(doc(), "NK_Guideline", other));
    doc().SetActiveLayer(active);

    Select({guidelines.front()});
    // Item 2 searches only the active layer, so the guideline on "Other" stays unselected.
    ASSERT_TRUE(engine.Menus().Run("NK_SelectSimilar", 2));
    EXPECT_EQ(Selected(), guidelines);
    EXPECT_FALSE(gSDK->IsObjectSelected(elsewhere));

    // Item 1 searches the whole drawing and also picks up the guideline on "Other"; Selected only
    // reports fixture objects, so the list still equals guidelines.
    ASSERT_TRUE(engine.Menus().Run("NK_SelectSimilar", 1));
    EXPECT_EQ(Selected(), guidelines);
    EXPECT_TRUE(gSDK->IsObjectSelected(elsewhere));
}

TEST_F(SelectSimilarTest, OverTheSelectionItNarrowsTheSelection) {
    Select({withA[0], withB[0], withA[1], lines[0]});
    // Only the selected objects are searched, so withB[0] and lines[0] drop out while both
    // selected withA legends stay.
    SelectSimilarObjects(RVTraversal::kAllSelected);
    EXPECT_EQ(Selected(), withA);
}

TEST_F(SelectSimilarTest, WithoutSelectionItWarnsAndOpensNoStep) {
    Select({});
    const size_t steps = engine.Undo().History().size();
    SelectSimilarObjects(RVTraversal::kAllDrawing);
    ASSERT_EQ(engine.Alerts().Entries().size(), 1U);
    // Exactly one alert is expected, and the undo history must not grow.
    EXPECT_EQ(engine.Alerts().Entries()[0].message, TXString::LoadLocalized("Global", "Alert_NoObjectsSelected_Title"));
    EXPECT_EQ(engine.Undo().History().size(), steps);
}

TEST_F(SelectSimilarTest, TheSelectionIsOneNamedStep) {
    Select({lines[0]});
    SelectSimilarObjects(RVTraversal::kAllDrawing);
    ASSERT_FALSE(engine.Undo().History().empty());
    EXPECT_EQ(engine.Undo().History().back().name, TXString::LoadLocalized("SelectSimilar", "menu_title"));
    EXPECT_EQ(Selected(), lines);
    // Undoing the single named step restores the earlier selection, so lines[1] is unselected
    // again.
    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_FALSE(gSDK->IsObjectSelected(lines[1]));
}

TEST_F(SelectSimilarTest, AnUnknownTraversalSelectsWhatTheHostGathers) {
    Select({lines[0]});
    // The checks only require that every selected object shares the first object's type code.
    SelectSimilarObjects(-1);
    for (RVHandle object : Selected()) EXPECT_EQ(gSDK->GetObjectTypeCode(object), gSDK->GetObjectTypeCode(lines[0]));
}

}  // namespace
