#pragma once
// A list whose rows the user ticks in a column of two images, not ticked and
// ticked, as the settings dialogs' lists of things in use.
#include <cstdint>

#include "rvfc/ui/RVListBrowserCtrl.h"

namespace RVFC::RVUI {

struct TickImages {
    int32_t off = -1;
    int32_t on = -1;
};

// Sets the options such lists share and adds the two images.
TickImages SetUpTickList(RVListBrowserCtrl& list);
// Makes a column the tick column: centred, a click switching between the
// images, named `offName` and `onName` as choices.
void MakeTickColumn(const RVListBrowserCtrl& list, int32_t column, const TickImages& images, const char* offName,
                    const char* onName);

// A first column of ticks saying whether a row is chosen, as the class and
// layer lists show it: adds the images Visible then Invisible (0 and 1 in a
// list without images yet) and column 0 showing them as "yes" and "no".
void AddShownColumn(RVListBrowserCtrl& list);

}  // namespace RVFC::RVUI
