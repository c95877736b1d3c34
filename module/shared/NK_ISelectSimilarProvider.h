#pragma once
// The base of every select-similar provider of the module's objects: a
// derived provider only names the parameters whose values the host compares
// and those that make up an object's similarity text.
#include <vector>

#include "ISelectSimilarProvider.h"

namespace RerureVidez::Extension {

class NK_ISelectSimilarProvider : public ISelectSimilarProvider {
public:
    // Reports the compare parameters' values of a record format or record
    // (host types 47 and 48), in list order, by their type: 1 integer,
    // 2 boolean, 3, 7, 10, 11, 20, 21 and 22 real, 4, 8, 9, 14, 18 and 19
    // text; parameters of other types are passed over. 1, reporting nothing,
    // for other objects or an empty list.
    int32_t CollectSimilarityValues(RVHandle object, ISimilarityValueReceiver* receiver) override;
    // The style's name for a styled parametric object, else the text
    // BuildSimilarityText makes; 1, the text untouched, for other objects.
    int32_t GetSimilarityText(RVHandle object, TXString& text) override;

    virtual std::vector<TXString> GetTextParameterNames() = 0;
    virtual std::vector<TXString> GetCompareParameterNames() = 0;
    // Appends "P", the parameter's index in the object's parameter list and
    // its value, for every text parameter; a styled object's text is its
    // style's name.
    virtual int32_t BuildSimilarityText(RVHandle object, TXString& text);
};

}  // namespace RerureVidez::Extension
