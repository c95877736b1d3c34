/*
 * Draws a scrollable column of the document's custom levels plus a reference row at offset 0. Each
 * level is a line with its name and offset; the highlighted one is taller, boxed and uses the
 * bright image. Levels and image sizes load on the first paint. Mouse moves and wheel turns only
 * ask for a repaint, and wheel steps wait in m_wheelSteps until the next paint applies them.
 */
#include "dialogs/settings/RVLevelsPreviewCtrl.h"

#include <algorithm>

#include "ImageInterface.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {

using Norvaskel::CustomLevel;

namespace {

RVDrawFont NameFont() { return {"Arial", 14, true, false, false}; }
RVDrawFont HeightFont() { return {"Arial", 14, true, false, true}; }

}  // namespace

void RVLevelsPreviewCtrl::OnAttached() { SetUpToolTips(0); }

RVLevelsPreviewCtrl::ImageSize RVLevelsPreviewCtrl::MeasureImage(const char* path) {
    const RVCOMPtr<ImageInterface> images(ImageInterface::kID);
    if (!images) return {};
    // The interface is there even when the image is not: the row keeps its
    // text where the image's size puts it.
    ImageSize size{true, 0, 0};
    if (images->LoadImage(path)) {
        size.width = images->GetWidth();
        size.height = images->GetHeight();
    }
    return size;
}

void RVLevelsPreviewCtrl::Reload() {
    m_levels = Norvaskel::LoadCustomLevels();
    // The reference row uses kReferenceIndex, so painting can colour it apart from real levels.
    CustomLevel reference;
    reference.Index = kReferenceIndex;
    reference.Name = Norvaskel::DialogTexts::Settings("ReferenceLayer");
    reference.Offset = 0;
    m_levels.push_back(reference);
    // Highest first; a level at 0 keeps its place above the reference row.
    std::stable_sort(m_levels.begin(), m_levels.end());
    m_bright = MeasureImage(kBrightImage);
    m_dim = MeasureImage(kDimImage);
    // Once set, later paints keep these levels until Reload runs again.
    m_loaded = true;
}

void RVLevelsPreviewCtrl::OnPaint(RVDrawContext& context) {
    if (!m_loaded) Reload();
    RVScrollArea scroll;
    GetScrollArea(scroll);
    int32_t clientWidth = 0;
    int32_t clientHeight = 0;
    GetClientSize(clientWidth, clientHeight);

    context.Clear();
    int32_t y = 0;
    for (const CustomLevel& level : m_levels) {
        const bool highlighted = level.Index == m_highlighted;
        const RVRGBColor color = highlighted                      ? kHighlightColor
                                 : level.Index == kReferenceIndex ? kReferenceColor
                                                                  : kLevelColor;
        context.SetPen(color);
        context.SetBrush(color);
        // y marks the bottom of each row: a row's height is added before its line is drawn. With a
        // row height of 30, lines fall at 30 and 60, less the scroll offset.
        y += highlighted ? kHighlightedRowHeight : kRowHeight;
        const int32_t lineY = y - scroll.y;
        const ImageSize& image = highlighted ? m_bright : m_dim;
        // A missing image counts as 0 by 0, so the box and text use the plain line positions.
        const int32_t w = image.available ? image.width : 0;
        const int32_t h = image.available ? image.height : 0;
        if (highlighted) {
            context.SetBrush(kBoxColor);
            context.FillRect(10, lineY - 70, kLineEndX - w - kTextLift, lineY + 6);
        }
        context.DrawLine(kLineStartX, lineY, kLineEndX, lineY);
        context.SetFont(NameFont());
        context.DrawText(kNameX, lineY - kTextLift, level.Name);
        TXString height;
        gSDK->NumberToText(RVNumberFormat::kPlain, 0, 0, level.Offset, height);
        context.SetFont(HeightFont());
        context.DrawText(kLineEndX, lineY - kTextLift - h / 2, height);
        if (image.available && w > 0)
            context.DrawImage(highlighted ? kBrightImage : kDimImage, kLineEndX - w, lineY - h);
    }

    RVScrollArea area;
    area.width = clientWidth;
    // The scroll height covers every row plus a bottom margin, and is never less than the client
    // area.
    area.height = std::max(clientHeight, y + kBottomMargin);
    area.x = scroll.x;
    // Each wheel step shifts the scroll position by one: scroll y 40 with 3 steps gives 37. The
    // steps are cleared below so each applies only once.
    area.y = scroll.y - m_wheelSteps;
    SetScrollArea(area);
    m_wheelSteps = 0;
}

void RVLevelsPreviewCtrl::OnMouseMove(int32_t /*x*/, int32_t /*y*/) { Refresh(); }

void RVLevelsPreviewCtrl::OnMouseWheel(int32_t /*x*/, int32_t /*y*/, int32_t /*flags*/, int32_t steps) {
    m_wheelSteps += steps;
    Refresh();
}

}  // namespace RVFC::RVUI
