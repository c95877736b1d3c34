/*
 * Tests how MEP segment labels fill the record fields of their label symbol. The first test checks
 * the size-text rules on their own against fixed setting values. The fixture then saves a steel
 * material with a 250 size for ducting and cable carriers, and defines a symbol carrying the
 * MEPLabel_Fields record. Ducts are drawn by the fixture, labelled with the segment label tool and
 * redrawn by reset, and Fields reads back the record texts from the label's symbol instances.
 * Later tests cover size formats, unit marks, a missing symbol or object, resetting every label,
 * and labels whose usual name a user's object already holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComponentDrawingFixture.h"
#include "DocumentChecks.h"
#include "Symbols.h"
#include "annotation/labels/IObjUpdateSupport_Labels.h"
#include "annotation/labels/MEPLabelSettings.h"
#include "annotation/labels/MEPLabelTexts.h"
#include "annotation/labels/MEPSegmentLabel.h"
#include "annotation/labels/RVMEPLabelObj.h"
#include "core/host/ObjectNames.h"
#include "core/host/UndoScope.h"
#include "core/records/SharedParams.h"
#include "model/annotation/SegmentLabelParams.h"
#include "model/components/ComponentParams.h"
#include "rvfc/RVObject.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/RVTextBlockObj.h"
#include "sdk/SDKUndo.h"
#include "settings/DuctSettings.h"
#include "settings/ElectricalSettings.h"
#include "settings/IMEPMaterialSupport.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace mep_label_texts_tests {

// Settings held as values, as the size rules read them.
struct PlainSettings final : MEPSettings {
    // Every affix differs by shape and discipline, so each expected string shows which setting was
    // picked; Save stores nothing.
    PlainSettings() {
        RoundDuctSizePrefix = "A";
        RoundDuctSizeSuffix = "B";
        RoundPipeSizePrefix = "p";
        RoundPipeSizeSuffix = "s";
        RectDuctSizePrefix = "[";
        RectDuctSizeSeparator = "x";
        RectDuctSizeSuffix = "]";
    }
    bool Save() override { return true; }
};

// Only an empty affix of the label takes the settings' default; a round
// size has no separator, and piping has round affixes of its own.
TEST(MEPLabelSizeTexts, EmptyAffixesTakeTheSettingsOfTheShapeAndDiscipline) {
    const PlainSettings settings;
    // Own affixes are {prefix, separator, suffix}. For example, a round duct with the mark
    // composes "A"+"Ø"+"250"+"B", and a rectangle composes "["+"250"+"x"+"200"+"]". A cable
    // carrier with its own "*" still takes the rectangular duct prefix and suffix.
    const struct {
        const char* what;
        LabelSizeAffixes own;
        bool round;
        Discipline discipline;
        bool mark;
        const char* expected;
    } cases[] = {
        {"round duct from the settings", {}, true, Discipline::kDucting, true, "AØ250B"},
        {"round duct without the mark", {}, true, Discipline::kDucting, false, "A250B"},
        {"round pipe", {}, true, Discipline::kPiping, true, "pØ250s"},
        {"rectangular", {}, false, Discipline::kDucting, true, "[250x200]"},
        {"the label's own prefix", {"D=", "", ""}, true, Discipline::kDucting, true, "D=Ø250B"},
        {"the label's own separator", {"", "*", ""}, false, Discipline::kCableCarrier, true, "[250*200]"},
        {"a round size ignores any separator", {"", "*", ""}, true, Discipline::kDucting, false, "A250B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LabelSizeAffixes affixes = ResolveSizeAffixes(c.own, c.round, c.discipline, settings);
        // "250" is the width and "200" the height; round sizes use only the width.
        EXPECT_EQ(ComposeSizeText(affixes, c.round, c.mark, "250", "200"), TXString(c.expected));
    }
}

// Ducts labelled with the tool, with a label symbol that carries the record
// "MEPLabel_Fields" and a catalogue that has a size of 250.
class MEPLabelTextsTest : public ComponentDrawingFixture {
protected:
    MEPLabelTextsTest() {
        // A size with nominal "250", outer 250 and inner 246; inserting at begin()+2 needs Steel()
        // to hold at least two sizes.
        MaterialRecord steel = Steel();
        DimensionRecord size;
        size.Nominal = "250";
        size.Outer = 250;
        size.Inner = 246;
        steel.Dimensions.insert(steel.Dimensions.begin() + 2, size);
        const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> materials(
            RerureVidez::Objects::IMEPMaterialSupport::kID);
        // The same material list is saved for both disciplines, so ducts and cable carriers find
        // the 250 size.
        for (Discipline discipline : {Discipline::kDucting, Discipline::kCableCarrier})
            EXPECT_TRUE(materials->SaveMaterials(ToCode(discipline), {steel}));
        LabelSymbol("MEPLabel_Symbol_Outer");
    }

    // A symbol definition that brings the fields' record.
    void LabelSymbol(const TXString& name) {
        // An existing format is reused, so a second LabelSymbol call does not create another;
        // every kLabelFields entry starts as empty text.
        RVHandle format = sdk.FindObjectByName("MEPLabel_Fields");
        if (!format) {
            format = sdk.CreateRecordFormat("MEPLabel_Fields");
            for (const LabelField& field : kLabelFields) sdk.AddFieldText(format, field.name, RVFieldType::kText, "");
        }
        // The record goes on the symbol definition; Fields later reads it from the label's symbol
        // instances.
        const StandIn::ObjectId definition = StandIn::CreateSymbolDefinition(doc(), name);
        ASSERT_NE(sdk.CreateRecord(format, handle(definition)), nullptr);
    }

    void Label(const RVPoint3D& at) {
        // The pointer moves to the point before clicking, and each step must succeed or the test
        // stops.
        ASSERT_TRUE(engine.Tools().Choose("tz_MEP Segment Label Tool"));
        ASSERT_TRUE(engine.Tools().MoveTo(at));
        ASSERT_TRUE(engine.Tools().Click(at));
    }
    // The label is found by its object's name plus "LABEL", so "D1" gives "D1LABEL". This misses
    // when a user's object holds that name, and FindCompanionLabel is used there instead.
    RVHandle LabelOf(RVHandle object) { return sdk.FindObjectByName(sdk.GetObjectName(object) + "LABEL"); }
    void Reset(RVHandle object) {
        StandIn::HostCall call(engine.Parametrics());
        sdk.ResetObject(object);
    }
    // The label's fields as its symbol instance holds them.
    std::map<std::string, std::string> Fields(RVHandle label) {
        std::map<std::string, std::string> fields;
        for (RVHandle m = sdk.GetFirstMemberObject(label); m; m = sdk.GetNextObject(m)) {
            if (sdk.GetObjectTypeCode(m) != RVObjectType::kSymbol) continue;
            const RVFC::RVObjects::RVRecordObj record(
                RVFC::RVObjects::RVObject(m).FindAttachedRecord("MEPLabel_Fields"));
            for (const LabelField& field : kLabelFields) fields[field.name] = record.GetFieldText(field.name).str();
        }
        return fields;
    }
    // Counts NK_MEPLabel parametrics on the active layer only.
    size_t LabelCount() {
        size_t count = 0;
        for (RVHandle m = sdk.GetFirstMemberObject(sdk.GetActiveLayer()); m; m = sdk.GetNextObject(m))
            if (sdk.GetObjectTypeCode(m) == RVObjectType::kParametric &&
                RVParametricObj(m).GetFormatName() == "NK_MEPLabel")
                ++count;
        return count;
    }
    std::vector<std::string> Texts(RVHandle label) {
        std::vector<std::string> texts;
        for (RVHandle m = sdk.GetFirstMemberObject(label); m; m = sdk.GetNextObject(m))
            if (sdk.GetObjectTypeCode(m) == RVObjectType::kText)
                texts.push_back(RVFC::RVObjects::RVTextBlockObj(m).GetText().str());
        return texts;
    }
    // The change is made on a freshly built DuctSettings and saved inside a committed command
    // step.
    void SetDuctSettings(const std::function<void(DuctSettings&)>& change) {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Settings");
        step.SetCommit(true);
        DuctSettings settings;
        change(settings);
        settings.Save();
    }
};

TEST_F(MEPLabelTextsTest, ARoundDuctReadsItsNominalSizeBetweenTheSettingsAffixes) {
    SetDuctSettings([](DuctSettings& s) {
        s.RoundDuctSizePrefix = "A";
        s.RoundDuctSizeSuffix = "B";
        s.ShowDiameterSymbol = true;
    });
    // Called with the same trailing 0 as the carrier below, which the test calls stored as round.
    const RVHandle duct =
        Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}}, "250", "250", ComponentType::kSegment, 0);
    Label({1000, 0, 0});
    const RVHandle label = LabelOf(duct);
    ASSERT_NE(label, nullptr);
    auto fields = Fields(label);
    // The nominal "250" lies between the settings' A and B, with Ø because ShowDiameterSymbol is
    // on.
    EXPECT_EQ(fields["Size_Inner_Start"], "AØ250B");
    EXPECT_EQ(fields["Size_Outer_Start"], "AØ250B");
    // A plain segment leaves the end sizes empty; the transition test fills them.
    EXPECT_EQ(fields["Size_Inner_End"], "");
    EXPECT_EQ(fields["Size_Outer_End"], "");
    EXPECT_EQ(fields["Material"], "Steel");
    // The defaults fill the texts only; the label's parameters stay empty.
    EXPECT_EQ(RVParametricObj(label).Get(SegmentLabelParam::kPrefix), "");

    // Sizes as lengths: the catalogue's inner and outer diameters.
    ASSERT_TRUE(RVParametricObj(label).Set(SegmentLabelParam::kDimensionString, "1"));
    Reset(label);
    fields = Fields(label);
    EXPECT_EQ(fields["Size_Inner_Start"], "AØ" + sdk.LengthToText(246).str() + "B");
    EXPECT_EQ(fields["Size_Outer_Start"], "AØ" + sdk.LengthToText(250).str() + "B");

    // A prefix of the label's own stands as it is.
    ASSERT_TRUE(RVParametricObj(label).Set(SegmentLabelParam::kDimensionString, "0"));
    // The label's own "D=" replaces "A", while the suffix "B" still comes from the settings.
    ASSERT_TRUE(RVParametricObj(label).Set(SegmentLabelParam::kPrefix, "D="));
    Reset(label);
    EXPECT_EQ(Fields(label)["Size_Outer_Start"], "D=Ø250B");
}

TEST_F(MEPLabelTextsTest, RectangularSizesAndCableCarriersJoinWidthAndHeightWithTheSeparator) {
    // Without the trailing arguments the duct is labelled as a 400 by 200 rectangle.
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}}, "400", "200");
    // A cable carrier stored as round is labelled as a rectangle all the same.
    const RVHandle carrier =
        Run(Discipline::kCableCarrier, {{0, 3000, 0}, {2000, 3000, 0}}, "300", "100", ComponentType::kSegment, 0);
    Label({1000, 0, 0});
    Label({1000, 3000, 0});
    ASSERT_NE(LabelOf(duct), nullptr);
    ASSERT_NE(LabelOf(carrier), nullptr);
    EXPECT_EQ(Fields(LabelOf(duct))["Size_Inner_Start"], "400x200");
    EXPECT_EQ(Fields(LabelOf(duct))["Size_Outer_Start"], "400x200");
    EXPECT_EQ(Fields(LabelOf(carrier))["Size_Outer_Start"], "300x100");
    // A cable carrier carries no air: no flow, velocity or pressure drop.
    EXPECT_EQ(Fields(LabelOf(carrier))["Velocity"].substr(0, 1), "0");
    EXPECT_EQ(Fields(LabelOf(carrier))["Flow"].substr(0, 1), "0");
}

TEST_F(MEPLabelTextsTest, ATransitionFillsTheEndSizesToo) {
    const RVHandle transition =
        Run(Discipline::kDucting, {{0, 0, 0}, {600, 0, 0}}, "400", "200", ComponentType::kTransition);
    // The end width and height given to the transition fill both inner and outer end sizes with
    // "300x100".
    EXPECT_TRUE(RVParametricObj(transition).Set(ComponentParam::kEndWidth, "300"));
    EXPECT_TRUE(RVParametricObj(transition).Set(ComponentParam::kEndHeight, "100"));
    Label({300, 0, 0});
    const RVHandle label = LabelOf(transition);
    ASSERT_NE(label, nullptr);
    auto fields = Fields(label);
    EXPECT_EQ(fields["Size_Outer_Start"], "400x200");
    EXPECT_EQ(fields["Size_Inner_End"], "300x100");
    EXPECT_EQ(fields["Size_Outer_End"], "300x100");
}

TEST_F(MEPLabelTextsTest, PressureDropAndSlopeAlwaysShowTheirMarksFlowOnlyWhenAsked) {
    SetDuctSettings([](DuctSettings& s) {
        s.ShowUnitMark_Flow = false;
        s.ShowUnitMark_Velocity = false;
    });
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    Label({1000, 0, 0});
    const RVHandle label = LabelOf(duct);
    ASSERT_NE(label, nullptr);
    auto fields = Fields(label);
    // A space is taken to mean a unit mark follows the number: flow and velocity have none with
    // their marks off, while pressure drop and slope have one regardless.
    EXPECT_EQ(fields["Flow"].find(' '), std::string::npos) << fields["Flow"];
    EXPECT_EQ(fields["Velocity"].find(' '), std::string::npos) << fields["Velocity"];
    EXPECT_NE(fields["PressureDrop"].find(' '), std::string::npos) << fields["PressureDrop"];
    EXPECT_NE(fields["Slope"].find(' '), std::string::npos) << fields["Slope"];

    // The new flow setting appears only after the label is reset.
    SetDuctSettings([](DuctSettings& s) { s.ShowUnitMark_Flow = true; });
    Reset(label);
    EXPECT_NE(Fields(label)["Flow"].find(' '), std::string::npos);
}

TEST_F(MEPLabelTextsTest, ALabelWithoutObjectOrSymbolSaysSo) {
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    Label({1000, 0, 0});
    const RVHandle label = LabelOf(duct);
    ASSERT_NE(label, nullptr);
    // With a valid symbol, the label draws no text objects of its own.
    EXPECT_TRUE(Texts(label).empty()) << "the symbol shows the fields";

    // An unknown symbol name gives the single text "NO LABEL ASSIGNED".
    ASSERT_TRUE(RVParametricObj(label).Set(SharedParam::kLabelSymbol, "Missing"));
    Reset(label);
    EXPECT_EQ(Texts(label), std::vector<std::string>{"NO LABEL ASSIGNED"});

    // The symbol is still missing here, yet "UNREFERENCED" is shown, so a lost object wins over a
    // missing symbol.
    ASSERT_TRUE(sdk.SetObjectName(duct, "Renamed"));
    Reset(label);
    EXPECT_EQ(Texts(label), std::vector<std::string>{"UNREFERENCED"});
}

TEST_F(MEPLabelTextsTest, ResettingAllLabelsShowsTheNewSettingsOnEveryLabel) {
    std::vector<RVHandle> ducts;
    for (int i = 0; i < 3; ++i) {
        const double y = 1000.0 * i;
        ducts.push_back(Run(Discipline::kDucting, {{0, y, 0}, {2000, y, 0}}, "400", "200"));
        Label({1000, y, 0});
    }
    // The " by " separator must reach all three labels through one reset of every label.
    SetDuctSettings([](DuctSettings& s) { s.RectDuctSizeSeparator = " by "; });
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Units");
        step.SetCommit(true);
        // ResetAllMEPLabels runs inside a host call and a committed step; the shared settings
        // scope must be gone once it returns.
        StandIn::HostCall call(engine.Parametrics());
        ResetAllMEPLabels();
        EXPECT_EQ(MEPLabelSettingsScope::Current(), nullptr) << "the shared reading ends with the reset";
    }
    for (RVHandle duct : ducts) EXPECT_EQ(Fields(LabelOf(duct))["Size_Outer_Start"], "400 by 200");
}

TEST_F(MEPLabelTextsTest, ALabelWhoseNameAUsersObjectHoldsIsRedrawnWhenItsSegmentChanges) {
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}}, "400", "200");
    ASSERT_TRUE(sdk.SetObjectName(duct, "D1"));
    // The rectangle takes "D1LABEL" first, so the label cannot hold that name and is found with
    // FindCompanionLabel.
    const RVHandle rectangle = sdk.CreateRectangle({100, 5000, 0, 5200});
    ASSERT_TRUE(sdk.SetObjectName(rectangle, "D1LABEL"));
    Label({1000, 0, 0});
    const RVHandle label = FindCompanionLabel("D1");
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(Fields(label)["Size_Outer_Start"], "400x200");

    // Only the duct is reset, yet its label redraws with the new width, "250x200".
    ASSERT_TRUE(RVParametricObj(duct).Set(SharedParam::kWidthText, "250"));
    Reset(duct);
    EXPECT_EQ(Fields(label)["Size_Outer_Start"], "250x200");
}

TEST_F(MEPLabelTextsTest, AUsersObjectNamedLikeALabelSurvivesDeletingAndRelabellingItsNamesake) {
    const RVHandle duct = Run(Discipline::kDucting, {{0, 0, 0}, {2000, 0, 0}});
    ASSERT_TRUE(sdk.SetObjectName(duct, "D1"));
    const RVHandle rectangle = sdk.CreateRectangle({100, 5000, 0, 5200});
    ASSERT_TRUE(sdk.SetObjectName(rectangle, "D1LABEL"));

    // Labelling D1 leaves the rectangle its name; the label finds D1 all the same.
    Label({1000, 0, 0});
    EXPECT_EQ(sdk.FindObjectByName("D1LABEL"), rectangle);
    // Labelling the same duct again replaces the earlier label, so one remains, and the rectangle
    // keeps its name.
    Label({800, 0, 0});
    EXPECT_EQ(sdk.FindObjectByName("D1LABEL"), rectangle);
    EXPECT_EQ(LabelCount(), 1u) << "the new label replaced the old one";
    const RVHandle label = FindCompanionLabel("D1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(RVFC::RVObjects::RVMEPLabelObj(label).LabelledObject(), duct);

    // Moving and deleting D1 leave the rectangle where it is.
    RVTransformMatrix move;
    move.offset = {100, 0, 0};
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Delete");
    step.SetCommit(true);
    UpdateCompanionLabel(duct, {RVObjectStateKind::kMoved, move});
    UpdateCompanionLabel(duct, {RVObjectStateKind::kDeleted, {}});
    ASSERT_EQ(sdk.FindObjectByName("D1LABEL"), rectangle);
    // The label is removed with its segment, while the rectangle keeps its name and its box's left
    // edge still reads 5000.
    EXPECT_EQ(LabelCount(), 0u) << "the label itself went with its segment";
    RVRect2D box;
    double rx = 0, ry = 0;
    ASSERT_TRUE(sdk.GetShapeBox(rectangle, box, rx, ry));
    EXPECT_EQ(box.left, 5000);
}

}  // namespace mep_label_texts_tests
