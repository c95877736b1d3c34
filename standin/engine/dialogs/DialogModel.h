#pragma once
// What the host holds of one dialog: the window and its items with their
// values, states and layout. Plain values: a run's record copies it whole.
//
// Items the host makes itself: image buttons (RVImageButtonCtrl) are clicked
// like push buttons; a class pop-up (RVChooseClassPopupCtrl) is a pull-down
// that the host fills with the document's classes, in class order, when it is
// made.
#include <array>
#include <map>
#include <vector>

#include "CustomControlModel.h"
#include "IResourceContent.h"
#include "ListBrowserModel.h"
#include "sdk/SDKDialogs.h"

namespace StandIn {

struct MenuChoice {
    TXString text;
    int64_t userValue = 0;
};

enum class Placement { None, First, FirstInGroup, Right, Below };

struct DialogItem {
    int32_t id = 0;
    RVDialogItemKind kind = RVDialogItemKind::StaticText;
    TXString text;
    TXString helpText;
    int16_t width = 0;
    int16_t height = 0;
    bool flag = false;
    bool enabled = true;
    bool visible = true;
    std::array<bool, 4> edgeBinding{};  // left, right, top, bottom

    int32_t state = 0;  // check and radio buttons and group boxes
    double real = 0;    // edit real, in the host's internal unit of its kind
    int32_t editKind = 0;
    int64_t integer = 0;  // edit integer; slider, within 0 and kSliderMaximum
    bool sliderOption = false;
    static constexpr int64_t kSliderMaximum = 100;

    // Pull-down menus: the items; tab controls: the panes' item ids as
    // integers; thumbnail pop-ups: internal indices. `selected` indexes them.
    std::vector<MenuChoice> choices;
    int32_t selected = -1;
    // A pull-down whose choice the script cleared (Choose with index -1): it
    // reports none until something is chosen again or its items are deleted.
    bool selectionCleared = false;
    // A thumbnail pop-up showing a resource list: the user's pick becomes its
    // current resource. The dialog's owner holds the list while it runs.
    IResourceContent* resources = nullptr;
    ListBrowserModel list;
    CustomControlModel custom;  // custom-drawn items

    Placement placement = Placement::None;
    int32_t reference = 0;  // the group, or the item placed against
    int16_t offsetX = 0;
    int16_t offsetY = 0;
    int32_t container = 0;  // group box or tab pane holding the item; 0 the dialog

    bool IsGroup() const;
    bool IsPullDown() const;
    // The host's rule for pull-downs: one with choices reports a valid
    // selection (the first choice when nothing else was chosen) unless the
    // script cleared it. Applied after every change of a pull-down's choices.
    void KeepPullDownSelection();
    bool IsOn() const { return state == 1; }
};

struct DialogModel {
    int32_t id = 0;
    TXString title;
    bool help = false;
    bool widthResizable = false;
    bool heightResizable = false;
    RVDialogRect bounds{100, 100, 500, 400};
    std::vector<DialogItem> items;  // in creation order; 1 and 2 first
    bool running = false;

    DialogItem* Find(int32_t item);
    const DialogItem* Find(int32_t item) const;
    // Items placed inside `container` (0: directly in the dialog), in creation order.
    std::vector<int32_t> ItemsIn(int32_t container) const;
};

}  // namespace StandIn
