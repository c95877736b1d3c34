/*
 * Turns a layout table into dialog controls: each row names a control, how it is placed, and the
 * texts and sizes it is created with. BuildLayout first creates every row's control, then places
 * them in an order where each row's anchor is placed before it, so rows may be listed in any
 * order. The Add helpers append rows whose places are chained from the previous control, and the
 * Line helpers build caption-and-field pairs for forms.
 */
#include "ui/dialogs/DialogLayout.h"

#include <algorithm>

#include "ui/dialogs/DialogSizes.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

namespace {

// Merges lambdas into one visitor so that std::visit can pick a creation call per control type.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Every alternative of the control variant points to an RVControl kind; the pointer must not be
// null.
RVControl& ControlOf(const LayoutRow& row) {
    return *std::visit([](auto* control) -> RVControl* { return control; }, row.control);
}

bool Make(RVDialog& dialog, const LayoutRow& row) {
    RVDialog* const d = &dialog;
    // Buttons of each kind are created from the row's caption text alone.
    const auto captioned = [&](auto* control) { return control->Create(d, row.text); };
    const bool made =
        std::visit(Overloaded{
                       [&](RVStaticTextCtrl* c) { return c->Create(d, row.text, row.width); },
                       [&](RVRightStaticTextCtrl* c) { return c->Create(d, row.text, row.width); },
                       [&](RVEditTextCtrl* c) { return c->Create(d, row.text, row.width, row.height); },
                       [&](RVEditRealCtrl* c) { return c->Create(d, row.value, row.width, row.editKind); },
                       [&](RVEditIntegerCtrl* c) { return c->Create(d, static_cast<int64_t>(row.value), row.width); },
                       [&](RVPushButtonCtrl* c) { return captioned(c); },
                       [&](RVCheckButtonCtrl* c) { return captioned(c); },
                       [&](RVRadioButtonCtrl* c) { return captioned(c); },
                       [&](RVImageButtonCtrl* c) { return captioned(c); },
                       [&](RVPullDownMenuCtrl* c) { return c->Create(d, row.width); },
                       [&](RVListBrowserCtrl* c) { return c->Create(d, row.width, row.height); },
                       [&](RVGroupBoxCtrl* c) { return c->Create(d, row.text, row.framed); },
                       [&](RVTabCtrl* c) { return c->Create(d); },
                       [&](RVTabPaneCtrl* c) { return c->Create(d, row.text, row.framed); },
                       [&](RVSymbolDisplayCtrl* c) { return c->Create(d, row.width, row.height, row.margin); },
                       [&](RVCustomCtrl* c) { return c->Create(d, row.width, row.height); },
                   },
                   row.control);
    // Edge binding and help are set only after creation succeeded; an empty help text counts as
    // success.
    if (!made) return false;
    RVControl& control = ControlOf(row);
    if (row.edges) control.SetEdgeBinding(row.edges->left, row.edges->right, row.edges->top, row.edges->bottom);
    return row.help.IsEmpty() || control.SetHelpText(row.help);
}

bool Place(RVDialog& dialog, const LayoutRow& row) {
    RVControl& control = ControlOf(row);
    const LayoutPlace& place = row.place;
    switch (place.how) {
        case LayoutPlace::How::kFirst:
            return dialog.PlaceFirst(control);
        case LayoutPlace::How::kFirstIn:
            // A null container, reference or tab control makes placing fail rather than fall back
            // to the dialog.
            return place.container && place.container->PlaceFirst(control);
        case LayoutPlace::How::kBelow:
            return place.reference && dialog.PlaceBelow(*place.reference, control, 0, 0);
        case LayoutPlace::How::kRightOf:
            return place.reference && dialog.PlaceRight(*place.reference, control, 0, 0);
        case LayoutPlace::How::kPaneOf: {
            // Only a tab-pane row can be added as a pane; any other control with kPaneOf fails.
            RVTabPaneCtrl* const* pane = std::get_if<RVTabPaneCtrl*>(&row.control);
            return place.tabs && pane && place.tabs->AddPane(**pane);
        }
        case LayoutPlace::How::kUnplaced:
            // Unplaced rows are created but never positioned.
            return true;
    }
    // Reached only for a value outside the enum.
    return false;
}

// Each control after the first stands `next` to the one before.
void AddChain(LayoutTable& rows, LayoutPlace first, LayoutPlace (*next)(RVControl&),
              std::initializer_list<LayoutRow> controls) {
    LayoutPlace place = first;
    for (const LayoutRow& control : controls) {
        rows.push_back(control);
        rows.back().place = place;
        // Each row's own place is overwritten: the chain decides where it stands.
        place = next(ControlOf(rows.back()));
    }
}

}  // namespace

// The control a row's placement depends on; null when it depends on none, as for kFirst and
// kUnplaced.
const RVControl* LayoutPlace::Anchor() const {
    switch (how) {
        case How::kFirstIn:
            return container;
        case How::kBelow:
        case How::kRightOf:
            return reference;
        case How::kPaneOf:
            return tabs;
        case How::kFirst:
        case How::kUnplaced:
            break;
    }
    return nullptr;
}

void AddForm(LayoutTable& rows, LayoutPlace first, std::initializer_list<FormLine> lines) {
    LayoutPlace place = first;
    for (const FormLine& line : lines) {
        rows.push_back(line.caption);
        rows.back().place = place;
        RVControl& caption = ControlOf(rows.back());
        rows.push_back(line.field);
        // The field stands right of its caption and the next caption below this caption, so the
        // captions form a column. For example, two lines put caption 2 below caption 1 and field 2
        // right of caption 2.
        rows.back().place = RightOf(caption);
        place = Below(caption);
    }
}

LayoutRow Labelled(LayoutControl control, LayoutPlace place, const TXString& text, const TXString& help) {
    // -1: a caption as wide as its text.
    const bool caption =
        std::holds_alternative<RVStaticTextCtrl*>(control) || std::holds_alternative<RVRightStaticTextCtrl*>(control);
    // Other controls get width 0; height and value are left at LayoutRow's defaults.
    return {
        .control = control, .place = place, .text = text, .width = caption ? int16_t{-1} : int16_t{0}, .help = help};
}

LayoutRow Sized(LayoutControl control, LayoutPlace place, int16_t width, int16_t height, const TXString& help) {
    return {.control = control, .place = place, .width = width, .height = height, .help = help};
}

FormLine TextLine(Captioned<RVEditTextCtrl>& field, const TXString& text, const TXString& value, int16_t lines) {
    using Norvaskel::DialogSizes::kFieldWidth;
    RVEditTextCtrl& edit = field;
    // The caption and the field both take the standard field width; `lines` sets the field's
    // height.
    return {{.control = &field.caption, .text = text, .width = kFieldWidth},
            {.control = &edit, .text = value, .width = kFieldWidth, .height = lines}};
}

FormLine NumberLine(Captioned<RVEditRealCtrl>& field, const TXString& text, double value, int32_t editKind) {
    using Norvaskel::DialogSizes::kFieldWidth;
    RVEditRealCtrl& edit = field;
    // The value and edit kind go to the real field's creation, as in Make.
    return {{.control = &field.caption, .text = text, .width = kFieldWidth},
            {.control = &edit, .width = kFieldWidth, .value = value, .editKind = editKind}};
}

FormLine ChoiceLine(Captioned<RVPullDownMenuCtrl>& field, const TXString& text) {
    using Norvaskel::DialogSizes::kFieldWidth;
    RVPullDownMenuCtrl& menu = field;
    return {{.control = &field.caption, .text = text, .width = kFieldWidth}, {.control = &menu, .width = kFieldWidth}};
}

bool BuildForm(RVDialog& dialog, std::initializer_list<FormLine> lines) {
    LayoutTable rows;
    AddForm(rows, First(), lines);
    return BuildLayout(dialog, rows);
}

bool CreateOkCancelDialog(RVDialog& dialog, const TXString& title, bool help, bool resizable) {
    namespace Texts = Norvaskel::DialogTexts;
    // `resizable` is passed for both of CreateDialog's last two flags.
    if (!dialog.CreateDialog(title, Texts::Ok(), Texts::Cancel(), help, resizable, resizable)) return false;
    dialog.SetDefaultButtonHelpText(Texts::OkHelp());
    dialog.SetCancelButtonHelpText(Texts::CancelHelp());
    return true;
}

void AddSideBySide(LayoutTable& rows, LayoutPlace first, std::initializer_list<LayoutRow> controls) {
    AddChain(rows, first, &RightOf, controls);
}

void AddPart(LayoutTable& rows, LayoutTable part, bool shown) {
    for (LayoutRow& row : part) {
        // A hidden part's rows are still created by BuildLayout but never placed.
        if (!shown) row.place = Unplaced();
        rows.push_back(std::move(row));
    }
}

void AddStacked(LayoutTable& rows, LayoutPlace first, std::initializer_list<LayoutRow> controls) {
    AddChain(rows, first, &Below, controls);
}

bool BuildLayout(RVDialog& dialog, const LayoutTable& rows) {
    // Creation stops at the first row that fails, leaving later rows uncreated, and no row is
    // placed.
    if (!std::all_of(rows.begin(), rows.end(), [&](const LayoutRow& row) { return Make(dialog, row); })) return false;
    std::vector<const LayoutRow*> waiting;
    for (const LayoutRow& row : rows)
        if (row.place.how != LayoutPlace::How::kUnplaced) waiting.push_back(&row);
    // A control absent from the waiting rows, including one outside the table or an unplaced one,
    // counts as placed.
    const auto isWaiting = [&](const RVControl* control) {
        return control && std::any_of(waiting.begin(), waiting.end(),
                                      [&](const LayoutRow* row) { return &ControlOf(*row) == control; });
    };
    while (!waiting.empty()) {
        // The first row, in table order, whose anchor is placed.
        const auto ready = std::find_if(waiting.begin(), waiting.end(),
                                        [&](const LayoutRow* row) { return !isWaiting(row->place.Anchor()); });
        // No ready row means the anchors form a loop, such as A below B and B below A; the layout
        // then fails. For example, rows [B below A, A first] place A on the first pass and B on
        // the second.
        if (ready == waiting.end() || !Place(dialog, **ready)) return false;
        waiting.erase(ready);
    }
    return true;
}

}  // namespace RVFC::RVUI
