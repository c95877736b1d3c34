#pragma once
// The host's select-similar service asks a provider of each parametric object
// type which values make two objects similar, and under which text an object
// is matched.
#include <cstdint>

#include "IEventSink.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace RerureVidez::Extension {

// The host's collector of similarity values; each entry takes the value and
// the type code of the parameter it came from.
class ISimilarityValueReceiver {
public:
    virtual void AddBoolean(bool value, int16_t type) = 0;
    virtual void AddReal(double value, int16_t type) = 0;
    virtual void AddInteger(int32_t value, int16_t type) = 0;
    virtual void AddText(const TXString& value, int16_t type) = 0;

protected:
    ~ISimilarityValueReceiver() = default;
};

class ISelectSimilarProvider : public IEventSink {
public:
    // 0 when the values were reported, 1 when the provider has none to give.
    virtual int32_t CollectSimilarityValues(RVHandle object, ISimilarityValueReceiver* receiver) = 0;
    // 0 with the text set; 1, the text untouched, for an object it does not
    // describe.
    virtual int32_t GetSimilarityText(RVHandle object, TXString& text) = 0;
};

}  // namespace RerureVidez::Extension
