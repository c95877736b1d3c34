// What the settings dialog's OK does with a changed material catalogue: it is
// written into the discipline's material folder, and a catalogue that cannot
// be written is reported and keeps the dialog open, so Cancel still takes
// the whole run back.
#include <filesystem>
#include <string>
#include <vector>

#include "DialogReaders.h"
#include "DocumentChecks.h"
#include "ResourceFolderFixture.h"
#include "dialogs/settings/CDuctSettingsDialog.h"
#include "settings/DefaultProfile.h"
#include "settings/DuctSettings.h"

using namespace Norvaskel;
using StandIn::DialogModel;
using StandIn::DialogScript;

namespace settings_dialog_store_tests {

// The ducting dialog with one material added to its catalogue at setup, as
// the material list's New button does.
class DuctDialogAddingAMaterial : public CDuctSettingsDialog {
public:
    explicit DuctDialogAddingAMaterial(TXString name) : m_name(std::move(name)) {}
    void OnSetup() override {
        CDuctSettingsDialog::OnSetup();
        MaterialRecord material;
        material.Name = m_name;
        material.Roughness = 0.15;
        m_materials.push_back(material);
        m_materialsChanged = true;
    }

private:
    TXString m_name;
};

class SettingsDialogStoreTest : public ResourceFolderFixture {
protected:
    SettingsDialogStoreTest() { WriteDefaultProfile(0); }
    std::filesystem::path Folder() const { return temp.path() / "Norvaskel" / "Ducting - Materials"; }
};

}  // namespace settings_dialog_store_tests

using namespace settings_dialog_store_tests;

TEST_F(SettingsDialogStoreTest, AChangedCatalogueIsWrittenIntoTheMaterialFolderOnOk) {
    std::filesystem::create_directories(Folder());
    engine.Dialogs().Script(DialogScript().OK());
    DuctDialogAddingAMaterial dialog("Galvanised steel");
    ASSERT_EQ(dialog.RunDialog({}), 1);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "Galvanised steel.csv"));
}

TEST_F(SettingsDialogStoreTest, ACatalogueThatCannotBeWrittenIsReportedOnceAndTheDialogStaysOpen) {
    struct Case {
        const char* name;
        const char* material;
        bool folderIsAFile;
        TXString alert;
    };
    const std::vector<Case> cases{
        {"a name no file can have", "../Outside", false,
         TXString::LoadLocalized("Global", "Alert_InvalidMaterialName_Title")},
        {"a folder that cannot be written", "Copper", true,
         TXString::LoadLocalized("MEPSettings", "Alert_MaterialsNotSaved_Title")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Folder());
        if (c.folderIsAFile)
            WriteResource("Ducting - Materials", "not a folder");
        else
            std::filesystem::create_directories(Folder());
        const std::string before = DumpApartFromCounters(doc());
        const size_t alerts = engine.Alerts().Entries().size();
        bool openAfterOk = false;
        engine.Dialogs().Script(DialogScript()
                                    .Click(RVFC::RVUI::CMepSettingsDialog::kExtrudeContent)
                                    .OK()
                                    .Check([&](const DialogModel&) { openAfterOk = true; })
                                    .Cancel());
        {
            DuctDialogAddingAMaterial dialog(c.material);
            EXPECT_EQ(dialog.RunDialog({}), 2);
        }
        EXPECT_TRUE(openAfterOk);
        ASSERT_EQ(engine.Alerts().Entries().size(), alerts + 1);
        EXPECT_EQ(engine.Alerts().Entries().back().message, c.alert);
        EXPECT_FALSE(std::filesystem::exists(temp.path() / "Norvaskel" / "Outside.csv"));
        EXPECT_EQ(DocumentDifference(before, DumpApartFromCounters(doc())), "") << "the saved settings are taken back";
    }
}
