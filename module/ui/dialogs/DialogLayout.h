#pragma once
// A dialog's controls as a table: one row per control, giving its kind and
// item id (both carried by the control the row points to), what it shows,
// its size, its help text and where it stands. BuildLayout makes the rows'
// controls in the table's order and then places them.
//
// A row is placed once the control it stands against is: a control below or
// right of another takes that one's group or pane, so placing it first would
// put it in the wrong container. The table may therefore list a control
// before its anchor. An anchor no row lists counts as placed already (by the
// dialog's base or an earlier table); a cycle of anchors fails the layout.
#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVCustomCtrl.h"
#include "rvfc/ui/RVDialog.h"
#include "rvfc/ui/RVGroupControls.h"
#include "rvfc/ui/RVListBrowserCtrl.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"
#include "rvfc/ui/RVSymbolDisplayCtrl.h"
#include "rvfc/ui/RVTextControls.h"
#include "sdk/SDKDialogs.h"
#include "ui/controls/RVRightStaticTextCtrl.h"

namespace RVFC::RVUI {

// The control of a row; its type says how it is made.
using LayoutControl =
    std::variant<RVStaticTextCtrl*, RVRightStaticTextCtrl*, RVEditTextCtrl*, RVEditRealCtrl*, RVEditIntegerCtrl*,
                 RVPushButtonCtrl*, RVCheckButtonCtrl*, RVRadioButtonCtrl*, RVImageButtonCtrl*, RVPullDownMenuCtrl*,
                 RVListBrowserCtrl*, RVGroupBoxCtrl*, RVTabCtrl*, RVTabPaneCtrl*, RVSymbolDisplayCtrl*, RVCustomCtrl*>;

// Where a row's control stands.
struct LayoutPlace {
    enum class How {
        kFirst,     // the first item of the dialog
        kFirstIn,   // the first item of a group box or tab pane
        kBelow,     // below another control
        kRightOf,   // right of another control
        kPaneOf,    // a pane of a tab control
        kUnplaced,  // made here, placed by the code that owns its container
    };
    How how = How::kUnplaced;
    RVControl* reference = nullptr;
    RVControlsContainer* container = nullptr;
    RVTabCtrl* tabs = nullptr;

    // The control the row must wait for; null for none.
    const RVControl* Anchor() const;
};

inline LayoutPlace First() { return {LayoutPlace::How::kFirst}; }
inline LayoutPlace FirstIn(RVControlsContainer& container) { return {LayoutPlace::How::kFirstIn, nullptr, &container}; }
inline LayoutPlace Below(RVControl& reference) { return {LayoutPlace::How::kBelow, &reference}; }
inline LayoutPlace RightOf(RVControl& reference) { return {LayoutPlace::How::kRightOf, &reference}; }
inline LayoutPlace PaneOf(RVTabCtrl& tabs) { return {LayoutPlace::How::kPaneOf, nullptr, nullptr, &tabs}; }
inline LayoutPlace Unplaced() { return {}; }

// Which edges of the window a control's edges follow when it is resized.
struct EdgeBinding {
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
};
// Grows with the window.
constexpr EdgeBinding kGrows{true, true, true, true};
// Stays at the window's bottom left: a button under a list.
constexpr EdgeBinding kBottomLeft{true, false, false, true};
// Stays at the window's top right: a button beside a list.
constexpr EdgeBinding kTopRight{false, true, true, false};

// One control. Which fields count depends on its kind:
// - text: the caption of a static text, button, check, radio, group box or
//   tab pane; the starting text of an edit text; the image of an image button.
// - value: the starting value of an edit real or edit integer.
// - width: texts, fields, pull-downs, lists, symbol displays and custom
//   controls; height: edit texts (lines), lists (rows), symbol displays and
//   custom controls (pixels, like their width).
// - editKind: an edit real's RVEditRealKind; framed: group boxes and panes;
//   margin: a symbol display's blank border.
struct LayoutRow {
    LayoutControl control;
    LayoutPlace place{};
    TXString text{};
    int16_t width = 0;
    int16_t height = 0;
    TXString help{};
    double value = 0;
    int32_t editKind = RVEditRealKind::kLength;
    bool framed = true;
    int16_t margin = 0;
    std::optional<EdgeBinding> edges{};
};

using LayoutTable = std::vector<LayoutRow>;

// Rows of the two common shapes: a control that shows a text (a button,
// check, radio, group or pane; a caption sized to its text), and one that
// has a size (a field, pull-down or list).
LayoutRow Labelled(LayoutControl control, LayoutPlace place, const TXString& text, const TXString& help = {});
LayoutRow Sized(LayoutControl control, LayoutPlace place, int16_t width, int16_t height = 0, const TXString& help = {});

// One line of a form: a caption and the field right of it.
struct FormLine {
    LayoutRow caption;
    LayoutRow field;
};
// Adds a form's rows: the first caption at `first`, each further caption
// below the one before, each field right of its caption (the lines' own
// places are not read).
void AddForm(LayoutTable& rows, LayoutPlace first, std::initializer_list<FormLine> lines);
// A form's field with the caption left of it. The caption is the item just
// before its field, so a dialog numbers its fields only.
template <class Field>
class Captioned : public Field {
public:
    explicit Captioned(int32_t fieldId) : Field(fieldId), caption(fieldId - 1) {}

    RVStaticTextCtrl caption;
};
// Lines of a form whose captions and fields are DialogSizes::kFieldWidth wide.
FormLine TextLine(Captioned<RVEditTextCtrl>& field, const TXString& text, const TXString& value, int16_t lines = 1);
FormLine NumberLine(Captioned<RVEditRealCtrl>& field, const TXString& text, double value, int32_t editKind);
FormLine ChoiceLine(Captioned<RVPullDownMenuCtrl>& field, const TXString& text);
// A dialog that is one form: makes the lines' controls and places them, the
// first caption first in the window.
bool BuildForm(RVDialog& dialog, std::initializer_list<FormLine> lines);
// Asks the host for a window with OK and Cancel and gives both their help
// texts; `resizable` in width and height alike.
bool CreateOkCancelDialog(RVDialog& dialog, const TXString& title, bool help, bool resizable);

// Adds controls side by side, as the buttons under a list: the first at
// `first`, each further one right of the one before.
void AddSideBySide(LayoutTable& rows, LayoutPlace first, std::initializer_list<LayoutRow> controls);
// Adds the rows of a part a dialog shows only in some cases: made always,
// and placed only when `shown` (unplaced, it stays out of the window).
void AddPart(LayoutTable& rows, LayoutTable part, bool shown);
// Adds controls one below the other, as the buttons beside a list.
void AddStacked(LayoutTable& rows, LayoutPlace first, std::initializer_list<LayoutRow> controls);

// Makes every row's control (with its help text and edge binding), then
// places them; false when a control cannot be made or placed.
bool BuildLayout(RVDialog& dialog, const LayoutTable& rows);

}  // namespace RVFC::RVUI
