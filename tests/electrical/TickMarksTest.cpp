/*
 * Tests how a circuit's wires become a row of tick-mark symbol names and how that row is drawn as
 * a template group. The order string in the settings is read one character at a time, where 1
 * stands for a hot mark per pole up to three, 2 for neutral and 3 for ground. The fixture names
 * the three symbols Hot, Neutral and Ground and turns tick marks on. Mark defines a symbol whose
 * stroke spans -1 to 1 across and -5 to 5 up, which the template tests use to check mark placement
 * and how far the slanted line reaches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModuleFixture.h"
#include "Symbols.h"
#include "model/circuits/TickMarks.h"
#include "rvfc/SDKLayer.h"
#include "settings/ElectricalSettings.h"

using namespace Norvaskel;
using StandIn::ObjectId;

namespace {

using Names = std::vector<TXString>;

// Only the pole count and the neutral and ground flags are set; the rest of the record keeps its
// defaults.
MEPSystemRecord Wires(uint64_t poles, bool neutral, bool ground) {
    MEPSystemRecord system;
    system.NumberOfPoles = poles;
    system.NeutralWire = neutral;
    system.GroundWire = ground;
    return system;
}

}  // namespace

class TickMarksTest : public ModuleFixture {
protected:
    // Turns tick marks on and maps each wire kind to a symbol name the tests can compare directly.
    TickMarksTest() {
        settings.ShowTickmarks = true;
        settings.TickMark_HotWire = "Hot";
        settings.TickMark_NeutralWire = "Neutral";
        settings.TickMark_GroundWire = "Ground";
    }
    // A symbol definition drawing a short upright stroke about its origin.
    ObjectId Mark(const char* name) {
        const ObjectId definition = StandIn::CreateSymbolDefinition(doc(), name);
        const ObjectId stroke = doc().Create(RVObjectType::kLine2D, definition);
        doc().Edit(stroke)->As<StandIn::LineData>()->points = {{-1, -5, 0}, {1, 5, 0}};
        return definition;
    }
    // IDs of the objects inside the template group, in the order the group holds them.
    std::vector<ObjectId> Members(RVHandle group) { return doc().Get(engine.Resolve(group))->members; }

    ElectricalSettings settings;
};

TEST_F(TickMarksTest, TheOrderNamesTheRowAndEveryPoleHasAHotMarkUpToThree) {
    const struct {
        const char* what;
        const char* order;
        MEPSystemRecord system;
        Names names;
    } cases[] = {
        {"two poles with neutral and ground", "123", Wires(2, true, true), {"Hot", "Hot", "Neutral", "Ground"}},
        {"ground first, then a hot mark per pole", "31", Wires(2, true, true), {"Ground", "Hot", "Hot"}},
        {"characters after the third are ignored", "1231", Wires(1, true, true), {"Hot", "Neutral", "Ground"}},
        {"a shorter order walks what it has", "2", Wires(3, true, true), {"Neutral"}},
        {"a non-digit reads as nothing", "x3", Wires(1, true, true), {"Ground"}},
        {"digits without a wire kind add nothing", "0459", Wires(1, true, true), {}},
        {"no neutral and no ground wire", "123", Wires(1, false, false), {"Hot"}},
        {"no poles", "123", Wires(0, true, false), {"Neutral"}},
        {"a damaged pole count draws three", "1", Wires(uint64_t{1} << 62, false, false), {"Hot", "Hot", "Hot"}},
        {"an empty order", "", Wires(1, true, true), {}},
    };
    // SCOPED_TRACE tags each failure with its case description, so a failing row can be told apart
    // inside the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings.TickMarkOrder = c.order;
        EXPECT_EQ(TickMarkSymbolNames(settings, c.system), c.names);
    }
    settings.TickMarkOrder = "123";
    // With tick marks turned off, no names come back even for an order that would otherwise give
    // some.
    settings.ShowTickmarks = false;
    EXPECT_TRUE(TickMarkSymbolNames(settings, Wires(1, true, true)).empty());

    // A missing part appends nothing.
    Names names{"kept"};
    const MEPSystemRecord system = Wires(1, true, true);
    // A null names list, settings or system makes the call append nothing.
    AppendTickMarkSymbols(nullptr, &settings, &system, 1);
    AppendTickMarkSymbols(&names, nullptr, &system, 1);
    AppendTickMarkSymbols(&names, &settings, nullptr, 1);
    EXPECT_EQ(names, Names{"kept"});
    // The last argument is a single wire-kind code, so code 2 appends only Neutral.
    AppendTickMarkSymbols(&names, &settings, &system, 2);
    EXPECT_EQ(names, (Names{"kept", "Neutral"}));
}

TEST_F(TickMarksTest, TheTemplateRowsTheKnownSymbolsAndCrossesThemWithTheSlantedLine) {
    const ObjectId hot = Mark("Hot");
    const ObjectId neutral = Mark("Neutral");
    settings.TickMark_Spacing = 10;
    settings.SlantedLineAcrossTickMarks = true;
    // "Missing" names nothing, and a group named "Ground" is no symbol: both
    // leave no gap.
    doc().Create(RVObjectType::kGroup, doc().ActiveLayer(), "Ground");
    // Only usable symbols are placed, one spacing apart: Hot at 0, Hot at 10 and Neutral at 20.
    // The slanted line follows as the fourth member.
    const RVHandle row = CreateTickMarkTemplate({"Hot", "Missing", "Hot", "Ground", "Neutral"}, settings);
    ASSERT_NE(row, nullptr);
    const std::vector<ObjectId> members = Members(row);
    ASSERT_EQ(members.size(), 4u);
    const struct {
        ObjectId definition;
        double x;
    } placed[] = {{hot, 0}, {hot, 10}, {neutral, 20}};
    for (size_t i = 0; i < 3; ++i) {
        const StandIn::ObjectData* mark = doc().Get(members[i]);
        ASSERT_EQ(mark->type, RVObjectType::kSymbol) << i;
        EXPECT_EQ(mark->As<StandIn::SymbolData>()->definition, placed[i].definition) << i;
        EXPECT_EQ(mark->matrix.offset, (RVPoint3D{placed[i].x, 0, 0})) << i;
    }
    // The row spans -1 to 21 and -5 to 5; narrower than 100, the line
    // reaches 25 past each end.
    RVPoint2D start, end;
    ASSERT_TRUE(gSDK->GetLinePoints(engine.Handle(members[3]), start, end));
    // The row runs from -1 to 21, so -1 - 25 = -26 and 21 + 25 = 46, with y taken from the marks'
    // -5 to 5.
    EXPECT_EQ(start, (RVPoint2D{-26, -5}));
    EXPECT_EQ(end, (RVPoint2D{46, 5}));

    // A wide row: a quarter of its width past each end.
    settings.TickMark_Spacing = 200;
    const std::vector<ObjectId> wide = Members(CreateTickMarkTemplate({"Hot", "Hot", "Hot"}, settings));
    ASSERT_EQ(wide.size(), 4u);
    ASSERT_TRUE(gSDK->GetLinePoints(engine.Handle(wide[3]), start, end));
    // Marks at 0, 200 and 400 span -1 to 401, 402 wide, so each end reaches a further 100.5,
    // giving -101.5 and 501.5.
    EXPECT_EQ(start, (RVPoint2D{-1 - 402.0 / 4, -5}));
    EXPECT_EQ(end, (RVPoint2D{401 + 402.0 / 4, 5}));
}

TEST_F(TickMarksTest, WithoutUsableSymbolsOnlyTheLineIsLeftAndWithoutNamesNoTemplate) {
    settings.SlantedLineAcrossTickMarks = true;
    // Empty names give no marks, so the line is drawn across a row of zero width, from -25 to 25
    // at height 0.
    const RVHandle lineOnly = CreateTickMarkTemplate({"", "", ""}, settings);
    ASSERT_NE(lineOnly, nullptr);
    const std::vector<ObjectId> members = Members(lineOnly);
    ASSERT_EQ(members.size(), 1u);
    RVPoint2D start, end;
    ASSERT_TRUE(gSDK->GetLinePoints(engine.Handle(members[0]), start, end));
    EXPECT_EQ(start, (RVPoint2D{-25, 0}));
    EXPECT_EQ(end, (RVPoint2D{25, 0}));

    settings.SlantedLineAcrossTickMarks = false;
    // Without the line and without usable symbols, an empty group is still made, while an empty
    // name list makes no template at all.
    const RVHandle empty = CreateTickMarkTemplate({"Nothing"}, settings);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(Members(empty).empty());
    EXPECT_EQ(CreateTickMarkTemplate({}, settings), nullptr);
}
