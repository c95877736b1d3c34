#include "organisation/reports/DefaultReportBuilder.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "Filing.h"
#include "core/host/UndoScope.h"
#include "organisation/reports/ReportColumnSets.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/DialogTexts.h"

namespace Norvaskel {
namespace {

using AddReport = void (*)(ReportList&, const TXString&, const TXString&);

struct ReportType {
    const char* universalName;
    const char* stringTable;  // of the type's localised name
    AddReport add;
};

// In the order the worksheets are made; names and tables as they stand,
// capitals and all.
constexpr ReportType kReportTypes[] = {
    {"NK_PipeComponent", "PipeComponent", &AddRoutedComponentReport},
    {"NK_DuctComponent", "DuctComponent", &AddRoutedComponentReport},
    {"NK_CablecarrierComponent", "CableCarrierComponent", &AddRoutedComponentReport},
    {"NK_PipePlaceholder", "PipePlaceHolder", &AddRoutedComponentReport},
    {"NK_DuctPlaceholder", "DuctPlaceHolder", &AddRoutedComponentReport},
    {"NK_CablecarrierPlaceholder", "CableCarrierPlaceholder", &AddRoutedComponentReport},
    {"NK_ElectricalSwitch", "ElectricalDevices/ElectricalSwitch", &AddElectricalDeviceReport},
    {"NK_CommunicationDevice", "ElectricalDevices/CommunicationDevice", &AddElectricalDeviceReport},
    {"NK_DataDevice", "ElectricalDevices/DataDevice", &AddElectricalDeviceReport},
    {"NK_ElectricalFixture", "ElectricalDevices/ElectricalFixture", &AddElectricalDeviceReport},
    {"NK_ElectricalDevice", "ElectricalDevices/ElectricalDevice", &AddElectricalDeviceReport},
    {"NK_FireAlarmDevice", "ElectricalDevices/FireAlarmDevice", &AddElectricalDeviceReport},
    {"NK_LightingFixture", "ElectricalDevices/LightingFixture", &AddElectricalDeviceReport},
    {"NK_NurseCallDevice", "ElectricalDevices/NurseCallDevice", &AddElectricalDeviceReport},
    {"NK_SecurityDevice", "ElectricalDevices/SecurityDevice", &AddElectricalDeviceReport},
    {"NK_TelephoneDevice", "ElectricalDevices/TelephoneDevice", &AddElectricalDeviceReport},
    {"NK_Junctionbox", "ElectricalDevices/JunctionBox", &AddElectricalDeviceReport},
    {"NK_DataSwitch", "ElectricalDevices/DataSwitch", &AddElectricalDeviceReport},
    {"NK_BranchPanel", "ElectricalDevices/BranchPanel", &AddElectricalDeviceReport},
    {"NK_SwitchBoard", "ElectricalDevices/SwitchBoard", &AddElectricalDeviceReport},
    {"NK_DataPanel", "ElectricalDevices/DataPanel", &AddElectricalDeviceReport},
    {"NK_DuctAccessory", "Accessories/DuctAccessory", &AddEquipmentReport},
    {"NK_PipeAccessory", "Accessories/PipeAccessory", &AddEquipmentReport},
    {"NK_PlumbingFixture", "Accessories/PlumbingFixture", &AddEquipmentReport},
    {"NK_MechanicalEquipment", "Accessories/MechanicalEquipment", &AddEquipmentReport},
    {"NK_Void", "ProvisionForVoids", &AddOwnColumnsReport},
    {"NK_SymbolObject", "SymbolObject", &AddOwnColumnsReport},
    {"NK_Radiator", "Radiator", &AddOwnColumnsReport},
    {"NK_Insulation", "InsulationObject", &AddInsulationReport},
    {"NK_Lining", "LiningObject", &AddInsulationReport},
};

// The worksheet of that name; null for none or another kind of object.
RVHandle FindWorksheet(const TXString& name) {
    const RVHandle object = gSDK->FindObjectByName(name);
    return object && gSDK->GetObjectTypeCode(object) == RVObjectType::kWorksheet ? object : nullptr;
}

// Whether the worksheet holds exactly what the report writes: same size, same
// cells, nothing else. Anything more is the user's, lost in a rebuild.
bool HoldsReport(RVHandle worksheet, const ReportDefinition& report) {
    const auto columns = static_cast<int32_t>(report.columns.size());
    int32_t rows = 0, width = 0;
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

ReportList DefaultReportList() {
    ReportList reports;
    reports.reserve(std::size(kReportTypes));
    for (const ReportType& type : kReportTypes)
        type.add(reports, TXString::LoadLocalized(type.stringTable, "localized_name"), type.universalName);
    return reports;
}

void DefaultReportBuilder::CreateDefaultReports(bool interactive) {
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
    if (exists && !interactive) return;
    const bool missing = !exists;
    gSDK->OpenReferenceDocument(missing ? nullptr : file.get(), false);

    const ReportList reports = DefaultReportList();
    std::vector<TXString> replaced;
    std::vector<TXString> made;
    {
        UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "WorksheetManager");
        for (const ReportDefinition& report : reports) {
            // A worksheet this run made is the builder's own, not the user's.
            const RVHandle existing = FindWorksheet(report.name);
            const bool ours = std::find(made.begin(), made.end(), report.name) != made.end();
            if (existing && !ours && !HoldsReport(existing, report)) replaced.push_back(report.name);
            DeleteWorksheetByName(report.name);
            if (CreateReportWorksheet(report)) made.push_back(report.name);
        }
        step.SetCommit(true);
    }
    const bool saved = gSDK->CloseReferenceDocument(file.get());
    gSDK->RefreshDocumentResources();
    if (!saved) {
        ShowNotSavedAlert();
        return;
    }
    TXString advice = Global("Alert_DefaultReports_Advice");
    if (!replaced.empty()) {
        advice += TXString("\n") + Global("Alert_DefaultReports_Replaced");
        for (const TXString& name : replaced) advice += TXString("\n") + name;
    }
    gSDK->ShowInformationAlert(Global("Alert_DefaultReports_Title"), advice, 0, "", "", "");
}

}  // namespace Norvaskel
