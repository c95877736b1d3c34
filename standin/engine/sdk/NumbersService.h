#pragma once
// The host's number texts. Format 0 writes the shortest fixed-point text that
// reads back exactly, with the document's decimal separator
// (Document::DecimalSeparator). Reading takes the whole text or nothing, so a
// number followed by stray characters is no number.
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;

class NumbersService : public virtual SDKNumbers {
public:
    explicit NumbersService(CurrentDocument& current) : m_current(current) {}
    bool NumberToText(int16_t format, uint8_t option1, uint8_t option2, double value, TXString& out) override;
    bool TextToNumber(int16_t format, const TXString& text, double& out) override;

private:
    CurrentDocument& m_current;
};

}  // namespace StandIn
