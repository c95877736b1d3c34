#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/DefaultProfile.h"
#include "settings/InsulationTypes.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVRecordFormatObj;

namespace {

std::vector<TXString> FieldNames(RVHandle format) {
    const RVRecordFormatObj fields(format);
    std::vector<TXString> names;
    for (int32_t i = 0; i < fields.GetFieldCount(); ++i) names.push_back(fields.GetFieldName(i));
    return names;
}

template <class Record>
std::vector<int32_t> Ids(const std::vector<Record>& types) {
    std::vector<int32_t> ids;
    for (const Record& type : types) ids.push_back(type.ID);
    return ids;
}

}  // namespace

class InsulationTypesTest : public ModuleFixture {
protected:
    int32_t AddInsulationNamed(const char* name, InsulationRangeList ranges = {},
                               Discipline discipline = Discipline::kPiping) {
        InsulationRecord record;
        record.Name = name;
        record.ClassId = 2;
        AddInsulation(discipline, record, ranges);
        return record.ID;
    }
    int32_t AddLiningNamed(const char* name, double roughness = 0.1) {
        LiningRecord record;
        record.Name = name;
        record.Roughness = roughness;
        InsulationRangeList none;
        AddLining(Discipline::kDucting, record, none);
        return record.ID;
    }
    InsulationRangeList Ranges(bool lining = false, Discipline discipline = Discipline::kPiping) {
        InsulationRangeList ranges;
        ReadInsulationRanges(discipline, ranges, lining);
        return ranges;
    }
};

TEST_F(InsulationTypesTest, TypesAreRunsOfFieldsNamedByTheirId) {
    EXPECT_EQ(AddInsulationNamed("Mineral wool"), 1);
    EXPECT_EQ(FieldNames(GetInsulationFormat(Discipline::kPiping)), (std::vector<TXString>{"1", "1_CLASS"}));
    EXPECT_EQ(AddLiningNamed("Acoustic", 0.9), 1);
    EXPECT_EQ(FieldNames(GetLiningFormat(Discipline::kDucting)),
              (std::vector<TXString>{"1", "1_CLASS", "1_ROUGHNESS"}));
    EXPECT_EQ(gSDK->FindObjectByName("Ducting_Insulation"), nullptr);

    const InsulationRecord found = FindInsulation(Discipline::kPiping, 1);
    EXPECT_EQ(found.Name, TXString("Mineral wool"));
    EXPECT_EQ(found.ClassId, 2);
    EXPECT_EQ(FindLining(Discipline::kDucting, 1).Roughness, 0.9);
    EXPECT_FALSE(FindLining(Discipline::kPiping, 1).IsValid());
}

TEST_F(InsulationTypesTest, ListsGoByNameWithoutCase) {
    AddInsulationNamed("Elastomer");
    AddInsulationNamed("duct wrap");
    AddInsulationNamed("Armaflex");
    const std::vector<InsulationRecord> loaded = LoadInsulations(Discipline::kPiping);
    EXPECT_EQ(Ids(loaded), (std::vector<int32_t>{3, 2, 1}));
}

TEST_F(InsulationTypesTest, RemovedInsulationIdsAreNotGivenAgain) {
    for (const char* name : {"A", "B", "C"}) AddInsulationNamed(name);
    InsulationRecord third = FindInsulation(Discipline::kPiping, 3);
    RemoveInsulation(Discipline::kPiping, third);
    EXPECT_FALSE(FindInsulation(Discipline::kPiping, 3).IsValid());
    EXPECT_EQ(AddInsulationNamed("D"), 4);
    EXPECT_EQ(Ids(LoadInsulations(Discipline::kPiping)), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(FieldNames(GetInsulationFormat(Discipline::kPiping)).size(), 8u);  // the blank run stays
}

TEST_F(InsulationTypesTest, RemovedLiningIdsAreNotGivenAgain) {
    for (const char* name : {"A", "B", "C"}) AddLiningNamed(name);
    LiningRecord third = FindLining(Discipline::kDucting, 3);
    RemoveLining(Discipline::kDucting, third);
    EXPECT_EQ(FieldNames(GetLiningFormat(Discipline::kDucting)).size(), 6u);  // its fields go
    EXPECT_EQ(AddLiningNamed("D"), 4);

    // Also in a format whose linings were written before any was handed out here.
    const RVHandle piping = GetLiningFormat(Discipline::kPiping);
    for (const char* id : {"1", "2"}) {
        gSDK->AddFieldText(piping, id, RVFieldType::kText, "Old");
        gSDK->AddFieldInt(piping, TXString(id) + "_CLASS", RVFieldType::kInteger, -1);
        gSDK->AddFieldReal(piping, TXString(id) + "_ROUGHNESS", RVFieldType::kReal, 0);
    }
    LiningRecord second;
    second.ID = 2;
    RemoveLining(Discipline::kPiping, second);
    LiningRecord next;
    next.Name = "New";
    InsulationRangeList none;
    AddLining(Discipline::kPiping, next, none);
    EXPECT_EQ(next.ID, 3);
}

TEST_F(InsulationTypesTest, RangesBelongToTheirType) {
    const int32_t wool = AddInsulationNamed("Wool", {{100, 40, -1}, {0, 20, -1}, {50, 30, -1}});
    const int32_t foam = AddInsulationNamed("Foam", {{0, 9, 7}});
    InsulationRangeList all = Ranges();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all.front().StartingFrom, 0);
    EXPECT_EQ(all.back().StartingFrom, 100);

    InsulationRangeList own = GetRangesOfInsulation(all, wool, false);
    struct Case {
        double size;
        bool found;
        double thickness;
    };
    for (const Case& c : {Case{75, true, 30}, Case{100, true, 40}, Case{0, true, 20}, Case{-1, false, -5}}) {
        SCOPED_TRACE(c.size);
        double thickness = -5;
        EXPECT_EQ(LookupRangeThickness(own, c.size, thickness), c.found);
        EXPECT_EQ(thickness, c.thickness);
    }

    // An update stores the given ranges in place of the type's own ...
    InsulationRecord record = FindInsulation(Discipline::kPiping, wool);
    InsulationRangeList replaced{{0, 25, -1}};
    UpdateInsulation(Discipline::kPiping, record, replaced);
    EXPECT_EQ(replaced.front().TypeID, wool);
    all = Ranges();
    EXPECT_EQ(GetRangesOfInsulation(all, wool, true), replaced);
    EXPECT_EQ(all, (InsulationRangeList{{0, 9, foam}}));
    // ... but an empty list keeps them.
    InsulationRangeList none;
    record.Name = "Wool 2";
    UpdateInsulation(Discipline::kPiping, record, none);
    EXPECT_EQ(FindInsulation(Discipline::kPiping, wool).Name, TXString("Wool 2"));
    all = Ranges();
    EXPECT_EQ(GetRangesOfInsulation(all, wool, false), replaced);

    RemoveInsulation(Discipline::kPiping, record);
    EXPECT_EQ(Ranges(), (InsulationRangeList{{0, 9, foam}}));
}

TEST_F(InsulationTypesTest, OtherDisciplinesHaveNone) {
    InsulationRecord record;
    record.Name = "Tape";
    InsulationRangeList ranges{{0, 1, -1}};
    AddInsulation(Discipline::kElectrical, record, ranges);
    EXPECT_EQ(record.ID, -1);
    EXPECT_EQ(GetInsulationFormat(Discipline::kElectrical), nullptr);
    EXPECT_TRUE(LoadLinings(Discipline::kElectrical).empty());
    EXPECT_FALSE(ReadInsulationRanges(Discipline::kElectrical, ranges, false));
    EXPECT_TRUE(ranges.empty());
}

TEST_F(InsulationTypesTest, ChangesAreUndoneAndSaved) {
    const int32_t wool = AddInsulationNamed("Wool", {{0, 20, -1}});
    AddLiningNamed("Felt");
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        AddInsulationNamed("Foam", {{0, 9, -1}});
        InsulationRecord record = FindInsulation(Discipline::kPiping, wool);
        record.ClassId = 5;
        InsulationRangeList ranges{{10, 30, -1}};
        UpdateInsulation(Discipline::kPiping, record, ranges);
        RemoveLining(Discipline::kDucting, FindLining(Discipline::kDucting, 1));
        AddLiningNamed("Board");
    }));
    const std::vector<InsulationRecord> insulations = LoadInsulations(Discipline::kPiping);
    const std::vector<LiningRecord> linings = LoadLinings(Discipline::kDucting);
    const InsulationRangeList ranges = Ranges();
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(LoadInsulations(Discipline::kPiping), insulations);
    EXPECT_EQ(LoadLinings(Discipline::kDucting), linings);
    EXPECT_EQ(Ranges(), ranges);
}

TEST_F(InsulationTypesTest, TheUnitProfileIsTheUsersNotTheDocuments) {
    int32_t profile = 7;
    EXPECT_FALSE(ReadDefaultProfile(profile));
    EXPECT_EQ(profile, 7);
    engine.SavedSettings().Write("Norvaskel", "DefaultProfile", "");
    EXPECT_FALSE(ReadDefaultProfile(profile));

    WriteDefaultProfile(1);
    TXString stored;
    ASSERT_TRUE(engine.SavedSettings().Read("Norvaskel", "DefaultProfile", stored));
    EXPECT_EQ(stored, TXString("1"));
    engine.NewDocument();
    EXPECT_TRUE(ReadDefaultProfile(profile));
    EXPECT_EQ(profile, 1);
}
