#pragma once
// The class dialog of a class legend: every class of the document in one
// list, with a shown/not shown switch and samples of the class's fill, pen
// and line. The switched-on classes come out in the document's class order,
// which becomes the legend's row order.
#include <vector>

#include "rvfc/ui/RVListBrowserCtrl.h"
#include "ui/dialogs/EntryDialog.h"

namespace Norvaskel {

class CClassLegendDialog : public RVFC::RVUI::EntryDialog<CClassLegendDialog> {
public:
    CClassLegendDialog();

    void SetChosenClasses(const std::vector<int32_t>& classes) { m_chosen = classes; }
    std::vector<int32_t> GetChosenClasses() const { return m_chosen; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnDefaultButton() override;

    static constexpr int32_t kList = 3;
    static constexpr int32_t kShownColumn = 0;
    static constexpr int32_t kNameColumn = 1;
    static constexpr int32_t kFillColumn = 2;
    static constexpr int32_t kPenColumn = 3;
    static constexpr int32_t kLineColumn = 4;
    // Index values of the switch column's choices.
    static constexpr int32_t kShown = 0;
    static constexpr int32_t kNotShown = 1;

private:
    void AddClassRow(RVFC::RVUI::RVListBrowserCtrl& list, int32_t classId) const;

    RVFC::RVUI::RVListBrowserCtrl m_list{kList};
    std::vector<int32_t> m_chosen;
};

// A colour as a list cell option takes it: red, green and blue in 16 bits
// each, red highest.
int64_t PackCellColor(const RVRGBColor& color);

}  // namespace Norvaskel
