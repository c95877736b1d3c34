#pragma once
// The select-similar provider of the equipment types: alike by name and
// symbol.
#include "RVCOM.h"
#include "shared/NK_ISelectSimilarProvider.h"

namespace Norvaskel {

class CProviderSelectSimilar_MEPEquipment : public RerureVidez::Extension::NK_ISelectSimilarProvider {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DF7F5047-9C30-460A-A29C-13020B074D68}");

    std::vector<TXString> GetTextParameterNames() override { return {"Name", "Symbol"}; }
    std::vector<TXString> GetCompareParameterNames() override { return {"Name", "Symbol"}; }
};

class CProviderSelectSimilar_Equipment final : public RVCOMImpl<CProviderSelectSimilar_MEPEquipment> {};

}  // namespace Norvaskel
