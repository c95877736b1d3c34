/*
 * Tests for duct sizing, from building size candidates and choosing among them to the MEPSizing
 * menu command run end to end. The free tests feed BuildSizeCandidates, FirstAcceptedCandidate,
 * SizeChanges and ChooseSizingMethod hand-made inputs. The fixture seeds an Altshul-Tsal family
 * type, a round galvanised catalogue of 100 to 1000 and a kept velocity criterion on the
 * calculation interface. Each test then creates selected ducts with Duct and runs the command with
 * RunSizing. It checks the new widths, the hydraulic results, the regeneration journal, the undo
 * history and the alerts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <optional>

#include "DialogReaders.h"
#include "ResourceFolderFixture.h"
#include "StrictFields.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentFactory.h"
#include "model/components/RVMEPComponentObj.h"
#include "model/sizing/CandidateChoice.h"
#include "model/sizing/IDuctSizingSupport_AltshulTsal.h"
#include "model/sizing/IMEPCalculationSupport.h"
#include "model/sizing/INRSK_Dimensioning_Friction.h"
#include "model/sizing/INRSK_Dimensioning_Velocity.h"
#include "model/sizing/SizeCandidates.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/DuctSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/IMEPMaterialSupport.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

// Outer is set equal to inner, so a section computed from either diameter is the same; width and
// height use both default to true.
DimensionRecord Size(const char* nominal, double inner, bool width = true, bool height = true) {
    DimensionRecord size;
    size.Nominal = nominal;
    size.Outer = inner;
    size.Inner = inner;
    size.UseAsWidth = width;
    size.UseAsHeight = height;
    return size;
}

// Formats each candidate as "width x height" by nominal text, so a round candidate with no height
// reads "100x".
std::vector<std::string> Pairs(const std::vector<SectionSize>& candidates) {
    std::vector<std::string> out;
    for (const SectionSize& c : candidates) out.push_back(c.Width.Nominal.str() + "x" + c.Height.Nominal.str());
    return out;
}

// The candidates form an ordered list of width x height pairs; 3 sizes give 3 x 3 = 9 pairs before
// any are dropped.
TEST(SizeCandidatesTest, APairIsDroppedOnlyWhenWidthOverHeightExceedsTheMaximumByOneOrMore) {
    const std::vector<DimensionRecord> sizes{Size("100", 100), Size("300", 300), Size("400", 400)};
    SectionSize rectangular;
    rectangular.Shape = SectionShape::kRectangular;
    // 300 x 100 (3.0) stays, 400 x 100 (4.0) goes, 100 x 400 (0.25) stays.
    EXPECT_EQ(Pairs(BuildSizeCandidates(sizes, false, false, 2.99, rectangular)),
              (std::vector<std::string>{"100x100", "100x300", "100x400", "300x100", "300x300", "300x400", "400x300",
                                        "400x400"}));
    // A ratio of 0 (the piping settings) keeps every pair.
    EXPECT_EQ(BuildSizeCandidates(sizes, false, false, 0, rectangular).size(), 9u);
}

TEST(SizeCandidatesTest, LocksFlagsAndShapeDecideWhichSizesAreTried) {
    // The 200 size can only be a width, and the 300 size can only be a height.
    std::vector<DimensionRecord> sizes{Size("100", 100), Size("200", 200, true, false), Size("300", 300, false, true)};
    DimensionRecord notForSizing = Size("400", 400);
    notForSizing.UseForSizing = false;
    sizes.push_back(notForSizing);
    SectionSize current;
    current.Shape = SectionShape::kRectangular;
    current.Width.Nominal = "200";
    current.Height.Nominal = "100";
    // With the first flag set the current width 200 is kept and only heights are tried: 100 and
    // 300, but not 200, which cannot be a height, nor 400, which is not used for sizing.
    EXPECT_EQ(Pairs(BuildSizeCandidates(sizes, true, false, 0, current)),
              (std::vector<std::string>{"200x100", "200x300"}));
    // With the second flag set the current height 100 is kept and widths 100 and 200 are tried;
    // 300 cannot be a width.
    EXPECT_EQ(Pairs(BuildSizeCandidates(sizes, false, true, 0, current)),
              (std::vector<std::string>{"100x100", "200x100"}));
    current.Shape = SectionShape::kRound;
    // A round section tries widths only and ignores the ratio, so just the sizes usable as a width
    // appear.
    EXPECT_EQ(Pairs(BuildSizeCandidates(sizes, false, false, 2.99, current)),
              (std::vector<std::string>{"100x", "200x"}));
}

// Which criteria accept which candidates: row = candidate, column = criterion.
struct CandidateChoiceCase {
    const char* what;
    // One row per candidate and one column per criterion; true means that criterion accepts that
    // candidate.
    std::vector<std::vector<bool>> verdicts;
    // True asks that all criteria accept a candidate; false lets one acceptance suffice.
    bool everyCriterion;
    std::optional<size_t> chosen;
    size_t questions;  // verdicts asked for
};

// Worked case: with every criterion, row 0 costs two questions (true, false) and row 1 two more
// (true, true), giving chosen 1 after 4. With any criterion, one true verdict stops the questions
// for that row. Without criteria nothing is accepted, even when every criterion is asked for.
TEST(CandidateChoiceTest, TheFirstCandidateTheCriteriaAcceptIsChosenAndOneAcceptanceEndsTheQuestionsForAny) {
    const CandidateChoiceCase cases[] = {
        {"every criterion: the first accepted by both", {{true, false}, {true, true}, {true, true}}, true, 1, 4},
        {"every criterion: none accepted by both", {{true, false}, {false, true}}, true, std::nullopt, 4},
        {"any criterion: the first accepted by one", {{false, false}, {false, true}, {true, true}}, false, 1, 4},
        {"any criterion: the first criterion accepts", {{true, false}}, false, 0, 1},
        {"any criterion: nothing accepted", {{false, false}, {false, false}}, false, std::nullopt, 4},
        {"no criteria: nothing is accepted", {{}, {}}, true, std::nullopt, 0},
        {"no criteria, any: nothing is accepted", {{}, {}}, false, std::nullopt, 0},
        {"no candidates", {}, true, std::nullopt, 0},
    };
    for (const CandidateChoiceCase& c : cases) {
        size_t asked = 0;
        // With no rows, 2 criteria are assumed, so the empty-candidates case shows that zero
        // questions follow from the empty list itself.
        const size_t criteria = c.verdicts.empty() ? 2 : c.verdicts.front().size();
        const std::optional<size_t> chosen =
            FirstAcceptedCandidate(c.verdicts.size(), criteria, c.everyCriterion, [&](size_t row, size_t column) {
                // Counts each verdict asked, to check that the choice stops asking as soon as a
                // result is known.
                ++asked;
                return bool(c.verdicts[row][column]);
            });
        EXPECT_EQ(chosen, c.chosen) << c.what;
        EXPECT_EQ(asked, c.questions) << c.what;
    }
}

// A round size compares only widths (100 x 100 against 100 x 200 is no change). A rectangular one
// compares both sides, and a change of shape always counts.
TEST(CandidateChoiceTest, ARoundSizeChangesWithItsWidthAloneAndAnyOtherWithEitherSizeOrTheShape) {
    const auto section = [](int32_t shape, const char* width, const char* height) {
        SectionSize s;
        s.Shape = shape;
        s.Width = Size(width, std::atof(width));
        s.Height = Size(height, std::atof(height));
        return s;
    };
    const struct {
        SectionSize chosen;
        SectionSize current;
        bool changes;
    } cases[] = {
        {section(SectionShape::kRound, "100", "100"), section(SectionShape::kRound, "100", "200"), false},
        {section(SectionShape::kRound, "200", "100"), section(SectionShape::kRound, "100", "100"), true},
        {section(SectionShape::kRectangular, "100", "100"), section(SectionShape::kRectangular, "100", "200"), true},
        {section(SectionShape::kRectangular, "100", "200"), section(SectionShape::kRectangular, "100", "200"), false},
        {section(SectionShape::kRound, "100", "100"), section(SectionShape::kRectangular, "100", "100"), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SizeChanges(c.chosen, c.current), c.changes)
            << c.chosen.Width.Nominal.str() << "x" << c.chosen.Height.Nominal.str() << " shape " << c.chosen.Shape
            << " from " << c.current.Width.Nominal.str() << "x" << c.current.Height.Nominal.str() << " shape "
            << c.current.Shape;
}

// The identifier matches with or without braces and in either letter case. An empty or unknown
// identifier falls back to the first method, and an empty list gives nullptr.
TEST(CandidateChoiceTest, TheFamilyTypesMethodIsFoundByItsIdentifierElseTheFirstIsTaken) {
    std::vector<SizingMethodInfo> methods(2);
    methods[0].GuidText = "11111111-2222-3333-4444-555555555555";
    methods[1].GuidText = "AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE";
    const struct {
        const char* named;
        size_t chosen;
    } cases[] = {
        {"AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE", 1},   {"{aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee}", 1},
        {"11111111-2222-3333-4444-555555555555", 0},   {"", 0},
        {"{00000000-0000-0000-0000-000000000000}", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseSizingMethod(methods, c.named), &methods[c.chosen]) << c.named;
    EXPECT_EQ(ChooseSizingMethod({}, "AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE"), nullptr);
}

// A ducting family type calculated by Altshul-Tsal, a round galvanised
// catalogue of 100 to 1000 and ducts carrying the flow the transfer from an
// air terminal leaves on them.
class SizingCommandTest : public ResourceFolderFixture {
protected:
    // Document settings are verified first, then the family type is added, the catalogue is saved
    // and the velocity choice kept.
    SizingCommandTest() {
        VerifyDocumentSettings();
        type.Family = 0;
        type.Name = "Supply";
        type.CalculationMethod = RerureVidez::Math::IDuctSizingSupport_AltshulTsal::kID.ToString();
        AddFamilyType(Discipline::kDucting, type);
        MaterialRecord galvanised;
        galvanised.Name = "Galv";
        galvanised.Roughness = 0.15;
        // Nineteen round sizes, 100 to 1000 in steps of 50, each with equal inner and outer
        // diameters.
        for (int d = 100; d <= 1000; d += 50) {
            const std::string nominal = std::to_string(d);
            galvanised.Dimensions.push_back(::Size(nominal.c_str(), d));
        }
        // The materials folder is created first so that SaveMaterials has somewhere to write.
        std::filesystem::create_directories(temp.path() / "Norvaskel" / "Ducting - Materials");
        const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> materials(
            RerureVidez::Objects::IMEPMaterialSupport::kID);
        EXPECT_TRUE(materials->SaveMaterials(ToCode(Discipline::kDucting), {galvanised}));
        // The existing comment's units: the velocity limit is in mm/s, so 5000 is 5 m/s.
        Keep({RerureVidez::Extension::INRSK_Dimensioning_Velocity::kID}, 5000);  // 5 m/s
    }

    // What the dialog opens with; its OK writes it back unchanged.
    void Keep(std::vector<RVGUID> criteria, double maxVelocity, bool combineWithAnd = true) {
        // The criteria and limits are stored on the calculation interface the fixture holds, which
        // the command's dialog then reads.
        auto& support = calculation;
        *support->CriteriaOf(Discipline::kDucting) = std::move(criteria);
        support->m_lastChoice.MaxVelocity = maxVelocity;
        // A pressure drop limit of 1e9 never rejects a size, so only the velocity decides.
        support->m_lastChoice.MaxPressureDrop = 1e9;
        support->m_lastChoice.CombineWithAnd = combineWithAnd;
    }

    RVHandle Duct(const char* width, double flow, const char* family = "0") {
        // A run of 1 m: only a component with a path is recalculated.
        const RVHandle duct = engine.SDK().CreateParametricOnPath(
            "NK_DuctComponent", engine.SDK().CreatePolygon3D({{{0, 0, 0}, {1000, 0, 0}}, false}),
            engine.SDK().CreateRectangle({1, -1, -1, 1}));
        // Sets the fields the command reads: component type "1", shape "0", the nominal width
        // text, the Galv material, family, family type and the flow to size for.
        RVParametricObj object(duct);
        EXPECT_TRUE(object.Set(SharedParam::kComponentType, "1"));
        EXPECT_TRUE(object.Set(SharedParam::kShape, "0"));
        EXPECT_TRUE(object.Set(SharedParam::kWidthText, width));
        EXPECT_TRUE(object.Set(SharedParam::kMaterial, "Galv"));
        EXPECT_TRUE(object.Set(SharedParam::kFamily, family));
        EXPECT_TRUE(object.Set(SharedParam::kFamilyType, TXString::FromInteger(type.Id)));
        EXPECT_TRUE(object.Set(SharedParam::kFlowHidden, flow));
        // Selected, because the command sizes the selection.
        engine.SDK().SetObjectSelected(duct, 1);
        return duct;
    }

    // Runs the command with the dialog confirmed as it opens.
    void RunSizing() {
        // The script must be queued before the menu runs, so the dialog finds it when it opens.
        engine.Dialogs().Script(StandIn::DialogScript().OK());
        ASSERT_TRUE(engine.Menus().Run("MEPSizing"));
        ASSERT_FALSE(engine.Dialogs().Runs().empty());
        const StandIn::DialogRun& run = engine.Dialogs().Runs().back();
        // Result 1 is the confirmed dialog.
        EXPECT_EQ(run.result, 1);
        ExpectNoRefusedSteps(run);
    }

    // True when the object appears in the journal of regenerations the engine records.
    bool WasReset(RVHandle object) {
        const auto& asked = engine.Journal().Regenerations();
        return std::find(asked.begin(), asked.end(), engine.Resolve(object)) != asked.end();
    }

    size_t Informations() {
        size_t count = 0;
        for (const auto& entry : engine.Alerts().Entries())
            count += entry.kind == StandIn::AlertLog::Kind::Information ? 1 : 0;
        return count;
    }
    size_t Errors() {
        size_t count = 0;
        for (const auto& entry : engine.Alerts().Entries())
            count += entry.kind == StandIn::AlertLog::Kind::Error ? 1 : 0;
        return count;
    }

    // An empty name is rejected, since find would report an empty string as present in any text.
    bool Names(const TXString& text, RVHandle object) {
        const std::string name = engine.SDK().GetObjectName(object).str();
        return !name.empty() && text.str().find(name) != std::string::npos;
    }

    // The nominal width text the command writes back.
    static TXString Width(RVHandle duct) { return RVParametricObj(duct).Get(SharedParam::kWidthText); }

    FamilyTypeRecord type;
    // Held for the test, as the command holds it: the kept choice lives while
    // someone holds the interface.
    RVFC::RVCOMPtr<RerureVidez::Objects::IMEPCalculationSupport> calculation{
        RerureVidez::Objects::IMEPCalculationSupport::kID};
    static constexpr double kFlow = 5e8;  // 0.5 m³/s in mm³/s
};

// Worked example: 5e8 mm³/s through 350 mm (area 96211 mm²) is about 5197 mm/s, over the limit;
// through 400 mm (125664 mm²) it is about 3979 mm/s, so both ducts end at 400, one going up from
// 100 and one down from 1000.
TEST_F(SizingCommandTest, EachDuctGetsTheSmallestSizeWithinTheVelocityAndItsHydraulics) {
    const RVHandle first = Duct("100", kFlow);
    const RVHandle second = Duct("1000", kFlow);
    RunSizing();
    // The smallest diameter of the catalogue whose section carries the flow
    // at no more than 5 m/s.
    int expected = 100;
    while (kFlow / (std::numbers::pi * expected * expected / 4) > 5000) expected += 50;
    for (RVHandle duct : {first, second}) {
        EXPECT_EQ(Width(duct), TXString::FromInteger(expected));
        // The hydraulics of the new size, as the recalculation computes them.
        const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> materials(
            RerureVidez::Objects::IMEPMaterialSupport::kID);
        // Recalculating with the material catalogue writes velocity and Reynolds number for the
        // new width.
        EXPECT_TRUE(
            RVMEPComponentObj(duct, *materials->GetMaterials(ToCode(Discipline::kDucting))).UpdateHydraulicResults());
        const double velocity = RVParametricObj(duct).Get(SharedParam::kVelocity);
        // Velocity is checked to one part in a million of itself, so the test holds whatever its
        // size.
        EXPECT_NEAR(velocity, kFlow / (std::numbers::pi * expected * expected / 4), 1e-6 * velocity);
        EXPECT_GT(RVParametricObj(duct).Get(SharedParam::kReynoldsNumber), 0.0);
        EXPECT_TRUE(WasReset(duct));
    }
    // A duct that found a size within the limit gives no information alert.
    EXPECT_EQ(Informations(), 0u);
}

TEST_F(SizingCommandTest, TheWholeRunIsOneUndoStep) {
    const RVHandle first = Duct("100", kFlow);
    Duct("150", kFlow);
    // The document dump and the history length are taken before the run, so that undo can be
    // checked against both.
    const std::string before = doc().Dump();
    const size_t steps = engine.Undo().History().size();
    RunSizing();
    EXPECT_EQ(Width(first), TXString("400"));
    ASSERT_GT(engine.Undo().History().size(), steps);
    EXPECT_EQ(engine.Undo().History()[steps].name, TXString("MEP Sizing"));
    while (engine.Undo().History().size() > steps) ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(SizingCommandTest, ADuctThatHasTheSizeIsRecordedButNotReset) {
    const RVHandle sized = Duct("400", kFlow);
    // Family "1" is not the fixture type's family 0, so the command passes this duct by.
    const RVHandle other = Duct("100", kFlow, "1");  // another family
    const size_t steps = engine.Undo().History().size();
    RunSizing();
    EXPECT_FALSE(WasReset(sized));
    EXPECT_EQ(Width(sized), TXString("400"));
    EXPECT_EQ(Width(other), TXString("100"));
    EXPECT_FALSE(WasReset(other));
    // Its flow total was brought up to date all the same.
    EXPECT_EQ(RVParametricObj(sized).Get(SharedParam::kFlow), kFlow);
    ASSERT_GT(engine.Undo().History().size(), steps);
    std::vector<StandIn::ObjectId> recorded;
    for (const auto& record : engine.Undo().History()[steps].records) recorded.push_back(record.id);
    // The already-sized duct is still written into the command's undo step, while the other-family
    // duct is not.
    EXPECT_NE(std::find(recorded.begin(), recorded.end(), engine.Resolve(sized)), recorded.end());
    EXPECT_EQ(std::find(recorded.begin(), recorded.end(), engine.Resolve(other)), recorded.end());
}

TEST_F(SizingCommandTest, WithoutAnAcceptedSizeTheLastIsGivenAndTheUserIsTold) {
    // A limit of 1 mm/s accepts no catalogue size.
    Keep({RerureVidez::Extension::INRSK_Dimensioning_Velocity::kID}, 1);  // 1 mm/s
    const RVHandle duct = Duct("100", kFlow);
    RunSizing();
    // The last catalogue size, 1000, is given, and one information alert names the duct.
    EXPECT_EQ(Width(duct), TXString("1000"));
    ASSERT_EQ(Informations(), 1u);
    EXPECT_TRUE(Names(engine.Alerts().Entries().back().advice, duct));
}

TEST_F(SizingCommandTest, ADuctWithoutAirPropertiesKeepsItsSizeAndIsNamed) {
    DuctSettings settings;
    // With an air density of 0 the duct cannot be sized, so it keeps 100, is not regenerated and
    // is named in an information alert.
    settings.AirDensity = 0;
    settings.Save();
    const RVHandle duct = Duct("100", kFlow);
    RunSizing();
    EXPECT_EQ(Width(duct), TXString("100"));
    EXPECT_FALSE(WasReset(duct));
    ASSERT_EQ(Informations(), 1u);
    EXPECT_TRUE(Names(engine.Alerts().Entries().back().advice, duct));
}

TEST_F(SizingCommandTest, ADuctThatCannotTakeItsHydraulicsKeepsItsSizeAndIsNamed) {
    const RVHandle duct = Duct("100", kFlow);
    // The type loses a result field, as in a document of an older version.
    RVFC::RVObjects::RVRecordFormatObj format{RVParametricObj(duct).GetFormatName()};
    // Removes the velocity field from the duct's record format, so the hydraulic results cannot be
    // written.
    ASSERT_TRUE(format.DeleteField(format.GetFieldIndex(SharedParam::kVelocity.name)));
    RunSizing();
    (void)TakeUnknownFieldNotes(engine);
    EXPECT_EQ(Width(duct), TXString("100"));
    ASSERT_EQ(Informations(), 1u);
    const TXString& advice = engine.Alerts().Entries().back().advice;
    EXPECT_TRUE(Names(advice, duct));
    // The advice contains the localized Sizing_NotWritten text.
    EXPECT_NE(advice.str().find(TXString::LoadLocalized("MEPSizing", "Sizing_NotWritten").str()), std::string::npos);
}

TEST_F(SizingCommandTest, CancelNoSelectionOrACableCarrierFirstChangeNothing) {
    const RVHandle duct = Duct("100", kFlow);
    const std::string before = doc().Dump();
    const size_t steps = engine.Undo().History().size();
    // A cancelled dialog leaves the dump and the undo history unchanged.
    ASSERT_TRUE(engine.Menus().Run("MEPSizing"));  // no script: the dialog is cancelled
    EXPECT_EQ(doc().Dump(), before);
    EXPECT_EQ(engine.Undo().History().size(), steps);

    engine.SDK().SetObjectSelected(duct, 0);
    ASSERT_TRUE(engine.Menus().Run("MEPSizing"));
    // With nothing selected the command reports exactly one error.
    ASSERT_EQ(Errors(), 1u);  // nothing selected

    // A cable carrier component of type "1" becomes the only selected object.
    const RVHandle tray =
        engine.SDK().CreateParametricAtPoint(GetMEPComponentObjectName(Discipline::kCableCarrier), 0, 0, 0, 0);
    EXPECT_TRUE(RVParametricObj(tray).Set(SharedParam::kComponentType, "1"));
    engine.SDK().SetObjectSelected(tray, 1);
    engine.Dialogs().Script(StandIn::DialogScript().OK());
    ASSERT_TRUE(engine.Menus().Run("MEPSizing"));
    // The unselected duct keeps 100, and the error count stays 1: the cable carrier adds no error
    // and no information.
    EXPECT_EQ(Width(duct), TXString("100"));
    EXPECT_EQ(Errors(), 1u);
    EXPECT_EQ(Informations(), 0u);
}

}  // namespace
