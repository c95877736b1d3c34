#pragma once
// A thumbnail pop-up of document objects (symbol definitions), each item
// given by its internal index.
#include "rvfc/ui/RVControl.h"

namespace RVFC::RVUI {

class RVThumbnailPopupCtrl : public RVControl {
public:
    using RVControl::RVControl;
    virtual bool Create(RVDialog* dialog, int32_t kind);
    void Clear();
    bool AddItem(int32_t internalIndex);
    bool SelectItem(int32_t internalIndex);
    // Internal index of the chosen item; 0 for none.
    int32_t GetSelectedItem() const;
    int32_t GetItemCount() const;
};

}  // namespace RVFC::RVUI
