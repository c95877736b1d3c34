#include <gtest/gtest.h>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "core/host/RecordOperations.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/Families.h"
#include "settings/FamilyTypeSettings.h"
#include "settings/FamilyTypes.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVRecordFormatObj;

namespace {

TXString Global(const char* key) { return TXString::LoadLocalized("Global", key); }

FamilyTypeRecord Type(int32_t family, const char* name, const char* abbreviation = "") {
    FamilyTypeRecord record;
    record.Family = family;
    record.Name = name;
    record.Abbreviation = abbreviation;
    return record;
}

std::vector<std::string> Names(const std::vector<FamilyTypeRecord>& types) {
    std::vector<std::string> names;
    for (const FamilyTypeRecord& type : types) names.push_back(type.Name.str());
    return names;
}

bool Exists(const std::string& name) { return gSDK->FindObjectByName(TXString(name)) != nullptr; }

}  // namespace

class FamilyTypesTest : public ModuleFixture {};

TEST_F(FamilyTypesTest, FamilyNamesByDisciplineAndIndex) {
    EXPECT_EQ(ListFamilies(Discipline::kPiping).size(), 12u);
    EXPECT_EQ(ListFamilyNames(Discipline::kDucting).size(), 4u);
    EXPECT_EQ(ListFamilies(Discipline::kElectrical).size(), 9u);
    EXPECT_TRUE(ListFamilies(static_cast<Discipline>(4)).empty());
    EXPECT_TRUE(ListFamilyChoices(Discipline::kNone).empty());

    const TXString undefined = Global("FamilyType_Undefined");
    ASSERT_FALSE(undefined.IsEmpty());
    struct Case {
        Discipline discipline;
        int32_t index;
        TXString expected;
    };
    const Case cases[] = {
        {Discipline::kPiping, 0, Global("PipeFamily_HydronicSupply")},
        {Discipline::kPiping, 11, Global("PipeFamily_Gas")},
        {Discipline::kPiping, 12, undefined},
        {Discipline::kDucting, 3, Global("DuctFamily_Other")},
        {Discipline::kDucting, 4, undefined},
        {Discipline::kDucting, 5, ""},
        {Discipline::kElectrical, 8, Global("ElectricalFamily_Other")},
        {Discipline::kElectrical, 9, undefined},
        {Discipline::kElectrical, 10, ""},
        {Discipline::kElectrical, -1, ""},
        {static_cast<Discipline>(4), 0, ""},
        {Discipline::kNone, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetFamilyName(c.discipline, c.index), c.expected) << ToCode(c.discipline) << "/" << c.index;
        EXPECT_EQ(GetFamily(c.discipline, c.index).Index, c.index);
    }
    EXPECT_EQ(GetPipeFamilyName(2), Global("PipeFamily_Sanitary"));
    EXPECT_EQ(GetDuctFamilyName(0), Global("DuctFamily_SupplyAir"));
    EXPECT_EQ(GetElectricalFamilyName(7), Global("ElectricalFamily_Coms"));

    const FamilyChoiceList choices = ListFamilyChoices(Discipline::kDucting);
    ASSERT_EQ(choices.size(), 5u);
    for (size_t i = 0; i < choices.size(); ++i) EXPECT_EQ(choices[i].first, TXString::FromInteger(int64_t(i)));
    EXPECT_EQ(choices[1].second, Global("DuctFamily_ReturnAir"));
    EXPECT_EQ(choices.back().second, undefined);
}

TEST_F(FamilyTypesTest, FirstPipingLoadSeedsOneTypePerFamilyWithItsSettings) {
    const std::vector<FamilyTypeRecord> types = LoadFamilyTypes(Discipline::kPiping);

    const RVRecordFormatObj format("FamilyTypes_Piping");
    ASSERT_TRUE(format);
    EXPECT_EQ(format.GetFieldCount(), 60);
    EXPECT_EQ(format.GetFieldName(10), TXString("2"));
    EXPECT_EQ(format.GetFieldName(13), TXString("2_CAT"));
    bool listed = true;
    gSDK->GetObjectPropertyByCode(format.GetHandle(), RVPropertyCode::kShownInFormatLists, listed);
    EXPECT_FALSE(listed);

    ASSERT_EQ(types.size(), 12u);
    for (int32_t i = 0; i < 12; ++i) {
        EXPECT_EQ(types[i].Id, i);
        EXPECT_EQ(types[i].Family, i);
        EXPECT_EQ(types[i].Name, GetPipeFamilyName(i));
        EXPECT_EQ(types[i].ClassIndex, -1);
        EXPECT_TRUE(types[i].Abbreviation.IsEmpty());

        ASSERT_TRUE(Exists("FTSettings_Piping_" + std::to_string(i)));
        PipingFamilyTypeSettings settings;
        ReadPipingFamilyTypeSettings(i, settings);
        EXPECT_EQ(settings.FluidIndex, 1);
        const int32_t dataIndex = i == 0 ? 9 : (i == 1 || i == 4) ? 7 : 2;
        EXPECT_EQ(settings.FluidDataIndex, dataIndex) << i;
        EXPECT_EQ(settings.DegreeOfFilling, i == 2 ? 0.6 : 1.0) << i;
    }
    EXPECT_FALSE(Exists("FTSettings_Piping_12"));
}

TEST_F(FamilyTypesTest, ElectricalSeedsCircuitRulesAndDuctingNoSettings) {
    EXPECT_EQ(LoadFamilyTypes(Discipline::kDucting).size(), 4u);
    for (int32_t i = 0; i < 5; ++i) EXPECT_FALSE(Exists("FTSettings_Ducting_" + std::to_string(i)));

    EXPECT_EQ(LoadFamilyTypes(Discipline::kElectrical).size(), 9u);
    const struct {
        int32_t circuitType;
        bool createCircuits;
    } expected[9] = {{3, true}, {1, true}, {1, true}, {0, true}, {0, true},
                     {1, true}, {1, true}, {1, true}, {3, false}};
    for (int32_t i = 0; i < 9; ++i) {
        ElectricalFamilyTypeSettings settings;
        ReadElectricalFamilyTypeSettings(i, settings);
        EXPECT_TRUE(settings.IsValid());
        EXPECT_EQ(settings.CircuitType, expected[i].circuitType) << i;
        EXPECT_EQ(settings.CreateCircuits, expected[i].createCircuits) << i;
        EXPECT_EQ(settings.MaxComponents, -1);
        EXPECT_EQ(settings.MaxCircuitsPerCircuitBreaker, 1);
    }
}

TEST_F(FamilyTypesTest, ListsByFamilyThenByNameIgnoringCase) {
    FamilyTypeRecord b = Type(0, "b"), a = Type(0, "A"), later = Type(1, "Aaa");
    AddFamilyType(Discipline::kDucting, later);
    AddFamilyType(Discipline::kDucting, b);
    AddFamilyType(Discipline::kDucting, a);
    EXPECT_EQ(Names(GetFamilyTypesOfFamily(Discipline::kDucting, 0)),
              (std::vector<std::string>{"A", "b", "Supply Air"}));
    const auto all = Names(LoadFamilyTypes(Discipline::kDucting));
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 5),
              (std::vector<std::string>{"A", "b", "Supply Air", "Aaa", "Return Air"}));
    EXPECT_TRUE(GetFamilyTypesOfFamily(Discipline::kDucting, -1).empty());
}

TEST_F(FamilyTypesTest, IdsAreNeverReusedAndClearedTypesVanish) {
    FamilyTypeRecord other = Type(3, "Other");
    other.Id = 3;
    ClearFamilyType(Discipline::kDucting, other);
    EXPECT_EQ(FindFamilyType(Discipline::kDucting, 3, 3), FamilyTypeRecord{});
    EXPECT_TRUE(FindFamilyType(Discipline::kDucting, 3, 3).Name.IsEmpty());
    EXPECT_TRUE(GetFamilyTypesOfFamily(Discipline::kDucting, 3).empty());

    FamilyTypeRecord added = Type(3, "Transfer Air", "TA");
    AddFamilyType(Discipline::kDucting, added);
    EXPECT_EQ(added.Id, 4);  // four groups exist, the cleared one included
    EXPECT_EQ(RVRecordFormatObj("FamilyTypes_Ducting").GetFieldCount(), 25);
    const FamilyTypeRecord found = FindFamilyType(Discipline::kDucting, 3, 4);
    EXPECT_EQ(found.Name, TXString("Transfer Air"));
    EXPECT_EQ(found.Abbreviation, TXString("TA"));
    EXPECT_EQ(GetFamilyTypeName(Discipline::kDucting, 3, 4), TXString("Transfer Air"));
    // The right id in the wrong family is not found.
    EXPECT_FALSE(FindFamilyType(Discipline::kDucting, 2, 4).IsValid());
    EXPECT_TRUE(GetFamilyTypeName(Discipline::kDucting, 2, 4).IsEmpty());

    FamilyTypeRecord invalid = Type(-1, "No family");
    AddFamilyType(Discipline::kDucting, invalid);
    EXPECT_EQ(invalid.Id, -1);
    EXPECT_EQ(RVRecordFormatObj("FamilyTypes_Ducting").GetFieldCount(), 25);
}

TEST_F(FamilyTypesTest, ClearingATypeLeavesTypesNamedAlikeInOtherCase) {
    FamilyTypeRecord upper = Type(0, "Supply"), lower = Type(1, "supply");
    AddFamilyType(Discipline::kPiping, upper);
    AddFamilyType(Discipline::kPiping, lower);
    ClearFamilyType(Discipline::kPiping, upper);
    EXPECT_FALSE(FindFamilyType(Discipline::kPiping, 0, upper.Id).IsValid());
    EXPECT_EQ(FindFamilyType(Discipline::kPiping, 1, lower.Id).Name, TXString("supply"));

    // A record without an id clears the first type of its name only.
    FamilyTypeRecord byName = Type(1, "SUPPLY");
    AddFamilyType(Discipline::kPiping, upper);
    ClearFamilyType(Discipline::kPiping, byName);
    EXPECT_FALSE(FindFamilyType(Discipline::kPiping, 1, lower.Id).IsValid());
    EXPECT_TRUE(FindFamilyType(Discipline::kPiping, 0, upper.Id).IsValid());
}

TEST_F(FamilyTypesTest, UpdateOverwritesTheTypeOfItsId) {
    FamilyTypeRecord changed = FindFamilyType(Discipline::kElectrical, 1, 1);
    changed.Name = "Data network";
    changed.Abbreviation = "DN";
    changed.ClassIndex = 7;
    changed.CalculationMethod = "Velocity";
    UpdateFamilyType(Discipline::kElectrical, changed);
    const FamilyTypeRecord read = FindFamilyType(Discipline::kElectrical, 1, 1);
    EXPECT_EQ(read.Name, changed.Name);
    EXPECT_EQ(read.Abbreviation, changed.Abbreviation);
    EXPECT_EQ(read.ClassIndex, 7);
    EXPECT_EQ(read.CalculationMethod, changed.CalculationMethod);

    const std::string before = doc().Dump();
    changed.Id = 40;
    UpdateFamilyType(Discipline::kElectrical, changed);
    ClearFamilyType(Discipline::kElectrical, changed);
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(FamilyTypesTest, OtherDisciplinesAndNamesHeldByOtherObjects) {
    EXPECT_EQ(GetFamilyTypesFormat(static_cast<Discipline>(4)), nullptr);
    EXPECT_TRUE(LoadFamilyTypes(Discipline::kNone).empty());
    EXPECT_EQ(GetFamilyTypeSettingsFormat(static_cast<Discipline>(5), 1), nullptr);

    // Names taken by objects that are not record formats are left alone.
    const RVHandle group = gSDK->CreateEmptyGroup();
    gSDK->SetObjectName(group, "FamilyTypes_Ducting");
    const RVHandle other = gSDK->CreateEmptyGroup();
    gSDK->SetObjectName(other, "FTSettings_Electrical_20");
    const std::string before = doc().Dump();
    FamilyTypeRecord added = Type(0, "Supply");
    AddFamilyType(Discipline::kDucting, added);
    EXPECT_EQ(added.Id, -1);
    EXPECT_TRUE(LoadFamilyTypes(Discipline::kDucting).empty());
    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(20, settings);
    EXPECT_FALSE(settings.IsValid());
    settings.Id = 20;
    settings.Save();
    settings.Delete();
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(FamilyTypesTest, SettingsFormatsAreMadeOnFirstUse) {
    PipingFamilyTypeSettings none;
    ReadPipingFamilyTypeSettings(-1, none);
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(Exists("FTSettings_Piping_-1"));

    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(15, settings);
    EXPECT_EQ(settings.Id, 15);
    const RVRecordFormatObj format("FTSettings_Electrical_15");
    ASSERT_TRUE(format);
    const char* fields[] = {"CircuitType",
                            "CircuitPrefix",
                            "CircuitSeparator",
                            "MaxComponents",
                            "CreateCircuits",
                            "TagAlignment",
                            "MaxCircuitsPerCircuitBreaker",
                            "MinCircuitBreakerSize",
                            "CircuitBreakerSpareFactor"};
    ASSERT_EQ(format.GetFieldCount(), 9);
    for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(format.GetFieldName(i), TXString(fields[i]));
    EXPECT_EQ(settings.CircuitType, 3);
    EXPECT_EQ(settings.TagAlignment, -1);

    settings.CircuitPrefix = "C";
    settings.CircuitSeparator = ".";
    settings.TagAlignment = 22;
    settings.MinCircuitBreakerSize = 16.5;
    settings.CircuitBreakerSpareFactor = 0.25;
    settings.CreateCircuits = true;
    settings.Save();
    ElectricalFamilyTypeSettings read;
    ReadElectricalFamilyTypeSettings(15, read);
    EXPECT_EQ(read.CircuitPrefix, TXString("C"));
    EXPECT_EQ(read.CircuitSeparator, TXString("."));
    EXPECT_EQ(read.TagAlignment, 22);
    EXPECT_EQ(read.MinCircuitBreakerSize, 16.5);
    EXPECT_EQ(read.CircuitBreakerSpareFactor, 0.25);
    EXPECT_TRUE(read.CreateCircuits);

    read.Delete();
    EXPECT_FALSE(Exists("FTSettings_Electrical_15"));

    DuctingFamilyTypeSettings ducting;
    ducting.Id = 2;
    SaveDuctingFamilyTypeSettings(ducting);
    ASSERT_TRUE(Exists("FTSettings_Ducting_2"));
    EXPECT_EQ(RVRecordFormatObj("FTSettings_Ducting_2").GetFieldCount(), 0);
    DuctingFamilyTypeSettings readDucting;
    ReadDuctingFamilyTypeSettings(2, readDucting);
    EXPECT_EQ(readDucting.Id, 2);
    DeleteDuctingFamilyTypeSettings(readDucting);
    EXPECT_FALSE(Exists("FTSettings_Ducting_2"));
}

TEST_F(FamilyTypesTest, NewSettingsFormatsHoldTheDefaultsOfNewSettingsByPosition) {
    const auto fields = [](const char* name) {
        const RVRecordFormatObj format{TXString(name)};
        std::string out;
        for (int32_t i = 0; i < format.GetFieldCount(); ++i)
            out += format.GetFieldName(i).str() + ":" + std::to_string(format.GetFieldType(i)) + "=" +
                   format.GetFieldText(i).str() + " ";
        return out;
    };
    PipingFamilyTypeSettings piping;
    ReadPipingFamilyTypeSettings(30, piping);
    EXPECT_EQ(fields("FTSettings_Piping_30"), "FluidIndex:1=-1 FluidDataIndex:1=-1 DegreeOfFilling:3=1 ");
    ElectricalFamilyTypeSettings electrical;
    ReadElectricalFamilyTypeSettings(30, electrical);
    EXPECT_EQ(fields("FTSettings_Electrical_30"),
              "CircuitType:1=3 CircuitPrefix:4= CircuitSeparator:4= MaxComponents:1=-1 CreateCircuits:2=False "
              "TagAlignment:1=-1 MaxCircuitsPerCircuitBreaker:1=1 MinCircuitBreakerSize:3=0 "
              "CircuitBreakerSpareFactor:3=0 ");

    // Fields are found by position, not by name; those past the format's
    // last field leave the members at their defaults.
    RVRecordFormatObj older = RVRecordFormatObj::Create("FTSettings_Electrical_31");
    ASSERT_GE(older.AddIntField("Type", 1), 0);
    ASSERT_GE(older.AddTextField("Prefix", "C"), 0);
    ElectricalFamilyTypeSettings read;
    read.MaxComponents = 12;
    ReadElectricalFamilyTypeSettings(31, read);
    EXPECT_EQ(read.Id, 31);
    EXPECT_EQ(read.CircuitType, 1);
    EXPECT_EQ(read.CircuitPrefix, TXString("C"));
    EXPECT_TRUE(read.CircuitSeparator.IsEmpty());
    EXPECT_EQ(read.MaxComponents, 12);
    EXPECT_EQ(read.MaxCircuitsPerCircuitBreaker, 1);
    read.CircuitSeparator = ".";
    read.Save();
    EXPECT_EQ(older.GetFieldCount(), 2) << "saving never adds a field";
}

TEST_F(FamilyTypesTest, EveryChangeIsUndoneByItsStep) {
    EXPECT_TRUE(UndoneByItsStep(engine, [] { LoadFamilyTypes(Discipline::kPiping); }));  // the seeding
    LoadFamilyTypes(Discipline::kPiping);
    EXPECT_TRUE(UndoneByItsStep(engine, [] {
        FamilyTypeRecord added = Type(5, "Cold water 2");
        AddFamilyType(Discipline::kPiping, added);
    }));
    EXPECT_TRUE(UndoneByItsStep(engine, [] {
        FamilyTypeRecord changed = FindFamilyType(Discipline::kPiping, 0, 0);
        changed.Name = "Flow";
        UpdateFamilyType(Discipline::kPiping, changed);
    }));
    EXPECT_TRUE(UndoneByItsStep(
        engine, [] { ClearFamilyType(Discipline::kPiping, FindFamilyType(Discipline::kPiping, 3, 3)); }));
    EXPECT_TRUE(UndoneByItsStep(engine, [] {
        PipingFamilyTypeSettings settings;
        ReadPipingFamilyTypeSettings(4, settings);
        settings.DegreeOfFilling = 0.8;
        settings.Save();
    }));
    EXPECT_TRUE(UndoneByItsStep(engine, [] {
        PipingFamilyTypeSettings settings;
        ReadPipingFamilyTypeSettings(4, settings);
        settings.Delete();
    }));
}

TEST_F(FamilyTypesTest, SurvivesSaveAndReopen) {
    FamilyTypeRecord added = Type(2, "Fume Exhaust", "FE");
    added.ClassIndex = 12;
    added.CalculationMethod = "Friction";
    AddFamilyType(Discipline::kDucting, added);
    ClearFamilyType(Discipline::kDucting, FindFamilyType(Discipline::kDucting, 1, 1));
    LoadFamilyTypes(Discipline::kPiping);
    LoadFamilyTypes(Discipline::kElectrical);
    ElectricalFamilyTypeSettings settings;
    ReadElectricalFamilyTypeSettings(0, settings);
    settings.CircuitPrefix = "P";
    settings.Save();

    const auto ducting = LoadFamilyTypes(Discipline::kDucting);
    const auto piping = LoadFamilyTypes(Discipline::kPiping);
    const std::string dump = doc().Dump();
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(doc().Dump(), dump);

    const auto reopened = LoadFamilyTypes(Discipline::kDucting);
    ASSERT_EQ(reopened.size(), ducting.size());
    for (size_t i = 0; i < reopened.size(); ++i) {
        EXPECT_EQ(reopened[i].Id, ducting[i].Id);
        EXPECT_EQ(reopened[i].Name, ducting[i].Name);
        EXPECT_EQ(reopened[i].Abbreviation, ducting[i].Abbreviation);
        EXPECT_EQ(reopened[i].ClassIndex, ducting[i].ClassIndex);
        EXPECT_EQ(reopened[i].CalculationMethod, ducting[i].CalculationMethod);
    }
    EXPECT_EQ(Names(LoadFamilyTypes(Discipline::kPiping)), Names(piping));
    ElectricalFamilyTypeSettings read;
    ReadElectricalFamilyTypeSettings(0, read);
    EXPECT_EQ(read.CircuitPrefix, TXString("P"));
    EXPECT_TRUE(read.CreateCircuits);
}
