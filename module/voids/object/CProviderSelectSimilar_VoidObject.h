#pragma once
// The select-similar provider of voids: alike by discipline and status.
#include "RVCOM.h"
#include "shared/NK_ISelectSimilarProvider.h"

namespace Norvaskel {

class CProviderSelectSimilar_VoidObject final : public RVCOMImpl<RerureVidez::Extension::NK_ISelectSimilarProvider> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DF7F5047-9C30-460A-A29C-13020B074D68}");

    std::vector<TXString> GetTextParameterNames() override { return {"Discipline"}; }
    std::vector<TXString> GetCompareParameterNames() override { return {"Discipline", "Status"}; }
};

}  // namespace Norvaskel
