#include <gtest/gtest.h>

#include <algorithm>

#include "CircuitType.h"
#include "DialogReaders.h"
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "dialogs/settings/CMEPSettingsDialog_NewSystem.h"
#include "dialogs/settings/CMEPSettingsDialog_SelectSystem.h"
#include "model/circuits/CircuitLookups.h"
#include "rvfc/RVCOMPtr.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "systems/IMEPSystemSupport.h"

using namespace Norvaskel;
using RerureVidez::Objects::IMEPSystemSupport;
using RVFC::RVUI::CMEPSettingsDialog_SelectSystem;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace {

using Select = CMEPSettingsDialog_SelectSystem;
using NewSystem = RVFC::RVUI::CMEPSettingsDialog_NewSystem;

class SystemSelectionTest : public ModuleFixture {
protected:
    SystemSelectionTest() : support(IMEPSystemSupport::kID) {
        supply.Name = "Supply";
        supply.Abbreviation = "SA";
        supply.Family = 0;
        AddFamilyType(Discipline::kDucting, supply);
        // Stored out of number order: "SA n" has the number n.
        for (const int32_t number : {2, 1, 3}) {
            MEPSystemRecord system;
            system.Name = TXString("SA ") + TXString::FromInteger(number);
            system.Family = 0;
            system.FamilyType = supply.Id;
            AddSystem(Discipline::kDucting, system);
            system.Number = number;
            UpdateSystem(Discipline::kDucting, system);
            if (number == 2) second = system;
        }
    }
    // The position of a family type among its family's types.
    int32_t TypePosition(Discipline discipline, const FamilyTypeRecord& type) {
        const std::vector<FamilyTypeRecord> types = GetFamilyTypesOfFamily(discipline, type.Family);
        for (size_t i = 0; i < types.size(); ++i)
            if (types[i].Id == type.Id) return static_cast<int32_t>(i);
        return -1;
    }
    MEPSystemRecord Active(Discipline discipline) {
        int32_t code = ToCode(discipline);
        return support->GetActiveSystem(code);
    }

    RVFC::RVCOMPtr<IMEPSystemSupport> support;
    FamilyTypeRecord supply;
    MEPSystemRecord second;
};

TEST_F(SystemSelectionTest, TheActiveSystemIsPreselectedAndSystemsAreListedByNumber) {
    int32_t ducting = ToCode(Discipline::kDucting);
    support->SetActiveSystem(ducting, second);
    int32_t family = -1, type = -1, system = -1;
    std::vector<TXString> systems;
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& d) {
                                    family = d.Find(Select::kFamily)->selected;
                                    type = d.Find(Select::kFamilyType)->selected;
                                    system = d.Find(Select::kSystem)->selected;
                                    systems = ChoiceTexts(d, Select::kSystem);
                                })
                                .Choose(Select::kSystem, 2)
                                .OK());
    ASSERT_TRUE(support->SelectActiveSystem(ducting));
    EXPECT_EQ(family, 0);
    EXPECT_EQ(type, TypePosition(Discipline::kDucting, supply));
    EXPECT_EQ(system, 1);
    ASSERT_EQ(systems.size(), 5u);
    EXPECT_EQ(std::vector<TXString>(systems.begin(), systems.begin() + 4),
              (std::vector<TXString>{"SA 1", "SA 2", "SA 3", "-"}));
    EXPECT_EQ(systems[4], TXString::LoadLocalized("Global", "choice_CreateNew"));
    EXPECT_EQ(Active(Discipline::kDucting).Name, TXString("SA 3"));

    // Cancel keeps the active system.
    engine.Dialogs().Script(DialogScript().Choose(Select::kSystem, 0).Cancel());
    EXPECT_FALSE(support->SelectActiveSystem(ducting));
    EXPECT_EQ(Active(Discipline::kDucting).Name, TXString("SA 3"));
}

TEST_F(SystemSelectionTest, AFamilyTypeWithoutSystemsOffersOnlyCreatingOneAndKeepsOkDisabled) {
    FamilyTypeRecord exhaust;
    exhaust.Name = "Exhaust";
    exhaust.Family = 0;
    AddFamilyType(Discipline::kDucting, exhaust);
    bool okWithoutSystem = true, okWithSystem = false;
    size_t entries = 0;
    engine.Dialogs().Script(DialogScript()
                                .Choose(Select::kFamilyType, TypePosition(Discipline::kDucting, exhaust))
                                .Check([&](const DialogModel& d) {
                                    okWithoutSystem = d.Find(1)->enabled;
                                    entries = d.Find(Select::kSystem)->choices.size();
                                })
                                .Choose(Select::kFamilyType, TypePosition(Discipline::kDucting, supply))
                                .Choose(Select::kSystem, 0)
                                .Check([&](const DialogModel& d) { okWithSystem = d.Find(1)->enabled; })
                                .OK());
    int32_t ducting = ToCode(Discipline::kDucting);
    ASSERT_TRUE(support->SelectActiveSystem(ducting));
    EXPECT_FALSE(okWithoutSystem);
    EXPECT_EQ(entries, 2u);
    EXPECT_TRUE(okWithSystem);
    EXPECT_EQ(Active(Discipline::kDucting).Name, TXString("SA 1"));
}

TEST_F(SystemSelectionTest, ANewSystemIsStoredAtOnceAndStaysWhenTheSelectionIsCancelled) {
    int32_t ducting = ToCode(Discipline::kDucting);
    support->SetActiveSystem(ducting, second);
    const size_t before = GetSystems(Discipline::kDucting).size();
    int32_t afterCancel = -1, selected = -1;
    // Cancelling the system dialog puts the selection back on the first
    // entry; the separator asks for a new system too.
    engine.Dialogs().Script(DialogScript()
                                .Choose(Select::kSystem, 4)
                                .Check([&](const DialogModel& d) { afterCancel = d.Find(Select::kSystem)->selected; })
                                .Choose(Select::kSystem, 3)
                                .Check([&](const DialogModel& d) { selected = d.Find(Select::kSystem)->selected; })
                                .Cancel());
    engine.Dialogs().Script(DialogScript().Cancel());
    engine.Dialogs().Script(DialogScript().SetText(NewSystem::kName, "SA 9").OK());
    EXPECT_FALSE(support->SelectActiveSystem(ducting));
    EXPECT_EQ(GetSystems(Discipline::kDucting).size(), before + 1);
    EXPECT_EQ(afterCancel, 0);
    EXPECT_EQ(selected, 3) << "the new system is chosen in the list";
    EXPECT_EQ(Active(Discipline::kDucting), second);
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Create System"));

    // Confirmed: the new system, numbered next within its type, is active.
    engine.Dialogs().Script(DialogScript().Choose(Select::kSystem, 5).OK());
    engine.Dialogs().Script(DialogScript().OK());
    ASSERT_TRUE(support->SelectActiveSystem(ducting));
    EXPECT_EQ(Active(Discipline::kDucting).Name, TXString("SA 4"));  // the lowest name not taken
    EXPECT_EQ(Active(Discipline::kDucting).Number, 5);
    EXPECT_EQ(Active(Discipline::kDucting).FamilyType, supply.Id);
}

TEST_F(SystemSelectionTest, ANewCircuitGetsItsCircuitObjectOnlyWhereItsTypeCreatesCircuits) {
    LoadFamilyTypes(Discipline::kElectrical);  // seeded: every type but "other" creates circuits
    DefineCircuitType(doc());
    int32_t electrical = ToCode(Discipline::kElectrical);
    for (const int32_t family : {0, 8}) {
        const size_t circuits = GetAllCircuitObjects().size();
        engine.Dialogs().Script(DialogScript().Choose(Select::kFamily, family).Choose(Select::kSystem, 1).OK());
        engine.Dialogs().Script(DialogScript().OK());
        ASSERT_TRUE(support->SelectActiveSystem(electrical)) << family;
        const MEPSystemRecord made = Active(Discipline::kElectrical);
        EXPECT_EQ(made.Family, family);
        EXPECT_EQ(GetAllCircuitObjects().size(), circuits + (family == 0 ? 1 : 0)) << family;
    }
}

TEST_F(SystemSelectionTest, EditingTheActiveSystemRewritesItInOneStep) {
    int32_t ducting = ToCode(Discipline::kDucting);
    EXPECT_FALSE(support->EditActiveSystem(ducting)) << "no valid active system";
    EXPECT_TRUE(engine.Dialogs().Runs().empty());

    support->SetActiveSystem(ducting, second);
    engine.Dialogs().Script(DialogScript().SetText(NewSystem::kName, "Main supply").OK());
    ASSERT_TRUE(support->EditActiveSystem(ducting));
    EXPECT_EQ(Active(Discipline::kDucting).Name, TXString("Main supply"));
    MEPSystemRecord stored;
    ASSERT_TRUE(FindSystemById(Discipline::kDucting, second.Id, stored));
    EXPECT_EQ(stored.Name, TXString("Main supply"));
    EXPECT_EQ(engine.Undo().History().back().name, TXString("Edit active system"));
    ASSERT_TRUE(engine.Undo().UndoLast());
    ASSERT_TRUE(FindSystemById(Discipline::kDucting, second.Id, stored));
    EXPECT_EQ(stored.Name, TXString("SA 2"));

    engine.Dialogs().Script(DialogScript().SetText(NewSystem::kName, "Other").Cancel());
    EXPECT_FALSE(support->EditActiveSystem(ducting));
}

}  // namespace

namespace {

TEST_F(SystemSelectionTest, ANewSystemOfAnotherFamilyTypeIsStoredThereAndNotChosenHere) {
    FamilyTypeRecord exhaust;
    exhaust.Name = "Exhaust";
    exhaust.Abbreviation = "EA";
    exhaust.Family = 0;
    AddFamilyType(Discipline::kDucting, exhaust);
    const std::vector<FamilyTypeRecord> all = LoadFamilyTypes(Discipline::kDucting);
    const auto at = std::find(all.begin(), all.end(), exhaust) - all.begin();
    int32_t ducting = ToCode(Discipline::kDucting);
    support->SetActiveSystem(ducting, second);
    TXString chosenAfter;
    engine.Dialogs().Script(DialogScript()
                                .Choose(Select::kSystem, 4)
                                .Check([&](const DialogModel& d) {
                                    const StandIn::DialogItem* systems = d.Find(Select::kSystem);
                                    chosenAfter = systems->choices[static_cast<size_t>(systems->selected)].text;
                                })
                                .Cancel());
    engine.Dialogs().Script(DialogScript().Choose(NewSystem::kFamilyType, static_cast<int32_t>(at)).OK());
    EXPECT_FALSE(support->SelectActiveSystem(ducting));
    EXPECT_EQ(chosenAfter, second.Name) << "the list still shows the system it had";
    const MEPSystemList made = GetSystemsOfFamilyType(Discipline::kDucting, exhaust.Id);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front().Name, TXString("EA 1"));
    EXPECT_EQ(GetSystemsOfFamilyType(Discipline::kDucting, supply.Id).size(), 3u);
}

}  // namespace
