/*
 * Builds the columns of list browsers: plain titled columns from a table of specs, a tick column
 * whose cells choose between two images, and a shown column whose rows are added and read back by
 * choice index. The tick helpers share the two images SetUpTickList returns, while AddShownColumn
 * adds its own images. AddShownColumn fetches column 0 after adding its column, so it must run on
 * a list without columns. AddShownRow and ShownRowNames then rely on column 0 being the ticks and
 * column 1 being the name column, which the caller adds next.
 */
#include "ui/dialogs/ListColumns.h"

#include "rvfc/HostStrings.h"

namespace RVFC::RVUI {

namespace {
// The shown column's place and choices, in AddShownColumn's order.
constexpr int32_t kShownColumn = 0;
// AddShownColumn adds only column 0, so column 1 is the column the caller adds after it.
constexpr int32_t kShownNameColumn = 1;
// The choice indices follow the AddChoice order in AddShownColumn: "yes" is 0 and "no" is 1.
constexpr int32_t kShownChoice = 0;
constexpr int32_t kHiddenChoice = 1;
}  // namespace

void AddColumns(RVListBrowserCtrl& list, std::initializer_list<ColumnSpec> columns) {
    // Each column is appended after the list's others, in the order given; the title is passed
    // first and the key second, the same order AddShownColumn uses.
    for (const ColumnSpec& column : columns) list.AddColumn(column.title, column.key, column.width);
}

TickImages SetUpTickList(RVListBrowserCtrl& list) {
    list.SetOption(934, 0);
    list.SetOption(1093, 1);
    list.SetOption(939, 1);
    list.SetOption(1091, 1);
    list.SetOption(1075, 0);
    list.SetOption(1266, 1);
    // Each index comes from AddImage in call order, so off is the Invisible image and on is the
    // Checkmark.
    return {list.AddImage("Rerurevidez/Standard Images/Invisible.png"),
            list.AddImage("Rerurevidez/Standard Images/Checkmark.png")};
}

void MakeTickColumn(const RVListBrowserCtrl& list, int32_t column, const TickImages& images, const char* offName,
                    const char* onName) {
    ListBrowserColumn tick = list.GetColumn(column);
    tick.SetColumnKind(3);
    tick.SetOption(943, 1);
    tick.SetOption(937, 1);
    tick.SetOption(1038, 2);
    // The order of the choices sets their index values: offName is index 0 and onName is index 1.
    tick.AddChoice(offName, images.off);
    tick.AddChoice(onName, images.on);
}

void AddShownColumn(RVListBrowserCtrl& list) {
    const int32_t shown = list.AddImage("Rerurevidez/Standard Images/Visible.png");
    const int32_t hidden = list.AddImage("Rerurevidez/Standard Images/Invisible.png");
    list.AddColumn(LoadHostString("Rerurevidez/Strings/201 Class Column Name strings.rvstrings", "1"), "LBCOL1", 50);
    ListBrowserColumn tick = list.GetColumn(kShownColumn);
    tick.SetColumnKind(2);
    tick.SetOption(943, 1);
    tick.SetOption(937, 1);
    tick.AddChoice("yes", shown);
    tick.AddChoice("no", hidden);
}

int32_t AddShownRow(RVListBrowserCtrl& list, const TXString& name, bool shown, int32_t data) {
    // The row starts empty with only its data value; its tick and name cells are filled
    // afterwards.
    const int32_t row = list.AddRow({}, data);
    list.GetCell(row, kShownColumn).SetIndexValue(shown ? kShownChoice : kHiddenChoice);
    list.GetCell(row, kShownNameColumn).SetText(name);
    return row;
}

std::vector<TXString> ShownRowNames(const RVListBrowserCtrl& list) {
    std::vector<TXString> names;
    // Rows are visited top to bottom, so the names keep the order of the list.
    for (int32_t row = 0; row < list.GetRowCount(); ++row)
        if (list.GetCell(row, kShownColumn).GetIndexValue() == kShownChoice)
            names.push_back(list.GetCell(row, kShownNameColumn).GetText());
    return names;
}

}  // namespace RVFC::RVUI
