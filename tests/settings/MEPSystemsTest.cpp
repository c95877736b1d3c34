/*
 * Tests the per-discipline MEP system lists kept in the document: adding, numbering, lookup,
 * update, removal, the raw storage chunk, anchor formats, undo, save and reopen. Each test calls
 * the settings module's free functions through ModuleFixture. The System helper builds the records
 * and Ids reads the order back. Only ducting, piping and electrical get a storage object. Other
 * discipline values give none, so every call on them is expected to do nothing. Several checks
 * depend on earlier steps in the same test, such as ids handed out from zero and anchors created
 * by lookups.
 */
#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "model/systems/CMEPSystemConnected.h"
#include "model/systems/SystemConnections.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/ElectricalSettings.h"
#include "settings/Families.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVRecordFormatObj;
using RVFC::Tools::RVDataSerializerSimple;

namespace {

// Family is fixed at 0. The defaults id -1 and number -1 mark a record that AddSystem is expected
// to fill in. A record that arrives with an id keeps it.
MEPSystemRecord System(const char* name, int32_t familyType = 0, int32_t id = -1, int32_t number = -1) {
    MEPSystemRecord system;
    system.Id = id;
    system.Number = number;
    system.Name = name;
    system.Family = 0;
    system.FamilyType = familyType;
    return system;
}

// Ids are collected in list order, so one comparison checks both which entries remain and their
// order.
std::vector<int32_t> Ids(const MEPSystemList& systems) {
    std::vector<int32_t> ids;
    for (const MEPSystemRecord& system : systems) ids.push_back(system.Id);
    return ids;
}

}  // namespace

class MEPSystemsTest : public ModuleFixture {
protected:
    // AddSystem fills in the record it is given by reference. Returning that copy lets a test read
    // the id and number it received.
    MEPSystemRecord Add(Discipline discipline, MEPSystemRecord system) {
        AddSystem(discipline, system);
        return system;
    }
};

// Reading the ducting list creates an empty Systems_Ducting storage with no fields. Piping, never
// read here, has no storage at all.
TEST_F(MEPSystemsTest, ReadingMakesTheEmptyStorage) {
    EXPECT_TRUE(GetSystems(Discipline::kDucting).empty());
    const RVRecordFormatObj storage("Systems_Ducting");
    ASSERT_TRUE(storage);
    EXPECT_EQ(storage.GetFieldCount(), 0);
    EXPECT_EQ(gSDK->FindObjectByName("Systems_Piping"), nullptr);

    // Other disciplines have no storage at all.
    for (Discipline discipline : {Discipline::kNone, static_cast<Discipline>(4), static_cast<Discipline>(-1)}) {
        // For kNone and out-of-range values there is no storage, so adding leaves the id at -1 and
        // every lookup fails.
        EXPECT_EQ(GetSystemsStorage(discipline), nullptr);
        MEPSystemRecord system = System("SA 1");
        AddSystem(discipline, system);
        EXPECT_EQ(system.Id, -1);
        EXPECT_TRUE(GetSystems(discipline).empty());
        EXPECT_FALSE(FindSystemById(discipline, -1, system));
        EXPECT_EQ(GetSystemSettingsFormat(discipline, system), nullptr);
    }
}

TEST_F(MEPSystemsTest, NewSystemsGetTheNextIdAndTheLowestFreeNumber) {
    const MEPSystemRecord first = Add(Discipline::kDucting, System("SA 1"));
    EXPECT_EQ(first.Id, 0);
    EXPECT_EQ(first.Number, 1);

    // Numbers count over the whole discipline, whatever the family type.
    EXPECT_EQ(Add(Discipline::kDucting, System("EA 1", 3)).Number, 2);

    // Stored ids are 0, 1 and 5, with numbers 1, 2 and 4. The next id is one past the highest, 6,
    // while the number fills the lowest gap, 3.
    Add(Discipline::kPiping, System("A", 0, 0, 1));
    Add(Discipline::kPiping, System("B", 0, 1, 2));
    Add(Discipline::kPiping, System("C", 0, 5, 4));
    const MEPSystemRecord next = Add(Discipline::kPiping, System("D"));
    EXPECT_EQ(next.Id, 6);
    EXPECT_EQ(next.Number, 3);
    // A record with an id is stored as it is.
    EXPECT_EQ(Ids(GetSystems(Discipline::kPiping)), (std::vector<int32_t>{0, 1, 5, 6}));

    MEPSystemRecord found;
    ASSERT_TRUE(FindSystemById(Discipline::kPiping, 5, found));
    EXPECT_EQ(found.Name, TXString("C"));
    found = System("untouched");
    // A failed lookup leaves the output record as it was.
    EXPECT_FALSE(FindSystemById(Discipline::kPiping, 2, found));
    EXPECT_EQ(found.Name, TXString("untouched"));
    EXPECT_EQ(GetSystemsOfFamilyType(Discipline::kDucting, 3).size(), 1u);
    // A family type of -1 matches every system of the discipline, here both ducting ones.
    EXPECT_EQ(GetSystemsOfFamilyType(Discipline::kDucting, -1).size(), 2u);
}

TEST_F(MEPSystemsTest, CircuitRangeNumbersWithinTheFamilyType) {
    Add(Discipline::kElectrical, System("Power 1", 1));
    Add(Discipline::kElectrical, System("Power 2", 1));
    Add(Discipline::kElectrical, System("Data 1", 2));
    MEPSystemRecord data = System("Data", 2);
    // Without the electrical setting, numbers run over the whole discipline: three systems exist,
    // so the next number is 4.
    AssignNextSystemNumber(Discipline::kElectrical, data, {});
    EXPECT_EQ(data.Number, 4);

    // Verify puts the setting's field in place. From then on, electrical numbers are counted only
    // among systems of the same family type.
    ElectricalSettings settings;
    settings.Verify(0);  // the field's default is set
    AssignNextSystemNumber(Discipline::kElectrical, data, {});
    EXPECT_EQ(data.Number, 1);  // "Data 1" holds 3
    // A given list is taken as it is.
    AssignNextSystemNumber(Discipline::kElectrical, data, {System("x", 1, 0, 2), System("y", 1, 1, 1)});
    // The given list is not filtered by family type. Its numbers 2 and 1 leave 3 as the lowest
    // free number, although data is of type 2.
    EXPECT_EQ(data.Number, 3);
}

TEST_F(MEPSystemsTest, UpdatesAndRemovalsKeepIdsAndOrder) {
    for (const char* name : {"SA 1", "SA 2", "SA 3"}) Add(Discipline::kDucting, System(name));
    MEPSystemRecord second;
    ASSERT_TRUE(FindSystemById(Discipline::kDucting, 1, second));
    second.Name = "Supply 2";
    second.FamilyType = 4;
    // UpdateSystem replaces the stored entry with the same id in place, keeping its position in
    // the list.
    UpdateSystem(Discipline::kDucting, second);
    EXPECT_EQ(GetSystems(Discipline::kDucting)[1], second);

    // Removal matches on the id only; the name and the other fields of the argument are not
    // compared.
    RemoveSystem(Discipline::kDucting, System("", 0, 0));
    const MEPSystemList left = GetSystems(Discipline::kDucting);
    EXPECT_EQ(Ids(left), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(left[0].Name, TXString("Supply 2"));

    // Updating or removing an id that is not stored must leave the document's dump byte for byte
    // the same.
    const std::string before = doc().Dump();
    UpdateSystem(Discipline::kDucting, System("ghost", 0, 9));
    RemoveSystem(Discipline::kDucting, System("ghost", 0, 9));
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(MEPSystemsTest, ChunksHoldTheItemsOfTheirDiscipline) {
    Add(Discipline::kPiping, System("HR 1"));
    Add(Discipline::kPiping, System("HR 2"));
    MEPSystemRecord circuit = System("C 1");
    circuit.PanelId = 4;
    circuit.PanelPosition = 2;
    circuit.AdditionalLoad = 250.5;
    circuit.NumberOfPoles = 0x0102030405060708ull;
    circuit.VoltageId = 3;
    circuit.GroundWire = false;
    AddSystem(Discipline::kElectrical, circuit);
    Add(Discipline::kElectrical, System("C 2"));

    // The storage is opened directly with the serializer under the NKSD tag, so the raw entries
    // can be inspected.
    RVDataSerializerSimple piping(GetSystemsStorage(Discipline::kPiping), RVTag("NKSD"));
    RVDataSerializerSimple electrical(GetSystemsStorage(Discipline::kElectrical), RVTag("NKSD"));
    ASSERT_TRUE(piping.Load() && electrical.Load());
    for (uint32_t index : {0u, 1u})
        for (int16_t item = 1; item <= 13; ++item) {
            SCOPED_TRACE(std::to_string(item) + " at " + std::to_string(index));
            // Piping entries carry items 1 to 5 and electrical entries items 1 to 12. Item 13
            // exists in neither, so the extra circuit fields are written only for electrical.
            EXPECT_EQ(piping.HasValue(item, RVDataSerializerSimple::kNoSubItem, index), item <= 5);
            EXPECT_EQ(electrical.HasValue(item, RVDataSerializerSimple::kNoSubItem, index), item <= 12);
        }
    // Item 9 holds the 64-bit pole count as raw bytes, least significant first.
    RVDataSerializerSimple::Raw8 poles{};
    ASSERT_TRUE(electrical.ReadRaw(9, RVDataSerializerSimple::kNoSubItem, 0, poles));
    EXPECT_EQ(poles, (RVDataSerializerSimple::Raw8{8, 7, 6, 5, 4, 3, 2, 1}));  // little-endian
    // The whole electrical record, circuit fields included, reads back equal to what was added.
    EXPECT_EQ(GetSystems(Discipline::kElectrical)[0], circuit);
}

TEST_F(MEPSystemsTest, ReadingStopsAtADamagedEntry) {
    for (const char* name : {"A", "B", "C"}) Add(Discipline::kElectrical, System(name));
    RVDataSerializerSimple chunk(GetSystemsStorage(Discipline::kElectrical), RVTag("NKSD"));
    chunk.Load();
    // Entry 1's item 10 is overwritten with text that is not a number. Reading keeps entry 0 and
    // stops at the damaged entry, so entry 2 is lost as well.
    chunk.WriteText(10, RVDataSerializerSimple::kNoSubItem, 1, "not a number");
    chunk.Save(false);
    EXPECT_EQ(Ids(GetSystems(Discipline::kElectrical)), (std::vector<int32_t>{0}));
    // A new system still goes after every stored entry.
    EXPECT_EQ(Add(Discipline::kElectrical, System("D")).Id, 1);
}

TEST_F(MEPSystemsTest, AnchorFormatsAreNamedByDisciplineAndId) {
    MEPSystemRecord circuit = System("C 12", 0, 12);
    // The anchor is an empty record format named SSettings_<discipline>_<id>. It is created on the
    // first request and the same handle comes back afterwards.
    const RVHandle anchor = GetSystemSettingsFormat(Discipline::kElectrical, circuit);
    EXPECT_EQ(gSDK->GetObjectName(anchor), TXString("SSettings_Electrical_12"));
    EXPECT_EQ(gSDK->GetObjectTypeCode(anchor), RVObjectType::kRecordFormat);
    EXPECT_EQ(gSDK->GetFieldCount(anchor), 0);
    EXPECT_EQ(GetSystemSettingsFormat(Discipline::kElectrical, circuit), anchor);
    // A record without an id still gets an anchor, named with -1.
    EXPECT_EQ(gSDK->GetObjectName(GetSystemSettingsFormat(Discipline::kPiping, System("x"))),
              TXString("SSettings_Piping_-1"));
}

TEST_F(MEPSystemsTest, ANewSystemDoesNotTakeOverTheMembersOfARemovedOne) {
    Add(Discipline::kDucting, System("SA 1"));
    const MEPSystemRecord removed = Add(Discipline::kDucting, System("SA 2"));
    const RVHandle connector = gSDK->CreateEmptyGroup();
    // Records the connector as a member of system 1 through that system's anchor.
    AddToSystemConnections(connector, Discipline::kDucting, removed);
    RemoveSystem(Discipline::kDucting, removed);

    const MEPSystemRecord fresh = Add(Discipline::kDucting, System("SA 3"));
    EXPECT_EQ(fresh.Id, 2);
    // The anchor of the removed id 1 stays in the document, so the new system gets id 2. Its own
    // anchor starts without the connector.
    EXPECT_TRUE(RVFC::PluginSupport::CMEPSystemConnected(GetSystemSettingsFormat(Discipline::kDucting, fresh))
                    .GetIndices()
                    .empty());
    // Without an anchor left behind, the id is free again.
    RemoveSystem(Discipline::kDucting, fresh);
    EXPECT_EQ(Add(Discipline::kDucting, System("SA 4")).Id, 3);  // the anchor of 2 was made above
}

TEST_F(MEPSystemsTest, ChangesAreUndoneAndSaved) {
    Add(Discipline::kElectrical, System("C 1"));
    Add(Discipline::kElectrical, System("C 2"));
    // The add, update and remove made inside one step must all be undone by undoing that step.
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        Add(Discipline::kElectrical, System("C 3"));
        MEPSystemRecord first;
        FindSystemById(Discipline::kElectrical, 0, first);
        first.AdditionalLoad = 12;
        UpdateSystem(Discipline::kElectrical, first);
        RemoveSystem(Discipline::kElectrical, System("", 0, 1));
    }));
    // The first use of a discipline makes its storage inside the step.
    EXPECT_TRUE(UndoneByItsStep(engine, [&] { Add(Discipline::kPiping, System("HR 1")); }));
    // Undoing the first piping add also removes the Systems_Piping storage that the add created.
    EXPECT_EQ(gSDK->FindObjectByName("Systems_Piping"), nullptr);

    const MEPSystemList before = GetSystems(Discipline::kElectrical);
    // The list left after the undos must come back unchanged after saving and reopening.
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(GetSystems(Discipline::kElectrical), before);
}

TEST_F(MEPSystemsTest, NamesCountWithinTheFamilyType) {
    FamilyTypeRecord supply;
    supply.Name = "Supply";
    supply.Abbreviation = "SA";
    supply.Family = 0;
    // AddFamilyType assigns supply.Id. other is a copy, so it shares the abbreviation SA but is
    // added as a separate type.
    AddFamilyType(Discipline::kDucting, supply);
    FamilyTypeRecord other = supply;
    other.Name = "Other supply";
    AddFamilyType(Discipline::kDucting, other);
    Add(Discipline::kDucting, System("SA 1", supply.Id));
    Add(Discipline::kDucting, System("sa 2", supply.Id));
    Add(Discipline::kDucting, System("SA 3", other.Id));  // another type's names do not count

    MEPSystemRecord system = System("", supply.Id);
    // SA 1 and sa 2 of the supply type both count, so the name gets suffix 3. SA 3 of the other
    // type does not take 3 away.
    ASSERT_TRUE(GenerateSystemName(Discipline::kDucting, system));
    EXPECT_EQ(system.Name, TXString("SA 3"));

    // Without an abbreviation the type's name is the base.
    MEPSystemRecord plain = System("", 0);
    ASSERT_TRUE(GenerateSystemName(Discipline::kDucting, plain));
    EXPECT_EQ(plain.Name, GetFamilyTypeName(Discipline::kDucting, 0, 0) + " 1");

    MEPSystemRecord unknown = System("Kept", 99);
    // An unknown family type makes generation fail and leaves the name untouched.
    EXPECT_FALSE(GenerateSystemName(Discipline::kDucting, unknown));
    EXPECT_EQ(unknown.Name, TXString("Kept"));
}

TEST_F(MEPSystemsTest, DescriptionsNameSystemTypeAndFamily) {
    FamilyTypeRecord supply;
    supply.Name = "Supply";
    supply.Family = 0;
    AddFamilyType(Discipline::kDucting, supply);
    // A named system is described by its name, its family type's name and its family's name in one
    // labelled line.
    EXPECT_EQ(DescribeSystem(Discipline::kDucting, System("SA 1", supply.Id)),
              TXString("SYSTEM: SA 1 | FAMILY TYPE: Supply | FAMILY: ") + GetFamilyName(Discipline::kDucting, 0));

    struct Case {
        Discipline discipline;
        TXString prompt;
    };
    for (const Case& c : {Case{Discipline::kPiping, TXString::LoadLocalized("ManagePipeSystems", "SelectSystem")},
                          Case{Discipline::kDucting, TXString::LoadLocalized("ManageDuctSystems", "SelectSystem")},
                          Case{Discipline::kElectrical, TXString::LoadLocalized("MEPSystem", "SelectkDis_Electrical")},
                          Case{static_cast<Discipline>(4), ""}}) {
        SCOPED_TRACE(ToCode(c.discipline));
        // An empty name gives the discipline's localised selection prompt, and discipline 4 gives
        // an empty text.
        EXPECT_EQ(DescribeSystem(c.discipline, System("")), c.prompt);
    }
    // The ducting prompt resource must exist, so the ducting case above cannot pass by comparing
    // two empty texts.
    EXPECT_FALSE(TXString::LoadLocalized("ManageDuctSystems", "SelectSystem").IsEmpty());
}

TEST_F(MEPSystemsTest, LookUpsFollowEveryChangeOfTheStoredListUndoAndOtherDocumentsIncluded) {
    Add(Discipline::kElectrical, System("C 1"));
    MEPSystemRecord found;
    ASSERT_TRUE(FindSystemById(Discipline::kElectrical, 0, found));
    {
        // A committed undo scope turns the update into an undoable step.
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Load");
        step.SetCommit(true);
        found.AdditionalLoad = 12;
        UpdateSystem(Discipline::kElectrical, found);
    }
    ASSERT_TRUE(FindSystemById(Discipline::kElectrical, 0, found));
    EXPECT_EQ(found.AdditionalLoad, 12);
    // After the undo, the lookup sees the old load again, so no copy cached by a lookup outlives a
    // change of the stored list.
    ASSERT_TRUE(engine.Undo().UndoLast());
    ASSERT_TRUE(FindSystemById(Discipline::kElectrical, 0, found));
    EXPECT_EQ(found.AdditionalLoad, 0);

    // A new document has no electrical systems, so the earlier record is no longer found.
    engine.NewDocument();
    EXPECT_FALSE(FindSystemById(Discipline::kElectrical, 0, found));
    EXPECT_TRUE(GetSystems(Discipline::kElectrical).empty());
}
