#pragma once
// The columns of the module's lists: a table of titles and widths, and the
// tick column of a list whose rows the user ticks in a column of two images,
// not ticked and ticked, as the settings dialogs' lists of things in use.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "rvfc/ui/RVListBrowserCtrl.h"

namespace RVFC::RVUI {

// One column: the key its width is remembered under, its title, its width in
// pixels.
struct ColumnSpec {
    TXString key;
    TXString title;
    int16_t width = 0;
};
// Adds the columns after the list's others, in the order given.
void AddColumns(RVListBrowserCtrl& list, std::initializer_list<ColumnSpec> columns);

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
// A row of such a list naming `name` in column 1, its tick on when `shown`;
// `data` is the row's own value.
int32_t AddShownRow(RVListBrowserCtrl& list, const TXString& name, bool shown, int32_t data = 0);
// The names in column 1 of the rows ticked in column 0, top to bottom.
std::vector<TXString> ShownRowNames(const RVListBrowserCtrl& list);

}  // namespace RVFC::RVUI
