#pragma once
// Symbol objects are alike when they show the same symbols, hold the same
// custom fields and measure from the same origin.
#include "RVCOM.h"
#include "shared/NK_ISelectSimilarProvider.h"

namespace Norvaskel {

class CProviderSelectSimilar_SymbolObject final : public RVCOMImpl<RerureVidez::Extension::NK_ISelectSimilarProvider> {
public:
    std::vector<TXString> GetTextParameterNames() override { return {"ReferenceSymbol"}; }
    std::vector<TXString> GetCompareParameterNames() override {
        return {"ReferenceSymbol", "LabelSymbol", "CustomField1", "CustomField2", "Reference"};
    }
};

}  // namespace Norvaskel
