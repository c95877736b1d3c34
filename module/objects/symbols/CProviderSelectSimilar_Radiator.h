#pragma once
// Radiators are alike when they are the same catalogue product with the same
// thermal power.
#include "RVCOM.h"
#include "shared/NK_ISelectSimilarProvider.h"

namespace Norvaskel {

class CProviderSelectSimilar_Radiator final : public RVCOMImpl<RerureVidez::Extension::NK_ISelectSimilarProvider> {
public:
    std::vector<TXString> GetTextParameterNames() override { return {"Type"}; }
    std::vector<TXString> GetCompareParameterNames() override {
        return {"Type", "Brand", "Model", "SubModel", "ModelThermalPower"};
    }
};

}  // namespace Norvaskel
