#pragma once
// A text block: a text drawn in the plan from its anchor, with its size,
// alignment (the host's codes, RVTextHAlign and RVTextVAlign) and rotation.
// Where it lies follows RVTextLayout (sdk/SDKTexts.h).
#include "rvfc/RVObject.h"

namespace RVFC::RVObjects {

class RVTextBlockObj : public RVObject {
public:
    // The handle names a text block, or nothing.
    explicit RVTextBlockObj(RVHandle object);
    // Makes a new one where new objects go, anchored at `location`, of the
    // host's default size, aligned left and top; `wrap` breaks its lines at
    // `width`.
    RVTextBlockObj(const TXString& text, const RVPoint2D& location, bool wrap = false, double width = 0);

    // What the text holds; an empty block for no text.
    RVTextBlock GetBlock() const;
    TXString GetText() const { return GetBlock().text; }
    RVPoint2D GetLocation() const { return GetBlock().location; }

    // Each false, changing nothing, for no text or a value it cannot take.
    bool SetText(const TXString& text) const;
    bool SetSize(double size) const;
    bool SetHorizontalAlignment(int16_t code) const;
    bool SetVerticalAlignment(int16_t code) const;
    bool SetRotation(double degrees) const;

    // The text's box where it lies (RVTextLayout, then its placement), in its
    // container's coordinates, top the larger y; all zero for no text.
    RVRect2D GetBounds() const;
};

}  // namespace RVFC::RVObjects
