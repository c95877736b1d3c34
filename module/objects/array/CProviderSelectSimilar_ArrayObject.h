#pragma once
// The select-similar provider of the array object: arrays are alike when
// their level, boundary, configuration, elevation switch and box agree.
#include "RVCOM.h"
#include "objects/array/ArrayParameters.h"
#include "shared/NK_ISelectSimilarProvider.h"

namespace Norvaskel {

class CProviderSelectSimilar_ArrayObject : public RVCOMImpl<RerureVidez::Extension::NK_ISelectSimilarProvider> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DF7F5047-9C30-460A-A29C-13020B074D68}");

    std::vector<TXString> GetTextParameterNames() override { return {}; }
    std::vector<TXString> GetCompareParameterNames() override {
        return {ArrayParam::kReferenceLevel, ArrayParam::kBoundary,
                ArrayParam::kConfiguration,  ArrayParam::kControlObjectElevation,
                ArrayParam::kLength,         ArrayParam::kWidth,
                ArrayParam::kHeight};
    }
};

}  // namespace Norvaskel
