#pragma once
// A pull-down menu: items with a text and a user value each, one chosen.
#include "rvfc/ui/RVControl.h"

namespace RVFC::RVUI {

class RVPullDownMenuCtrl : public RVControl {
public:
    using RVControl::RVControl;
    virtual bool Create(RVDialog* dialog, int16_t width);

    // Position -1 appends.
    bool AddItem(const TXString& text, int32_t position = -1, int64_t userValue = 0);
    void DeleteAllItems();
    // Chooses the first item with this text; false when there is none.
    bool SelectItem(const TXString& text);
    bool SelectIndex(int32_t index);
    // -1 when nothing is chosen.
    int32_t GetSelectedIndex() const;
    TXString GetSelectedText() const;
    int32_t GetItemCount() const;
    TXString GetItemText(int32_t index) const;
    int64_t GetItemUserValue(int32_t index) const;
};

// The host's pop-up of the document's classes, read and chosen by class name
// like a pull-down menu.
class RVChooseClassPopupCtrl : public RVPullDownMenuCtrl {
public:
    using RVPullDownMenuCtrl::RVPullDownMenuCtrl;
    bool Create(RVDialog* dialog, int16_t width) override;
};

// A list box: its texts stand one per line, one of them chosen; it is
// filled and read like a pull-down menu.
class RVListBoxCtrl : public RVPullDownMenuCtrl {
public:
    using RVPullDownMenuCtrl::RVPullDownMenuCtrl;
    // Width in characters, height in lines.
    bool Create(RVDialog* dialog, int16_t width, int16_t height);
    // Ten lines high.
    bool Create(RVDialog* dialog, int16_t width) override { return Create(dialog, width, 10); }
};

}  // namespace RVFC::RVUI
