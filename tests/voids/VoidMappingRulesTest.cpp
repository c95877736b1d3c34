/*
 * Checks the naming and role rules of the void mapping dialogs on plain records, with no document
 * involved. Named and Definitions build definition lists that carry only names, which is all the
 * naming rules read. The role tests build mapping records directly and trace how the host and
 * collider lists change. Names and identifiers are compared without regard to letter case
 * throughout.
 */
#include <gtest/gtest.h>

#include "voids/dialogs/VoidMappingRules.h"

using namespace Norvaskel;

namespace void_mapping_rules_tests {

VoidDefinitionRecord Named(const char* name) {
    // Every definition gets the same no-identifier value, so the naming functions can only tell
    // definitions apart by name.
    VoidDefinitionRecord d{VoidDefinitionRecord::kNoIdentifier};
    d.name = name;
    return d;
}

std::vector<VoidDefinitionRecord> Definitions(std::initializer_list<const char*> names) {
    std::vector<VoidDefinitionRecord> list;
    for (const char* name : names) list.push_back(Named(name));
    return list;
}

TEST(VoidMappingRulesTest, ACopyTakesTheFirstFreeNumberedName) {
    struct Case {
        const char* name;
        std::vector<VoidDefinitionRecord> definitions;
        const char* expected;
    };
    // In the third case, duct and DUCT-1 hold the base name and -1 in other letters, -2 is free
    // and -3 is taken, so the copy becomes Duct-2. A copy of Duct-1 numbers onto its whole name
    // instead of raising the trailing 1.
    const Case cases[] = {
        {"Duct", Definitions({"Duct", "Duct-1"}), "Duct-2"},
        {"Duct", Definitions({"Duct"}), "Duct-1"},
        {"Duct", Definitions({"duct", "DUCT-1", "Duct-3"}), "Duct-2"},  // letter case ignored; gaps reused
        {"Duct", Definitions({"Pipe"}), "Duct"},                        // a free name stays as it is
        {"Duct-1", Definitions({"Duct", "Duct-1"}), "Duct-1-1"},
        {"", Definitions({""}), "-1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DuplicateDefinitionName(c.name, c.definitions), TXString(c.expected)) << c.name;
}

TEST(VoidMappingRulesTest, ARenameIsADuplicateOnlyWhenAnotherDefinitionHasTheName) {
    const auto definitions = Definitions({"Duct", "Pipe"});
    EXPECT_FALSE(IsDuplicateDefinitionName("Duct", "DUCT", definitions));  // its own name in other letters
    EXPECT_FALSE(IsDuplicateDefinitionName("Duct", "Duct", definitions));
    EXPECT_TRUE(IsDuplicateDefinitionName("Duct", "pipe", definitions));
    EXPECT_TRUE(IsDuplicateDefinitionName("", "Duct", definitions));  // a new definition
    EXPECT_FALSE(IsDuplicateDefinitionName("", "", definitions));     // an empty name is accepted
}

TEST(VoidMappingRulesTest, ARoleMovesTheIdentifierOutOfTheOtherListWhateverItsCase) {
    // Trace: {x} as collider drops {X} from the host list and appends the spelling given. {Y} as
    // host then drops {Y} from the colliders and leaves one host entry spelled {Y}, instead of
    // adding it beside {y}.
    VoidMappingRecord mapping{"A", {"{X}", "{y}"}, {"{Y}", "{Z}"}};
    SetVoidRole(mapping, "{x}", VoidRole::Collider);
    EXPECT_EQ(mapping.hostDefinitions, std::vector<TXString>{"{y}"});
    EXPECT_EQ(mapping.colliderDefinitions, (std::vector<TXString>{"{Y}", "{Z}", "{x}"}));
    SetVoidRole(mapping, "{Y}", VoidRole::Host);
    EXPECT_EQ(mapping.hostDefinitions, std::vector<TXString>{"{Y}"});
    EXPECT_EQ(mapping.colliderDefinitions, (std::vector<TXString>{"{Z}", "{x}"}));
    // None removes the identifier from both lists in any letter case: {z} removes {Z}, {X} removes
    // the collider {x}, and {Y} removes the host {Y}.
    SetVoidRole(mapping, "{z}", VoidRole::None);
    SetVoidRole(mapping, "{X}", VoidRole::None);
    SetVoidRole(mapping, "{Y}", VoidRole::None);
    EXPECT_TRUE(mapping.hostDefinitions.empty());
    EXPECT_TRUE(mapping.colliderDefinitions.empty());
}

TEST(VoidMappingRulesTest, TheRoleShownIsReadFromEveryMappingOfTheName) {
    // The mappings named A and a count as one name, so a role held in either is reported. B lists
    // {C} as a host while A lists it as a collider, which shows that roles are kept per name.
    const std::vector<VoidMappingRecord> mappings = {{"A", {}, {"{C}"}}, {"a", {"{H}"}, {}}, {"B", {"{C}"}, {}}};
    EXPECT_EQ(GetVoidRole(mappings, "A", "{h}"), VoidRole::Host);
    EXPECT_EQ(GetVoidRole(mappings, "A", "{c}"), VoidRole::Collider);
    EXPECT_EQ(GetVoidRole(mappings, "B", "{c}"), VoidRole::Host);
    EXPECT_EQ(GetVoidRole(mappings, "B", "{H}"), VoidRole::None);
    // An empty name matches no mapping, so the result is None.
    EXPECT_EQ(GetVoidRole(mappings, "", "{H}"), VoidRole::None);
}

}  // namespace void_mapping_rules_tests
