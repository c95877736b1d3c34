// The symbols list (32) with its preview and buttons, and the custom angles
// list (50) of the settings frame. Both live in the dialog until OK.
#include <algorithm>

#include "Filing.h"
#include "core/host/ObjectParameters.h"
#include "dialogs/settings/CMepSettingsDialog.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKResourceLists.h"
#include "ui/dialogs/CChooseResourceDialog.h"
#include "ui/dialogs/CstrDialog.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using namespace Norvaskel;

namespace {

// The resource folders the symbol chooser offers, by discipline.
std::vector<TXString> SymbolFolders(Discipline discipline) {
    // Every discipline is offered the shared MEP folder first; piping and ducting add one folder
    // of their own, electrical adds two (its symbols and their tick-mark subfolder), and kNone
    // adds nothing.
    std::vector<TXString> folders{"Norvaskel/MEP - Symbols"};
    switch (discipline) {
        case Discipline::kPiping:
            folders.emplace_back("Norvaskel/Piping - Symbols");
            break;
        case Discipline::kDucting:
            folders.emplace_back("Norvaskel/Ducting - Symbols");
            break;
        case Discipline::kElectrical:
            folders.emplace_back("Norvaskel/Electrical - Symbols");
            folders.emplace_back("Norvaskel/Electrical - Symbols/Tickmarks");
            break;
        case Discipline::kNone:
            break;
    }
    return folders;
}

}  // namespace

// The selected row is mapped to m_symbols through its user value, not used as an index itself. A
// row outside the list, or a user value outside m_symbols, gives nullptr, and every caller then
// does nothing.
MEPSettingsSymbol* CMepSettingsDialog::SelectedSymbol() {
    const int32_t row = m_symbolList.GetFirstSelectedRow();
    if (row < 0 || row >= m_symbolList.GetRowCount()) return nullptr;
    const int64_t position = m_symbolList.GetRowUserValue(row);
    if (position < 0 || static_cast<size_t>(position) >= m_symbols.size()) return nullptr;
    return &m_symbols[static_cast<size_t>(position)];
}

void CMepSettingsDialog::ShowSymbol(const TXString& name) { m_symbolPreview.SetSymbol(name); }

// Only the event kinds listed below are handled. A selection change just shows the symbol. The
// other kinds also toggle a flag when they hit an option column of a fitting row. The list is then
// refilled and the same row selected again.
void CMepSettingsDialog::OnSymbolListEvent(RVListBrowserEventArgs& args) {
    int32_t kind = 0;
    int32_t row = -1;
    int32_t column = -1;
    args.GetEventInfo(kind, row, column);
    if (kind != RVListEvent::kCellClicked && kind != RVListEvent::kRowEvent4 && kind != RVListEvent::kRowEvent7 &&
        kind != RVListEvent::kRowEvent8 && kind != RVListEvent::kSelectionChanged)
        return;
    // The row is read before FillSymbolList so that it can be selected again after the refill.
    const int32_t selectedRow = m_symbolList.GetFirstSelectedRow();
    MEPSettingsSymbol* symbol = SelectedSymbol();
    if (!symbol) return;
    ShowSymbol(symbol->Name);
    if (kind != RVListEvent::kSelectionChanged) {
        // Tick marks (rows past the six fittings) have neither option; rise
        // and drop do not turn.
        const bool fitting = selectedRow < 6;
        // The fitting test uses the list row, not the symbol's position in m_symbols. A click in
        // column 2 on row 5 toggles Scales; the same click on row 6 changes nothing. Column 3
        // toggles Rotates only when the symbol is neither kRise nor kDown.
        const bool turns = symbol->Kind != MEPSettingsSymbol::kRise && symbol->Kind != MEPSettingsSymbol::kDown;
        if (fitting && column == 2) symbol->Scales = !symbol->Scales;
        if (fitting && column == 3 && turns) symbol->Rotates = !symbol->Rotates;
    }
    FillSymbolList();
    m_symbolList.SelectRow(selectedRow, true);
}

// Each button works on the selected symbol; without one, nothing happens. Choose and Clear change
// the symbol's name, then refill the list and keep the row. Edit ends the whole dialog instead.
void CMepSettingsDialog::OnSymbolButton(int32_t itemId) {
    const int32_t selectedRow = m_symbolList.GetFirstSelectedRow();
    MEPSettingsSymbol* symbol = SelectedSymbol();
    if (!symbol) return;
    switch (itemId) {
        case kChooseSymbol: {
            IRVComponentServices* services = GetComponentServices();
            IRVUnknown* made = nullptr;
            // The chooser's content comes from the component services. Missing services, a failed
            // query or a null interface return before anything changes.
            if (!services || services->QueryInterface(IResourceContent::kID, &made) != 0 || !made) return;
            auto* content = static_cast<IResourceContent*>(made);
            content->SetResourceType(RVResourceType::kSymbolDefinition);
            for (const TXString& folder : SymbolFolders(m_discipline))
                content->AddFolder(RVFolderSelector::kResources, folder);
            content->SelectByName(symbol->Name);
            TXString chosen;
            bool confirmed = false;
            {
                CChooseResourceDialog chooser(content, {});
                confirmed = chooser.RunDialog({}) == RVDialogEvent::kOK;
                if (confirmed) chosen = chooser.GetSelectedResourceName();
            }
            // The content is released whether the chooser was confirmed or cancelled, before the
            // early return on cancel.
            services->ReleaseInterface(content);
            if (!confirmed) return;
            symbol->Name = chosen;
            ShowSymbol(symbol->Name);
            break;
        }
        case kEditSymbol: {
            // Edit needs a name that resolves to a symbol definition in the document; anything
            // else returns quietly.
            if (symbol->Name.IsEmpty()) return;
            const RVHandle definition = gSDK->FindObjectByName(symbol->Name);
            if (!definition || gSDK->GetObjectTypeCode(definition) != RVObjectType::kSymbolDefinition) return;
            // Editing the symbol ends the dialog as OK would: the user says
            // first whether the pending changes may be saved.
            const TXString settings = "MEPSettings";
            if (gSDK->AskQuestion(TXString::LoadLocalized(settings, "Alert_EditSymbolSaves_Title"),
                                  TXString::LoadLocalized(settings, "Alert_EditSymbolSaves_Advice"), 1,
                                  TXString::LoadLocalized("Dialog", "Ok"),
                                  TXString::LoadLocalized("Dialog", "Cancel")) != 1)
                return;
            // After the user agrees, the definition's flag is cleared and the OK path runs. The
            // method returns without refilling the list.
            ClearSymbolDefinitionFlag(definition);
            OnDefaultButton();
            return;
        }
        case kClearSymbol:
            symbol->Name.Clear();
            ShowSymbol({});
            break;
        default:
            return;
    }
    FillSymbolList();
    m_symbolList.SelectRow(selectedRow, true);
}

// Add starts the prompt at "0"; Cancel or an empty text adds nothing. The text is read as a plain
// number into angle, which starts at 0, and the angle is appended.
void CMepSettingsDialog::OnAngleButton(int32_t itemId) {
    if (itemId == kAddAngle) {
        CstrDialog ask(DialogTexts::Global("param_Angle"), "0");
        if (ask.RunDialog({}) != RVDialogEvent::kOK || ask.GetText().IsEmpty()) return;
        double angle = 0;
        gSDK->TextToNumber(RVNumberFormat::kPlain, ask.GetText(), angle);
        m_customAngles.push_back(angle);
        FillAngleList();
        return;
    }
    // Remove needs exactly one selected row; any other button id, or no or several selected rows,
    // does nothing.
    if (itemId != kRemoveAngle || m_customAngleList.GetSelectedCount() != 1) return;
    // The list is shown sorted, so a row's position is the angle's.
    const int32_t row = m_customAngleList.GetFirstSelectedRow();
    // A row past the end of m_customAngles is ignored, so the erase below stays in range.
    if (row < 0 || static_cast<size_t>(row) >= m_customAngles.size()) return;
    m_customAngles.erase(m_customAngles.begin() + row);
    FillAngleList();
}

}  // namespace RVFC::RVUI
