#pragma once
// Class legends are alike when they share name and proportions, frame,
// description, filter and text position.
#include "RVCOM.h"
#include "shared/NK_ISelectSimilarProvider.h"

namespace Norvaskel {

class CProviderSelectSimilar_ClassLegend final : public RVCOMImpl<RerureVidez::Extension::NK_ISelectSimilarProvider> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DF7F5047-9C30-460A-A29C-13020B074D68}");

    std::vector<TXString> GetTextParameterNames() override { return {"Name"}; }
    std::vector<TXString> GetCompareParameterNames() override {
        return {"Name",      "BarLength",      "BarHeight", "RowHeight",   "Margin",
                "ShowFrame", "UseDescription", "Filter",    "TextPosition"};
    }
};

}  // namespace Norvaskel
