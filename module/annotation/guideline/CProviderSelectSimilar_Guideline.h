#pragma once
// Guidelines are alike when their axes are equally long and in the same
// classes, whichever axes they draw and whatever their own class.
#include "RVCOM.h"
#include "shared/NK_ISelectSimilarProvider.h"

namespace Norvaskel {

class CProviderSelectSimilar_Guideline final : public RVCOMImpl<RerureVidez::Extension::NK_ISelectSimilarProvider> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DF7F5047-9C30-460A-A29C-13020B074D68}");

    std::vector<TXString> GetTextParameterNames() override { return {}; }
    std::vector<TXString> GetCompareParameterNames() override { return {"AxisLength", "XClass", "YClass", "ZClass"}; }
};

}  // namespace Norvaskel
