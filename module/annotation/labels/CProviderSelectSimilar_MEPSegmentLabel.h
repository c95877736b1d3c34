#pragma once
// Segment labels are alike when they show the same symbol with the same
// prefix, separator and suffix; leader and size kind do not matter.
#include "RVCOM.h"
#include "shared/NK_ISelectSimilarProvider.h"

namespace Norvaskel {

class CProviderSelectSimilar_MEPSegmentLabel final
    : public RVCOMImpl<RerureVidez::Extension::NK_ISelectSimilarProvider> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DF7F5047-9C30-460A-A29C-13020B074D68}");

    std::vector<TXString> GetTextParameterNames() override { return {"LabelSymbol"}; }
    std::vector<TXString> GetCompareParameterNames() override {
        return {"LabelSymbol", "Prefix", "Separator", "Suffix"};
    }
};

}  // namespace Norvaskel
