/*
 * Drives the manage-void-definition dialog through scripted user steps and checks both what it
 * shows and the definition it hands back. The fixture puts one object of each placeholder type and
 * of the void type into the document, so the dialog can list those types and Display can look up
 * their shown names. Each test first queues a DialogScript on engine.Dialogs() and then calls Run,
 * which builds the dialog on a definition and the list of all definitions and plays the script
 * while the dialog is running. Check steps inspect the DialogModel at their point in the script,
 * between the choices before and after them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DialogReaders.h"
#include "ModuleFixture.h"
#include "rvfc/SDKLayer.h"
#include "voids/VoidRecords.h"
#include "voids/dialogs/CMEPSettingsDialog_ManageVoidDefinition.h"

using namespace Norvaskel;

namespace void_definition_dialog_tests {

using StandIn::DialogModel;
using StandIn::DialogScript;
using Define = RVFC::RVUI::CMEPSettingsDialog_ManageVoidDefinition;

// All six discipline radio buttons, so a check can assert for each that it is on exactly when it
// is the expected one, and whether it is enabled.
constexpr int32_t kDisciplineButtons[] = {Define::kArchitectural, Define::kStructural, Define::kMechanical,
                                          Define::kOther,         Define::kPlumbing,   Define::kElectrical};

// Only the name is set; every other field keeps the VoidDefinitionRecord default.
VoidDefinitionRecord Named(const char* name) {
    VoidDefinitionRecord d;
    d.name = name;
    return d;
}

// Reads the shown text of a pull-down's current choice; a negative selection (nothing chosen)
// gives an empty string. The item must exist, since Find's result is dereferenced unchecked, and
// at() throws if the selection is past the choices.
TXString Chosen(const DialogModel& d, int32_t item) {
    const StandIn::DialogItem& pullDown = *d.Find(item);
    return pullDown.selected < 0 ? TXString() : pullDown.choices.at(static_cast<size_t>(pullDown.selected)).text;
}

class VoidDefinitionDialogTest : public ModuleFixture {
protected:
    // The document knows an object type once it holds an object of it.
    VoidDefinitionDialogTest() {
        // One object of each type is enough for the document to know that type; the dialog's
        // object list and Display both depend on it.
        for (const char* name : {"NK_DuctPlaceholder", "NK_PipePlaceholder", "NK_CablecarrierPlaceholder", "NK_Void"})
            gSDK->CreateParametricObject(name);
        // Settles the parametric work the creations queued before any test opens a dialog.
        engine.Parametrics().Drain();
    }
    // Runs the dialog on the definition with the queued script; the edited
    // definition after OK, the one given otherwise.
    VoidDefinitionRecord Run(const VoidDefinitionRecord& definition, std::vector<VoidDefinitionRecord> all = {},
                             int32_t expected = 1) {
        // The list of all definitions is what the dialog checks a new name against; it may include
        // the edited definition itself.
        Define dialog(definition, std::move(all));
        // A result of 1 is the OK path and 2 the Cancel path, as the tests that end with Cancel
        // pass 2.
        EXPECT_EQ(dialog.RunDialog({}), expected);
        // Fails the test if the engine refused any scripted step.
        ExpectNoRefusedSteps(engine);
        // After Cancel the caller gets its own input back, so it can compare results the same way
        // on both paths.
        return expected == 1 ? dialog.GetDefinition() : definition;
    }
    // The object pull-down lists display names, not universal names, so scripts choose
    // placeholders through this lookup on the object the fixture created.
    static TXString Display(const char* universalName) {
        return gSDK->GetFormatDisplayName(gSDK->FindObjectByName(universalName));
    }
};

// A default-built record must open with Other as the only discipline on, all buttons enabled, and
// By object selected. The object list begins with the localized Custom entry at index 0 and a "-"
// entry at index 1.
TEST_F(VoidDefinitionDialogTest, ANewDefinitionOpensAsOtherByObjectAndKeepsWhatTheDialogDoesNotEdit) {
    VoidDefinitionRecord fresh;
    fresh.recordName = "Kept";
    engine.Dialogs().Script(DialogScript()
                                .Check([](const DialogModel& d) {
                                    for (const int32_t button : kDisciplineButtons) {
                                        EXPECT_EQ(d.Find(button)->IsOn(), button == Define::kOther) << button;
                                        EXPECT_TRUE(d.Find(button)->enabled) << button;
                                    }
                                    EXPECT_TRUE(d.Find(Define::kByObject)->IsOn());
                                    EXPECT_FALSE(d.Find(Define::kByScript)->IsOn());
                                    const std::vector<TXString> objects = ChoiceTexts(d, Define::kObjectChoice);
                                    EXPECT_EQ(objects.at(0), TXString::LoadLocalized("Global", "param_Custom"));
                                    EXPECT_EQ(objects.at(1), TXString("-"));
                                })
                                .OK());
    // Run with no other definitions, so no name can collide.
    const VoidDefinitionRecord result = Run(fresh);
    // The identifier and record name are not fields of the dialog; they must survive OK unchanged.
    EXPECT_EQ(result.identifier, fresh.identifier);
    EXPECT_EQ(result.recordName, TXString("Kept"));
    EXPECT_EQ(result.name, TXString());  // an empty name is accepted
    EXPECT_EQ(result.discipline, kVoidOther);
    EXPECT_EQ(result.byScript, 0);
    // Nothing typed or chosen still gives the parametric type.
    EXPECT_EQ(result.objectType, RVObjectType::kParametric);
}

// Only the offered Wall entry, or custom text equal to "Wall" in exactly those letters, gives the
// wall type; "wall" in lower case stays a parametric name.
TEST_F(VoidDefinitionDialogTest, TheObjectChoiceSetsTheObjectTypeWallOnlyForTheOfferedWall) {
    struct Case {
        const char* choose;  // the display text to choose; empty: custom
        const char* typed;   // typed into the custom field
        TXString objectName;
        int16_t objectType;
    };
    const Case cases[] = {
        {"Wall", "", "Wall", RVObjectType::kWall},
        {"", "wall", "wall", RVObjectType::kParametric},
        {"", "Wall", "Wall", RVObjectType::kWall},
        {"", "NK_Anything", "NK_Anything", RVObjectType::kParametric},
    };
    for (const Case& c : cases) {
        DialogScript script;
        // The offered entry is chosen by its localized text, so the test does not depend on that
        // entry's position.
        if (*c.choose)
            script.ChooseText(Define::kObjectChoice, TXString::LoadLocalized("ProvisionForVoids", "Object_Wall"));
        else
            script.Choose(Define::kObjectChoice, 0).SetText(Define::kCustomObject, c.typed);
        engine.Dialogs().Script(script.OK());
        const VoidDefinitionRecord result = Run(Named("Hosts"));
        EXPECT_EQ(result.objectName, c.objectName) << c.typed;
        EXPECT_EQ(result.objectType, c.objectType) << c.typed;
    }
}

// Choosing a placeholder must switch on its provider's discipline and disable all six buttons, so
// the user cannot pick a discipline that differs from the placeholder's.
TEST_F(VoidDefinitionDialogTest, APlaceholderTakesItsProvidersDisciplineAndLocksTheButtons) {
    const struct {
        const char* object;
        int32_t button;
        int16_t discipline;
    } cases[] = {{"NK_DuctPlaceholder", Define::kMechanical, kVoidMechanical},
                 {"NK_PipePlaceholder", Define::kPlumbing, kVoidPlumbing},
                 {"NK_CablecarrierPlaceholder", Define::kElectrical, kVoidElectrical}};
    for (const auto& c : cases) {
        engine.Dialogs().Script(DialogScript()
                                    .ChooseText(Define::kObjectChoice, Display(c.object))
                                    .Check([&](const DialogModel& d) {
                                        for (const int32_t button : kDisciplineButtons) {
                                            // Exactly one button is on, and it is the provider's.
                                            EXPECT_EQ(d.Find(button)->IsOn(), button == c.button) << c.object;
                                            EXPECT_FALSE(d.Find(button)->enabled) << c.object;
                                        }
                                    })
                                    .OK());
        // The stored object name is the universal name, although the choice was made by display
        // text.
        const VoidDefinitionRecord result = Run(Named("Runs"));
        EXPECT_EQ(result.objectName, TXString(c.object));
        EXPECT_EQ(result.discipline, c.discipline);
    }
}

// The void type must never be offered as a host, the entries after kFirstChoice must be sorted by
// shown text ignoring case, and no field whose name contains "__" may appear.
TEST_F(VoidDefinitionDialogTest, TheVoidItselfAndHiddenFieldsAreNeverOffered) {
    engine.Dialogs().Script(
        DialogScript()
            .ChooseText(Define::kObjectChoice, Display("NK_DuctPlaceholder"))
            .Check([](const DialogModel& d) {
                const std::vector<TXString> objects = ChoiceTexts(d, Define::kObjectChoice);
                EXPECT_EQ(std::count(objects.begin(), objects.end(), Display("NK_Void")), 0);
                // Sorted by what they show, "Wall" among them.
                EXPECT_TRUE(std::is_sorted(objects.begin() + Define::kFirstChoice, objects.end(),
                                           [](const TXString& a, const TXString& b) { return a.LessNoCase(b); }));
                EXPECT_NE(std::find(objects.begin(), objects.end(), TXString("Wall")), objects.end());
                const std::vector<TXString> fields = ChoiceTexts(d, Define::kFieldChoice);
                // More than two entries means at least one field of the placeholder's format is
                // offered.
                EXPECT_GT(fields.size(), 2u);
                for (const TXString& field : fields)
                    EXPECT_EQ(field.str().find("__"), std::string::npos) << field.str();
            })
            .Cancel());
    // Cancelled, so only the checks inside the script matter.
    Run(Named("Runs"), {}, 2);
}

// The stored field stays selected across object changes: it disappears while the wall is chosen
// and is selected again once a placeholder that has a Width field is chosen, and the stored value
// survives throughout.
TEST_F(VoidDefinitionDialogTest, ChangingTheObjectKeepsTheStoredFieldOnlyWhereTheNewObjectHasIt) {
    VoidDefinitionRecord stored = Named("Runs");
    stored.objectName = "NK_DuctPlaceholder";
    stored.fieldName = "Width";
    stored.value = "200";
    engine.Dialogs().Script(
        DialogScript()
            .Check([](const DialogModel& d) { EXPECT_EQ(Chosen(d, Define::kFieldChoice), TXString("Width")); })
            .ChooseText(Define::kObjectChoice, "Wall")
            .Check([](const DialogModel& d) {
                // A wall has no record format: only "Custom" is offered.
                EXPECT_EQ(ChoiceTexts(d, Define::kFieldChoice).size(), 2u);
            })
            .ChooseText(Define::kObjectChoice, Display("NK_PipePlaceholder"))
            .Check([](const DialogModel& d) { EXPECT_EQ(Chosen(d, Define::kFieldChoice), TXString("Width")); })
            .OK());
    // The object and field end as the last choices, and the value is never touched.
    const VoidDefinitionRecord result = Run(stored);
    EXPECT_EQ(result.objectName, TXString("NK_PipePlaceholder"));
    EXPECT_EQ(result.fieldName, TXString("Width"));
    EXPECT_EQ(result.value, TXString("200"));
}

// With the custom object IFCEntity and the field ifctypestring, the free value field gives way to
// a pull-down of IFC entity names, and the chosen entity becomes the stored value.
TEST_F(VoidDefinitionDialogTest, AnIfcTypeFilterTakesItsValueFromTheHostsEntities) {
    VoidDefinitionRecord stored = Named("Openings");
    engine.Dialogs().Script(DialogScript()
                                .SetText(Define::kCustomObject, "IFCEntity")
                                .Choose(Define::kObjectChoice, 0)
                                .ChooseText(Define::kFieldChoice, "ifctypestring")
                                .Check([](const DialogModel& d) {
                                    EXPECT_TRUE(d.Find(Define::kIfcEntity)->visible);
                                    // Only one of the two value controls is shown at a time.
                                    EXPECT_FALSE(d.Find(Define::kValue)->visible);
                                    EXPECT_FALSE(d.Find(Define::kIfcEntity)->choices.empty());
                                })
                                .ChooseText(Define::kIfcEntity, "IfcSlab")
                                .OK());
    // The result replaces stored, so the reopening below starts from the edited definition.
    stored = Run(stored);
    EXPECT_EQ(stored.objectName, TXString("IFCEntity"));
    EXPECT_EQ(stored.fieldName, TXString("ifctypestring"));
    EXPECT_EQ(stored.value, TXString("IfcSlab"));
    // Reopened, the stored entity is the one chosen.
    engine.Dialogs().Script(DialogScript()
                                .Check([](const DialogModel& d) {
                                    // The stored value is mapped back to its entry in the entity
                                    // pull-down.
                                    EXPECT_EQ(Chosen(d, Define::kIfcEntity), TXString("IfcSlab"));
                                    EXPECT_FALSE(d.Find(Define::kValue)->visible);
                                })
                                .Cancel());
    Run(stored, {}, 2);
}

// Names are compared ignoring case: renaming the definition to another definition's name in other
// letters is refused with one alert and the dialog stays open, while its own name in other letters
// is accepted.
TEST_F(VoidDefinitionDialogTest, ANameOfAnotherDefinitionIsRefusedWhileItsOwnInOtherLettersIsNot) {
    const std::vector<VoidDefinitionRecord> all = {Named("Duct"), Named("Pipe")};
    engine.Dialogs().Script(DialogScript()
                                .SetText(Define::kName, "PIPE")
                                .OK()
                                .Check([](const DialogModel& d) { EXPECT_TRUE(d.running); })
                                .SetText(Define::kName, "DUCT")
                                .OK());
    // The edited definition is all[0] itself, so "DUCT" matches only its own entry.
    const VoidDefinitionRecord result = Run(all[0], all);
    EXPECT_EQ(result.name, TXString("DUCT"));
    const auto& alerts = engine.Alerts().Entries();
    // Exactly one alert: the refused OK raises one, and the accepted OK raises none.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, TXString::LoadLocalized("ProvisionForVoids", "DuplicateEntry"));
}

}  // namespace void_definition_dialog_tests
