// A file read from outside that is refused says, in this host's words, what
// is wrong and where it lies, never the JSON library's exception text.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine.h"
#include "IfcTypeMappings.h"
#include "TempFolder.h"
#include "Workspaces.h"

namespace refusal_words_tests {

using json = nlohmann::ordered_json;

// Pairs the words a refusal must contain with a function that spoils a good JSON document in one
// place.
struct Damage {
    const char* reason;
    void (*damage)(json&);
};

// Passes only if the refusal holds the expected reason and lacks "json.exception", the prefix
// nlohmann::json puts on its exception messages. A leaked library message therefore fails the
// test, and the full error is printed on failure.
void ExpectOwnWords(const std::string& error, const std::string& reason) {
    EXPECT_NE(error.find(reason), std::string::npos) << error;
    EXPECT_EQ(error.find("json.exception"), std::string::npos) << error;
}

// The smallest workspace the reader takes whole; every damage below changes one member of it.
// ordered_json keeps the members in the order they are written, so the dumped file follows this
// text.
json Workspace() {
    return json::parse(R"({"kind": "Rerurevidez stand-in workspace", "version": 1,
        "menus": [{"id": "m", "title": "Menu", "value": 0,
                   "items": [{"id": "i", "text": "Item", "number": 1, "chunkItem": false, "chunks": []}]}],
        "palettes": [{"id": "p", "title": "Tools", "value": 0, "position": [10, 20], "flags": {"1": true},
                      "numbers": {"2": 3},
                      "toolSets": [{"id": "s", "title": "Set", "icon": "", "iconBytes": 0,
                                    "tools": [{"id": "t", "text": "Tool", "number": 4, "stacked": []}]}]}]})");
}

// Each case spoils one member of a fresh copy of the workspace, so no two damages ever combine.
// Some reasons give only the start of the message, such as "a text where a whole number from", and
// leave the rest unchecked.
TEST(RefusalWordsTest, ADamagedWorkspaceFileIsRefusedNamingTheFileAndThePlace) {
    const Damage damages[] = {
        {"no \"menus\" at the top level", [](json& j) { j.erase("menus"); }},
        {"a text where a whole number from", [](json& j) { j["version"] = "1"; }},
        {"not a workspace file", [](json& j) { j["kind"] = 5; }},
        {"a whole number where a text belongs at menus[0].id", [](json& j) { j["menus"][0]["id"] = 1; }},
        {"no \"text\" at menus[0].items[0]", [](json& j) { j["menus"][0]["items"][0].erase("text"); }},
        {"a text where true or false belongs at menus[0].items[0].chunkItem",
         [](json& j) { j["menus"][0]["items"][0]["chunkItem"] = "yes"; }},
        {"an object where a list belongs at menus[0].items[0].chunks",
         [](json& j) { j["menus"][0]["items"][0]["chunks"] = json::object(); }},
        {"a whole number where a text belongs at menus[0].items[0].chunks[1]",
         [](json& j) {
             // An initializer list of a text and a number becomes a two-element array, not an
             // object. The number sits at index 1, counted from zero, which is the place the
             // refusal must name.
             j["menus"][0]["items"][0]["chunks"] = {"a", 2};
         }},
        {"a fraction where a whole number from -2147483648 to 2147483647 belongs at palettes[0].value",
         [](json& j) { j["palettes"][0]["value"] = 1.5; }},
        {"a whole number where a whole number from -32768 to 32767 belongs at palettes[0].position[1]",
         [](json& j) { j["palettes"][0]["position"][1] = 70000; }},
        {"a position that is not two numbers at palettes[0].position",
         [](json& j) { j["palettes"][0]["position"] = {1}; }},
        {"the key \"x\" is no whole number from -32768 to 32767 at palettes[0].flags",
         [](json& j) { j["palettes"][0]["flags"]["x"] = true; }},
        {"the key \"99999\" is no whole number", [](json& j) { j["palettes"][0]["numbers"]["99999"] = 1; }},
        {"null where true or false belongs at palettes[0].flags.1",
         [](json& j) { j["palettes"][0]["flags"]["1"] = nullptr; }},
        {"no \"stacked\" at palettes[0].toolSets[0].tools[0]",
         [](json& j) { j["palettes"][0]["toolSets"][0]["tools"][0].erase("stacked"); }},
    };
    // One folder serves every case; each case writes under the same file name, Damaged.rvw.
    const TempFolder temp;
    for (const Damage& each : damages) {
        // Tags any failure with the case's reason so the failing damage can be told apart in the
        // loop.
        SCOPED_TRACE(each.reason);
        json j = Workspace();
        each.damage(j);
        const std::filesystem::path file = temp.Write("Damaged.rvw", j.dump());
        std::string error;
        // A refusal shows as an empty dump with the error filled in. The error must also name the
        // file's path besides giving the reason.
        EXPECT_EQ(StandIn::Workspaces::DumpFile(file, error), "");
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        ExpectOwnWords(error, each.reason);
    }
    // Undamaged, the same file is read.
    std::string error;
    // The undamaged base must read to a non-empty dump, so the refusals above come from the damage
    // alone.
    EXPECT_NE(StandIn::Workspaces::DumpFile(temp.Write("Whole.rvw", Workspace().dump()), error), "") << error;
}

// The smallest mapping set accepted: one type with one entity whose single formula ties field Name
// to property set Pset_Common. Several damages below break one of these links.
json IfcMappings() {
    return json::parse(R"({"mappingSet": "Set", "mode": 0, "types": [{"name": "NK_Radiator", "flag": true,
        "entityFormula": "", "entities": [{"name": "IfcFlowTerminal", "flag": true, "number": 1,
            "fields": [{"name": "Name", "kind": -1, "flags": [true, true, false]}],
            "propertySets": [{"name": "Pset_Common", "flag": true, "text": ""}],
            "formulas": [{"field": "Name", "propertySet": "Pset_Common", "formula": "[Object.Name]"}]}]}]})");
}

// The mapping is read straight from JSON, with no file involved, so only the place is checked.
// Places still begin at document.ifcMappings.
TEST(RefusalWordsTest, ADamagedIfcMappingIsRefusedNamingThePlace) {
    const Damage damages[] = {
        {"no \"mode\" at document.ifcMappings", [](json& j) { j.erase("mode"); }},
        {"a text where true or false belongs at document.ifcMappings.types[0].flag",
         [](json& j) { j["types"][0]["flag"] = "true"; }},
        {"\"nk_radiator\" given twice at document.ifcMappings.types[1]",
         [](json& j) {
             // The copy's name differs only in case and is refused as given twice at types[1].
             // Names are thus compared without regard to case, and the later entry is the one
             // reported.
             j["types"].push_back(j["types"][0]);
             j["types"][1]["name"] = "nk_radiator";
         }},
        {"a type mapping without a name at document.ifcMappings.types[0]", [](json& j) { j["types"][0]["name"] = ""; }},
        {"flags that are not three at document.ifcMappings.types[0].entities[0].fields[0].flags",
         [](json& j) { j["types"][0]["entities"][0]["fields"][0]["flags"] = {true}; }},
        {"a whole number where a whole number from -32768 to 32767 belongs at "
         "document.ifcMappings.types[0].entities[0].number",
         [](json& j) { j["types"][0]["entities"][0]["number"] = 70000; }},
        {"a formula of a field the entity does not have at document.ifcMappings.types[0].entities[0].formulas[0]",
         [](json& j) { j["types"][0]["entities"][0]["formulas"][0]["field"] = "Missing"; }},
        {"a formula of a property set the entity does not have",
         [](json& j) { j["types"][0]["entities"][0]["formulas"][0]["propertySet"] = "Missing"; }},
        {"a formula that does not close",
         [](json& j) { j["types"][0]["entities"][0]["formulas"][0]["formula"] = "'"; }},
    };
    for (const Damage& each : damages) {
        SCOPED_TRACE(each.reason);
        json j = IfcMappings();
        each.damage(j);
        // Reading must throw. If it returns, ADD_FAILURE marks the case with "read" and the loop
        // goes on to the next damage.
        try {
            StandIn::IfcTypeMappingsFromJson(j);
            ADD_FAILURE() << "read";
        } catch (const std::exception& e) {
            ExpectOwnWords(e.what(), each.reason);
        }
    }
    // Control case: the undamaged mapping reads without throwing.
    EXPECT_NO_THROW(StandIn::IfcTypeMappingsFromJson(IfcMappings()));
}

// Read with a document, the refusal names the document too.
TEST(RefusalWordsTest, ADocumentWithADamagedIfcMappingIsRefusedNamingTheFileAndThePlace) {
    // The engine first saves a complete document. Only its mappings are then replaced and damaged,
    // so nothing else in the file can cause the refusal.
    const TempFolder temp;
    StandIn::Engine engine;
    const std::filesystem::path file = temp.path() / "Mapped.rvdoc";
    std::string error;
    ASSERT_TRUE(engine.SaveDocument(file, error)) << error;
    json j = json::parse(std::ifstream(file));
    j["document"]["ifcMappings"] = IfcMappings();
    // Removing kind from the only field must yield a refusal whose place carries the
    // document.ifcMappings prefix.
    j["document"]["ifcMappings"]["types"][0]["entities"][0]["fields"][0].erase("kind");
    temp.Write("Mapped.rvdoc", j.dump());
    // Opening fails, and the error must name both the file's path and the place inside it.
    EXPECT_FALSE(engine.OpenDocument(file, error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    ExpectOwnWords(error, "no \"kind\" at document.ifcMappings.types[0].entities[0].fields[0]");
}

}  // namespace refusal_words_tests
