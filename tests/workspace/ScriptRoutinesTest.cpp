/*
 * Tests the script routine library the host offers to scripts: the catalogue of routines and their
 * signatures, how the host checks and parses arguments, and what each routine reads, writes or
 * asks the user. ScriptRoutinesTest sends calls by name through the engine's script host and
 * checks that they ran and returned the expected type. The derived fixtures build their own
 * scenes: layers and a selection for moving to a layer, duct components for path repair, and
 * panels with circuits for the panel queries. Results are judged through the document dump, the
 * undo history, the alert log and the scripted dialog runs the engine records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ComponentDrawingFixture.h"
#include "DialogReaders.h"
#include "DocumentChecks.h"
#include "IfcTypeMappings.h"
#include "InternalIndexInterface.h"
#include "Layers.h"
#include "ModuleFixture.h"
#include "ObjectLockInterface.h"
#include "PanelFixture.h"
#include "Pictures.h"
#include "Symbols.h"
#include "objects/symbols/RVSymbolObjectObj.h"
#include "organisation/CMenu_Defaults.h"
#include "organisation/ifc/DefaultIfcMapping.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVObject.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/Families.h"
#include "settings/FamilyTypes.h"
#include "ui/dialogs/CChooseResourceDialog.h"
#include "ui/dialogs/CSelectLayersDialog.h"

namespace script_routines_tests {

using StandIn::DialogScript;
using StandIn::ObjectId;
using StandIn::ScriptArgument;
using StandIn::ScriptCallResult;

// What a script sees of a routine: its parameters as "name TYPE" and its
// result's type, "" for none.
struct Row {
    const char* name;
    // Each entry is the parameter name, a space, and the type as ScriptTypeName prints it, so a
    // by-reference text reads "Name VAR STRING".
    std::vector<std::string> parameters;
    const char* result;
};

class ScriptRoutinesTest : public ModuleFixture {
protected:
    // Fails the test with the host's error text when the host refuses the call, but still returns
    // the block, so callers can go on and inspect whatever the block holds.
    ScriptCallResult Call(const char* name, const std::vector<ScriptArgument>& arguments = {}) {
        ScriptCallResult call = engine.Scripts().Call(name, arguments);
        EXPECT_TRUE(call.ran) << name << ": " << call.error;
        return call;
    }
    // Checks the result type before reading the integer, so a routine that answers another type
    // fails here instead of yielding a meaningless number.
    int32_t LongInt(const char* name, const std::vector<ScriptArgument>& arguments) {
        const ScriptCallResult call = Call(name, arguments);
        EXPECT_EQ(call.block.result.type, RVScriptType::kLongInt) << name;
        return call.block.result.integer;
    }
    // Same as LongInt, for routines whose result is text.
    TXString String(const char* name, const std::vector<ScriptArgument>& arguments) {
        const ScriptCallResult call = Call(name, arguments);
        EXPECT_EQ(call.block.result.type, RVScriptType::kString) << name;
        return call.block.result.text;
    }
    // Short builders for number, text and object arguments that keep argument lists in the tests
    // compact.
    static ScriptArgument N(int32_t value) { return ScriptArgument::Number(value); }
    static ScriptArgument T(const TXString& value) { return ScriptArgument::Text(value); }
    static ScriptArgument H(RVHandle value) { return ScriptArgument::Object(value); }
};

// Catalogue order matters: each entry's index must equal its position in this table, and scripts
// call routines by that index.
TEST_F(ScriptRoutinesTest, TheHostListsTheNineteenRoutinesUnderNorvaskelWithTheirParameters) {
    const std::vector<Row> expected = {
        {"NK_GenerateWorkspace", {}, ""},
        {"NK_DefaultReports", {}, ""},
        {"NK_DataMapping", {}, ""},
        {"NK_UnhideRecords", {}, ""},
        {"NK_SelectSymbolDialog", {"Symbol STRING", "FolderSpecifier INTEGER", "Subfolder STRING"}, "STRING"},
        {"NK_SelectSimilar", {"TraverseWhat INTEGER"}, ""},
        {"NK_ConvertToArray", {}, ""},
        {"NK_ConvertToSymbolObject", {}, ""},
        {"NK_MoveToLayer", {"ToLayer HANDLE"}, ""},
        {"NK_FixPaths", {}, ""},
        {"NK_GetInternalIndex", {"hObject HANDLE"}, "LONGINT"},
        {"NK_NumPanels", {"FamilyIndex LONGINT"}, "LONGINT"},
        {"NK_GetPanel", {"FamilyIndex LONGINT", "PanelIndex LONGINT"}, "HANDLE"},
        {"NK_NumCircuits", {"PanelID LONGINT"}, "LONGINT"},
        {"NK_GetCircuit",
         {"PanelID LONGINT", "CircuitIndex LONGINT", "Name VAR STRING", "FamilyIndex VAR LONGINT",
          "FamilyTypeIndex VAR LONGINT"},
         "LONGINT"},
        {"NK_NumFamilies", {"DisciplineIndex LONGINT"}, "LONGINT"},
        {"NK_GetFamilyName", {"DisciplineIndex LONGINT", "FamilyIndex LONGINT"}, "STRING"},
        {"NK_NumFamilyTypes", {"DisciplineIndex LONGINT", "FamilyIndex LONGINT"}, "LONGINT"},
        {"NK_GetFamilyTypeInfo",
         {"DisciplineIndex LONGINT", "FamilyIndex LONGINT", "FamilyTypeIndex LONGINT", "Name VAR STRING",
          "Abbrevation VAR STRING", "Class VAR STRING"},
         "BOOLEAN"},
    };
    const std::vector<StandIn::ScriptRoutineEntry> catalogue = engine.Scripts().Catalogue();
    // ASSERT rather than EXPECT, so a short catalogue stops the test before the loop indexes past
    // its end.
    ASSERT_EQ(catalogue.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const StandIn::ScriptRoutineEntry& entry = catalogue[i];
        EXPECT_EQ(entry.library, "NK_VSRoutines");
        EXPECT_EQ(entry.index, int32_t(i));
        EXPECT_EQ(entry.name, expected[i].name);
        EXPECT_EQ(entry.category, "Norvaskel") << expected[i].name;
        std::vector<std::string> parameters;
        // Rebuilds "name TYPE" strings so they can be compared whole with Row::parameters.
        for (const RVScriptParameter& parameter : entry.parameters)
            parameters.push_back(std::string(parameter.name) + " " + StandIn::ScriptTypeName(parameter.type));
        EXPECT_EQ(parameters, expected[i].parameters) << expected[i].name;
        EXPECT_EQ(StandIn::ScriptTypeName(entry.resultType), expected[i].result) << expected[i].name;
    }
    EXPECT_EQ(catalogue[0].description,
              "This functions allows the client to generate workspace items for all our tools.");
    // Index 18 is the last of the 19 entries; only the first and last descriptions are pinned.
    EXPECT_EQ(catalogue[18].description, "Do not use this");
}

// An index outside 0..18 is still accepted by CallByIndex, which returns true, but the call must
// leave the result empty, the arguments as given and the document untouched.
TEST_F(ScriptRoutinesTest, AnIndexOutsideTheTableRunsNothingAndWritesNothing) {
    // A selection the commands at the table's ends would act on.
    const RVHandle line = gSDK->CreateLine2D({0, 0}, {100, 0});
    gSDK->SetObjectSelected(line, 1);
    // Snapshots of the document and of the undo history length are taken before the loop, so a
    // write made for any of the indexes shows up in the checks after it.
    const std::string before = doc().Dump();
    const size_t steps = engine.Undo().History().size();
    // Covers the value just below zero, the negated table size, the int32 minimum (which must not
    // wrap round to a valid index), the table size itself, one past it and a far value.
    for (int32_t index : {-1, -19, std::numeric_limits<int32_t>::min(), 19, 20, 1000}) {
        RVScriptCallBlock block;
        // A valid LONGINT in slot 0 and a VAR STRING in slot 2 give a routine run by mistake
        // inputs to act on and an output to overwrite.
        block.arguments[0] = {RVScriptType::kLongInt, 2, {}, nullptr};
        block.arguments[2] = {RVScriptType::kVarString, 0, "unchanged", nullptr};
        // A copy made before the call, so every argument can be compared afterwards.
        const RVScriptCallBlock given = block;
        ASSERT_TRUE(engine.Scripts().CallByIndex("NK_VSRoutines", index, block));
        EXPECT_EQ(block.result, RVScriptValue{}) << index;
        EXPECT_EQ(block.arguments, given.arguments) << index;
    }
    EXPECT_EQ(doc().Dump(), before);
    EXPECT_EQ(engine.Undo().History().size(), steps);
    EXPECT_TRUE(engine.Alerts().Entries().empty());
    EXPECT_TRUE(engine.Dialogs().Runs().empty());
}

TEST_F(ScriptRoutinesTest, TheDataMappingRoutineWritesTheDefaultMappingAsItsMenuDoes) {
    Call("NK_DataMapping");
    const StandIn::IfcTypeMappings byRoutine = doc().IfcMappings();
    // The routine writes as many mapped types as the default mapping holds.
    EXPECT_EQ(byRoutine.types.size(), Norvaskel::BuildDefaultIfcDataMapping().size());
    engine.Menus().Run("NK_Defaults", Norvaskel::DefaultsItem::kIfcMapping);
    // Running the menu item over the routine's result leaves the mappings equal, so both write the
    // same mapping.
    EXPECT_EQ(doc().IfcMappings(), byRoutine);
}

TEST_F(ScriptRoutinesTest, TheHostRefusesCallsWhoseArgumentsDoNotFitTheRoutine) {
    struct Case {
        const char* name;
        std::vector<ScriptArgument> arguments;
    };
    // The cases are an unknown name, too few arguments, too many, text where a LONGINT is due,
    // 40000 for an INTEGER (999 and -1 are accepted further down, so this is a range check on the
    // argument, not on the option), a number where a HANDLE is due, and a flag where a VAR STRING
    // is due.
    const std::vector<Case> cases = {
        {"NK_NoSuchRoutine", {}},
        {"NK_NumFamilies", {}},
        {"NK_NumFamilies", {N(1), N(2)}},
        {"NK_NumFamilies", {T("1")}},
        {"NK_SelectSimilar", {N(40000)}},
        {"NK_MoveToLayer", {N(0)}},
        {"NK_GetFamilyTypeInfo", {N(1), N(0), N(0), T(""), T(""), ScriptArgument::Flag(true)}},
    };
    for (const Case& c : cases) {
        const ScriptCallResult call = engine.Scripts().Call(c.name, c.arguments);
        EXPECT_FALSE(call.ran) << c.name;
        // A refusal must also explain itself, not just report that nothing ran.
        EXPECT_FALSE(call.error.empty()) << c.name;
    }
    // Names are matched without regard to case, as the script language does.
    EXPECT_EQ(LongInt("nk_numfamilies", {N(2)}), 4);
}

TEST_F(ScriptRoutinesTest, FamiliesAreCountedAndNamedPerDiscipline) {
    // A bad family index returns this text instead of an empty string.
    const TXString outOfRange = "Index out of range.";
    struct Case {
        int32_t discipline;
        int32_t families;
    };
    // Codes 0, 4 and -1 answer zero families rather than an error.
    for (const Case c : {Case{0, 0}, Case{1, 12}, Case{2, 4}, Case{3, 9}, Case{4, 0}, Case{-1, 0}}) {
        EXPECT_EQ(LongInt("NK_NumFamilies", {N(c.discipline)}), c.families) << c.discipline;
        // The body runs only for disciplines that have families, so DisciplineFromCode is
        // dereferenced only for codes 1 to 3.
        for (int32_t family = 0; family < c.families; ++family)
            EXPECT_EQ(String("NK_GetFamilyName", {N(c.discipline), N(family)}),
                      Norvaskel::GetFamilyName(*Norvaskel::DisciplineFromCode(c.discipline), family));
        // One past the last family and -1 both give the out-of-range text; for disciplines with no
        // families, family 0 is already out of range.
        EXPECT_EQ(String("NK_GetFamilyName", {N(c.discipline), N(c.families)}), outOfRange) << c.discipline;
        EXPECT_EQ(String("NK_GetFamilyName", {N(c.discipline), N(-1)}), outOfRange) << c.discipline;
    }
    // Guards the loop above against passing by comparing an empty name with an empty name.
    EXPECT_FALSE(String("NK_GetFamilyName", {N(2), N(0)}).IsEmpty());
}

TEST_F(ScriptRoutinesTest, AFamilyTypeIsFoundByItsIdWithinItsFamily) {
    using Norvaskel::Discipline;
    const std::vector<Norvaskel::FamilyTypeRecord> supply = Norvaskel::GetFamilyTypesOfFamily(Discipline::kDucting, 0);
    ASSERT_FALSE(supply.empty());
    Norvaskel::FamilyTypeRecord type = supply.front();
    // Gives the first type a class with a known name, stored through UpdateFamilyType, so the
    // routine's Class output has a value to check.
    type.ClassIndex = gSDK->CreateClass("Ducts-Supply");
    Norvaskel::UpdateFamilyType(Discipline::kDucting, type);

    EXPECT_EQ(LongInt("NK_NumFamilyTypes", {N(2), N(0)}), int32_t(supply.size()));
    // An unknown family or discipline counts zero types instead of failing.
    EXPECT_EQ(LongInt("NK_NumFamilyTypes", {N(2), N(99)}), 0);
    EXPECT_EQ(LongInt("NK_NumFamilyTypes", {N(0), N(0)}), 0);

    // All three VAR STRINGs start as "old", so the checks can tell whether the routine overwrote
    // them.
    const auto info = [&](int32_t discipline, int32_t family, int32_t id) {
        return Call("NK_GetFamilyTypeInfo", {N(discipline), N(family), N(id), T("old"), T("old"), T("old")});
    };
    // The third argument is the type's Id, not its position in the family's list.
    const ScriptCallResult found = info(2, 0, type.Id);
    EXPECT_EQ(found.block.result, (RVScriptValue{RVScriptType::kBoolean, 1, {}, nullptr}));
    EXPECT_EQ(found.block.arguments[3].text, type.Name);
    EXPECT_EQ(found.block.arguments[4].text, type.Abbreviation);
    EXPECT_EQ(found.block.arguments[5].text, "Ducts-Supply");
    // The output slot keeps its VAR STRING type after being written.
    EXPECT_EQ(found.block.arguments[3].type, RVScriptType::kVarString);

    // Another family, an id no type has, another discipline: nothing found,
    // and the texts are emptied.
    for (const auto& [discipline, family, id] :
         {std::tuple{2, 1, type.Id}, std::tuple{2, 0, 9999}, std::tuple{0, 0, type.Id}, std::tuple{2, 0, -1}}) {
        const ScriptCallResult none = info(discipline, family, id);
        EXPECT_EQ(none.block.result, (RVScriptValue{RVScriptType::kBoolean, 0, {}, nullptr}));
        // A miss returns FALSE and empties all three texts, unlike NK_GetCircuit below, which
        // leaves its outputs alone.
        for (size_t text : {3u, 4u, 5u}) EXPECT_EQ(none.block.arguments[text].text, "") << discipline << family << id;
    }
}

TEST_F(ScriptRoutinesTest, TheInternalIndexComesFromTheHostsInterfaceAndIsMinusOneWithoutIt) {
    const RVHandle line = gSDK->CreateLine2D({0, 0}, {100, 0});
    // The routine gives the same index the SDK reports, which is nonzero for a real object; a null
    // handle gives 0.
    EXPECT_EQ(LongInt("NK_GetInternalIndex", {H(line)}), gSDK->GetObjectInternalIndex(line));
    EXPECT_NE(gSDK->GetObjectInternalIndex(line), 0);
    EXPECT_EQ(LongInt("NK_GetInternalIndex", {H(nullptr)}), 0);

    // Without the host's factory for InternalIndexInterface the routine answers -1, and no
    // host-made component objects remain after the call.
    engine.Components().RemoveHostFactory(InternalIndexInterface::kID);
    EXPECT_EQ(LongInt("NK_GetInternalIndex", {H(line)}), -1);
    EXPECT_EQ(engine.Components().HostMadeObjectCount(), 0u);
}

// A command line could name no object, and could not pass a STRING that
// looked like a number or a flag.
TEST_F(ScriptRoutinesTest, CommandLineArgumentsNameObjectsAndQuoteTexts) {
    const RVHandle line = gSDK->CreateLine2D({0, 0}, {100, 0});
    gSDK->SetObjectName(line, "Main run");
    const int32_t index = gSDK->GetObjectInternalIndex(line);
    // "@name" finds an object by name, regardless of case, and "#n" finds it by internal index.
    for (const std::string& text : {std::string("@Main run"), std::string("@MAIN RUN"), "#" + std::to_string(index)}) {
        ScriptArgument argument;
        std::string error;
        ASSERT_TRUE(engine.Scripts().ParseArgument(text, argument, error)) << text << ": " << error;
        EXPECT_EQ(LongInt("NK_GetInternalIndex", {argument}), index) << text;
    }
    // An unknown name, a zero or negative index, trailing characters and a number past the int32
    // range all fail, and the error must quote the text after the prefix, such as "nobody" or
    // "12x".
    for (const char* missing : {"@nobody", "#0", "#-3", "#12x", "#99999999999"}) {
        ScriptArgument argument;
        std::string error;
        EXPECT_FALSE(engine.Scripts().ParseArgument(missing, argument, error)) << missing;
        EXPECT_NE(error.find(std::string(missing).substr(1)), std::string::npos) << error;
    }
    struct Case {
        const char* typed;
        ScriptArgument::Kind kind;
        int32_t number;
        const char* text;
    };
    using Kind = ScriptArgument::Kind;
    // Bare 12 and true become a number and a flag; text wholly inside quotes loses the quotes and
    // keeps digits, true or a leading @ as plain text; a lone quote, or text that does not start
    // with a quote, is taken literally.
    for (const Case& c : {Case{"12", Kind::kNumber, 12, ""}, Case{"\"12\"", Kind::kText, 0, "12"},
                          Case{"true", Kind::kFlag, 1, ""}, Case{"\"true\"", Kind::kText, 0, "true"},
                          Case{"\"@Main run\"", Kind::kText, 0, "@Main run"}, Case{"\"\"", Kind::kText, 0, ""},
                          Case{"\"", Kind::kText, 0, "\""}, Case{"a \"b\"", Kind::kText, 0, "a \"b\""}}) {
        ScriptArgument argument;
        std::string error;
        ASSERT_TRUE(engine.Scripts().ParseArgument(c.typed, argument, error)) << c.typed;
        EXPECT_EQ(argument.kind, c.kind) << c.typed;
        EXPECT_EQ(argument.number, c.number) << c.typed;
        EXPECT_EQ(argument.text, TXString(c.text)) << c.typed;
    }
}

TEST_F(ScriptRoutinesTest, TheSymbolChooserAnswersTheNameSelectedWhenItClosed) {
    for (const char* name : {"Valve", "Pump"}) {
        // Each definition gets a rectangle, so neither symbol is empty.
        const ObjectId definition = StandIn::CreateSymbolDefinition(doc(), name);
        gSDK->AddObjectToContainer(gSDK->CreateRectangle({-10, 10, 10, -10}), handle(definition));
    }
    // Runs one dialog script, then asks with "Valve" as the starting symbol, folder 0 and no
    // subfolder.
    const auto choose = [&](DialogScript script) {
        engine.Dialogs().Script(std::move(script));
        return String("NK_SelectSymbolDialog", {T("Valve"), N(0), T("")});
    };
    using RVFC::RVUI::CChooseResourceDialog;
    // Cancel with no new choice keeps the starting name; choosing Pump answers Pump whether the
    // dialog closes with OK or with Cancel, so the result is whatever the browser holds when it
    // closes.
    EXPECT_EQ(choose(DialogScript().Cancel()), "Valve");
    EXPECT_EQ(choose(DialogScript().ChooseText(CChooseResourceDialog::kBrowser, "Pump").OK()), "Pump");
    EXPECT_EQ(choose(DialogScript().ChooseText(CChooseResourceDialog::kBrowser, "Pump").Cancel()), "Pump");
    ExpectNoRefusedSteps(engine);
    // No dialog answer at all: the host cancels it.
    EXPECT_EQ(String("NK_SelectSymbolDialog", {T("Nothing of that name"), N(0), T("")}), "");
}

TEST_F(ScriptRoutinesTest, TheCommandRoutinesRunTheirCommands) {
    // Unhide: a hidden record format is listed again.
    const RVHandle format = RVFC::RVObjects::RVRecordFormatObj::Create("Hidden data").GetHandle();
    ASSERT_TRUE(gSDK->SetObjectPropertyByCode(format, RVPropertyCode::kShownInFormatLists, false));
    Call("NK_UnhideRecords");
    bool listed = false;
    // Both the read and its value must succeed; a failed read leaves listed false.
    EXPECT_TRUE(gSDK->GetObjectPropertyByCode(format, RVPropertyCode::kShownInFormatLists, listed) && listed);

    // Select similar over the traversal the script names.
    const RVHandle first = gSDK->CreateLine2D({0, 0}, {100, 0});
    const RVHandle second = gSDK->CreateLine2D({0, 50}, {100, 50});
    const RVHandle box = gSDK->CreateRectangle({0, 10, 10, 0});
    gSDK->SetObjectSelected(first, 1);
    // Only the second line is the same kind of object as the selected first one; the rectangle
    // stays unselected.
    Call("NK_SelectSimilar", {N(RVTraversal::kAllEditable)});
    EXPECT_TRUE(gSDK->IsObjectSelected(second));
    EXPECT_FALSE(gSDK->IsObjectSelected(box));
    // An option the host does not know is the host's to refuse.
    Call("NK_SelectSimilar", {N(999)});
    // These calls only need to run; the host decides what an unknown traversal does.
    Call("NK_SelectSimilar", {N(-1)});

    // Convert the selection to an array.
    gSDK->SetObjectSelected(first, 0);
    gSDK->SetObjectSelected(second, 0);
    gSDK->SetObjectSelected(box, 1);
    Call("NK_ConvertToArray");
    EXPECT_EQ(engine.Undo().History().back().name, "Convert to array");

    // Convert symbols to symbol objects.
    const ObjectId valve = StandIn::CreateSymbolDefinition(doc(), "Valve");
    gSDK->AddObjectToContainer(gSDK->CreateRectangle({-10, 10, 10, -10}), handle(valve));
    const RVHandle instance = handle(StandIn::CreateSymbolInstance(doc(), valve, doc().ActiveLayer(), {0, 0, 0}, 0));
    // Clears the whole selection on the active layer, so that only the symbol instance is
    // converted.
    for (RVHandle m = gSDK->GetFirstMemberObject(gSDK->GetActiveLayer()); m; m = gSDK->GetNextObject(m))
        gSDK->SetObjectSelected(m, 0);
    gSDK->SetObjectSelected(instance, 1);
    Call("NK_ConvertToSymbolObject");
    // The instance's handle no longer refers to an object of any type once it has been converted.
    EXPECT_EQ(gSDK->GetObjectTypeCode(instance), RVObjectType::kNone);
    int32_t symbolObjects = 0;
    for (RVHandle m = gSDK->GetFirstMemberObject(gSDK->GetActiveLayer()); m; m = gSDK->GetNextObject(m))
        if (Norvaskel::IsSymbolObject(m)) ++symbolObjects;
    // Exactly one symbol object is left on the layer, the replacement for the converted instance.
    EXPECT_EQ(symbolObjects, 1);
}

TEST_F(ScriptRoutinesTest, ALockIsKeptWithTheDocument) {
    const RVHandle line = gSDK->CreateLine2D({0, 0}, {100, 0});
    const int32_t index = gSDK->GetObjectInternalIndex(line);
    {
        // The inner scope ends the interface pointer's life before the document is saved and
        // reopened.
        const RVFC::RVCOMPtr<ObjectLockInterface> locks(ObjectLockInterface::kID);
        ASSERT_TRUE(locks);
        EXPECT_FALSE(locks->IsLocked(line));
        ASSERT_TRUE(locks->SetLocked(line, true));
        // A null object cannot be locked.
        EXPECT_FALSE(locks->SetLocked(nullptr, true));
    }
    ASSERT_TRUE(SaveAndReopen(engine));
    const RVFC::RVCOMPtr<ObjectLockInterface> locks(ObjectLockInterface::kID);
    // The handle does not survive the reopen, so the object is found again by the internal index
    // noted before saving.
    EXPECT_TRUE(locks->IsLocked(gSDK->GetObjectByInternalIndex(index)));
}

// Objects on the active layer "Ground" and on "Upper"; one of them locked.
class MoveToLayerTest : public ScriptRoutinesTest {
protected:
    // Sets up a, b, locked and unselected on Ground, and onUpper drawn while Upper is active,
    // after which Ground is made active again. The sheet layer is there so the dialog can show
    // that it lists design layers only. All but unselected are selected, and locked is locked
    // through the lock interface.
    MoveToLayerTest() {
        ground = handle(doc().ActiveLayer());
        upper = handle(StandIn::CreateLayer(doc(), "Upper", RVLayerType::kDesign));
        sheet = handle(StandIn::CreateLayer(doc(), "Sheet 1", RVLayerType::kSheet));
        a = gSDK->CreateLine2D({0, 0}, {100, 0});
        b = gSDK->CreateRectangle({0, 10, 10, 0});
        locked = gSDK->CreateLine2D({0, 50}, {100, 50});
        unselected = gSDK->CreateLine2D({0, 90}, {100, 90});
        doc().SetActiveLayer(engine.Resolve(upper));
        onUpper = gSDK->CreateLine2D({0, 0}, {0, 100});
        doc().SetActiveLayer(engine.Resolve(ground));
        for (RVHandle object : {a, b, locked, onUpper}) gSDK->SetObjectSelected(object, 1);
        const RVFC::RVCOMPtr<ObjectLockInterface> locks(ObjectLockInterface::kID);
        EXPECT_TRUE(locks && locks->SetLocked(locked, true));
    }

    // Finds the layer that contains the object; LayersOfAll lists those layers in a fixed order:
    // a, b, locked, unselected, onUpper.
    RVHandle LayerOf(RVHandle object) { return RVFC::RVObjects::RVObject(object).FindContainingLayer(); }
    std::vector<RVHandle> LayersOfAll() {
        return {LayerOf(a), LayerOf(b), LayerOf(locked), LayerOf(unselected), LayerOf(onUpper)};
    }
    bool AnySelected() {
        for (RVHandle object : {a, b, locked, unselected, onUpper})
            if (gSDK->IsObjectSelected(object)) return true;
        return false;
    }
    // The dialog's tick column, row by row (the design layers in layer order).
    std::vector<int32_t> TicksShown() {
        // Returns an empty list when no dialog has run, so a call that skipped the dialog compares
        // unequal to any expected ticks.
        const StandIn::DialogRun* run = engine.Dialogs().LastRun();
        if (!run) return {};
        const StandIn::ListBrowserModel& list = run->shown.Find(RVFC::RVUI::CSelectLayersDialog::kList)->list;
        std::vector<int32_t> ticks;
        for (int32_t row = 0; row < list.RowCount(); ++row) ticks.push_back(list.IndexValue(row, 0));
        return ticks;
    }
    static constexpr int32_t kTicked = RVFC::RVUI::CSelectLayersDialog::kTicked;
    static constexpr int32_t kNotTicked = RVFC::RVUI::CSelectLayersDialog::kNotTicked;

    RVHandle ground = nullptr, upper = nullptr, sheet = nullptr;
    RVHandle a = nullptr, b = nullptr, locked = nullptr, unselected = nullptr, onUpper = nullptr;
};

TEST_F(MoveToLayerTest, ALayerArgumentMovesTheUnlockedSelectionInOneStepThatUndoesExactly) {
    // The dump leaves out counters, so that undo can be compared against it exactly.
    const std::string before = DumpApartFromCounters(doc());
    const size_t steps = engine.Undo().History().size();
    Call("NK_MoveToLayer", {H(upper)});
    EXPECT_TRUE(engine.Dialogs().Runs().empty());
    // a and b move; locked stays because it is locked; unselected stays because it was never
    // selected; onUpper was already on Upper.
    EXPECT_EQ(LayersOfAll(), (std::vector<RVHandle>{upper, upper, ground, ground, upper}));
    EXPECT_FALSE(AnySelected());
    // The whole move is one undo step, and one undo restores everything.
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    EXPECT_EQ(engine.Undo().History().back().name, "Move objects to layer");

    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");
}

TEST_F(MoveToLayerTest, WithoutALayerTheUserPicksOneAndTheNextCallOffersItAgain) {
    const std::vector<RVHandle> unmoved = LayersOfAll();
    // A non-layer object, then no object: each opens the dialog, which lists
    // the design layers; Cancel moves nothing.
    for (RVHandle notALayer : {a, static_cast<RVHandle>(nullptr)}) {
        engine.Dialogs().Script(DialogScript().Cancel());
        Call("NK_MoveToLayer", {H(notALayer)});
        ASSERT_NE(engine.Dialogs().LastRun(), nullptr);
        // Column 1 holds the layer names, Ground's own name and Upper; "Sheet 1" is left out as a
        // sheet layer.
        EXPECT_EQ(ColumnTexts(engine.Dialogs().LastRun()->shown, RVFC::RVUI::CSelectLayersDialog::kList, 1),
                  (std::vector<TXString>{gSDK->GetObjectName(ground), "Upper"}));
        // The first call ticks nothing, since no layer has been chosen before.
        EXPECT_EQ(TicksShown(), (std::vector<int32_t>{kNotTicked, kNotTicked}));
        EXPECT_EQ(LayersOfAll(), unmoved);
        EXPECT_TRUE(gSDK->IsObjectSelected(a));
    }

    // Two ticked layers move nothing.
    engine.Dialogs().Script(DialogScript()
                                .ClickCell(RVFC::RVUI::CSelectLayersDialog::kList, 0, 0)
                                .ClickCell(RVFC::RVUI::CSelectLayersDialog::kList, 1, 0)
                                .OK());
    // Ticking both rows and pressing OK moves nothing, because the move needs exactly one layer.
    Call("NK_MoveToLayer", {H(nullptr)});
    EXPECT_EQ(LayersOfAll(), unmoved);

    // Ticking only row 1, Upper, gives the same result as passing Upper directly.
    engine.Dialogs().Script(DialogScript().ClickCell(RVFC::RVUI::CSelectLayersDialog::kList, 1, 0).OK());
    Call("NK_MoveToLayer", {H(nullptr)});
    EXPECT_EQ(LayersOfAll(), (std::vector<RVHandle>{upper, upper, ground, ground, upper}));
    ExpectNoRefusedSteps(engine);

    // The next call ticks "Upper" at first; Cancel still moves nothing.
    doc().SetActiveLayer(engine.Resolve(ground));
    // A fresh selected line on Ground, to show that Cancel leaves it where it is while Upper is
    // shown ticked.
    const RVHandle later = gSDK->CreateLine2D({0, 0}, {10, 10});
    gSDK->SetObjectSelected(later, 1);
    engine.Dialogs().Script(DialogScript().Cancel());
    Call("NK_MoveToLayer", {H(nullptr)});
    EXPECT_EQ(TicksShown(), (std::vector<int32_t>{kNotTicked, kTicked}));
    EXPECT_EQ(LayerOf(later), ground);

    // A remembered layer that is gone is ticked no more.
    const size_t steps = engine.Undo().History().size();
    // Empties Upper and deletes it in one command step, checked by the growth of the history by
    // one.
    engine.Undo().Begin(RVUndoEvent::kCommand);
    gSDK->AddObjectToContainer(a, ground);
    gSDK->AddObjectToContainer(b, ground);
    gSDK->AddObjectToContainer(onUpper, ground);
    gSDK->DeleteObject(upper, 1);
    engine.Undo().End();
    ASSERT_EQ(engine.Undo().History().size(), steps + 1);
    engine.Dialogs().Script(DialogScript().Cancel());
    Call("NK_MoveToLayer", {H(nullptr)});
    // Only Ground is listed, unticked, now that Upper is gone.
    EXPECT_EQ(TicksShown(), (std::vector<int32_t>{kNotTicked}));
}

// Duct components, one with a 3D-polygon path and one with a curve path.
class FixPathsTest : public ScriptRoutinesTest {
protected:
    // Builds an NK_DuctComponent along the given path; PathType reads the type code of the
    // component's path object.
    RVHandle Duct(RVHandle path) {
        return engine.SDK().CreateParametricOnPath("NK_DuctComponent", path,
                                                   engine.SDK().CreateRectangle({1, -1, -1, 1}));
    }
    int16_t PathType(RVHandle component) {
        return gSDK->GetObjectTypeCode(RVFC::RVObjects::RVParametricObj(component).GetPathHandle());
    }
    // Empty when nothing has been alerted, so the comparisons never read from an empty log.
    TXString LastAlert() {
        const auto& entries = engine.Alerts().Entries();
        return entries.empty() ? TXString() : entries.back().message;
    }
};

TEST_F(FixPathsTest, PolygonPathsBecomeCurvesInOneStepAndTheAlertSaysWhatWasDone) {
    // A three-point polygon that rises in z, and a second path made a NURBS curve before the duct
    // is built on it.
    const RVHandle polygonal = Duct(gSDK->CreatePolygon3D({{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 500}}, false}));
    const RVHandle curved =
        Duct(gSDK->ConvertToNurbsCurve(gSDK->CreatePolygon3D({{{0, 2000, 0}, {1000, 2000, 0}}, false}), 0));
    ASSERT_EQ(PathType(polygonal), RVObjectType::kPolygon3D);
    ASSERT_EQ(PathType(curved), RVObjectType::kCurve);
    // Cleared so that only the regenerations asked for by the routine are checked below.
    engine.Journal().Regenerations().clear();
    const std::string before = DumpApartFromCounters(doc());

    Call("NK_FixPaths");
    EXPECT_EQ(PathType(polygonal), RVObjectType::kCurve);
    EXPECT_EQ(PathType(curved), RVObjectType::kCurve);
    EXPECT_EQ(LastAlert(), "Paths have been fixed succesfully.");
    // The count is 1 because only the polygonal path needed converting.
    EXPECT_EQ(engine.Alerts().Entries().back().advice, "1 component paths are curves now.");
    EXPECT_EQ(engine.Undo().History().back().name, "Fix MEP component paths");
    // Both components are regenerated, including the one whose path was already a curve.
    for (RVHandle component : {polygonal, curved}) {
        const auto& asked = engine.Journal().Regenerations();
        EXPECT_NE(std::find(asked.begin(), asked.end(), engine.Resolve(component)), asked.end());
    }

    ASSERT_TRUE(engine.Undo().UndoLast());
    EXPECT_EQ(PathType(polygonal), RVObjectType::kPolygon3D);
    EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "");

    // Once fixed, a second run has nothing to fix and says so.
    Call("NK_FixPaths");
    Call("NK_FixPaths");
    EXPECT_EQ(PathType(polygonal), RVObjectType::kCurve);
    EXPECT_EQ(LastAlert(), TXString::LoadLocalized("ScriptRoutines", "FixPaths_Nothing"));
    // Ensures the localized message exists, so the comparison above is not empty against empty.
    EXPECT_FALSE(LastAlert().IsEmpty());
}

TEST_F(FixPathsTest, APathTheHostCannotTurnIntoACurveIsKeptAndReportedAsNotFixed) {
    // A single point makes no curve.
    const RVHandle point = Duct(gSDK->CreatePolygon3D({{{0, 0, 0}}, false}));
    const RVHandle polygonal = Duct(gSDK->CreatePolygon3D({{{0, 500, 0}, {1000, 500, 0}}, false}));
    ASSERT_EQ(PathType(point), RVObjectType::kPolygon3D);
    Call("NK_FixPaths");
    // The single-point path stays a 3D polygon while the valid one still converts; a partial
    // failure is logged as an error counting the paths left unconverted.
    EXPECT_EQ(PathType(point), RVObjectType::kPolygon3D);
    EXPECT_EQ(PathType(polygonal), RVObjectType::kCurve);
    ASSERT_FALSE(engine.Alerts().Entries().empty());
    EXPECT_EQ(engine.Alerts().Entries().back().kind, StandIn::AlertLog::Kind::Error);
    EXPECT_EQ(LastAlert(), "Some component paths could not be fixed.");
    EXPECT_EQ(engine.Alerts().Entries().back().advice,
              "1 component paths could not be turned into curves and keep their 3D polygons.");
}

// Ducts of a steel catalogue, drawn as the host recalculates them.
class FixPathsDrawingTest : public ComponentDrawingFixture {};

TEST_F(FixPathsDrawingTest, RepairedDuctsDrawTheSameBodiesAlongTheirCurves) {
    const RVHandle rising = Run(Norvaskel::Discipline::kDucting, {{0, 0, 0}, {4000, 0, 1000}});
    const RVHandle flat = Run(Norvaskel::Discipline::kDucting, {{0, 2000, 0}, {4000, 2000, 0}}, "300");
    // The total must be positive, so the relative tolerance below means something.
    const double before = Volume(rising) + Volume(flat);
    ASSERT_GT(before, 0);
    const ScriptCallResult call = engine.Scripts().Call("NK_FixPaths", {});
    ASSERT_TRUE(call.ran) << call.error;
    for (RVHandle duct : {rising, flat})
        EXPECT_EQ(sdk.GetObjectTypeCode(RVFC::RVObjects::RVParametricObj(duct).GetPathHandle()), RVObjectType::kCurve);
    // Tolerance is one millionth of the total; for a total of 1000 the sum may drift by 0.001.
    EXPECT_NEAR(Volume(rising) + Volume(flat), before, before * 1e-6);
    EXPECT_TRUE(DrawPictures(engine, "script-fixed-paths"));
}

// Power panels "P1" and "P2" and data panel "D1"; P1 feeds two circuits.
class ScriptPanelsTest : public PanelFixture {
protected:
    // Three panels, two of family 0 and one of family 1 as the counts show, with two circuits on
    // P1, numbered 1 and 2.
    ScriptPanelsTest() {
        p1 = Panel("NK_BranchPanel", "P1");
        p2 = Panel("NK_SwitchBoard", "P2");
        d1 = Panel("NK_DataPanel", "D1");
        first = Circuit("Lighting", IdOf(p1), 1);
        second = Circuit("Sockets", IdOf(p1), 2);
    }
    ScriptCallResult Call(const char* name, const std::vector<ScriptArgument>& arguments) {
        ScriptCallResult call = engine.Scripts().Call(name, arguments);
        EXPECT_TRUE(call.ran) << name << ": " << call.error;
        return call;
    }
    // Reads the integer without checking the result type, unlike PanelAt.
    int32_t Count(const char* name, int32_t argument) {
        return Call(name, {ScriptArgument::Number(argument)}).block.result.integer;
    }
    RVHandle PanelAt(int32_t family, int32_t index) {
        const ScriptCallResult call =
            Call("NK_GetPanel", {ScriptArgument::Number(family), ScriptArgument::Number(index)});
        // The result must be a HANDLE; out-of-range requests return a null handle of that type.
        EXPECT_EQ(call.block.result.type, RVScriptType::kHandle);
        return call.block.result.handle;
    }

    RVHandle p1 = nullptr, p2 = nullptr, d1 = nullptr;
    Norvaskel::MEPSystemRecord first, second;
};

TEST_F(ScriptPanelsTest, PanelsAreCountedAndReachedByFamilyAndIndex) {
    EXPECT_EQ(Count("NK_NumPanels", 0), 2);
    EXPECT_EQ(Count("NK_NumPanels", 1), 1);
    // Family -1 counts every panel, 2 + 1 = 3.
    EXPECT_EQ(Count("NK_NumPanels", -1), 3);
    const std::vector<Norvaskel::PanelInfo> power = Norvaskel::GetPanels(0);
    ASSERT_EQ(power.size(), 2u);
    // Compared with the library's own order, not with the order the panels were created in.
    EXPECT_EQ(PanelAt(0, 0), power[0].Object);
    EXPECT_EQ(PanelAt(0, 1), power[1].Object);
    EXPECT_EQ(PanelAt(1, 0), d1);
    EXPECT_EQ(PanelAt(0, 2), nullptr);
    EXPECT_EQ(PanelAt(0, -1), nullptr);
    EXPECT_EQ(PanelAt(1, 1), nullptr);
}

TEST_F(ScriptPanelsTest, CircuitsAreReadByPanelAndAnIndexOutOfRangeWritesNothing) {
    using StandIn::ScriptArgument;
    EXPECT_EQ(Count("NK_NumCircuits", IdOf(p1)), 2);
    EXPECT_EQ(Count("NK_NumCircuits", IdOf(p2)), 0);
    // An id that belongs to no panel counts zero circuits.
    EXPECT_EQ(Count("NK_NumCircuits", 12345), 0);

    // Seeds the VAR outputs with "old", -7 and -8, so any write by the routine shows.
    const auto circuit = [&](int32_t panel, int32_t index) {
        return Call("NK_GetCircuit",
                    {ScriptArgument::Number(panel), ScriptArgument::Number(index), ScriptArgument::Text("old"),
                     ScriptArgument::Number(-7), ScriptArgument::Number(-8)});
    };
    const ScriptCallResult sockets = circuit(IdOf(p1), 1);
    EXPECT_EQ(sockets.block.arguments[2].text, "Sockets");
    EXPECT_EQ(sockets.block.arguments[3].integer, Stored(second).Family);
    EXPECT_EQ(sockets.block.arguments[4].integer, Stored(second).FamilyType);
    // The result is the stored circuit's number; Stored reads back the record as it was saved.
    EXPECT_EQ(sockets.block.result, (RVScriptValue{RVScriptType::kLongInt, Stored(second).Number, {}, nullptr}));
    EXPECT_EQ(sockets.block.arguments[4].type, RVScriptType::kVarLongInt);

    // Past the end, negative, and a panel with no circuits: no result, and the outputs keep their
    // seeds.
    for (const auto& [panel, index] : {std::pair{IdOf(p1), 2}, std::pair{IdOf(p1), -1}, std::pair{IdOf(p2), 0}}) {
        const ScriptCallResult none = circuit(panel, index);
        EXPECT_FALSE(none.HasResult()) << index;
        EXPECT_EQ(none.block.arguments[2].text, "old");
        EXPECT_EQ(none.block.arguments[3].integer, -7);
        EXPECT_EQ(none.block.arguments[4].integer, -8);
    }
}

}  // namespace script_routines_tests
