#pragma once
// The radiator selection dialog: the user picks a catalogue product (type,
// brand, model, sub-model) from a hierarchical list and one length and height
// from its power table, guided by the power the room requires and a margin in
// percent. It is given a radiator's values and, after OK, hands back the
// chosen product; it writes nothing to the document.
//
// The power grid shows one row per length and one column per height; a cell
// is green where its power lies within the margin of the required power, red
// below and orange above. OK takes the cell the user chose last, and is
// offered only while that cell belongs to the table shown.
#include <cstdint>
#include <vector>

#include "core/records/RadiatorData.h"
#include "model/radiators/RadiatorCatalogue.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVHandlerTableDialog.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "rvfc/ui/RVSliderCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "ui/dialogs/DialogLayout.h"

class CMyDialog : public RVFC::RVUI::RVHandlerTableDialog<CMyDialog> {
public:
    enum Item : int32_t {
        kProductsGroup = 3,
        kGrid = 8,
        kPowerGroup = 14,
        kRequired = 16,
        kMarginLabel = 17,
        kMargin = 18,
        kResultGroup = 20,
        kSelected = 22,
        kBalance = 24,
        kProducts = 27,
    };
    // Host list settings: a cell's state, a cell's text colour, the four
    // colours of a key cell, and the refresh of a list.
    static constexpr int32_t kCellState = 1000;
    static constexpr int32_t kCellTextColour = 1001;
    static constexpr int32_t kKeyCellColours[4] = {1013, 1015, 1017, 1019};
    static constexpr int32_t kRefresh = 1050;
    // Cell states: a key cell, the chosen cell, any other.
    static constexpr int64_t kKeyCell = 1;
    static constexpr int64_t kChosenCell = 3;
    static constexpr int64_t kPlainCell = 0;
    // Colours as 0xRRGGBB.
    static constexpr int64_t kKeyColour = 0x96003B;
    static constexpr int64_t kTooLowColour = 0xFF0000;
    static constexpr int64_t kSuitsColour = 0x00CC00;
    static constexpr int64_t kTooHighColour = 0xFF9933;

    CMyDialog();

    // Before the dialog runs: the radiator's values, whose product becomes
    // the current one.
    void SetRadiatorData(const Norvaskel::RadiatorData& data);
    // After OK: the chosen product, its powers and its size.
    Norvaskel::RadiatorData GetRadiatorData() const { return m_data; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnUpdateUI() override;
    void OnDefineDataExchange() override;
    void OnDefaultButton() override;

    static void BuildEventHandlers(RVFC::RVUI::CDialogEventHandlerTable<CMyDialog>& table);

    // The catalogue's products, found once at setup.
    const std::vector<Norvaskel::RadiatorProductEntry>& GetProducts() const { return m_entries; }

private:
    void ScanProductCatalogue();
    void FillProductList();
    void FillPowerGrid();
    void ChoosePowerCell(int32_t row, int32_t column);
    void ColourPowerGrid();
    // The chosen cell, when it lies in the table shown.
    bool HasChosenCell() const;
    TXString CurrentKey() const;

    void OnPowerGridEvent(RVFC::RVUI::RVListBrowserEventArgs& args);
    void OnRequiredPowerChanged();
    void OnMarginChanged();
    void OnProductListEvent(RVFC::RVUI::RVListBrowserEventArgs& args);

    RVFC::RVUI::RVGroupBoxCtrl m_productsGroup{kProductsGroup};
    RVFC::RVUI::RVListBrowserCtrl m_grid{kGrid};
    RVFC::RVUI::RVGroupBoxCtrl m_powerGroup{kPowerGroup};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditRealCtrl> m_requiredEdit{kRequired};
    RVFC::RVUI::RVStaticTextCtrl m_marginLabel{kMarginLabel};
    RVFC::RVUI::RVSliderCtrl m_slider{kMargin};
    RVFC::RVUI::RVGroupBoxCtrl m_resultGroup{kResultGroup};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditRealCtrl> m_selectedEdit{kSelected};
    RVFC::RVUI::Captioned<RVFC::RVUI::RVEditRealCtrl> m_balanceEdit{kBalance};
    RVFC::RVUI::RVListBrowserCtrl m_products{kProducts};

    TXString m_type;
    TXString m_brand;
    TXString m_model;
    TXString m_subModel;
    Norvaskel::RadiatorData m_data;
    int32_t m_chosenRow = -1;
    int32_t m_chosenColumn = 0;
    // The product whose table held the chosen cell.
    TXString m_chosenKey;
    std::vector<TXString> m_columnKeys;
    std::vector<Norvaskel::RadiatorProductEntry> m_entries;
    // The table of the current product, read once per product.
    TXString m_tableKey;
    bool m_tableRead = false;
    Norvaskel::RadiatorPowerTable m_table;
    double m_requiredPower = 0;
    double m_selectedPower = 0;
    double m_balance = 0;
    int32_t m_margin = 10;
};
