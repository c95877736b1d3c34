#include <gtest/gtest.h>

#include "DialogReaders.h"
#include "ResourceFolderFixture.h"
#include "dialogs/settings/CMEPSettingsDialog_NewSystem.h"
#include "rvfc/RVCOMPtr.h"
#include "settings/FamilyTypes.h"
#include "settings/MEPSystems.h"
#include "systems/IMEPSystemSupport.h"

using namespace Norvaskel;
using RerureVidez::Objects::IMEPSystemSupport;
using RVFC::RVUI::CMEPSettingsDialog_NewSystem;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace {

using Dialog = CMEPSettingsDialog_NewSystem;

class SystemDialogTest : public ResourceFolderFixture {
protected:
    SystemDialogTest() : support(IMEPSystemSupport::kID) {
        heating.Name = "Heating";
        heating.Abbreviation = "HS";
        heating.Family = 0;
        AddFamilyType(Discipline::kPiping, heating);
        sanitary.Name = "Sanitary";
        sanitary.Family = 2;
        AddFamilyType(Discipline::kPiping, sanitary);
        for (const char* name : {"hs 2", "HS 1"}) Store(Discipline::kPiping, heating.Id, name);
        WriteResource("Electrical/Voltage definitions.csv",
                      "Index;Name;Value;Min;Max\n1;400 V;400;360;440\n2;230 V;230;207;253\n");
        WriteResource("Electrical/Distribution systems.csv",
                      "Index;Name;Phase;PhaseConfiguration;NumWires;LToL;LToG\n1;230/400 V;1;0;4;1;2\n");
    }

    MEPSystemRecord Store(Discipline discipline, int32_t familyType, const TXString& name) {
        MEPSystemRecord system;
        system.Name = name;
        system.FamilyType = familyType;
        for (const FamilyTypeRecord& type : LoadFamilyTypes(discipline))
            if (type.Id == familyType) system.Family = type.Family;
        AddSystem(discipline, system);
        return system;
    }
    int32_t PositionOf(Discipline discipline, int32_t familyType) {
        const std::vector<FamilyTypeRecord> types = LoadFamilyTypes(discipline);
        for (size_t i = 0; i < types.size(); ++i)
            if (types[i].Id == familyType) return static_cast<int32_t>(i);
        return -1;
    }

    RVFC::RVCOMPtr<IMEPSystemSupport> support;
    FamilyTypeRecord heating;
    FamilyTypeRecord sanitary;
};

TEST_F(SystemDialogTest, TheProposedNameTakesTheNextNumberOfTheAbbreviationAndTheListShowsTheTypesSystems) {
    std::vector<TXString> listed;
    TXString proposed;
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& d) {
                                    proposed = d.Find(Dialog::kName)->text;
                                    listed = ColumnTexts(d, Dialog::kSystems);
                                })
                                .OK());
    Dialog dialog(Discipline::kPiping, heating.Id);
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_EQ(proposed, TXString("HS 3"));
    EXPECT_EQ(listed, (std::vector<TXString>{"HS 1", "hs 2"}));
    const MEPSystemRecord made = dialog.GetSystem();
    EXPECT_EQ(made.FamilyType, heating.Id);
    EXPECT_EQ(made.Family, 0);
    EXPECT_EQ(made.Id, -1) << "the caller gives the id";
    EXPECT_FALSE(dialog.GetOpenInSystemEditor());
    // The circuit controls of another discipline are made but not placed.
    const DialogModel& shown = engine.Dialogs().LastRun()->shown;
    EXPECT_EQ(shown.Find(Dialog::kCircuitGroup)->placement, StandIn::Placement::None);
    EXPECT_EQ(shown.Find(Dialog::kOpenInSystemEditor)->placement, StandIn::Placement::None);

    // Without an abbreviation the family type's name is the stem.
    Dialog plain(Discipline::kPiping, sanitary.Id);
    engine.Dialogs().Script(DialogScript().OK());
    ASSERT_EQ(plain.RunDialog({}), 1);
    EXPECT_EQ(plain.GetSystem().Name, TXString("Sanitary 1"));
}

TEST_F(SystemDialogTest, ChangingTheFamilyTypeReplacesATypedNameAndListsThatTypesSystems) {
    Store(Discipline::kPiping, sanitary.Id, "Sanitary 1");
    Dialog dialog(Discipline::kPiping, true);
    TXString name;
    std::vector<TXString> listed;
    engine.Dialogs().Script(DialogScript()
                                .SetText(Dialog::kName, "Mine")
                                .Choose(Dialog::kFamilyType, PositionOf(Discipline::kPiping, heating.Id))
                                .Check([&](const DialogModel& d) {
                                    name = d.Find(Dialog::kName)->text;
                                    listed = ColumnTexts(d, Dialog::kSystems);
                                })
                                .Click(Dialog::kOpenInSystemEditor)
                                .OK());
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_EQ(name, TXString("HS 3"));
    EXPECT_EQ(listed, (std::vector<TXString>{"HS 1", "hs 2"}));
    EXPECT_EQ(dialog.GetSystem().FamilyType, heating.Id);
    EXPECT_TRUE(dialog.GetOpenInSystemEditor());
    EXPECT_NE(engine.Dialogs().LastRun()->shown.Find(Dialog::kOpenInSystemEditor)->placement, StandIn::Placement::None);
}

TEST_F(SystemDialogTest, AnExistingSystemKeepsItsNameAndFamilyTypeAndDashesBecomeUnderscores) {
    const MEPSystemRecord stored = GetSystemsOfFamilyType(Discipline::kPiping, heating.Id).front();
    Dialog dialog(Discipline::kPiping, stored);
    bool typeEnabled = true;
    TXString shownName;
    const size_t alerts = engine.Alerts().Entries().size();
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& d) {
                                    typeEnabled = d.Find(Dialog::kFamilyType)->enabled;
                                    shownName = d.Find(Dialog::kName)->text;
                                })
                                .SetText(Dialog::kName, "")
                                .OK()
                                .SetText(Dialog::kName, "A-1")
                                .OK());
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_FALSE(typeEnabled);
    EXPECT_EQ(shownName, stored.Name);
    // The empty name was refused with one alert and the dialog stayed open.
    ASSERT_EQ(engine.Alerts().Entries().size(), alerts + 1);
    EXPECT_EQ(engine.Alerts().Entries().back().message, TXString::LoadLocalized("Global", "Alert_GiveName_Title"));
    const MEPSystemRecord edited = dialog.GetSystem();
    EXPECT_EQ(edited.Name, TXString("A_1"));
    EXPECT_EQ(edited.Id, stored.Id);
    EXPECT_EQ(edited.Number, stored.Number);
    EXPECT_EQ(edited.FamilyType, heating.Id);
}

TEST_F(SystemDialogTest, ElectricalPolesChooseTheVoltageListAndOnlyPowerTypesTakeCircuitData) {
    Dialog dialog(Discipline::kElectrical, false);
    std::vector<TXString> onePole, twoPoles;
    int32_t selectedAfterSwitch = 0;
    bool powerEnabled = false, dataEnabled = true;
    const int32_t power = PositionOf(Discipline::kElectrical, 0), data = PositionOf(Discipline::kElectrical, 1);
    engine.Dialogs().Script(
        DialogScript()
            .Choose(Dialog::kFamilyType, data)
            .Check([&](const DialogModel& d) { dataEnabled = d.Find(Dialog::kCircuitGroup)->enabled; })
            .Choose(Dialog::kFamilyType, power)
            .Check([&](const DialogModel& d) {
                powerEnabled = d.Find(Dialog::kCircuitGroup)->enabled;
                onePole = ChoiceTexts(d, Dialog::kVoltage);
            })
            .Choose(Dialog::kPoles, 1)
            .Check([&](const DialogModel& d) {
                twoPoles = ChoiceTexts(d, Dialog::kVoltage);
                selectedAfterSwitch = d.Find(Dialog::kVoltage)->selected;
            })
            .Choose(Dialog::kVoltage, 0)
            .SetReal(Dialog::kAdditionalLoad, 1500)
            .Click(Dialog::kNeutralWire)
            .OK());
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_FALSE(dataEnabled);
    EXPECT_TRUE(powerEnabled);
    EXPECT_EQ(onePole, std::vector<TXString>{"230 V"});
    EXPECT_EQ(twoPoles, std::vector<TXString>{"400 V"});
    EXPECT_EQ(selectedAfterSwitch, 0) << "the refilled list shows its first voltage, as the host's pull-downs do";
    const MEPSystemRecord made = dialog.GetSystem();
    EXPECT_EQ(made.NumberOfPoles, 2u);
    EXPECT_EQ(made.VoltageId, 1);
    EXPECT_DOUBLE_EQ(made.AdditionalLoad, 1500);
    EXPECT_FALSE(made.NeutralWire);
    EXPECT_TRUE(made.GroundWire);
}

TEST_F(SystemDialogTest, ElectricalPresetsComeFromTheActiveSystemAndNoVoltageChosenStoresNone) {
    MEPSystemRecord active = Store(Discipline::kElectrical, 0, "Power 1");
    active.NumberOfPoles = 1;
    active.VoltageId = 2;
    int32_t electrical = ToCode(Discipline::kElectrical);
    support->SetActiveSystem(electrical, active);
    int32_t poles = -1, voltage = -1;
    engine.Dialogs().Script(DialogScript()
                                .Check([&](const DialogModel& d) {
                                    poles = d.Find(Dialog::kPoles)->selected;
                                    voltage = d.Find(Dialog::kVoltage)->selected;
                                })
                                .Choose(Dialog::kPoles, 2)
                                .Choose(Dialog::kVoltage, -1)
                                .OK());
    Dialog dialog(Discipline::kElectrical, false);
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_EQ(poles, 0);
    EXPECT_EQ(voltage, 0);
    EXPECT_EQ(dialog.GetSystem().FamilyType, active.FamilyType);
    EXPECT_EQ(dialog.GetSystem().NumberOfPoles, 3u);
    EXPECT_EQ(dialog.GetSystem().VoltageId, -1);
}

TEST_F(SystemDialogTest, DisciplineZeroFailsTheLayoutAndIsNeverShown) {
    Dialog dialog(Discipline::kNone, true);
    EXPECT_EQ(dialog.RunDialog({}), 0);
    EXPECT_TRUE(engine.Dialogs().Runs().empty());
}

}  // namespace
