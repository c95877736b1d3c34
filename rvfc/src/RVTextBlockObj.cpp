/*
 * Wraps a text block object. It can create one from text, location, wrap flag and width. Text,
 * size, alignment and rotation settings go to the host, and each fails on a null handle.
 */
#include "rvfc/RVTextBlockObj.h"

#include "rvfc/Assert.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {

RVTextBlockObj::RVTextBlockObj(RVHandle object) : RVObject(object) {
    NK_ASSERT(IsNoneOrOfType(object, {RVObjectType::kText}));
}

RVTextBlockObj::RVTextBlockObj(const TXString& text, const RVPoint2D& location, bool wrap, double width)
    : RVObject(gSDK->CreateTextBlock(text, location, wrap, width)) {}

RVTextBlock RVTextBlockObj::GetBlock() const {
    RVTextBlock block;
    // A failed read returns a default block rather than one the host may have partly filled.
    if (!m_handle || !gSDK->GetTextBlock(m_handle, block)) return {};
    return block;
}

bool RVTextBlockObj::SetText(const TXString& text) const { return m_handle && gSDK->SetTextBlockText(m_handle, text); }

bool RVTextBlockObj::SetSize(double size) const { return m_handle && gSDK->SetTextSize(m_handle, size); }

bool RVTextBlockObj::SetHorizontalAlignment(int16_t code) const {
    return m_handle && gSDK->SetTextHorizontalAlignment(m_handle, code);
}

bool RVTextBlockObj::SetVerticalAlignment(int16_t code) const {
    return m_handle && gSDK->SetTextVerticalAlignment(m_handle, code);
}

bool RVTextBlockObj::SetRotation(double degrees) const { return m_handle && gSDK->SetTextRotation(m_handle, degrees); }

RVRect2D RVTextBlockObj::GetBounds() const {
    RVTextBlock block;
    RVRect2D bounds;
    // Bounds are returned only when both the text block read and the 2D bounds read succeed;
    // otherwise a default rectangle comes back.
    if (!m_handle || !gSDK->GetTextBlock(m_handle, block) || !gSDK->GetObjectBounds2D(m_handle, bounds)) return {};
    return bounds;
}

}  // namespace RVFC::RVObjects
