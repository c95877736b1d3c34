/*
 * Checks the parameter and choice tables that the duct, pipe, cable carrier, insulation and lining
 * types declare: the order and count of parameter names, their defaults, types and choice sets,
 * the sets each choice table holds, the string-table keys that localise them, and the tables each
 * extension object hands out. Entry and Sets are small readers over those tables, and kAllTypes
 * lets one loop run over all five types. Most tests read only static tables. The last one runs
 * under ModuleFixture because it loads the localised texts for every key the tables name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "ParameterTableReaders.h"
#include "objects/components/CableCarrierComponent.h"
#include "objects/components/ComponentParameters.h"
#include "objects/components/DuctComponent.h"
#include "objects/components/InsulationObject.h"
#include "objects/components/LayerObjectParameters.h"
#include "objects/components/LiningObject.h"
#include "objects/components/PipeComponent.h"

using namespace Norvaskel;

namespace {

// Looks a parameter up by its 1-based place and reports a place of 0 as a test failure. The place
// is clamped to 1, so a missing name still returns a readable entry (the first) instead of
// indexing before the array.
const RVParameterEntry& Entry(const RVParametricTables& tables, const std::string& name) {
    const int place = Place(tables, name);
    EXPECT_NE(place, 0) << name;
    return tables.parameters[std::max(place, 1) - 1];
}

// The distinct sets of the choice table, in order.
std::vector<int16_t> Sets(const RVParametricTables& tables) {
    // Keeps a set number only when it differs from the previous row's set. The result is the
    // distinct sets only if each set's rows are contiguous: rows 128,128,129,133 give
    // {128,129,133}, but 128,129,128 would give 128 twice.
    std::vector<int16_t> sets;
    for (int32_t i = 0; i < CountChoices(tables.choices); ++i)
        if (sets.empty() || sets.back() != tables.choices[i].set) sets.push_back(tables.choices[i].set);
    return sets;
}

// Pairs a label for failure messages with the tables it names, so one loop can report which type
// failed.
struct TypeCase {
    const char* name;
    const RVParametricTables& tables;
};

// The first three rows are the path components and the last two are the layer objects; some tests
// take only the first three by index.
const TypeCase kAllTypes[] = {
    {"duct", DuctComponentTables()},
    {"pipe", PipeComponentTables()},
    {"cable carrier", CableCarrierComponentTables()},
    {"insulation", InsulationObjectTables()},
    {"lining", LiningObjectTables()},
};

}  // namespace

TEST(ComponentParametersTest, EachComponentTypeDeclaresItsParametersInOrder) {
    const std::vector<std::string> duct = Names(DuctComponentTables());
    const std::vector<std::string> pipe = Names(PipeComponentTables());
    const std::vector<std::string> cable = Names(CableCarrierComponentTables());
    // Sizes are asserted first because the place checks below depend on the exact count and order.
    ASSERT_EQ(duct.size(), 66u);
    ASSERT_EQ(pipe.size(), 64u);
    ASSERT_EQ(cable.size(), 58u);

    const std::vector<std::string> start{"UID", "ComponentType", "OnPrevious"};
    const std::vector<std::string> end{"__Version", "InheritConnectorSettings", "ConstraintConnectorDirection"};
    // std::equal with the short list as its first range compares only the first three names of the
    // longer table.
    EXPECT_TRUE(std::equal(start.begin(), start.end(), duct.begin()));
    // Reverse iterators pin the last three names, so ConstraintConnectorDirection must be the very
    // last parameter.
    EXPECT_TRUE(std::equal(end.rbegin(), end.rend(), duct.rbegin()));
    EXPECT_TRUE(std::equal(start.begin(), start.end(), pipe.begin()));
    EXPECT_TRUE(std::equal(end.rbegin(), end.rend(), pipe.rbegin()));
    EXPECT_TRUE(std::equal(end.rbegin(), end.rend(), cable.rbegin()));
    const std::vector<std::string> cableStart{
        "UID", "ComponentType", "Type", "CableTrayHasCover", "NumCompartments", "OnPrevious"};
    // The cable carrier puts Type, CableTrayHasCover and NumCompartments between ComponentType and
    // OnPrevious, so it does not share the duct and pipe start.
    EXPECT_TRUE(std::equal(cableStart.begin(), cableStart.end(), cable.begin()));

    struct Case {
        const char* name;
        int duct, pipe, cable;
    };
    // Each column is a 1-based place in that type's table, and 0 means the name is absent. For
    // example, at place 30 the pipe has FrictionLoss where the duct has PressureLoss.
    const Case places[] = {
        {"Area", 23, 23, 26},
        {"__Flow", 24, 24, 0},
        {"FrictionFactor", 29, 29, 0},
        {"FrictionLoss", 0, 30, 0},
        {"PressureLoss", 30, 0, 0},
        {"PressureDrop", 31, 31, 0},
        {"RelativeRoughness", 0, 32, 0},
        {"FlowState", 34, 35, 0},
        {"Material", 35, 36, 27},
        {"Width", 38, 39, 30},
        {"Height", 40, 0, 32},
        {"LockHeight", 41, 0, 33},
        {"EndShape", 42, 41, 34},
        {"EndHeight", 45, 0, 37},
        {"LiningThickness", 51, 49, 43},
        {"Display", 57, 55, 49},
        {"SegmentDepth", 62, 60, 54},
    };
    for (const Case& c : places) {
        EXPECT_EQ(Place(DuctComponentTables(), c.name), c.duct) << c.name;
        EXPECT_EQ(Place(PipeComponentTables(), c.name), c.pipe) << c.name;
        EXPECT_EQ(Place(CableCarrierComponentTables(), c.name), c.cable) << c.name;
    }
}

TEST(ComponentParametersTest, NewComponentsStartFromTheDeclaredDefaults) {
    struct Case {
        const char* name;
        const char* value;
        int32_t type;
        int16_t set;
    };
    // These defaults, types and sets must be the same in all three component types. A set of 0
    // means no choice set. The values are compared as exact text, so "true", "True" and "0" are
    // each checked in their own spelling.
    const Case cases[] = {
        {"UID", "-1", RVParameterType::kInteger, 0},
        {"ComponentType", "0", RVParameterType::kPopup, 150},
        {"TaperAngle", "20", RVParameterType::kAngle, 0},
        {"RoundElbow", "true", RVParameterType::kBoolean, 0},
        {"numElbowSegments", "1", RVParameterType::kInteger, 0},
        {"InsulationID", "-1", RVParameterType::kInteger, 0},
        {"LiningID", "-1", RVParameterType::kInteger, 0},
        {"__Version", "2023.04.01", RVParameterType::kText, 0},
        {"Shape", "0", RVParameterType::kPopup, 128},
        {"Display", "1", RVParameterType::kPopup, 133},
        {"Family", "0", RVParameterType::kPopup, 0},
        {"FamilyType", "", RVParameterType::kPopup, 0},
        {"Section", "0", RVParameterType::kArea, 0},
        {"Class", "", RVParameterType::kClass, 0},
        {"LoftRule", "True", RVParameterType::kBoolean, 0},
        {"SegmentDepth", "-25", RVParameterType::kLength, 0},
        {"LockWidth", "0", RVParameterType::kBoolean, 0},
    };
    // FlowState exists only in ducts and pipes and uses set 134; the cable carrier's own popup,
    // Type, uses set 130 instead.
    for (const RVParametricTables* tables : {&DuctComponentTables(), &PipeComponentTables()}) {
        EXPECT_EQ(Entry(*tables, "FlowState").choiceSet, 134);
        EXPECT_STREQ(Entry(*tables, "FlowState").metricDefault, "0");
    }
    EXPECT_EQ(Entry(CableCarrierComponentTables(), "Type").choiceSet, 130);
    // Only the three component types are checked, because insulation and lining have a different
    // fourteen-name table.
    for (const TypeCase& type : {kAllTypes[0], kAllTypes[1], kAllTypes[2]}) {
        for (const Case& c : cases) {
            const RVParameterEntry& entry = Entry(type.tables, c.name);
            EXPECT_STREQ(entry.metricDefault, c.value) << type.name << " " << c.name;
            EXPECT_EQ(entry.type, c.type) << type.name << " " << c.name;
            EXPECT_EQ(entry.choiceSet, c.set) << type.name << " " << c.name;
        }
    }
}

TEST(ComponentParametersTest, MetricAndImperialDocumentsGetTheSameDefaults) {
    for (const TypeCase& type : kAllTypes) {
        // The check covers every entry of all five types, so any parameter whose imperial default
        // differs from its metric one fails here.
        for (int32_t i = 0; i < CountParameters(type.tables.parameters); ++i) {
            const RVParameterEntry& entry = type.tables.parameters[i];
            EXPECT_STREQ(entry.metricDefault, entry.imperialDefault) << type.name << " " << entry.name;
        }
    }
}

TEST(ComponentParametersTest, ChoiceTablesHoldTheirSetsInOrder) {
    // The order matters as well as the membership: the cable carrier's table begins with set 130
    // rather than 128.
    EXPECT_EQ(Sets(CableCarrierComponentTables()), (std::vector<int16_t>{130, 128, 133, 150}));
    EXPECT_EQ(Sets(DuctComponentTables()), (std::vector<int16_t>{128, 129, 133, 134, 150}));
    EXPECT_EQ(Sets(PipeComponentTables()), (std::vector<int16_t>{128, 129, 133, 134, 150}));
    EXPECT_EQ(Sets(InsulationObjectTables()), (std::vector<int16_t>{128}));
    EXPECT_EQ(Sets(LiningObjectTables()), (std::vector<int16_t>{128}));

    // Set 129 means duct families to ducts and component kinds to pipes.
    EXPECT_EQ(Keys(DuctComponentTables(), 129),
              (std::vector<std::string>{"DuctFamily_SupplyAir", "DuctFamily_ReturnAir", "DuctFamily_ExhaustAir",
                                        "DuctFamily_Other"}));
    // Raw positions in the pipe's choice table pin the string table of two rows that fall in set
    // 129, which holds component kinds for pipes and duct families for ducts.
    EXPECT_STREQ(PipeComponentTables().choices[3].stringTable, "PipeSegment");
    EXPECT_STREQ(PipeComponentTables().choices[6].stringTable, "PipeJunction");
    EXPECT_EQ(Keys(DuctComponentTables(), 128),
              (std::vector<std::string>{"choice_Round", "param_Rectangular", "choice_Oval"}));
    EXPECT_EQ(Keys(LiningObjectTables(), 128), Keys(DuctComponentTables(), 128));
    // Set 150 lists seven component kinds, and the first key is the unknown one.
    EXPECT_EQ(Keys(DuctComponentTables(), 150).size(), 7u);
    EXPECT_EQ(Keys(DuctComponentTables(), 150).front(), "UnknownComponent");
    EXPECT_EQ(Keys(CableCarrierComponentTables(), 130).back(), "CableConduit");
    EXPECT_EQ(Keys(PipeComponentTables(), 133), (std::vector<std::string>{"1", "2", "param_Hybrid"}));
}

TEST(ComponentParametersTest, NoParameterUsesSetOneHundredTwentyNineAndEveryUsedSetIsHanded) {
    for (const TypeCase& type : kAllTypes) {
        const std::vector<int16_t> sets = Sets(type.tables);
        for (int32_t i = 0; i < CountParameters(type.tables.parameters); ++i) {
            const RVParameterEntry& entry = type.tables.parameters[i];
            // Set 129 is present in the duct and pipe choice tables, but no parameter may point at
            // it.
            EXPECT_NE(entry.choiceSet, 129) << type.name << " " << entry.name;
            if (entry.choiceSet == 0) continue;
            // Any parameter with a set must be a popup, and its set must appear in its own type's
            // choice table. A popup with set 0, such as Family or MEPCategory, is allowed because
            // the converse is not checked.
            EXPECT_EQ(entry.type, RVParameterType::kPopup) << type.name << " " << entry.name;
            EXPECT_NE(std::find(sets.begin(), sets.end(), entry.choiceSet), sets.end())
                << type.name << " " << entry.name;
        }
    }
}

TEST(ComponentParametersTest, ParametersShareTheirLocalisedNamesAsDeclared) {
    const RVParametricTables& duct = DuctComponentTables();
    // OnPrevious reuses the UID label key rather than having its own.
    EXPECT_STREQ(Entry(duct, "OnPrevious").key, "param_UID");
    EXPECT_STREQ(Entry(duct, "strFamily").key, Entry(duct, "Family").key);
    EXPECT_STREQ(Entry(duct, "strFamilyType").key, Entry(duct, "FamilyType").key);
    for (const char* name : {"InsulationID", "LiningID", "__DirectionIsReversed", "__Version"})
        EXPECT_STREQ(Entry(duct, name).key, "param_DoNotChange") << name;
    // The lowercase "global" of Width and EndWidth and the capitalised "Global" of Height are both
    // kept as declared; the text test below maps one to the other.
    for (const char* name : {"Width", "EndWidth"}) EXPECT_STREQ(Entry(duct, name).stringTable, "global") << name;
    EXPECT_STREQ(Entry(duct, "Height").stringTable, "Global");
    // ShowDirection takes its label from a host string file with a numeric key, so the text test
    // skips it.
    EXPECT_STREQ(Entry(duct, "ShowDirection").stringTable, "Rerurevidez/Strings/700 ObjInfo Palette.rvstrings");
    EXPECT_STREQ(Entry(duct, "ShowDirection").key, "254");
    EXPECT_STREQ(Entry(CableCarrierComponentTables(), "CableTrayHasCover").stringTable, "CableCarrier");

    const RVParametricTables& lining = LiningObjectTables();
    // The lining's MaterialID and strMaterial share one label, and EndWidth and EndHeight reuse
    // the Width and Height labels.
    EXPECT_STREQ(Entry(lining, "MaterialID").key, Entry(lining, "strMaterial").key);
    EXPECT_STREQ(Entry(lining, "EndWidth").key, "param_Width");
    EXPECT_STREQ(Entry(lining, "EndHeight").key, "param_Height");
    EXPECT_STREQ(Entry(lining, "IsTransition").key, "param_DoNotChange");
}

TEST(ComponentParametersTest, InsulationAndLiningShareOneTableOfFourteen) {
    // Insulation and lining must match this list exactly in order and count, not just contain
    // these names.
    const std::vector<std::string> expected{
        "UID",      "MEPCategory", "MaterialID", "strMaterial", "NumSegments", "MaterialThickness", "Shape",
        "EndShape", "Width",       "EndWidth",   "Height",      "EndHeight",   "IsTransition",      "__Version"};
    EXPECT_EQ(Names(InsulationObjectTables()), expected);
    EXPECT_EQ(Names(LiningObjectTables()), expected);
    const RVParametricTables& insulation = InsulationObjectTables();
    // MEPCategory is a popup with no choice set and a default of "-1".
    EXPECT_STREQ(Entry(insulation, "MEPCategory").metricDefault, "-1");
    EXPECT_EQ(Entry(insulation, "MEPCategory").type, RVParameterType::kPopup);
    EXPECT_EQ(Entry(insulation, "MEPCategory").choiceSet, 0);
    EXPECT_EQ(Entry(insulation, "Width").type, RVParameterType::kLength);
    EXPECT_STREQ(Entry(insulation, "IsTransition").metricDefault, "False");
}

TEST(ComponentParametersTest, ExtensionsHandTheirTablesNameAndVersion) {
    struct Case {
        // Each extension is built with nullptr, so only the calls that read static data are
        // exercised.
        std::unique_ptr<IExtensionParametric> extension;
        const char* universalName;
        int32_t version;
        const char* stringTable;
        const RVParametricTables& tables;
    };
    // Components report version 1 and layer objects report version 0. Universal names are compared
    // exactly, so "NK_CablecarrierComponent" keeps its lowercase c, while its string table is
    // "CableCarrierComponent".
    Case cases[] = {
        {std::make_unique<DuctComponent>(nullptr), "NK_DuctComponent", 1, "DuctComponent", DuctComponentTables()},
        {std::make_unique<PipeComponent>(nullptr), "NK_PipeComponent", 1, "PipeComponent", PipeComponentTables()},
        {std::make_unique<CableCarrierComponent>(nullptr), "NK_CablecarrierComponent", 1, "CableCarrierComponent",
         CableCarrierComponentTables()},
        {std::make_unique<InsulationObject>(nullptr), "NK_Insulation", 0, "InsulationObject", InsulationObjectTables()},
        {std::make_unique<LiningObject>(nullptr), "NK_Lining", 0, "LiningObject", LiningObjectTables()},
    };
    for (Case& c : cases) {
        EXPECT_EQ(c.extension->GetUniversalName(), TXString(c.universalName));
        EXPECT_EQ(c.extension->GetVersion(), c.version) << c.universalName;
        // GetTables returns the bundle by value, but the parameter and choice pointers must equal
        // the static tables', so each extension hands out the same arrays the free functions
        // return.
        const RVParametricTables tables = c.extension->GetTables();
        EXPECT_EQ(tables.parameters, c.tables.parameters) << c.universalName;
        EXPECT_EQ(tables.choices, c.tables.choices) << c.universalName;
        ASSERT_NE(tables.definition, nullptr);
        EXPECT_STREQ(tables.definition->stringTable, c.stringTable);
        EXPECT_STREQ(tables.definition->key, "localized_name");
        EXPECT_EQ(tables.definition->objectKind, RVObjectKind::kPathBased);
        // A value-initialised std::array is six zero bytes, so every definition flag must be zero.
        EXPECT_EQ(tables.definition->flags, (std::array<uint8_t, 6>{}));
    }
}

// The fixture is needed here because LoadLocalized reads the module's string files.
class ComponentParameterTextsTest : public ModuleFixture {};

TEST_F(ComponentParameterTextsTest, EveryNameAndChoiceOfTheModulesTablesHasAText) {
    // The host's own string files are the host's; "global" is found as
    // "Global" by hosts whose file names ignore case.
    const auto text = [](const char* table, const char* key) {
        const std::string name = table;
        return TXString::LoadLocalized(name == "global" ? "Global" : table, key);
    };
    // True when the table path does not begin with the host prefix: rfind from position 0 matches
    // only at the start.
    const auto isModuleTable = [](const char* table) { return std::string(table).rfind("Rerurevidez/", 0) != 0; };
    for (const TypeCase& type : kAllTypes) {
        const RVParametricTables& t = type.tables;
        // The definition's own name is checked without the module filter.
        EXPECT_FALSE(text(t.definition->stringTable, t.definition->key).IsEmpty()) << type.name;
        for (int32_t i = 0; i < CountParameters(t.parameters); ++i) {
            const RVParameterEntry& p = t.parameters[i];
            if (!isModuleTable(p.stringTable)) continue;
            EXPECT_FALSE(text(p.stringTable, p.key).IsEmpty()) << type.name << " " << p.name;
        }
        for (int32_t i = 0; i < CountChoices(t.choices); ++i) {
            const RVChoiceEntry& c = t.choices[i];
            if (!isModuleTable(c.stringTable)) continue;
            // A failure names the set and value of the choice, since choice keys alone can repeat
            // across sets.
            EXPECT_FALSE(text(c.stringTable, c.key).IsEmpty()) << type.name << " " << c.set << " " << c.value;
        }
    }
}
