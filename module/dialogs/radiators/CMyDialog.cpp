/*
 * Lets the user pick a radiator product from the catalogue list and one length and height from
 * that product's power table, comparing each cell's power with the required power and a margin.
 * The four product strings (type, brand, model, sub-model) form the current key. The power table
 * is read once per key and cached in m_table. A click on a grid cell records row, column and key
 * as the chosen cell. OK copies the chosen cell's values into m_data only while that key still
 * matches the current product. Every change to the product, the required power or the margin
 * rebuilds the grid and then recolours it, always in that order.
 */
#include "dialogs/radiators/CMyDialog.h"

#include "rvfc/Assert.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/ControlHandlers.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogTexts.h"

using namespace RVFC::RVUI;
using Norvaskel::RadiatorPowerFit;

namespace {

// Looks up a localized text by key in the "Radiator" table.
TXString Text(const char* key) { return TXString::LoadLocalized("Radiator", key); }
// Used as the caption of both the products group and the result group.
TXString AppTools240() { return TXString::LoadLocalized("Rerurevidez/Strings/4353 AppTools.rvstrings", "240"); }

// Both event kinds count as a click for the grid and for the product list.
bool IsClick(int32_t kind) { return kind == RVListEvent::kCellClicked || kind == RVListEvent::kRowEvent4; }

// A key of three parts joined by "-": a type, brand or model name holding
// "-" would make the product's key ambiguous.
bool HasThreeParts(const TXString& path) { return path.Split('-').size() == 3; }

}  // namespace

CMyDialog::CMyDialog() { SetSavedSettingsCategory(Norvaskel::DialogTexts::SettingsCategory("/Radiator")); }

// Must be called before OnSetup, which seeds the fields and the stored selection from m_data. The
// four strings set here become the current product.
void CMyDialog::SetRadiatorData(const Norvaskel::RadiatorData& data) {
    m_data = data;
    m_type = data.type;
    m_brand = data.brand;
    m_model = data.model;
    m_subModel = data.subModel;
}

// The two lists forward their event arguments. The required-power edit and the margin slider call
// their handlers with no arguments.
void CMyDialog::BuildEventHandlers(CDialogEventHandlerTable<CMyDialog>& table) {
    table[kGrid].listBrowserHandler = [](CMyDialog* d, int32_t, RVListBrowserEventArgs& args) {
        d->OnPowerGridEvent(args);
    };
    table[kProducts].listBrowserHandler = [](CMyDialog* d, int32_t, RVListBrowserEventArgs& args) {
        d->OnProductListEvent(args);
    };
    CallOnControl<&CMyDialog::OnRequiredPowerChanged>(table, kRequired);
    CallOnControl<&CMyDialog::OnMarginChanged>(table, kMargin);
}

bool CMyDialog::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, Text("dialog_Title"), true, true)) return false;
    constexpr int32_t kNumber = RVEditRealKind::kNumber;
    // The && chain stops at the first control that fails to create, and the layout then fails. The
    // edits start from the given required and model powers, and the balance starts at 0. The
    // label's "(10%)" matches the default m_margin.
    const bool made = m_productsGroup.Create(this, AppTools240(), true) && m_grid.Create(this, 80, 30) &&
                      m_powerGroup.Create(this, Text("dialog_FilterGroup"), true) &&
                      m_requiredEdit.caption.Create(this, Text("dialog_ThermalPower"), 25) &&
                      m_requiredEdit.Create(this, m_data.requiredPower, 25, kNumber) &&
                      m_marginLabel.Create(this, Text("dialog_TPMarging") + " (10%)", 25) &&
                      m_slider.Create(this, 100) && m_resultGroup.Create(this, AppTools240(), true) &&
                      m_selectedEdit.caption.Create(this, Text("dialog_TP_Selected"), 25) &&
                      m_selectedEdit.Create(this, m_data.modelPower, 25, kNumber) &&
                      m_balanceEdit.caption.Create(this, Text("dialog_TP_Balance"), 25) &&
                      m_balanceEdit.Create(this, 0, 25, kNumber);
    if (!made) return false;
    m_selectedEdit.SetHelpText(Text("dialog_TP_Selected_Help"));
    m_balanceEdit.SetHelpText(Text("dialog_TP_Balance_Help"));
    // Without the product list the dialog still shows the radiator's table.
    (void)m_products.Create(this, 40, 30);

    // The grid is placed to the right of the product list inside the first group. The power group
    // and result group are stacked below it.
    PlaceFirst(m_productsGroup);
    m_productsGroup.PlaceFirst(m_products);
    PlaceRight(m_products, m_grid, 0, 0);
    PlaceBelow(m_productsGroup, m_powerGroup, 0, 0);
    m_powerGroup.PlaceFirst(m_requiredEdit.caption);
    PlaceRight(m_requiredEdit.caption, m_requiredEdit, 0, 0);
    PlaceBelow(m_requiredEdit.caption, m_marginLabel, 0, 0);
    PlaceRight(m_marginLabel, m_slider, 0, 0);
    PlaceBelow(m_powerGroup, m_resultGroup, 0, 0);
    m_resultGroup.PlaceFirst(m_selectedEdit.caption);
    PlaceRight(m_selectedEdit.caption, m_selectedEdit, 0, 0);
    PlaceBelow(m_selectedEdit.caption, m_balanceEdit.caption, 0, 0);
    PlaceRight(m_balanceEdit.caption, m_balanceEdit, 0, 0);
    return true;
}

void CMyDialog::OnDefineDataExchange() {
    // These members mirror the edits and the slider. Handlers set the members and then call
    // UpdateData(true) to show them.
    AddRealBinding(kRequired, &m_requiredPower, RVEditRealKind::kNumber);
    AddRealBinding(kSelected, &m_selectedPower, RVEditRealKind::kNumber);
    AddRealBinding(kBalance, &m_balance, RVEditRealKind::kNumber);
    AddIntegerBinding(kMargin, &m_margin);
}

void CMyDialog::OnSetup() {
    RVDialog::OnSetup();
    HostSDK* sdk = gSDK;
    const int32_t dialog = GetHostDialogID();
    m_products.SetOption(1093, 1);
    m_products.SetOption(939, 1);
    m_products.AddColumn("test", "test", 300);
    sdk->ListBrowserMakeColumnHierarchical(dialog, kProducts, 0);
    sdk->ListBrowserSetColumnDisplayType(dialog, kProducts, 0, 3);
    sdk->ListBrowserSetColumnEditType(dialog, kProducts, 0, 8);

    // Selected power and balance are outputs and cannot be edited.
    EnableItem(kBalance, false);
    EnableItem(kSelected, false);
    // A slider value of 10 matches m_margin's start, so the label, the slider and the colouring
    // agree.
    m_slider.SetValue(10);
    m_slider.SetSliderOption(true);
    m_slider.SetHelpText(Text("dialog_TPMarging_Help"));
    m_grid.SetOption(934, 0);
    m_grid.SetOption(1093, 1);
    m_grid.SetOption(939, 1);
    m_grid.SetHelpText(Text("dialog_LB_Help"));
    m_grid.SetOption(1091, 0);
    m_grid.SetOption(1075, 0);
    m_grid.SetOption(1266, 1);
    m_requiredEdit.SetHelpText(Text("dialog_ThermalPower_Help"));

    // For example, a model power of 1250 and a required power of 1000 give a starting balance of
    // 250.
    m_selectedPower = m_data.modelPower;
    m_requiredPower = m_data.requiredPower;
    m_balance = m_selectedPower - m_requiredPower;
    m_margin = 10;
    // The catalogue must be scanned first because both lists read m_entries. Colouring walks the
    // cells that the grid fill created.
    ScanProductCatalogue();
    FillProductList();
    FillPowerGrid();
    ColourPowerGrid();
    UpdateData(true);
}

void CMyDialog::ScanProductCatalogue() { m_entries = Norvaskel::ScanRadiatorCatalogue(); }

// The four parts are joined by "-". After a product-list event clears them, the key is "---".
TXString CMyDialog::CurrentKey() const { return m_type + "-" + m_brand + "-" + m_model + "-" + m_subModel; }

// Each entry's row value is its index plus 1, so a value outside 1..size marks a folder row. A row
// is selected when its key contains the current key as a substring, so more than one row can be
// selected.
void CMyDialog::FillProductList() {
    const TXString current = CurrentKey();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        // The row's value leads back to its entry; folder rows carry none.
        const int32_t row = m_products.AddRow({}, static_cast<int64_t>(i) + 1);
        // A negative row means the row was not added, and that entry is skipped.
        if (row < 0) continue;
        const TXString key = m_entries[i].Key();
        m_products.GetCell(row, 0).SetText(key);
        if (key.str().find(current.str()) != std::string::npos) m_products.SelectRow(row, true);
    }
    m_products.EnableHierarchicalDisplay(true);
}

// Clears the grid and column keys, then rebuilds them from m_table. The table is re-read only when
// the current key differs from the cached one. Without a header the grid is left empty, which
// keeps OK disabled.
void CMyDialog::FillPowerGrid() {
    m_grid.DeleteAllRows();
    m_grid.DeleteAllColumns();
    m_columnKeys.clear();
    const TXString key = CurrentKey();
    if (!m_tableRead || !(m_tableKey == key)) {
        (void)Norvaskel::ReadRadiatorPowerTable(m_entries, m_type, m_brand, m_model, m_subModel, m_table);
        m_tableKey = key;
        m_tableRead = true;
    }
    if (!m_table.hasHeader) return;

    // Column 0 holds each line's length. m_columnKeys[0] holds the header text, so key index k+1
    // belongs to grid column k+1.
    m_grid.AddPlainColumn("L/H", 50);
    m_data.width = m_table.width;
    m_columnKeys.push_back(Text("dialog_LB_Header"));
    for (const TXString& height : m_table.heights) {
        const int32_t column = m_grid.AddPlainColumn(height, 50);
        m_columnKeys.push_back(height);
        m_grid.GetColumn(column).SetColumnKind(1);
    }
    // The chosen cell stays chosen while its table is shown again.
    const bool keepChosen = m_chosenKey == key && m_chosenRow >= 0;
    for (size_t i = 0; i < m_table.rows.size(); ++i) {
        const Norvaskel::RadiatorPowerTable::Row& line = m_table.rows[i];
        const int32_t row = m_grid.AddRow(line.length, 0);
        if (row < 0) continue;
        ListBrowserCell keyCell = m_grid.GetCell(row, 0);
        keyCell.SetOption(kCellState, kKeyCell);
        for (int32_t selector : kKeyCellColours) keyCell.SetOption(selector, kKeyColour);
        for (size_t k = 0; k < line.powers.size(); ++k) {
            const auto column = static_cast<int32_t>(k) + 1;
            m_grid.GetCell(row, column).SetText(line.powers[k]);
            // The stored selection is searched for only when there is no kept choice and the
            // stored power is greater than 0. The !(>0) test also skips NaN.
            if (keepChosen || !(m_selectedPower > 0)) continue;
            // The stored selection: its power at its length and height.
            // A catalogue line has one power per height: each column has its key.
            NK_ASSERT(static_cast<size_t>(column) < m_columnKeys.size());
            // This compares the parsed cell text with the stored values exactly. For example, a
            // stored 1250 at length 1000 and height 600 chooses the cell with text 1250 in row
            // 1000, column 600. If several cells match, the last one is chosen.
            if (line.powers[k].ToReal() == m_selectedPower && line.length.ToReal() == m_data.length &&
                m_columnKeys[static_cast<size_t>(column)].ToReal() == m_data.height) {
                m_grid.SelectRow(row, true);
                ChoosePowerCell(row, column);
            }
        }
    }
    // The chosen cell is restored only if its row still exists in the rebuilt grid.
    if (keepChosen && m_chosenRow < m_grid.GetRowCount()) {
        m_grid.SelectRow(m_chosenRow, true);
        ChoosePowerCell(m_chosenRow, m_chosenColumn);
    }
}

// Walks every power cell (column 0 is skipped), marks the chosen one and sets all the others
// plain. Only a cell whose state changes is rewritten. A row or column that matches no cell leaves
// every cell plain but keeps the stored choice. For example, choosing 1250 against a required 1000
// sets the balance to 250.
void CMyDialog::ChoosePowerCell(int32_t row, int32_t column) {
    const int32_t rows = m_grid.GetRowCount();
    const int32_t columns = m_grid.GetColumnCount();
    for (int32_t i = 0; i < rows; ++i) {
        for (int32_t j = 1; j < columns; ++j) {
            ListBrowserCell cell = m_grid.GetCell(i, j);
            const bool chosen = i == row && j == column;
            if (chosen) {
                m_chosenRow = row;
                m_chosenColumn = column;
                m_chosenKey = CurrentKey();
                m_selectedPower = cell.GetText().ToReal();
                m_balance = m_selectedPower - m_requiredPower;
                UpdateData(true);
            }
            const int64_t state = chosen ? kChosenCell : kPlainCell;
            if (cell.GetOption(kCellState) != state) {
                cell.SetOption(kCellState, state);
                cell.SetText(cell.GetText());
            }
        }
    }
    m_grid.SetOption(kRefresh, 1);
}

// Colours each power cell by comparing its power with the required power within the margin in
// percent. Any fit other than too low or too high gets the suits colour.
void CMyDialog::ColourPowerGrid() {
    const int32_t rows = m_grid.GetRowCount();
    const int32_t columns = m_grid.GetColumnCount();
    if (rows < 1 || columns < 1) return;
    for (int32_t i = 0; i < rows; ++i) {
        for (int32_t j = 1; j < columns; ++j) {
            ListBrowserCell cell = m_grid.GetCell(i, j);
            const RadiatorPowerFit fit =
                Norvaskel::ClassifyRadiatorPower(cell.GetText().ToReal(), m_requiredPower, m_margin);
            cell.SetOption(kCellTextColour, fit == RadiatorPowerFit::kTooLow    ? kTooLowColour
                                            : fit == RadiatorPowerFit::kTooHigh ? kTooHighColour
                                                                                : kSuitsColour);
        }
    }
}

// True only when the stored row and column lie in the grid outside the key column, the column has
// a key, and the choice was made on the product now shown.
bool CMyDialog::HasChosenCell() const {
    return m_chosenRow >= 0 && m_chosenRow < m_grid.GetRowCount() && m_chosenColumn >= 1 &&
           m_chosenColumn < m_grid.GetColumnCount() && static_cast<size_t>(m_chosenColumn) < m_columnKeys.size() &&
           m_chosenKey == CurrentKey();
}

void CMyDialog::OnUpdateUI() {
    RVDialog::OnUpdateUI();
    // OK is enabled only while a power table is shown and a cell of it is chosen.
    EnableDefaultButton(m_grid.GetRowCount() > 0 && HasChosenCell());
}

void CMyDialog::OnDefaultButton() {
    // OK is offered only with a chosen cell; without one the given values stay.
    if (HasChosenCell()) {
        m_data.type = m_type;
        m_data.brand = m_brand;
        m_data.model = m_model;
        m_data.subModel = m_subModel;
        // The power, height and length come from the chosen cell's text, its column key and its
        // row's key cell.
        m_data.modelPower = m_grid.GetCell(m_chosenRow, m_chosenColumn).GetText().ToReal();
        m_data.requiredPower = m_requiredPower;
        m_data.height = m_columnKeys[static_cast<size_t>(m_chosenColumn)].ToReal();
        m_data.length = m_grid.GetCell(m_chosenRow, 0).GetText().ToReal();
    }
    RVDialog::OnDefaultButton();
}

void CMyDialog::OnPowerGridEvent(RVListBrowserEventArgs& args) {
    int32_t kind = 0;
    int32_t row = -1;
    int32_t column = -1;
    if (!args.GetEventInfo(kind, row, column) || !IsClick(kind)) return;
    // The column is not checked here. A column that matches no cell is handled by ChoosePowerCell.
    if (m_grid.GetColumnCount() < 1 || m_grid.GetRowCount() < 1 || row == -1) return;
    ChoosePowerCell(row, column);
}

void CMyDialog::OnRequiredPowerChanged() {
    // The grid is rebuilt from the cached table, so a chosen cell stays chosen while the colours
    // follow the new required power.
    m_balance = m_selectedPower - m_requiredPower;
    UpdateData(true);
    FillPowerGrid();
    ColourPowerGrid();
}

void CMyDialog::OnMarginChanged() {
    // For example, a margin of 15 shows " (+/-15%):" after the caption.
    m_marginLabel.SetText(Text("dialog_TPMarging") + " (+/-" + TXString::FromInteger(m_margin) + "%):");
    FillPowerGrid();
    ColourPowerGrid();
}

void CMyDialog::OnProductListEvent(RVListBrowserEventArgs& args) {
    // The product is cleared before the event is examined. Any event other than a click on a
    // three-part product therefore leaves no product current, and the grid is then rebuilt for the
    // empty key.
    m_type = m_brand = m_model = m_subModel = TXString();
    int32_t kind = 0;
    int32_t row = -1;
    int32_t column = -1;
    if (args.GetEventInfo(kind, row, column) && IsClick(kind) && row >= 0 && row < m_products.GetRowCount()) {
        const int64_t value = m_products.GetRowUserValue(row);
        // Values 1..size point into m_entries, so anything else is a folder row.
        if (value < 1 || static_cast<size_t>(value) > m_entries.size()) {
            // A folder row opens or closes; the rows keep their texts.
            HostSDK* sdk = gSDK;
            if (sdk->ListBrowserIsRowExpanded(GetHostDialogID(), kProducts, row))
                sdk->ListBrowserCollapseRow(GetHostDialogID(), kProducts, row);
            else
                sdk->ListBrowserExpandRow(GetHostDialogID(), kProducts, row);
        } else if (const Norvaskel::RadiatorProductEntry& entry = m_entries[static_cast<size_t>(value) - 1];
                   HasThreeParts(entry.path)) {
            m_type = entry.type;
            m_brand = entry.brand;
            m_model = entry.model;
            m_subModel = entry.subModel;
            UpdateData(false);
        }
    }
    // Runs after every product-list event, so the grid always matches the product that is current
    // afterwards.
    FillPowerGrid();
    ColourPowerGrid();
}
