/*
 * Lists every host class with samples of its fill, pen and line, and lets the user tick classes,
 * which are kept as class ids in m_chosen. Setup builds the columns, then one row per class id,
 * ticking the rows whose id is already in m_chosen. The default button rebuilds m_chosen from the
 * names ShownRowNames returns before the base handler runs.
 */
#include "annotation/legend/CClassLegendDialog.h"

#include <algorithm>

#include "rvfc/HostStrings.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/ListColumns.h"
#include "ui/dialogs/ListDialogLayout.h"

namespace Norvaskel {
namespace {

using RVFC::LoadHostString;
using RVFC::RVUI::RVListBrowserCtrl;

constexpr const char* kColumnNames = "Rerurevidez/Strings/201 Class Column Name strings.rvstrings";
// The host's list and cell options the dialog sets.
constexpr int32_t kCellDisplay = 1011;
constexpr int32_t kCellFirstColor = 1015;
constexpr int32_t kCellSecondColor = 1013;
constexpr int32_t kCellLineColor = 1017;
constexpr int64_t kColorSample = 1;
constexpr int64_t kLineSample = 8;
constexpr int32_t kSampleColumnKind = 5;

}  // namespace

// Each channel takes a 16-bit field: red at bit 32, green at 16 and blue at 0. Example: red 1,
// green 2, blue 3 gives 0x000100020003.
int64_t PackCellColor(const RVRGBColor& color) {
    return (static_cast<int64_t>(color.red) << 32) | (static_cast<int64_t>(color.green) << 16) | color.blue;
}

CClassLegendDialog::CClassLegendDialog() {
    SetSavedSettingsCategory(Norvaskel::DialogTexts::SettingsCategory("/ClassLegend"));
}

bool CClassLegendDialog::CreateDialogLayout() {
    const TXString title = LoadHostString("Rerurevidez/Strings/4073 Visibilities Dialog.rvstrings", "4");
    return CreateListDialogLayout(*this, m_list, title, 100, 25);
}

void CClassLegendDialog::OnSetup() {
    RVDialog::OnSetup();
    RVListBrowserCtrl* list = GetListBrowserByID(kList);
    if (!list) return;
    list->SetOption(934, 0);
    list->SetOption(1093, 0);
    list->SetOption(939, 1);
    list->SetOption(1091, 1);
    list->SetOption(1075, 0);
    list->SetOption(1266, 1);
    RVFC::RVUI::AddShownColumn(*list);
    list->AddColumn(DialogTexts::Global("param_Name"), "LBCOL2", 250);
    const char* sampleKeys[] = {"5", "6", "7"};
    // GetColumn(kFillColumn + i) relies on the three sample columns following each other from
    // kFillColumn, after the shown and name columns.
    for (int32_t i = 0; i < 3; ++i) {
        list->AddColumn(LoadHostString(kColumnNames, sampleKeys[i]), "LBCOL" + TXString::FromInteger(i + 3), 100);
        auto column = list->GetColumn(kFillColumn + i);
        column.SetColumnKind(kSampleColumnKind);
        column.SetOption(943, 1);
    }
    // The host's classes in its order: ids are places in its class list.
    for (int32_t classId = 0; !gSDK->GetClassName(classId).IsEmpty(); ++classId) AddClassRow(*list, classId);
}

void CClassLegendDialog::AddClassRow(RVListBrowserCtrl& list, int32_t classId) const {
    // A row is ticked when its id is found anywhere in m_chosen, searched linearly for each row.
    const bool chosen = std::find(m_chosen.begin(), m_chosen.end(), classId) != m_chosen.end();
    const int32_t row = RVFC::RVUI::AddShownRow(list, gSDK->GetClassName(classId), chosen, classId);
    RVClassAttributes look;
    // A class whose attributes cannot be read still gets its row, but with no samples.
    if (!gSDK->GetClassFillAttributes(classId, look)) return;
    // A class with no fill pattern leaves its fill cell without a colour sample.
    if (look.fillPattern != RVFillStyle::kNone) {
        auto fill = list.GetCell(row, kFillColumn);
        fill.SetOption(kCellDisplay, kColorSample);
        fill.SetOption(kCellFirstColor, PackCellColor(look.fillForeground));
        fill.SetOption(kCellSecondColor, PackCellColor(look.fillBackground));
    }
    // A pen pattern of 0 gives no pen colour sample, but the line sample below is still set.
    if (look.penPattern != 0) {
        auto pen = list.GetCell(row, kPenColumn);
        pen.SetOption(kCellDisplay, kColorSample);
        // The pen sample puts the background first and the foreground second, the opposite order
        // to the fill sample.
        pen.SetOption(kCellFirstColor, PackCellColor(look.penBackground));
        pen.SetOption(kCellSecondColor, PackCellColor(look.penForeground));
    }
    auto line = list.GetCell(row, kLineColumn);
    line.SetOption(kCellDisplay, kLineSample);
    // A negative pen pattern is passed as its magnitude (-3 gives 3); zero or a positive pattern
    // passes 0.
    const int16_t dash = look.penPattern < 0 ? static_cast<int16_t>(-look.penPattern) : int16_t{0};
    gSDK->SetControlAttributeSample(GetHostDialogID(), kList, row, kLineColumn, dash, look.lineWeight);
    line.SetOption(kCellLineColor, PackCellColor(look.penForeground));
}

void CClassLegendDialog::OnDefaultButton() {
    // Cleared first, so only the classes read back from the list remain chosen.
    m_chosen.clear();
    if (RVListBrowserCtrl* list = GetListBrowserByID(kList)) {
        for (const TXString& name : RVFC::RVUI::ShownRowNames(*list)) {
            // A name that no longer names a class gives nothing.
            const int32_t classId = gSDK->FindClassByName(name);
            if (classId >= 0) m_chosen.push_back(classId);
        }
    }
    // The base handler runs only after m_chosen has been rebuilt.
    RVDialog::OnDefaultButton();
}

}  // namespace Norvaskel
