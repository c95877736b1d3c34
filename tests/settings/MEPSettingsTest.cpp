#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "core/host/RecordOperations.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/DefaultProfile.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/DuctSettings.h"
#include "settings/ElectricalSettings.h"
#include "settings/FieldTable.h"
#include "settings/PipingSettings.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVRecordFormatObj;

namespace {

// Every table is checked when it compiles; the check itself refuses a name
// taken twice in any case and a default of another type than its field.
static_assert(IsSoundFieldTable(std::array{UnstoredField<MEPSettings>("A", 0), UnstoredField<MEPSettings>("B", 0.0)}));
static_assert(!IsSoundFieldTable(std::array{UnstoredField<MEPSettings>("Name", 0),
                                            UnstoredField<MEPSettings>("NAME", "")}));
static_assert(!IsSoundFieldTable(std::array{
    FieldRow<MEPSettings>{"Real", RVFieldType::kReal, nullptr, int32_t(1), 1.0, FieldRole::Plain}}));

// Every field of a format as "name=value" with a type letter (i, b, r, t),
// in field order.
std::string Fields(const char* formatName) {
    const RVRecordFormatObj format{TXString(formatName)};
    std::string out;
    for (int32_t i = 0; i < format.GetFieldCount(); ++i) {
        const char* type = "?";
        switch (format.GetFieldType(i)) {
            case RVFieldType::kInteger:
                type = "i";
                break;
            case RVFieldType::kBoolean:
                type = "b";
                break;
            case RVFieldType::kReal:
                type = "r";
                break;
            case RVFieldType::kText:
                type = "t";
                break;
        }
        if (i) out += ' ';
        out += format.GetFieldName(i).str() + "=" + type + format.GetFieldText(i).str();
    }
    return out;
}

const char* const kDuctMetric =
    "AirDensity=r1.2026 AirViscosity=r2e-05 RectDuctSizePrefix=t RectDuctSizeSeparator=tx RectDuctSizeSuffix=t "
    "RoundDuctSizePrefix=t RoundDuctSizeSuffix=t MaxFlexWidth=r0 Performance_ExtrudeContent=bTrue "
    "Performance_IFCSupport=bTrue Segmentise=bFalse MaxDimensionRatio=r2.99 ShowDiameterSymbol=bTrue "
    "AttachedRecord=t DuctFlowPrefix=t DuctFlowSuffix=t PerformanceMode=bFalse Unit_Flow_Volume=i7 "
    "Unit_Flow_Time=i2 Unit_Velocity_Length=i8 Unit_Velocity_Time=i0 Unit_Temperature=i0 Unit_Pressure=i0 "
    "Unit_PressureDrop_Length=i8 Symbol_Rise=t Symbol_Rise_Rotates=bFalse Symbol_Rise_Scales=bFalse Symbol_Down=t "
    "Symbol_Down_Rotates=bFalse Symbol_Down_Scales=bFalse Symbol_TeeUp=t Symbol_TeeUp_Rotates=bFalse "
    "Symbol_TeeUp_Scales=bFalse Symbol_TeeDown=t Symbol_TeeDown_Rotates=bFalse Symbol_TeeDown_Scales=bFalse "
    "Symbol_EllUp=t Symbol_EllUp_Rotates=bTrue Symbol_EllUp_Scales=bFalse Symbol_EllDown=t "
    "Symbol_EllDown_Rotates=bTrue Symbol_EllDown_Scales=bFalse AngleSetting=i0 CustomAngles=t AngleIncrement=r1 "
    "ShowFittingLines=bTrue FittingLines_BySize=bTrue FittingLines_Length=r25 ShowUnitMark_Flow=bTrue "
    "ShowUnitMark_Velocity=bTrue ShowUnitMark_Temperature=bTrue ShowUnitMark_Pressure=bTrue UnitPrecision_Flow=i0 "
    "UnitPrecision_Velocity=i0 UnitPrecision_Temperature=i0 UnitPrecision_Pressure=i0 DoResponsiveDragging=bTrue";

const char* const kPipingMetric =
    "RoundPipeSizePrefix=t RoundPipeSizeSuffix=t Performance_ExtrudeContent=bTrue Performance_IFCSupport=bTrue "
    "ShowDiameterSymbol=bTrue Segmentise=bFalse AttachedRecord=t PerformanceMode=bFalse Unit_Flow_Volume=i6 "
    "Unit_Flow_Time=i0 Unit_Velocity_Length=i8 Unit_Velocity_Time=i0 Unit_Temperature=i0 Unit_Pressure=i0 "
    "Unit_PressureDrop_Length=i8 Symbol_Rise=t Symbol_Rise_Rotates=bFalse Symbol_Rise_Scales=bFalse Symbol_Down=t "
    "Symbol_Down_Rotates=bFalse Symbol_Down_Scales=bFalse Symbol_TeeUp=t Symbol_TeeUp_Rotates=bFalse "
    "Symbol_TeeUp_Scales=bFalse Symbol_TeeDown=t Symbol_TeeDown_Rotates=bFalse Symbol_TeeDown_Scales=bFalse "
    "Symbol_EllUp=t Symbol_EllUp_Rotates=bTrue Symbol_EllUp_Scales=bFalse Symbol_EllDown=t "
    "Symbol_EllDown_Rotates=bTrue Symbol_EllDown_Scales=bFalse AngleSetting=i0 CustomAngles=t AngleIncrement=r1 "
    "ShowFittingLines=bTrue FittingLines_BySize=bTrue FittingLines_Length=r25 ShowUnitMark_Flow=bTrue "
    "ShowUnitMark_Velocity=bTrue ShowUnitMark_Temperature=bTrue ShowUnitMark_Pressure=bTrue UnitPrecision_Flow=i0 "
    "UnitPrecision_Velocity=i0 UnitPrecision_Temperature=i0 UnitPrecision_Pressure=i0 DoResponsiveDragging=bFalse";

const char* const kElectrical =
    "RectDuctSizePrefix=t RectDuctSizeSeparator=tx RectDuctSizeSuffix=t RoundDuctSizePrefix=t RoundDuctSizeSuffix=t "
    "Performance_ExtrudeContent=bTrue Performance_IFCSupport=bTrue Segmentise=bFalse AttachedRecord=t "
    "PerformanceMode=bFalse AngleSetting=i0 CustomAngles=t AngleIncrement=r1 Symbol_Rise=t Symbol_Rise_Rotates=bFalse "
    "Symbol_Rise_Scales=bFalse Symbol_Down=t Symbol_Down_Rotates=bFalse Symbol_Down_Scales=bFalse Symbol_TeeUp=t "
    "Symbol_TeeUp_Rotates=bFalse Symbol_TeeUp_Scales=bFalse Symbol_TeeDown=t Symbol_TeeDown_Rotates=bFalse "
    "Symbol_TeeDown_Scales=bFalse Symbol_EllUp=t Symbol_EllUp_Rotates=bTrue Symbol_EllUp_Scales=bFalse "
    "Symbol_EllDown=t Symbol_EllDown_Rotates=bTrue Symbol_EllDown_Scales=bFalse PhaseLabel_L1=tL1 PhaseLabel_L2=tL2 "
    "PhaseLabel_L3=tL3 CircuitRange=i1 TickMark_HotWire=t TickMark_NeutralWire=t TickMark_GroundWire=t "
    "SlantedLineAcrossTickMarks=bTrue TickMarkOrder=t123 ShowTickmarks=bTrue TickMark_Spacing=r10 "
    "ShowFittingLines=bTrue FittingLines_BySize=bTrue FittingLines_Length=r25 DoResponsiveDragging=bTrue";

// The metric text with the imperial unit defaults in their places.
std::string Imperial(std::string fields, std::initializer_list<std::pair<const char*, const char*>> units) {
    for (const auto& [metric, imperial] : units) {
        const size_t at = fields.find(metric);
        EXPECT_NE(at, std::string::npos) << metric;
        if (at != std::string::npos) fields.replace(at, std::string(metric).size(), imperial);
    }
    return fields;
}

struct DisciplineSettings {
    const char* format;
    std::function<std::unique_ptr<MEPSettings>()> make;
};
const DisciplineSettings kDisciplines[] = {
    {"DuctSettings", [] { return std::make_unique<DuctSettings>(); }},
    {"PipingSettings", [] { return std::make_unique<PipingSettings>(); }},
    {"ElectricalSettings", [] { return std::make_unique<ElectricalSettings>(); }},
};

int32_t Kinds(const MEPSettings& s) {
    // One digit per symbol in member order: rise, down, tee up, tee down, elbow up, elbow down.
    return ((((s.Symbol_Rise.Kind * 10 + s.Symbol_Down.Kind) * 10 + s.Symbol_TeeUp.Kind) * 10 + s.Symbol_TeeDown.Kind) *
                10 +
            s.Symbol_EllUp.Kind) *
               10 +
           s.Symbol_EllDown.Kind;
}

}  // namespace

class MEPSettingsTest : public ModuleFixture {
protected:
    void SaveProfile(int32_t profile) { WriteDefaultProfile(profile); }
    bool Listed(const char* formatName) {
        bool listed = true;
        gSDK->GetObjectPropertyByCode(gSDK->FindObjectByName(formatName), RVPropertyCode::kShownInFormatLists, listed);
        return listed;
    }
    size_t ErrorAlerts(const char* advice) {
        size_t count = 0;
        for (const auto& entry : engine.Alerts().Entries())
            if (entry.kind == StandIn::AlertLog::Kind::Error && entry.advice == TXString(advice)) ++count;
        return count;
    }
};

TEST_F(MEPSettingsTest, WithoutAProfileANewFormatIsEmptyHiddenAndReadsAsCleared) {
    for (const DisciplineSettings& d : kDisciplines) {
        const auto settings = d.make();
        RVRecordFormatObj format{TXString(d.format)};
        ASSERT_TRUE(format) << d.format;
        EXPECT_EQ(format.GetFieldCount(), 0) << d.format;
        EXPECT_FALSE(Listed(d.format)) << d.format;
        EXPECT_EQ(settings->AirDensity, 0);
        EXPECT_TRUE(settings->RectDuctSizeSeparator.IsEmpty());
        EXPECT_FALSE(settings->DoResponsiveDragging);
        EXPECT_EQ(Kinds(*settings), 14523) << "rise 0, down 1, tee up 4, tee down 5, elbow up 2, elbow down 3";
    }
    EXPECT_TRUE(engine.Alerts().Entries().empty());
}

TEST_F(MEPSettingsTest, ASavedProfileFillsANewFormatWithItsDefaultsInTableOrder) {
    SaveProfile(0);
    DuctSettings duct;
    PipingSettings piping;
    ElectricalSettings electrical;
    EXPECT_EQ(Fields("DuctSettings"), kDuctMetric);
    EXPECT_EQ(Fields("PipingSettings"), kPipingMetric);
    EXPECT_EQ(Fields("ElectricalSettings"), kElectrical);
    EXPECT_EQ(RVRecordFormatObj(TXString("DuctSettings")).GetFieldCount(), 57);
    EXPECT_EQ(RVRecordFormatObj(TXString("PipingSettings")).GetFieldCount(), 48);
    EXPECT_EQ(RVRecordFormatObj(TXString("ElectricalSettings")).GetFieldCount(), 46);
    EXPECT_FALSE(Listed("DuctSettings"));

    // The members hold what the format was given.
    EXPECT_EQ(duct.AirDensity, 1.2026);
    EXPECT_EQ(duct.Unit_Flow_Volume, 7);
    EXPECT_EQ(duct.FittingLines_Length, 25);
    EXPECT_TRUE(duct.Symbol_EllUp.Rotates);
    EXPECT_EQ(piping.Unit_Flow_Volume, 6);
    EXPECT_FALSE(piping.DoResponsiveDragging) << "added with the member's value, false after construction";
    EXPECT_EQ(electrical.PhaseLabels.PhaseLabel_L3, TXString("L3"));
    EXPECT_EQ(electrical.TickMarkOrder, TXString("123"));
    EXPECT_EQ(electrical.CircuitRange, 1);
    EXPECT_EQ(electrical.Unit_Flow_Volume, 0) << "electrical settings hold no units";
    EXPECT_FALSE(electrical.ShowDiameterSymbol);
}

TEST_F(MEPSettingsTest, TheImperialProfileChangesOnlyTheUnitDefaults) {
    SaveProfile(1);
    DuctSettings duct;
    PipingSettings piping;
    ElectricalSettings electrical;
    EXPECT_EQ(Fields("DuctSettings"),
              Imperial(kDuctMetric, {{"Unit_Flow_Volume=i7", "Unit_Flow_Volume=i1"},
                                     {"Unit_Flow_Time=i2", "Unit_Flow_Time=i1"},
                                     {"Unit_Velocity_Length=i8", "Unit_Velocity_Length=i2"},
                                     {"Unit_Velocity_Time=i0", "Unit_Velocity_Time=i1"},
                                     {"Unit_Temperature=i0", "Unit_Temperature=i1"},
                                     {"Unit_Pressure=i0", "Unit_Pressure=i3"},
                                     {"Unit_PressureDrop_Length=i8", "Unit_PressureDrop_Length=i2"}}));
    EXPECT_EQ(Fields("PipingSettings"),
              Imperial(kPipingMetric, {{"Unit_Flow_Volume=i6", "Unit_Flow_Volume=i1"},
                                       {"Unit_Flow_Time=i0", "Unit_Flow_Time=i1"},
                                       {"Unit_Velocity_Length=i8", "Unit_Velocity_Length=i2"},
                                       {"Unit_Velocity_Time=i0", "Unit_Velocity_Time=i1"},
                                       {"Unit_Temperature=i0", "Unit_Temperature=i1"},
                                       {"Unit_Pressure=i0", "Unit_Pressure=i3"},
                                       {"Unit_PressureDrop_Length=i8", "Unit_PressureDrop_Length=i2"}}));
    EXPECT_EQ(Fields("ElectricalSettings"), kElectrical);
    EXPECT_EQ(piping.Unit_Flow_Time, 1);
    EXPECT_EQ(piping.Unit_Temperature, 1);
    EXPECT_EQ(duct.Unit_Temperature, 1) << "ducting keeps its temperature unit like piping";
}

TEST_F(MEPSettingsTest, ProfilesOtherThanOneAreMetric) {
    for (const int32_t profile : {0, 2, -1}) {
        engine.NewDocument();
        DuctSettings settings;
        settings.Verify(profile);
        EXPECT_EQ(Fields("DuctSettings"), kDuctMetric) << profile;
    }
}

TEST_F(MEPSettingsTest, FreshDocumentAsksForTheUnitSystemOnceThenVerifyCompletesEveryFormat) {
    engine.Alerts().ScriptAnswer(1);
    DuctSettings early;  // before the question: an empty format
    VerifyDocumentSettings();
    ASSERT_EQ(engine.Alerts().Entries().size(), 1u);
    const auto& question = engine.Alerts().Entries()[0];
    EXPECT_EQ(question.kind, StandIn::AlertLog::Kind::Question);
    EXPECT_EQ(question.message,
              TXString("Norvaskel ") + TXString::LoadLocalized("MEPSettings", "Alert_UnitSystem_Title"));
    int32_t profile = 0;
    ASSERT_TRUE(ReadDefaultProfile(profile));
    EXPECT_EQ(profile, 1);
    EXPECT_EQ(DuctSettings().Unit_Flow_Volume, 1);
    EXPECT_EQ(PipingSettings().Unit_Pressure, 3);
    EXPECT_EQ(Fields("ElectricalSettings"), kElectrical);

    // The answer is kept: a new document is completed without a question.
    engine.NewDocument();
    VerifyDocumentSettings();
    EXPECT_EQ(engine.Alerts().Entries().size(), 1u);
    EXPECT_EQ(DuctSettings().Unit_Flow_Volume, 1);
}

TEST_F(MEPSettingsTest, AnUnansweredQuestionGivesMetricSettings) {
    VerifyDocumentSettings();
    EXPECT_EQ(Fields("DuctSettings"), kDuctMetric);
    int32_t profile = -5;
    ASSERT_TRUE(ReadDefaultProfile(profile));
    EXPECT_EQ(profile, 0);
}

TEST_F(MEPSettingsTest, VerifyAddsOnlyWhatIsMissingAndTwiceChangesNothing) {
    SaveProfile(0);
    for (const DisciplineSettings& d : kDisciplines) {
        auto settings = d.make();
        const std::string complete = doc().Dump();
        settings->Verify(1);
        EXPECT_EQ(doc().Dump(), complete) << d.format;

        // A field deleted by hand: read as cleared, not recreated by Save,
        // recreated with its default (not the member's value) by Verify.
        RVRecordFormatObj format{TXString(d.format)};
        ASSERT_TRUE(format.DeleteField(format.GetFieldIndex("FittingLines_Length")));
        settings = d.make();
        EXPECT_EQ(settings->FittingLines_Length, 0) << d.format;
        settings->FittingLines_Length = 40;
        settings->Save();
        EXPECT_LT(format.GetFieldIndex("FittingLines_Length"), 0) << d.format;
        settings->Verify(0);
        EXPECT_EQ(format.GetFieldReal("FittingLines_Length"), 25) << d.format;
        const std::string once = doc().Dump();
        settings->Verify(0);
        EXPECT_EQ(doc().Dump(), once) << d.format;
    }
}

TEST_F(MEPSettingsTest, AnOlderDuctFormatLosesUnitTypeAndTakesTheProfilesUnits) {
    RVRecordFormatObj format = RVRecordFormatObj::Create("DuctSettings");
    ASSERT_GE(format.AddIntField("UnitType", 7), 0);
    ASSERT_GE(format.AddRealField("AirDensity", 1.1), 0);
    DuctSettings settings;
    settings.Verify(1);
    EXPECT_LT(format.GetFieldIndex("UnitType"), 0);
    EXPECT_EQ(format.GetFieldCount(), 57);
    EXPECT_EQ(format.GetFieldReal("AirDensity"), 1.1) << "an existing field keeps its value";
    EXPECT_EQ(format.GetFieldInt("Unit_Flow_Volume"), 1);
    EXPECT_EQ(format.GetFieldInt("Unit_Velocity_Time"), 1);
    EXPECT_EQ(format.GetFieldInt("Unit_Temperature"), 1);
}

TEST_F(MEPSettingsTest, UnitsOfAFormatThatHasAFlowVolumeAreLeftAsTheyAre) {
    for (const char* name : {"DuctSettings", "PipingSettings"}) {
        RVRecordFormatObj format = RVRecordFormatObj::Create(name);
        ASSERT_GE(format.AddIntField("Unit_Flow_Volume", 3), 0);
        ASSERT_GE(format.AddIntField("UnitType", 2), 0);
        if (TXString(name) == TXString("DuctSettings"))
            DuctSettings().Verify(1);
        else
            PipingSettings().Verify(1);
        for (const char* unit : {"Unit_Flow_Time", "Unit_Velocity_Length", "Unit_Velocity_Time", "Unit_Temperature"})
            EXPECT_LT(format.GetFieldIndex(unit), 0) << name << " " << unit;
        EXPECT_GE(format.GetFieldIndex("UnitType"), 0) << name;
        EXPECT_EQ(format.GetFieldInt("Unit_Pressure"), 3) << name;
        EXPECT_EQ(format.GetFieldInt("Unit_PressureDrop_Length"), 2) << name;
    }
}

TEST_F(MEPSettingsTest, EverySavedMemberComesBackAndSurvivesReopening) {
    SaveProfile(0);
    DuctSettings duct;
    duct.AirViscosity = 1.8e-5;
    duct.RectDuctSizeSeparator = "×";
    duct.Segmentise = true;
    duct.Unit_Temperature = 1;
    duct.UnitPrecision_Flow = 2;
    duct.Symbol_TeeDown = {"Tee down", true, true, 9};
    duct.CustomAngles = "15;30;45";
    duct.RoundPipeSizePrefix = "not stored";
    PipingSettings piping;
    piping.RoundPipeSizeSuffix = " mm";
    piping.Unit_Velocity_Time = 2;
    piping.ShowUnitMark_Pressure = false;
    piping.Symbol_Rise.Name = "Rise";
    piping.DoResponsiveDragging = true;
    ElectricalSettings electrical;
    electrical.PhaseLabels = {"R", "S", "T"};
    electrical.CircuitRange = 0;
    electrical.TickMarkOrder = "31";
    electrical.TickMark_Spacing = 12.5;
    electrical.Symbol_EllDown.Scales = true;

    EXPECT_TRUE(UndoneByItsStep(engine, [&] { duct.Save(); }));
    EXPECT_TRUE(UndoneByItsStep(engine, [&] { piping.Save(); }));
    EXPECT_TRUE(UndoneByItsStep(engine, [&] { electrical.Save(); }));
    duct.Save();
    piping.Save();
    electrical.Save();
    ASSERT_TRUE(SaveAndReopen(engine));

    const DuctSettings ductBack;
    EXPECT_EQ(ductBack.AirViscosity, 1.8e-5);
    EXPECT_EQ(ductBack.RectDuctSizeSeparator, TXString("×"));
    EXPECT_TRUE(ductBack.Segmentise);
    EXPECT_EQ(ductBack.Unit_Temperature, 1);
    EXPECT_EQ(ductBack.UnitPrecision_Flow, 2);
    EXPECT_EQ(ductBack.Symbol_TeeDown.Name, TXString("Tee down"));
    EXPECT_TRUE(ductBack.Symbol_TeeDown.Rotates && ductBack.Symbol_TeeDown.Scales);
    EXPECT_EQ(ductBack.Symbol_TeeDown.Kind, MEPSettingsSymbol::kTeeDown) << "kinds are never stored";
    EXPECT_EQ(ductBack.CustomAngles, TXString("15;30;45"));
    EXPECT_TRUE(ductBack.RoundPipeSizePrefix.IsEmpty()) << "a member ducting does not store";
    const PipingSettings pipingBack;
    EXPECT_EQ(pipingBack.RoundPipeSizeSuffix, TXString(" mm"));
    EXPECT_EQ(pipingBack.Unit_Velocity_Time, 2);
    EXPECT_FALSE(pipingBack.ShowUnitMark_Pressure);
    EXPECT_EQ(pipingBack.Symbol_Rise.Name, TXString("Rise"));
    EXPECT_TRUE(pipingBack.DoResponsiveDragging);
    const ElectricalSettings electricalBack;
    EXPECT_EQ(electricalBack.PhaseLabels.PhaseLabel_L2, TXString("S"));
    EXPECT_EQ(electricalBack.CircuitRange, 0);
    EXPECT_EQ(electricalBack.TickMarkOrder, TXString("31"));
    EXPECT_EQ(electricalBack.TickMark_Spacing, 12.5);
    EXPECT_TRUE(electricalBack.Symbol_EllDown.Scales);

    // Fields only Verify makes are never written.
    EXPECT_TRUE(RVRecordFormatObj(TXString("DuctSettings")).GetFieldText("DuctFlowPrefix").IsEmpty());
    EXPECT_EQ(RVRecordFormatObj(TXString("DuctSettings")).GetFieldReal("MaxFlexWidth"), 0);
}

TEST_F(MEPSettingsTest, ConstructingInACommandRecordsTheNewFormatWithItsStep) {
    SaveProfile(0);
    EXPECT_TRUE(UndoneByItsStep(engine, [] { ElectricalSettings settings; }));
    EXPECT_FALSE(gSDK->FindObjectByName("ElectricalSettings"));
}

TEST_F(MEPSettingsTest, PipingAddsResponsiveDraggingWithTheMembersValue) {
    SaveProfile(0);
    PipingSettings settings;
    RVRecordFormatObj format{TXString("PipingSettings")};
    ASSERT_TRUE(format.DeleteField(format.GetFieldIndex("DoResponsiveDragging")));
    settings.DoResponsiveDragging = true;
    settings.Verify(0);
    EXPECT_TRUE(format.GetFieldBool("DoResponsiveDragging"));
}

TEST_F(MEPSettingsTest, AnotherObjectHoldingTheNameGivesInitialValuesAndOneAlertPerCommand) {
    SaveProfile(0);
    for (const DisciplineSettings& d : kDisciplines)
        ASSERT_TRUE(gSDK->SetObjectName(gSDK->CreateEmptyGroup(), d.format));
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Recalculate");
        for (int i = 0; i < 20; ++i) {
            const DuctSettings settings;  // one per recalculated component
            EXPECT_EQ(settings.AirDensity, 0);
            EXPECT_EQ(Kinds(settings), 666666) << "Load failed: no kinds";
        }
        DuctSettings settings;
        settings.Save();
        settings.Verify(0);
    }
    EXPECT_EQ(ErrorAlerts("Could not reload the ducting settings format."), 1u);
    EXPECT_EQ(ErrorAlerts("Could not update the Ducting settings format."), 1u);
    EXPECT_EQ(ErrorAlerts("Could not verify the Ducting settings format."), 1u);
    EXPECT_EQ(ErrorAlerts("Could not create the Ducting settings format."), 0u);
    EXPECT_EQ(engine.Alerts().Entries().front().message, TXString("Norvaskel Error"));
    EXPECT_EQ(gSDK->GetObjectTypeCode(gSDK->FindObjectByName("DuctSettings")), RVObjectType::kGroup);

    // The next command is told again.
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Recalculate");
        DuctSettings again, andAgain;
        PipingSettings piping;
        ElectricalSettings electrical;
    }
    EXPECT_EQ(ErrorAlerts("Could not reload the ducting settings format."), 2u);
    EXPECT_EQ(ErrorAlerts("Could not reload the Piping settings format."), 1u);
    EXPECT_EQ(ErrorAlerts("Could not reload the electrical settings format."), 1u);
}
