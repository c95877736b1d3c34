/*
 * Tests the void storage functions on a fresh document from the module fixture. They cover the
 * hidden settings store, document-wide and per-void settings, void definitions, mappings, owners
 * and comments. Most data is written, read back, and read again after SaveAndReopen. Many tests
 * first pass one write to UndoneByItsStep and expect true, then repeat the write so the later
 * checks see data that stays. Other tests write raw chunks on the store through
 * RVDataSerializerSimple to show how the loaders treat partial or truncated items.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <regex>

#include "DocumentChecks.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "entry/interfaces/INRSK_VoidTypeDefinition_Placeholders.h"
#include "rvfc/RVDataSerializerSimple.h"
#include "rvfc/SDKLayer.h"
#include "voids/VoidNames.h"
#include "voids/VoidStorage.h"
#include "voids/VoidTypeProviders.h"

using namespace Norvaskel;
using RVFC::Tools::RVDataSerializerSimple;

namespace {

// Shares the fixture's engine and adds a few lookups and builders used across the storage tests.
class VoidStorageTest : public ModuleFixture {
protected:
    // Finds the store by its object name and gives nullptr until something has created it, which
    // the first test relies on.
    RVHandle Store() { return sdk.FindObjectByName("VoidSettings"); }
    // Any object can carry a void's chunks; the comment operations do not
    // look at its kind.
    RVHandle Carrier(const char* name = "") {
        const RVHandle group = sdk.CreateEmptyGroup();
        // The name is set only when one is given, so an unnamed carrier cannot be found again by
        // name.
        if (*name) sdk.SetObjectName(group, name);
        return group;
    }
    // The identity, owner and company are the same in every comment, so each test varies only the
    // text and the timestamp. A timestamp of -1 marks a comment that saving drops.
    static VoidCommentRecord Comment(const char* text, int32_t timestamp) {
        VoidCommentRecord comment;
        comment.identity = "lee";
        comment.ownerName = "Lee";
        comment.company = "Acme";
        comment.text = text;
        comment.timestamp = timestamp;
        return comment;
    }

    // Bound once at construction to the engine's SDK.
    HostSDK& sdk = engine.SDK();
};

TEST_F(VoidStorageTest, TheFirstLoadCreatesTheHiddenStoreInTheOpenStep) {
    // A fresh document has no store before any void function runs.
    ASSERT_EQ(Store(), nullptr);
    std::vector<VoidDefinitionRecord> definitions;
    // With nothing stored, the load returns false and leaves the list empty. The store it makes
    // belongs to the step that UndoneByItsStep reverses, so the store is gone again afterwards.
    EXPECT_TRUE(UndoneByItsStep(engine, [&] { EXPECT_FALSE(LoadVoidDefinitions(definitions)); }));
    EXPECT_TRUE(definitions.empty());
    EXPECT_EQ(Store(), nullptr);

    // Called outside a step, this creates a record format that stays hidden from format lists. A
    // second call returns the same handle rather than a new store.
    const RVHandle store = GetVoidSettingsStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(sdk.GetObjectTypeCode(store), RVObjectType::kRecordFormat);
    bool shown = true;
    ASSERT_TRUE(sdk.GetObjectPropertyByCode(store, RVPropertyCode::kShownInFormatLists, shown));
    EXPECT_FALSE(shown);
    EXPECT_EQ(GetVoidSettingsStore(), store);
}

TEST_F(VoidStorageTest, SettingsDefaultToTheStandardClearancesWithAStoredDocumentIdentifier) {
    // A null object reads the document's settings. On first use these are the defaults checked
    // below: 50 in each of the four entries of every clearance array.
    const VoidSettingsRecord first = LoadVoidSettings(nullptr);
    EXPECT_TRUE(first.loaded);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(first.aroundRectangular[i], 50.0);
        EXPECT_EQ(first.aboveRectangular[i], 50.0);
        EXPECT_EQ(first.aroundCircular[i], 50.0);
    }
    EXPECT_EQ(first.minDistanceBetween, 100.0);
    EXPECT_EQ(first.circMinDiam, 0.0);
    EXPECT_EQ(first.circMaxDiam, 1000.0);
    EXPECT_EQ(first.roundingStep, 25.0);
    EXPECT_TRUE(first.lockOnAccepting);
    EXPECT_TRUE(first.commentOnCreation);
    // The identifier must be upper-case hex in the 8-4-4-4-12 pattern inside braces.
    EXPECT_TRUE(std::regex_match(first.documentIdentifier.str(),
                                 std::regex(R"(\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\})")))
        << first.documentIdentifier.str();
    // A second load gives the same identifier, so it was stored rather than made anew on each
    // read. The load after the reopen shows it is also saved with the document.
    EXPECT_EQ(LoadVoidSettings(nullptr).documentIdentifier, first.documentIdentifier);
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(LoadVoidSettings(nullptr).documentIdentifier, first.documentIdentifier);
}

TEST_F(VoidStorageTest, SavedSettingsReadBackOnTheStoreAndOnAVoidAndSurviveAReopen) {
    VoidSettingsRecord settings;
    settings.aroundRectangular = {1, 2, 3, 4};
    settings.aboveRectangular = {5, 6, 7, 8};
    settings.aroundCircular = {9, 10, 11, 12};
    settings.minDistanceBetween = 13;
    settings.circMinDiam = 14;
    settings.circMaxDiam = 15;
    settings.roundingStep = 16;
    settings.lockOnAccepting = false;
    settings.commentOnCreation = false;
    settings.documentIdentifier = "{00000000-0000-0000-0000-000000000001}";
    const RVHandle voidObject = Carrier("Void 1");
    // The undone save shows that it records its own step. The save after it is the one the checks
    // read.
    EXPECT_TRUE(UndoneByItsStep(engine, [&] { SaveVoidSettings(settings, nullptr); }));
    SaveVoidSettings(settings, nullptr);
    // The void's copy differs from the document's only in one circular clearance, so both reads
    // below expect the same scalars.
    VoidSettingsRecord own = settings;
    own.aroundCircular[2] = 99;
    SaveVoidSettings(own, voidObject);
    ASSERT_TRUE(SaveAndReopen(engine));

    // After the reopen, the void is found again by name. The null handle stands for the document's
    // own settings.
    for (const auto& [object, expected] :
         {std::pair{RVHandle(nullptr), settings}, std::pair{sdk.FindObjectByName("Void 1"), own}}) {
        const VoidSettingsRecord read = LoadVoidSettings(object);
        EXPECT_EQ(read.aroundRectangular, expected.aroundRectangular);
        EXPECT_EQ(read.aboveRectangular, expected.aboveRectangular);
        EXPECT_EQ(read.aroundCircular, expected.aroundCircular);
        EXPECT_EQ(read.minDistanceBetween, 13);
        EXPECT_EQ(read.circMinDiam, 14);
        EXPECT_EQ(read.circMaxDiam, 15);
        EXPECT_EQ(read.roundingStep, 16);
        EXPECT_FALSE(read.lockOnAccepting);
        EXPECT_FALSE(read.commentOnCreation);
        EXPECT_EQ(read.documentIdentifier, expected.documentIdentifier);
    }
}

TEST_F(VoidStorageTest, AVoidKeepsItsOwnSettingsApartFromTheDocuments) {
    const RVHandle voidObject = Carrier();
    // Every field not set here keeps its default. Saving on the void leaves the document's value
    // at index 1 at its default of 50.
    VoidSettingsRecord own;
    own.aroundCircular = {7, 7, 7, 7};
    own.documentIdentifier = "{00000000-0000-0000-0000-000000000002}";
    SaveVoidSettings(own, voidObject);
    EXPECT_EQ(LoadVoidSettings(voidObject).aroundCircular[1], 7);
    EXPECT_EQ(LoadVoidSettings(nullptr).aroundCircular[1], 50);
}

TEST_F(VoidStorageTest, ATruncatedSettingsChunkKeepsWhatWasReadBeforeTheGap) {
    RVDataSerializerSimple chunk(GetVoidSettingsStore(), RVTag("NKVS"));
    // Item 1 gets all four columns and fills aroundRectangular with 10 to 13.
    for (uint32_t i = 0; i < 4; ++i) chunk.WriteReal(1, -1, i, 10.0 + i);
    chunk.WriteReal(2, -1, 0, 20.0);  // item 2 stops after its first column
    // This item lies past the truncated item 2 and the missing item 3. Nothing past the gap is
    // taken, so minDistanceBetween reads its default of 100.
    chunk.WriteReal(4, -1, 0, 30.0);
    chunk.Save(false);
    const VoidSettingsRecord read = LoadVoidSettings(nullptr);
    EXPECT_EQ(read.aroundRectangular, (std::array<double, 4>{10, 11, 12, 13}));
    // Only column 0 of item 2 was written. The other three entries keep their default of 50.
    EXPECT_EQ(read.aboveRectangular, (std::array<double, 4>{20, 50, 50, 50}));
    EXPECT_EQ(read.minDistanceBetween, 100.0);
    // The chunk holds no identifier, yet the load still gives one.
    EXPECT_FALSE(read.documentIdentifier.IsEmpty());
    // A second load gives the same partial read.
    EXPECT_EQ(LoadVoidSettings(nullptr).aroundRectangular[3], 13);
}

TEST_F(VoidStorageTest, DefinitionsReadBackFieldForFieldAfterAReopen) {
    VoidDefinitionRecord wall;
    wall.name = "Walls";
    wall.objectType = RVObjectType::kWall;
    wall.objectName = "Wall";
    wall.discipline = kVoidArchitectural;
    VoidDefinitionRecord ducts;
    ducts.name = "Supply ducts";
    ducts.objectType = RVObjectType::kParametric;
    ducts.objectName = "NK_DuctComponent";
    ducts.fieldName = "System";
    ducts.value = "Supply";
    ducts.recordName = "Extra";
    ducts.byScript = 1;
    ducts.scriptName = "Pick";
    ducts.discipline = kVoidMechanical;
    // Each record gets its own identifier when it is constructed.
    EXPECT_NE(wall.identifier, ducts.identifier);
    // The store is recorded by the caller, as the definitions dialog does.
    auto save = [&] {
        // SaveVoidDefinitions leaves recording the store to its caller, so the save is wrapped the
        // way the definitions dialog wraps it.
        UndoScope().RecordBeforeModify(GetVoidSettingsStore());
        SaveVoidDefinitions({wall, ducts});
    };
    EXPECT_TRUE(UndoneByItsStep(engine, save));
    save();
    ASSERT_TRUE(SaveAndReopen(engine));

    std::vector<VoidDefinitionRecord> read;
    ASSERT_TRUE(LoadVoidDefinitions(read));
    ASSERT_EQ(read.size(), 2u);
    // The definitions come back in the order they were saved.
    for (size_t i = 0; i < 2; ++i) {
        const VoidDefinitionRecord& expected = i == 0 ? wall : ducts;
        EXPECT_EQ(read[i].identifier, expected.identifier);
        EXPECT_EQ(read[i].name, expected.name);
        EXPECT_EQ(read[i].objectType, expected.objectType);
        EXPECT_EQ(read[i].objectName, expected.objectName);
        EXPECT_EQ(read[i].fieldName, expected.fieldName);
        EXPECT_EQ(read[i].value, expected.value);
        EXPECT_EQ(read[i].recordName, expected.recordName);
        EXPECT_EQ(read[i].byScript, expected.byScript);
        EXPECT_EQ(read[i].scriptName, expected.scriptName);
        EXPECT_EQ(read[i].discipline, expected.discipline);
    }
}

TEST_F(VoidStorageTest, DefinitionsSortByDisciplineNameThenNameIgnoringCase) {
    VoidDefinitionRecord boiler;
    boiler.name = "Boiler room";
    boiler.discipline = kVoidMechanical;
    VoidDefinitionRecord aa;
    aa.name = "aa";
    aa.discipline = kVoidMechanical;
    VoidDefinitionRecord pipes;
    pipes.name = "A pipe";
    pipes.discipline = kVoidPlumbing;
    std::vector<VoidDefinitionRecord> list{boiler, pipes, aa};
    // CompareVoidDefinitions orders by the discipline's name first and by the definition's name
    // second, ignoring case. So "aa" comes before "Boiler room" within Mechanical.
    std::ranges::sort(list, CompareVoidDefinitions);
    // "Mechanical" sorts before "Plumbing", whatever the names.
    EXPECT_EQ(list[0].name, "aa");
    EXPECT_EQ(list[1].name, "Boiler room");
    EXPECT_EQ(list[2].name, "A pipe");
}

TEST_F(VoidStorageTest, MappingEntriesGroupByNameIgnoringCaseAndEmptyMappingsAreDropped) {
    std::vector<VoidMappingRecord> read;
    // Before any mapping chunk exists, the load reports false.
    EXPECT_FALSE(LoadVoidMappings(read));

    // Each column is one entry. Item 1 is the mapping name, item 2 a definition identifier, and
    // item 3 whether that identifier is a host (true) or a collider (false).
    RVDataSerializerSimple chunk(GetVoidSettingsStore(), RVTag("NKVM"));
    chunk.WriteText(1, -1, 0, "A");
    chunk.WriteText(2, -1, 0, "X");
    chunk.WriteBool(3, -1, 0, true);
    // "a" matches "A" ignoring case, so its collider joins the first entry and the first spelling
    // is kept.
    chunk.WriteText(1, -1, 1, "a");
    chunk.WriteText(2, -1, 1, "Y");
    chunk.WriteBool(3, -1, 1, false);
    chunk.WriteText(1, -1, 2, "B");  // truncated: no identifier, no role
    chunk.Save(false);
    ASSERT_TRUE(LoadVoidMappings(read));
    // The truncated "B" entry and no other mapping is dropped, which leaves one.
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, "A");
    EXPECT_EQ(read[0].hostDefinitions, std::vector<TXString>{"X"});
    EXPECT_EQ(read[0].colliderDefinitions, std::vector<TXString>{"Y"});

    // "Nothing" lists no definitions of either kind and is not stored. "Slabs" has only a
    // collider, so it stays, and the order is kept.
    SaveVoidMappings({{"Walls", {"H1", "H2"}, {"C1"}}, {"Nothing", {}, {}}, {"Slabs", {}, {"C2"}}});
    ASSERT_TRUE(SaveAndReopen(engine));
    ASSERT_TRUE(LoadVoidMappings(read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].name, "Walls");
    EXPECT_EQ(read[0].hostDefinitions, (std::vector<TXString>{"H1", "H2"}));
    EXPECT_EQ(read[0].colliderDefinitions, std::vector<TXString>{"C1"});
    EXPECT_EQ(read[1].name, "Slabs");
    EXPECT_TRUE(read[1].hostDefinitions.empty());
}

TEST_F(VoidStorageTest, AnUnknownIdentityBecomesOneStoredOwnerFoundAgainInAnyCase) {
    engine.Settings().SetIdentityText("Desk-7");
    std::vector<VoidOwnerRecord> owners = LoadVoidOwners();
    // No owner is stored before the first lookup.
    EXPECT_TRUE(owners.empty());
    EXPECT_TRUE(UndoneByItsStep(engine, [&] {
        std::vector<VoidOwnerRecord> scratch;
        // An empty identity stands for the current one from the engine settings. Adding the owner
        // is a step of its own that UndoneByItsStep reverses.
        GetOrAddVoidOwner(scratch, TXString());
    }));
    const VoidOwnerRecord me = GetOrAddVoidOwner(owners, TXString());
    EXPECT_EQ(me.identity, "Desk-7");
    // A new owner takes the identity as its name and has no company. It is stored at once, so the
    // list holds one owner.
    EXPECT_EQ(me.ownerName, "Desk-7");
    EXPECT_TRUE(me.company.IsEmpty());
    ASSERT_EQ(LoadVoidOwners().size(), 1u);

    std::vector<VoidOwnerRecord> stored = LoadVoidOwners();
    stored[0].ownerName = "Lee";
    SaveVoidOwners(stored);
    stored = LoadVoidOwners();
    // The renamed owner is found with the identity in other case, and nothing new is added.
    EXPECT_EQ(GetOrAddVoidOwner(stored, "DESK-7").ownerName, "Lee");
    EXPECT_EQ(LoadVoidOwners().size(), 1u);
}

TEST_F(VoidStorageTest, DisplayNamesPreferCompanyAndOwnerThenFallBackToTheIdentity) {
    struct Case {
        const char* company;
        const char* owner;
        const char* shown;
    };
    // Company and owner give "company (owner)". Either one alone is shown bare. The identity shows
    // only when both are empty.
    for (const Case& c :
         {Case{"Acme", "Lee", "Acme (Lee)"}, Case{"", "Lee", "Lee"}, Case{"Acme", "", "Acme"}, Case{"", "", "desk-7"}})
        EXPECT_EQ(GetVoidOwnerDisplayName({"desk-7", c.owner, c.company}), c.shown) << c.company << "/" << c.owner;
}

TEST_F(VoidStorageTest, CommentsKeepTheirOrderAndEveryFieldThroughAReopen) {
    const RVHandle voidObject = Carrier("Void 1");
    VoidCommentRecord status = Comment("Status: Accepted", 2000);
    status.statusChange = true;
    status.status = kVoidAccepted;
    // Adding a comment records its own step, so the undone add leaves none behind.
    EXPECT_TRUE(UndoneByItsStep(engine, [&] { AddVoidComment(voidObject, Comment("first", 1000)); }));
    AddVoidComment(voidObject, Comment("first", 1000));
    AddVoidComment(voidObject, status);
    // The last comment is the most recently added one.
    EXPECT_EQ(GetLastVoidComment(voidObject).text, "Status: Accepted");
    ASSERT_TRUE(SaveAndReopen(engine));

    const std::vector<VoidCommentRecord> read = LoadVoidComments(sdk.FindObjectByName("Void 1"));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].text, "first");
    EXPECT_EQ(read[0].timestamp, 1000);
    EXPECT_FALSE(read[0].statusChange);
    // A comment built without a status change keeps statusChange false and kVoidNoStatus through
    // the save.
    EXPECT_EQ(read[0].status, kVoidNoStatus);
    EXPECT_EQ(read[1].identity, "lee");
    EXPECT_EQ(read[1].ownerName, "Lee");
    EXPECT_EQ(read[1].company, "Acme");
    EXPECT_TRUE(read[1].statusChange);
    EXPECT_EQ(read[1].status, kVoidAccepted);
}

TEST_F(VoidStorageTest, EmptyCommentsAreDroppedAndNullVoidsHaveNone) {
    const RVHandle voidObject = Carrier();
    // The comment with timestamp -1 is not stored even though it has text. The two around it keep
    // their order.
    SaveVoidComments(voidObject, {Comment("kept", 5), Comment("empty", -1), Comment("after", 6)});
    const std::vector<VoidCommentRecord> read = LoadVoidComments(voidObject);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].text, "after");

    EXPECT_TRUE(LoadVoidComments(nullptr).empty());
    // A null void has no comments, and an invalid record stands for "none". A carrier that was
    // never given comments gives the same.
    EXPECT_FALSE(GetLastVoidComment(nullptr).IsValid());
    EXPECT_FALSE(GetLastVoidComment(Carrier()).IsValid());
    // The dump taken before the two writes shows that writing to a null void changes nothing in
    // the document.
    const std::string before = doc().Dump();
    AddVoidComment(nullptr, Comment("lost", 7));
    SaveVoidComments(nullptr, {Comment("lost", 7)});
    EXPECT_EQ(doc().Dump(), before);
}

TEST_F(VoidStorageTest, StatusAndDisciplineNamesComeFromTheTablesAndUnknownCodesHaveNone) {
    // Discipline codes 0 to 5 have localized names, and code 1 is Plumbing. Codes past the table's
    // end or below zero give empty text.
    EXPECT_EQ(GetVoidDisciplineName(1), TXString::LoadLocalized("ProvisionForVoids", "Discipline_Plumbing"));
    EXPECT_FALSE(GetVoidDisciplineName(5).IsEmpty());
    EXPECT_TRUE(GetVoidDisciplineName(6).IsEmpty());
    EXPECT_TRUE(GetVoidDisciplineName(-1).IsEmpty());
    EXPECT_EQ(GetVoidStatusName(2), TXString::LoadLocalized("Global", "param_Status_Rejected"));
    EXPECT_FALSE(GetVoidStatusName(0).IsEmpty());
    // Status code 2 is Rejected. Code 3 is past the status table and has no name.
    EXPECT_TRUE(GetVoidStatusName(3).IsEmpty());
}

TEST_F(VoidStorageTest, TimestampsAreSecondsSince1970ShownInLocalTime) {
    const int32_t before = static_cast<int32_t>(std::time(nullptr));
    const int32_t now = GetCurrentTimestamp();
    EXPECT_GE(now, before);
    // The timestamp counts seconds since 1970. Two seconds of slack allow for the clock ticking
    // between the two reads.
    EXPECT_LE(now, before + 2);
    const TXString epoch = FormatTimestamp(0, "%Y-%m-%d");
    // Timestamp 0 is formatted in local time, so zones west of UTC show the day before.
    EXPECT_TRUE(epoch == "1970-01-01" || epoch == "1969-12-31") << epoch.str();
    // "%F %R" gives "YYYY-MM-DD HH:MM", which is 16 characters.
    EXPECT_EQ(FormatTimestamp(now, "%F %R").GetLength(), 16u);
}

TEST_F(VoidStorageTest, TheModulesPlaceholderTypesAreListedWithTheirProvider) {
    std::vector<NamedGuid> types;
    ASSERT_TRUE(ListVoidTypeObjects(types));
    // All three of the module's placeholder types share this provider GUID and are listed in this
    // order.
    const RVGUID placeholders = RerureVidez::Extension::INRSK_VoidTypeDefinition_Placeholders::kID;
    std::vector<TXString> names;
    for (const NamedGuid& type : types)
        if (type.guid == placeholders) names.push_back(type.name);
    EXPECT_EQ(names, (std::vector<TXString>{"NK_DuctPlaceholder", "NK_PipePlaceholder", "NK_CablecarrierPlaceholder"}));

    StandIn::Document& d = doc();
    StandIn::DefineParametricFormat(d, "NK_PipePlaceholder", "Pipe Placeholder");
    StandIn::DefineParametricFormat(d, "NK_Other", "Other");
    const RVHandle pipe = handle(StandIn::CreateParametricObject(d, "NK_PipePlaceholder", d.ActiveLayer()));
    const RVHandle other = handle(StandIn::CreateParametricObject(d, "NK_Other", d.ActiveLayer()));
    RVGUID provider;
    // The pipe placeholder object matches a listed type by its format name and yields the
    // placeholders' provider.
    EXPECT_TRUE(FindVoidTypeProvider(types, pipe, provider));
    EXPECT_EQ(provider, placeholders);
    // When nothing matches, the call returns false and resets provider to an empty GUID. A plain
    // group matches nothing either.
    EXPECT_FALSE(FindVoidTypeProvider(types, other, provider));
    EXPECT_EQ(provider, RVGUID{});
    EXPECT_FALSE(FindVoidTypeProvider(types, Carrier(), provider));
}

}  // namespace
