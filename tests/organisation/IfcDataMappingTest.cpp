/*
 * Tests the default IFC data mapping in three stages. BuildDefaultIfcDataMapping produces the list
 * of object types, each with entities, fields and property sets. ApplyDefaultIfcDataMapping and
 * SetIfcDataMapping write such a list into the document's IFC type mappings through the
 * IfcDataInterface component. IfcFixedText quotes literal text so that a formula reads it as one
 * closed text. The fixture tests read the host's mappings back and count logged alerts, checking
 * replacement rules, duplicates, refused formulas and the round trip through saving. A last test
 * checks that damaged JSON for the stored mappings is refused.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DocumentChecks.h"
#include "IfcDataInterface.h"
#include "IfcTypeMappings.h"
#include "ModuleFixture.h"
#include "organisation/CMenu_Defaults.h"
#include "organisation/ifc/DefaultIfcMapping.h"
#include "organisation/ifc/SetIfcDataMapping.h"
#include "rvfc/RVCOMPtr.h"

using namespace Norvaskel;

namespace ifc_data_mapping_tests {

using StandIn::IfcMappedEntity;
using StandIn::IfcMappedType;
using StandIn::IfcTypeMappings;

// Flattens an entity in a fixed order: first its own fields as "field=formula", then each property
// set as "{name}", followed by that set's fields prefixed with the set name. One vector comparison
// therefore checks both the content and the order.
std::vector<std::string> EntityNames(const IfcEntityMapping& entity) {
    std::vector<std::string> names;
    for (const IfcFieldMapping& field : entity.fields) names.push_back(field.field.str() + "=" + field.formula.str());
    for (const IfcPsetMapping& set : entity.propertySets) {
        names.push_back("{" + set.propertySet.str() + "}");
        for (const IfcFieldMapping& field : set.fields)
            names.push_back(set.propertySet.str() + "." + field.field.str() + "=" + field.formula.str());
    }
    return names;
}

// Linear search on the exact object type. If the type is absent it throws out_of_range carrying
// the type name, so the test fails with that name instead of touching an invalid reference.
const IfcObjectMapping& Find(const IfcMappingList& list, const char* type) {
    for (const IfcObjectMapping& each : list)
        if (each.objectType == TXString(type)) return each;
    throw std::out_of_range(type);
}

TEST(DefaultIfcMapping, HoldsTheTwentySevenObjectTypesInTheirOrderAndNoOtherElectricalDevice) {
    // Written from the table of the module's mappings, not from the code.
    const char* const expected[] = {"NK_PipeComponent",       "NK_DuctComponent",     "NK_CablecarrierComponent",
                                    "NK_PipePlaceholder",     "NK_DuctPlaceholder",   "NK_CablecarrierPlaceholder",
                                    "NK_ElectricalDevice",    "NK_ElectricalFixture", "NK_Junctionbox",
                                    "NK_DataSwitch",          "NK_LightingFixture",   "NK_ElectricalSwitch",
                                    "NK_CommunicationDevice", "NK_DataDevice",        "NK_FireAlarmDevice",
                                    "NK_NurseCallDevice",     "NK_SecurityDevice",    "NK_TelephoneDevice",
                                    "NK_BranchPanel",         "NK_SwitchBoard",       "NK_DataPanel",
                                    "NK_DuctAccessory",       "NK_PipeAccessory",     "NK_Radiator",
                                    "NK_AirTerminal",         "NK_PlumbingFixture",   "NK_MechanicalEquipment"};
    const IfcMappingList list = BuildDefaultIfcDataMapping();
    // Asserting the size first keeps the indexed loop below from reading past either array.
    ASSERT_EQ(list.size(), std::size(expected));
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].objectType, TXString(expected[i])) << "row " << i + 1;
        EXPECT_TRUE(list[i].objectFlag);
        // Only the first six rows (pipe, duct and cable-carrier components and placeholders) carry
        // an entity formula, and every later row has an empty one. For example, index 5
        // (NK_CablecarrierPlaceholder) must be non-empty and index 6 (NK_ElectricalDevice) must be
        // empty.
        EXPECT_EQ(list[i].entityFormula.IsEmpty(), i >= 6) << expected[i];
        // Every entity in every row must be enabled and use option 0.
        for (const IfcEntityMapping& entity : list[i].entities) {
            EXPECT_TRUE(entity.entityFlag);
            EXPECT_EQ(entity.entityOption, 0);
        }
    }
}

TEST(DefaultIfcMapping, FlowElementsChooseAmongSegmentGroupAndFittingWithTheirOwnNameAsObjectType) {
    const IfcMappingList list = BuildDefaultIfcDataMapping();
    const IfcObjectMapping& placeholder = Find(list, "NK_DuctPlaceholder");
    // The order segment, group, fitting is part of the mapping and is checked index by index.
    ASSERT_EQ(placeholder.entities.size(), 3U);
    EXPECT_EQ(placeholder.entities[0].entity, TXString("IfcFlowSegment"));
    EXPECT_EQ(placeholder.entities[1].entity, TXString("IfcGroup"));
    EXPECT_EQ(placeholder.entities[2].entity, TXString("IfcFlowFitting"));
    // The group entity carries no fields and no property sets.
    EXPECT_TRUE(EntityNames(placeholder.entities[1]).empty());
    const std::vector<std::string> segment = {"ObjectType=NK_DuctPlaceholder",
                                              "{Pset_FlowSegmentDuctSegment}",
                                              "{BaseQuantities}",
                                              "{System}",
                                              "System.SystemName1=[Object.strFamily]",
                                              "System.SystemName2=[Object.strFamilyType]"};
    EXPECT_EQ(EntityNames(placeholder.entities[0]), segment);
    // Index 1 is the first property-set marker, coming right after the ObjectType field. Fittings
    // name the fitting set where segments name the segment set.
    EXPECT_EQ(EntityNames(placeholder.entities[2])[1], "{Pset_FlowFittingDuctFitting}");
    // The entity formula must contain the group choice as a quoted label and entity pair, written
    // exactly like this.
    EXPECT_NE(placeholder.entityFormula.str().find("'Segment group','IfcGroup'"), std::string::npos);

    // Cable carriers name no segment or fitting set.
    const std::vector<std::string> cable = {"ObjectType=NK_CablecarrierComponent", "{BaseQuantities}", "{System}",
                                            "System.SystemName1=[Object.strFamily]",
                                            "System.SystemName2=[Object.strFamilyType]"};
    // The segment and fitting entities of a cable carrier flatten to the same list, so neither
    // carries a type-specific set.
    EXPECT_EQ(EntityNames(Find(list, "NK_CablecarrierComponent").entities[0]), cable);
    EXPECT_EQ(EntityNames(Find(list, "NK_CablecarrierComponent").entities[2]), cable);
}

// The localised type names come from the module's string tables.
class DefaultIfcMappingTest : public ModuleFixture {};

// Every type in this table maps to exactly one entity. The ObjectType texts are the localised
// names, so this test needs the module fixture.
TEST_F(DefaultIfcMappingTest, DevicesPanelsAndEquipmentCarryTheirOwnFields) {
    const IfcMappingList list = BuildDefaultIfcDataMapping();
    const struct {
        const char* type;
        const char* entity;
        std::vector<std::string> fields;
    } cases[] = {
        {"NK_Junctionbox",
         "IfcFlowTerminal",
         {"ObjectType=Junction Box", "Name=[Object.Name]", "Description=[Object.Description]"}},
        {"NK_SwitchBoard",
         "IfcFlowTerminal",
         {"ObjectType=Switchboard", "Name=[Object.Name]", "Description=[Object.Description]",
          "DistributionPointFunction=USERDEFINED", "UserDefinedFunction=SWITCHBOARD"}},
        {"NK_DuctAccessory", "IfcFlowController", {"Name=[Object.Name]", "Description=[Object.Description]"}},
        {"NK_PlumbingFixture", "IfcFlowStorageDevice", {"Name=[Object.Name]", "Description=[Object.Description]"}},
        {"NK_MechanicalEquipment",
         "IfcDistributionFlowElement",
         {"Name=[Object.Name]", "Description=[Object.Description]"}},
        {"NK_Radiator",
         "IfcSpaceHeaterType",
         {"PredefinedType=PANELRADIATOR", "{Pset_SpaceHeaterTypeCommon}",
          "Pset_SpaceHeaterTypeCommon.HeatingSource=HOTWATER",
          "Pset_SpaceHeaterTypeCommon.OutputCapacity=OutputCapacity",
          "Pset_SpaceHeaterTypeCommon.TemperatureClassification=HIGHTEMPERATURE"}},
        {"NK_AirTerminal",
         "IfcFlowTerminal",
         {"ObjectType=Air Terminal", "Name=[Object.Name]", "Description=[Object.Description]",
          "{PSet_FlowTerminalAirTerminal}", "PSet_FlowTerminalAirTerminal.AirflowType=[Object.AirflowType]"}},
    };
    // The assertion on the entity count stops the case before entities[0] is indexed.
    for (const auto& c : cases) {
        const IfcObjectMapping& mapping = Find(list, c.type);
        ASSERT_EQ(mapping.entities.size(), 1U) << c.type;
        EXPECT_EQ(mapping.entities[0].entity, TXString(c.entity)) << c.type;
        EXPECT_EQ(EntityNames(mapping.entities[0]), c.fields) << c.type;
    }
}

// Plain names, including ones with dots, slashes and hyphens, pass unchanged. Text with a quote,
// or a bracketed field reference, is wrapped in single quotes with each inner quote doubled, so it
// stays literal. Text that would otherwise close the quote and carry on as formula stays inside
// one quoted text. Empty text stays empty.
TEST(IfcFixedText, KeepsPlainNamesAndQuotesAnyOtherWithItsQuotesDoubled) {
    const struct {
        const char* text;
        const char* sent;
    } cases[] = {
        {"Junction Box", "Junction Box"},
        {"NK_DuctPlaceholder", "NK_DuctPlaceholder"},
        {"Bo\xc3\xaete 2.1/A-B", "Bo\xc3\xaete 2.1/A-B"},
        {"Bo\xc3\xaete d'encastrement", "'Bo\xc3\xaete d''encastrement'"},
        {"x'),RUNSCRIPT('y", "'x''),RUNSCRIPT(''y'"},
        {"[Object.Name]", "'[Object.Name]'"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const TXString sent = IfcFixedText(c.text);
        EXPECT_EQ(sent, TXString(c.sent)) << c.text;
        // The host reads every quoted form as one closed text.
        EXPECT_TRUE(StandIn::IfcFormulaCloses(sent)) << c.sent;
    }
    // The unquoted text with a lone quote does not close, which is the case the quoting exists
    // for.
    EXPECT_FALSE(StandIn::IfcFormulaCloses("Bo\xc3\xaete d'encastrement"));
}

class IfcDataMappingTest : public ModuleFixture {
protected:
    // Returns a reference into the document, so a test can reset the mappings by assigning to it.
    IfcTypeMappings& Mappings() { return doc().IfcMappings(); }
    // The host's mapping of a type as its entity names, in order.
    std::vector<std::string> Entities(const char* type) {
        std::vector<std::string> names;
        if (const IfcMappedType* found = Mappings().FindType(type))
            for (const IfcMappedEntity& entity : found->entities) names.push_back(entity.name.str());
        return names;
    }
    // "(none)" marks a missing formula so that a failure shows it plainly. An empty set means a
    // field on the entity itself rather than in a property set.
    TXString Formula(const char* type, const char* entity, const char* field, const char* set = "") {
        const StandIn::IfcMappedFormula* found = Mappings().FindFormula(type, entity, field, set);
        return found ? found->formula : TXString("(none)");
    }
    // Counts every alert the engine has logged since the fixture started, not only those from the
    // last run.
    size_t Alerts() { return engine.Alerts().Entries().size(); }
    // Writes under the set name "Test set" by default, in mode 1, the same mode the default run
    // leaves in the document.
    void Write(IfcMappingList list, bool replace, const char* set = "Test set") {
        int32_t mode = 1;
        SetIfcDataMapping(mode, set, list, replace);
    }
};

// Checks that the default run writes the types in list order and records the set name and mode. It
// also checks that it logs exactly one information alert and that the result survives a save and
// reopen.
TEST_F(IfcDataMappingTest, TheDefaultMappingIsWrittenInOrderSavedAndAnnouncedOnce) {
    ApplyDefaultIfcDataMapping(true);
    const IfcMappingList list = BuildDefaultIfcDataMapping();
    ASSERT_EQ(Mappings().types.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(Mappings().types[i].name, list[i].objectType);
    EXPECT_EQ(Mappings().mappingSet, TXString("Norvaskel_2021_IFC2X3"));
    EXPECT_EQ(Mappings().mode, 1);
    EXPECT_EQ(Entities("NK_PipeComponent"), (std::vector<std::string>{"IfcFlowSegment", "IfcGroup", "IfcFlowFitting"}));
    EXPECT_EQ(Formula("NK_Radiator", "IfcSpaceHeaterType", "OutputCapacity", "Pset_SpaceHeaterTypeCommon"),
              TXString("OutputCapacity"));
    EXPECT_EQ(Formula("NK_AirTerminal", "IfcFlowTerminal", "AirflowType", "PSet_FlowTerminalAirTerminal"),
              TXString("[Object.AirflowType]"));
    // The entity formula is stored exactly as built.
    EXPECT_EQ(Mappings().FindType("NK_PipeComponent")->entityFormula, list[0].entityFormula);
    // Every formula was taken: the only alert is the closing one.
    ASSERT_EQ(Alerts(), 1U);
    EXPECT_EQ(engine.Alerts().Entries()[0].kind, StandIn::AlertLog::Kind::Information);
    EXPECT_EQ(engine.Alerts().Entries()[0].message,
              TXString::LoadLocalized("Global", "Alert_DefaultDataMapping_Title"));

    // A copy taken before reopening, so the comparison is made against the state before the round
    // trip rather than against the live reference.
    const IfcTypeMappings written = Mappings();
    ASSERT_TRUE(SaveAndReopen(engine));
    EXPECT_EQ(Mappings(), written);
}

// Running the menu item a second time must neither duplicate nor lose mappings. Each run logs its
// own closing alert, hence the count of 2.
TEST_F(IfcDataMappingTest, TheDefaultsCommandRunTwiceLeavesTheSameMappingAsOnce) {
    engine.Menus().Run("NK_Defaults", DefaultsItem::kIfcMapping);
    const IfcTypeMappings once = Mappings();
    EXPECT_EQ(once.types.size(), BuildDefaultIfcDataMapping().size());
    engine.Menus().Run("NK_Defaults", DefaultsItem::kIfcMapping);
    EXPECT_EQ(Mappings(), once);
    EXPECT_EQ(Alerts(), 2U);
}

TEST_F(IfcDataMappingTest, AHostWithoutTheInterfaceIsLeftAsItWasAndShowsNothing) {
    // With the interface's factory removed, both entry points below must leave the mappings empty
    // and log nothing.
    engine.Components().RemoveHostFactory(IfcDataInterface::kID);
    ApplyDefaultIfcDataMapping(true);
    Write(BuildDefaultIfcDataMapping(), true);
    EXPECT_TRUE(Mappings().Empty());
    EXPECT_EQ(Alerts(), 0U);
}

TEST_F(IfcDataMappingTest, ReplacingClearsTheListedTypesInAnyCaseAndKeepsTheOthers) {
    {
        // The block limits the interface pointer to the seeding step.
        const RVFC::RVCOMPtr<IfcDataInterface> ifc(IfcDataInterface::kID);
        ASSERT_EQ(ifc->SetTypeMapping("nk_radiator", true, ""), 0);
        ifc->AddTypeEntity("nk_radiator", "IfcBuildingElementProxy", true, 0);
        ifc->AddTypeEntity("nk_radiator", "IfcFlowTerminal", true, 0);
        ASSERT_EQ(ifc->SetTypeMapping("NK_Guideline", true, ""), 0);
        ifc->AddTypeEntity("NK_Guideline", "IfcAnnotation", true, 0);
        // The seed is recorded under the default's set name, so the clearing seen below comes from
        // replace mode.
        ifc->ApplyMappingSet("Norvaskel_2021_IFC2X3", "", true);
    }
    ApplyDefaultIfcDataMapping(true);
    // The lower-case seed is cleared too, so matching the listed types ignores letter case.
    // NK_Guideline is not in the default list and keeps its entity.
    EXPECT_EQ(Entities("NK_Radiator"), std::vector<std::string>{"IfcSpaceHeaterType"});
    EXPECT_EQ(Entities("NK_Guideline"), std::vector<std::string>{"IfcAnnotation"});
}

// Under the default set name, or no set name, existing entities survive unless replace is asked,
// and the default's entity is appended after them. Under any other set name, the old entity is
// cleared even without replace.
TEST_F(IfcDataMappingTest, AKnownSetIsClearedOnlyWhenAskedAndAnUnknownOneAlways) {
    const auto seed = [this](const char* set) {
        // Resets the whole mapping, so each case starts with only the one seeded entity.
        Mappings() = {};
        const RVFC::RVCOMPtr<IfcDataInterface> ifc(IfcDataInterface::kID);
        ifc->SetTypeMapping("NK_Radiator", true, "");
        ifc->AddTypeEntity("NK_Radiator", "IfcBuildingElementProxy", true, 0);
        ifc->ApplyMappingSet(set, "", true);
    };
    const struct {
        const char* set;  // the document's set before the run
        bool replace;
        std::vector<std::string> entities;
    } cases[] = {
        {"Norvaskel_2021_IFC2X3", false, {"IfcBuildingElementProxy", "IfcSpaceHeaterType"}},
        {"Norvaskel_2021_IFC2X3", true, {"IfcSpaceHeaterType"}},
        {"", false, {"IfcBuildingElementProxy", "IfcSpaceHeaterType"}},  // no named set yet counts as known
        {"Someone else's set", false, {"IfcSpaceHeaterType"}},
    };
    for (const auto& c : cases) {
        seed(c.set);
        ApplyDefaultIfcDataMapping(c.replace);
        EXPECT_EQ(Entities("NK_Radiator"), c.entities) << c.set << " " << c.replace;
    }
}

TEST_F(IfcDataMappingTest, ExistingFieldsAreNotAddedAgainAndSetFieldsKeepTheirOwnFormula) {
    {
        const RVFC::RVCOMPtr<IfcDataInterface> ifc(IfcDataInterface::kID);
        ifc->SetTypeMapping("NK_Radiator", true, "");
        ifc->AddTypeEntity("NK_Radiator", "IfcFlowTerminal", true, 0);
        int16_t kind = 4;
        // The host already holds a field named "NAME", with its own kind and flags.
        ifc->AddEntityField("NK_Radiator", "IfcFlowTerminal", "NAME", kind, false, false, true, "");
    }
    IfcMappingList list;
    IfcEntityMapping& entity = list.emplace_back("NK_Radiator", "").entities.emplace_back("IfcFlowTerminal");
    entity.fields.emplace_back("Name", "[Object.Name]");
    entity.fields.emplace_back("Tag", "'first'");
    // Only one Tag field ends up in the entity, and its formula is the later one, 'second'.
    entity.fields.emplace_back("Tag", "'second'");  // both added: the list was read before adding
    IfcPsetMapping& set = entity.propertySets.emplace_back("Pset_Common");
    // A set field with the same name as an entity field is stored separately and looked up by its
    // set.
    set.fields.emplace_back("Name", "'in the set'");
    Write(std::move(list), false);

    const IfcMappedEntity* written = Mappings().FindEntity("NK_Radiator", "IfcFlowTerminal");
    ASSERT_NE(written, nullptr);
    // Two fields: the existing NAME was not added again as "Name", and only one Tag was added. New
    // fields get kind -1 and flags true, true, false, while the host's own field keeps kind 4.
    ASSERT_EQ(written->fields.size(), 2U);
    EXPECT_EQ(written->fields[0].name, TXString("NAME"));  // the host's own, with its kind and flags
    EXPECT_EQ(written->fields[0].kind, 4);
    EXPECT_EQ(written->fields[1].name, TXString("Tag"));
    EXPECT_EQ(written->fields[1].kind, -1);
    EXPECT_EQ(written->fields[1].flags, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(Formula("NK_Radiator", "IfcFlowTerminal", "Name"), TXString("[Object.Name]"));
    EXPECT_EQ(Formula("NK_Radiator", "IfcFlowTerminal", "Tag"), TXString("'second'"));
    EXPECT_EQ(Formula("NK_Radiator", "IfcFlowTerminal", "Name", "Pset_Common"), TXString("'in the set'"));
    // The only alert is the closing one, since no formula was refused.
    EXPECT_EQ(Alerts(), 1U);
}

// The unknown type is skipped without an alert. The raw text containing a quote is refused and
// reported, while its quoted form is accepted. The property-set formula with an unclosed bracket
// is reported with its own message. The run still finishes, logging the closing alert third and
// recording the set name.
TEST_F(IfcDataMappingTest, ARefusedTypeIsSkippedSilentlyAndEachRefusedFormulaIsReportedWhileTheRunGoesOn) {
    IfcMappingList list;
    list.emplace_back("NK_NoSuchType", "").entities.emplace_back("IfcFlowTerminal").fields.emplace_back("Name", "x");
    IfcEntityMapping& entity = list.emplace_back("NK_Radiator", "").entities.emplace_back("IfcFlowTerminal");
    entity.fields.emplace_back("Name", "Boîte d'encastrement");
    entity.fields.emplace_back("Description", IfcFixedText("Boîte d'encastrement"));
    entity.propertySets.emplace_back("Pset_Common").fields.emplace_back("Reference", "[Object.Name", "ctx");
    Write(std::move(list), true);

    EXPECT_EQ(Mappings().FindType("NK_NoSuchType"), nullptr);
    EXPECT_EQ(Formula("NK_Radiator", "IfcFlowTerminal", "Name"), TXString("(none)"));
    EXPECT_EQ(Formula("NK_Radiator", "IfcFlowTerminal", "Description"), TXString("'Boîte d''encastrement'"));
    const auto& alerts = engine.Alerts().Entries();
    ASSERT_EQ(alerts.size(), 3U);
    EXPECT_EQ(alerts[0].message, TXString("Could not set IFC Field Mapping"));
    // The advice reads type/entity/field=formula followed by the context in brackets. An empty
    // context gives "[]", and the pset case below shows "ctx".
    EXPECT_EQ(alerts[0].advice, TXString("NK_Radiator/IfcFlowTerminal/Name=Boîte d'encastrement []"));
    EXPECT_EQ(alerts[1].message, TXString("Could not set IFC Pset Field Mapping"));
    EXPECT_EQ(alerts[1].advice, TXString("NK_Radiator/IfcFlowTerminal/Reference=[Object.Name [ctx]"));
    EXPECT_EQ(alerts[2].message, TXString::LoadLocalized("Global", "Alert_DefaultDataMapping_Title"));
    EXPECT_EQ(Mappings().mappingSet, TXString("Test set"));
}

TEST_F(IfcDataMappingTest, ANameWithAQuoteFromTheStringTablesCannotChangeTheFormula) {
    // A translation of a device's name with a quote and a bracket in it.
    IfcMappingList list;
    list.emplace_back("NK_Junctionbox", "")
        .entities.emplace_back("IfcFlowTerminal")
        .fields.emplace_back("ObjectType", IfcFixedText("Bo\xc3\xaete d'encastrement [IP55]"));
    Write(std::move(list), true);
    // Inside the quotes, the bracket stays literal text instead of being read as a field
    // reference.
    EXPECT_EQ(Formula("NK_Junctionbox", "IfcFlowTerminal", "ObjectType"),
              TXString("'Bo\xc3\xaete d''encastrement [IP55]'"));
    EXPECT_EQ(Alerts(), 1U);
}

TEST(IfcTypeMappingsFile, ADamagedMappingIsRefused) {
    // Builds one small mapping that is valid: a type with an entity, a field, a property set and a
    // formula that refers to both.
    const auto valid = [] {
        IfcTypeMappings mappings;
        mappings.mappingSet = "Set";
        IfcMappedType& type = mappings.types.emplace_back();
        type.name = "NK_Radiator";
        IfcMappedEntity& entity = type.entities.emplace_back();
        entity.name = "IfcFlowTerminal";
        entity.fields.push_back({"Name", -1, {true, true, false}});
        entity.propertySets.push_back({"Pset_Common", true, ""});
        entity.formulas.push_back({"Name", "Pset_Common", "[Object.Name]"});
        return StandIn::IfcTypeMappingsToJson(mappings);
    };
    EXPECT_NO_THROW(StandIn::IfcTypeMappingsFromJson(valid()));
    // Each lambda damages one part of the JSON: a duplicate type, an empty type name, a formula
    // naming an unlisted field, a formula naming an unlisted property set, an unclosed quote, a
    // flags array of the wrong length, an entity number of 70000, and a missing mode.
    const std::function<void(nlohmann::ordered_json&)> damages[] = {
        [](auto& j) { j["types"].push_back(j["types"][0]); },
        [](auto& j) { j["types"][0]["name"] = ""; },
        [](auto& j) { j["types"][0]["entities"][0]["formulas"][0]["field"] = "Missing"; },
        [](auto& j) { j["types"][0]["entities"][0]["formulas"][0]["propertySet"] = "Missing"; },
        [](auto& j) { j["types"][0]["entities"][0]["formulas"][0]["formula"] = "'open"; },
        [](auto& j) { j["types"][0]["entities"][0]["fields"][0]["flags"] = nlohmann::ordered_json::array({true}); },
        [](auto& j) { j["types"][0]["entities"][0]["number"] = 70000; },
        [](auto& j) { j.erase("mode"); },
    };
    for (size_t i = 0; i < std::size(damages); ++i) {
        // Each damage is applied to a fresh valid copy, so every case tests exactly one fault. The
        // index in the message identifies which one failed.
        nlohmann::ordered_json j = valid();
        damages[i](j);
        EXPECT_ANY_THROW(StandIn::IfcTypeMappingsFromJson(j)) << "damage " << i;
    }
}

}  // namespace ifc_data_mapping_tests
