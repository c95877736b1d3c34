/*
 * Builds the module's default report worksheets in the user's report template document. A fixed
 * table pairs each object type's universal name with the string table of its localised name and
 * the function that adds its report definition; DefaultReportList walks that table in order.
 * CreateDefaultReports names the template file and opens it as the reference document, passing
 * null when the file does not exist yet. It then replaces each report's worksheet inside one undo
 * step and closes the document. Last, it shows an error alert or a summary that lists the
 * worksheets whose contents differed from their report.
 */
#include "organisation/reports/DefaultReportBuilder.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "Filing.h"
#include "core/host/UndoScope.h"
#include "core/kinds/Components.h"
#include "core/kinds/Electrical.h"
#include "core/kinds/Equipment.h"
#include "core/kinds/Placeholders.h"
#include "core/kinds/Symbols.h"
#include "core/kinds/Voids.h"
#include "organisation/reports/ReportColumnSets.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/DialogTexts.h"

namespace Norvaskel {
namespace {

using AddReport = void (*)(ReportList&, const TXString&, const TXString&);

// One table row. The add function picks the columns from the universal name, while the localised
// name only names the worksheet.
struct ReportType {
    const char* universalName;
    const char* stringTable;  // of the type's localised name
    AddReport add;
};

// In the order the worksheets are made; names and tables as they stand,
// capitals and all.
constexpr ReportType kReportTypes[] = {
    {Kinds::PipeComponent::kName, "PipeComponent", &AddRoutedComponentReport},
    {Kinds::DuctComponent::kName, "DuctComponent", &AddRoutedComponentReport},
    {Kinds::CableCarrierComponent::kName, "CableCarrierComponent", &AddRoutedComponentReport},
    {Kinds::PipePlaceholder::kName, "PipePlaceHolder", &AddRoutedComponentReport},
    {Kinds::DuctPlaceholder::kName, "DuctPlaceHolder", &AddRoutedComponentReport},
    {Kinds::CableCarrierPlaceholder::kName, "CableCarrierPlaceholder", &AddRoutedComponentReport},
    {Kinds::ElectricalSwitch::kName, "ElectricalDevices/ElectricalSwitch", &AddElectricalDeviceReport},
    {Kinds::CommunicationDevice::kName, "ElectricalDevices/CommunicationDevice", &AddElectricalDeviceReport},
    {Kinds::DataDevice::kName, "ElectricalDevices/DataDevice", &AddElectricalDeviceReport},
    {Kinds::ElectricalFixture::kName, "ElectricalDevices/ElectricalFixture", &AddElectricalDeviceReport},
    {Kinds::ElectricalDevice::kName, "ElectricalDevices/ElectricalDevice", &AddElectricalDeviceReport},
    {Kinds::FireAlarmDevice::kName, "ElectricalDevices/FireAlarmDevice", &AddElectricalDeviceReport},
    {Kinds::LightingFixture::kName, "ElectricalDevices/LightingFixture", &AddElectricalDeviceReport},
    {Kinds::NurseCallDevice::kName, "ElectricalDevices/NurseCallDevice", &AddElectricalDeviceReport},
    {Kinds::SecurityDevice::kName, "ElectricalDevices/SecurityDevice", &AddElectricalDeviceReport},
    {Kinds::TelephoneDevice::kName, "ElectricalDevices/TelephoneDevice", &AddElectricalDeviceReport},
    {Kinds::JunctionBox::kName, "ElectricalDevices/JunctionBox", &AddElectricalDeviceReport},
    {Kinds::DataSwitch::kName, "ElectricalDevices/DataSwitch", &AddElectricalDeviceReport},
    {Kinds::BranchPanel::kName, "ElectricalDevices/BranchPanel", &AddElectricalDeviceReport},
    {Kinds::SwitchBoard::kName, "ElectricalDevices/SwitchBoard", &AddElectricalDeviceReport},
    {Kinds::DataPanel::kName, "ElectricalDevices/DataPanel", &AddElectricalDeviceReport},
    {Kinds::DuctAccessory::kName, "Accessories/DuctAccessory", &AddEquipmentReport},
    {Kinds::PipeAccessory::kName, "Accessories/PipeAccessory", &AddEquipmentReport},
    {Kinds::PlumbingFixture::kName, "Accessories/PlumbingFixture", &AddEquipmentReport},
    {Kinds::MechanicalEquipment::kName, "Accessories/MechanicalEquipment", &AddEquipmentReport},
    {Kinds::Void::kName, "ProvisionForVoids", &AddOwnColumnsReport},
    {Kinds::SymbolObject::kName, "SymbolObject", &AddOwnColumnsReport},
    {Kinds::Radiator::kName, "Radiator", &AddOwnColumnsReport},
    {Kinds::Insulation::kName, "InsulationObject", &AddInsulationReport},
    {Kinds::Lining::kName, "LiningObject", &AddInsulationReport},
};

// The worksheet of that name; null for none or another kind of object.
RVHandle FindWorksheet(const TXString& name) {
    // The lookup is by name alone. The type check returns null for any object of that name that is
    // not a worksheet.
    const RVHandle object = gSDK->FindObjectByName(name);
    return object && gSDK->GetObjectTypeCode(object) == RVObjectType::kWorksheet ? object : nullptr;
}

// Whether the worksheet holds exactly what the report writes: same size, same
// cells, nothing else. Anything more is the user's, lost in a rebuild.
bool HoldsReport(RVHandle worksheet, const ReportDefinition& report) {
    // The report's columns leave out worksheet column 0, so the width is compared with
    // columns.size() while the cells run from 0 to columns.
    const auto columns = static_cast<int32_t>(report.columns.size());
    int32_t rows = 0, width = 0;
    // A size that cannot be read counts as differing, so the worksheet is listed as replaced.
    if (!gSDK->GetWorksheetSize(worksheet, rows, width) || rows != report.rows || width != columns) return false;
    for (int32_t row = 1; row <= rows; ++row)
        for (int32_t column = 0; column <= columns; ++column) {
            TXString expected;
            if (row == 2) expected = column == 0 ? report.criteria : report.columns[size_t(column - 1)].formula;
            if (row == 1 && column > 0) expected = report.columns[size_t(column - 1)].title;
            TXString cell;
            if (!gSDK->GetWorksheetCellFormula(worksheet, row, column, cell) || cell != expected) return false;
        }
    return true;
}

using DialogTexts::Global;

// The template could not be written: what was built is gone with it.
void ShowNotSavedAlert() {
    gSDK->ShowErrorAlert(Global("Alert_DefaultReports_NotSaved_Title"), Global("Alert_DefaultReports_NotSaved_Advice"));
}

}  // namespace

// One report per table row in table order, 30 in all, which is the size reserved.
ReportList DefaultReportList() {
    ReportList reports;
    reports.reserve(std::size(kReportTypes));
    for (const ReportType& type : kReportTypes)
        type.add(reports, TXString::LoadLocalized(type.stringTable, "localized_name"), type.universalName);
    return reports;
}

void DefaultReportBuilder::CreateDefaultReports(bool interactive) {
    // Without the file interface nothing happens, not even an alert.
    const RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
    if (!file) return;
    // A template that cannot be named cannot be kept: building it would
    // report reports that are lost at once. Only a request hears of it; the
    // run at start-up stays quiet.
    if (file->SetByLocation(RVFolderSelector::kTemplates, RVFolderUser::kUser, kReportTemplateName) != 0) {
        if (interactive) ShowNotSavedAlert();
        return;
    }
    const bool exists = file->ExistsOnDisk();
    // A missing template is built in both modes. An existing one is rebuilt only on request; a
    // start-up run returns here, before anything is opened.
    if (exists && !interactive) return;
    const bool missing = !exists;
    // Null is passed when the file is not on disk. Otherwise the existing template is opened, so
    // its worksheets can be compared and replaced.
    gSDK->OpenReferenceDocument(missing ? nullptr : file.get(), false);

    const ReportList reports = DefaultReportList();
    // replaced gathers the names for the closing alert. made keeps a worksheet this run already
    // created from being counted when two localised names give the same report name.
    std::vector<TXString> replaced;
    std::vector<TXString> made;
    {
        // All deletions and creations form one undo step. It is marked for commit only after the
        // loop, before the scope closes at the brace.
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "WorksheetManager");
        for (const ReportDefinition& report : reports) {
            // A worksheet this run made is the builder's own, not the user's.
            const RVHandle existing = FindWorksheet(report.name);
            const bool ours = std::find(made.begin(), made.end(), report.name) != made.end();
            if (existing && !ours && !HoldsReport(existing, report)) replaced.push_back(report.name);
            // The worksheet is deleted whether or not it matched, so each report is written
            // afresh. A worksheet whose creation fails is not recorded in made.
            DeleteWorksheetByName(report.name);
            if (CreateReportWorksheet(report)) made.push_back(report.name);
        }
        step.SetCommit(true);
    }
    // Closing writes the template, and its result chooses between the error alert and the summary.
    // Resources are refreshed in both cases, before the outcome is shown.
    const bool saved = gSDK->CloseReferenceDocument(file.get());
    gSDK->RefreshDocumentResources();
    if (!saved) {
        ShowNotSavedAlert();
        return;
    }
    TXString advice = Global("Alert_DefaultReports_Advice");
    // Example: after a user edited two worksheets, the advice is the base text, then the Replaced
    // line, then the two names, one per line.
    if (!replaced.empty()) {
        advice += TXString("\n") + Global("Alert_DefaultReports_Replaced");
        for (const TXString& name : replaced) advice += TXString("\n") + name;
    }
    gSDK->ShowInformationAlert(Global("Alert_DefaultReports_Title"), advice, 0, "", "", "");
}

}  // namespace Norvaskel
