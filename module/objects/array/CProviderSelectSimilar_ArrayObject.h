#pragma once
// The select-similar provider of the array object: arrays are alike when
// their level, boundary, configuration, elevation switch and box agree.
#include "RVCOM.h"
#include "model/array/ArrayParams.h"
#include "shared/NK_ISelectSimilarProvider.h"

namespace Norvaskel {

class CProviderSelectSimilar_ArrayObject : public RVCOMImpl<RerureVidez::Extension::NK_ISelectSimilarProvider> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DF7F5047-9C30-460A-A29C-13020B074D68}");

    std::vector<TXString> GetTextParameterNames() override { return {}; }
    std::vector<TXString> GetCompareParameterNames() override {
        return {SharedParam::kReferenceLevel.name,
                ArrayObjectParam::kBoundary.name,
                ArrayObjectParam::kConfiguration.name,
                ArrayObjectParam::kControlObjectElevation.name,
                SharedParam::kLength.name,
                SharedParam::kWidth.name,
                SharedParam::kHeight.name};
    }
};

}  // namespace Norvaskel
