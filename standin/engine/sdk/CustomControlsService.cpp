/*
 * Serves the SDK's custom-control calls by finding a dialog item through DialogHost and reading or
 * changing its CustomControlModel. Control accepts only items of the CustomControl kind, and
 * Painting also requires the model's painting flag. The drawing calls go through Painting and
 * append DrawCall records to the model's drawing list, so they fail when no paint is in progress.
 * Calls that change what is shown, such as a refresh, a scroll move or a symbol preview, set
 * paintPending so the control is painted again. Image paths are resolved through StringTables
 * before their size is read.
 */
#include "sdk/CustomControlsService.h"

#include <algorithm>

#include "HostImages.h"
#include "StringTables.h"
#include "dialogs/DialogHost.h"

namespace StandIn {

namespace {

// Packs one drawing step. The color defaults to a value-initialized RVRGBColor for steps that need
// none, such as Clear.
DrawCall Call(DrawCall::Kind kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const RVRGBColor& color = {}) {
    DrawCall call;
    call.kind = kind;
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.color = color;
    return call;
}

}  // namespace

DialogItem* CustomControlsService::Control(int32_t dialog, int32_t item) {
    DialogModel* model = m_dialogs.Find(dialog);
    DialogItem* found = model ? model->Find(item) : nullptr;
    // Null when the dialog or item is missing or the item is not a custom control.
    return found && found->kind == RVDialogItemKind::CustomControl ? found : nullptr;
}

CustomControlModel* CustomControlsService::Painting(int32_t dialog, int32_t item) {
    DialogItem* found = Control(dialog, item);
    return found && found->custom.painting ? &found->custom : nullptr;
}

bool CustomControlsService::GetCustomControlEvent(int32_t dialog, int32_t item, RVCustomEventInfo& out) {
    const DialogItem* found = Control(dialog, item);
    if (!found) return false;
    // Copies the event last recorded in the model.
    out = found->custom.lastEvent;
    return true;
}

void CustomControlsService::RefreshCustomControl(int32_t dialog, int32_t item) {
    // Only marks the control for painting; unknown items are ignored.
    if (DialogItem* found = Control(dialog, item)) found->custom.paintPending = true;
}

bool CustomControlsService::GetCustomControlClientSize(int32_t dialog, int32_t item, int32_t& width, int32_t& height) {
    const DialogItem* found = Control(dialog, item);
    if (!found) return false;
    // The item's own size is reported as the client size.
    width = found->width;
    height = found->height;
    return true;
}

bool CustomControlsService::GetCustomControlScrollArea(int32_t dialog, int32_t item, RVScrollArea& out) {
    const DialogItem* found = Control(dialog, item);
    if (!found) return false;
    out = found->custom.scroll;
    return true;
}

bool CustomControlsService::SetCustomControlScrollArea(int32_t dialog, int32_t item, const RVScrollArea& area) {
    DialogItem* found = Control(dialog, item);
    // Negative content sizes are refused, while an out-of-range position is corrected below
    // instead of refused.
    if (!found || area.width < 0 || area.height < 0) return false;
    RVScrollArea kept = area;
    // The host shows no more than the content: the position stays between
    // the top and the content's end less the control's height.
    kept.x = std::clamp(area.x, 0, std::max(0, area.width - found->width));
    // For content 500 high in a 200-high control, y = 400 becomes 300; content shorter than the
    // control pins y to 0, and x is handled the same way.
    kept.y = std::clamp(area.y, 0, std::max(0, area.height - found->height));
    // Scrolling shows another part of the content: the control is painted again.
    if (kept.x != found->custom.scroll.x || kept.y != found->custom.scroll.y) found->custom.paintPending = true;
    // The whole area is stored, so a change of content size alone is kept without a repaint.
    found->custom.scroll = kept;
    return true;
}

void CustomControlsService::SetUpCustomControlToolTips(int32_t dialog, int32_t item, int32_t kind) {
    // The kind is stored as given.
    if (DialogItem* found = Control(dialog, item)) found->custom.toolTips = kind;
}

bool CustomControlsService::ClearCustomControl(int32_t dialog, int32_t item) {
    CustomControlModel* control = Painting(dialog, item);
    if (!control) return false;
    // Clear carries no coordinates, so all four are 0.
    control->drawing.push_back(Call(DrawCall::Kind::Clear, 0, 0, 0, 0));
    return true;
}

bool CustomControlsService::DrawCustomLine(int32_t dialog, int32_t item, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                           const RVRGBColor& color) {
    CustomControlModel* control = Painting(dialog, item);
    if (!control) return false;
    control->drawing.push_back(Call(DrawCall::Kind::Line, x1, y1, x2, y2, color));
    return true;
}

bool CustomControlsService::FillCustomRect(int32_t dialog, int32_t item, const RVDialogRect& rect,
                                           const RVRGBColor& color) {
    CustomControlModel* control = Painting(dialog, item);
    // A rectangle with right before left or bottom above top is refused; zero width or height
    // passes.
    if (!control || rect.right < rect.left || rect.bottom < rect.top) return false;
    control->drawing.push_back(Call(DrawCall::Kind::Rect, rect.left, rect.top, rect.right, rect.bottom, color));
    return true;
}

bool CustomControlsService::DrawCustomText(int32_t dialog, int32_t item, int32_t x, int32_t y, const TXString& text,
                                           const RVDrawFont& font, const RVRGBColor& color) {
    CustomControlModel* control = Painting(dialog, item);
    if (!control) return false;
    // x and y are repeated as the second point, since text has only an anchor.
    DrawCall call = Call(DrawCall::Kind::Text, x, y, x, y, color);
    call.text = text;
    call.font = font;
    control->drawing.push_back(std::move(call));
    return true;
}

bool CustomControlsService::DrawCustomImage(int32_t dialog, int32_t item, const TXString& path, int32_t x, int32_t y) {
    CustomControlModel* control = Painting(dialog, item);
    int32_t width = 0;
    int32_t height = 0;
    if (!control) return false;
    // The path is resolved through StringTables; the call fails when it resolves to nothing or the
    // image size cannot be read.
    const std::filesystem::path file = m_strings.Resolve(path.str());
    if (file.empty() || !ReadImageSize(file, width, height)) return false;
    // The call spans the image from its anchor: a 32 by 16 image at (10, 5) ends at (42, 21). The
    // unresolved path is kept as the call's text.
    DrawCall call = Call(DrawCall::Kind::Image, x, y, x + width, y + height);
    call.text = path;
    call.width = width;
    call.height = height;
    control->drawing.push_back(std::move(call));
    return true;
}

bool CustomControlsService::SetSymbolPreviewControl(int32_t dialog, int32_t item, const TXString& symbolName,
                                                    const RVSymbolPreview& preview) {
    DialogItem* found = Control(dialog, item);
    // Unlike the drawing calls, this does not need a paint in progress; negative preview sizes are
    // refused.
    if (!found || preview.width < 0 || preview.height < 0) return false;
    found->custom.symbolPreview = true;
    found->custom.symbolName = symbolName;
    found->custom.preview = preview;
    found->custom.paintPending = true;
    return true;
}

}  // namespace StandIn
