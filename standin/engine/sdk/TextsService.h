#pragma once
// Text blocks (type 10) are made where new objects go and keep their block
// (RVTextBlock) as one state; their box follows RVTextLayout, which also gives
// their plan bounds and what the plan drawing shows. A size, alignment or
// rotation the layout cannot take is refused and changes nothing.
#include "HostSDK.h"
#include "ObjectData.h"

namespace StandIn {

class CurrentDocument;

class TextsService : public virtual SDKTexts {
public:
    explicit TextsService(CurrentDocument& current) : m_current(current) {}
    RVHandle CreateTextBlock(const TXString& text, const RVPoint2D& location, bool wrap, double width) override;
    bool GetTextBlock(RVHandle text, RVTextBlock& block) override;
    bool SetTextBlockText(RVHandle text, const TXString& value) override;
    bool SetTextSize(RVHandle text, double size) override;
    bool SetTextHorizontalAlignment(RVHandle text, int16_t code) override;
    bool SetTextVerticalAlignment(RVHandle text, int16_t code) override;
    bool SetTextRotation(RVHandle text, double degrees) override;
    bool SetTextObjectValueA(RVHandle text, int16_t value) override;
    bool SetTextObjectValueB(RVHandle text, int16_t value) override;

private:
    // Applies the change to a copy of the text's block and keeps it when the
    // block stays valid; false for no text or an invalid result.
    template <class Change>
    bool Edit(RVHandle text, Change change);

    CurrentDocument& m_current;
};

}  // namespace StandIn
