#pragma once
// The select-similar provider of the circuit object: circuits are alike by
// plug-in style, or else by the family and family type of their systems,
// whatever the system; the host then compares the tag placement parameters.
#include "RVCOM.h"
#include "shared/NK_ISelectSimilarProvider.h"

namespace Norvaskel {

class CProviderSelectSimilar_ElectricalCircuit : public RVCOMImpl<RerureVidez::Extension::NK_ISelectSimilarProvider> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DF7F5047-9C30-460A-A29C-13020B074D68}");

    std::vector<TXString> GetTextParameterNames() override { return {}; }
    std::vector<TXString> GetCompareParameterNames() override;
    // "F", the system's family, "FT" and its family type; both -1 for a
    // system that is missing.
    int32_t BuildSimilarityText(RVHandle object, TXString& text) override;
};

}  // namespace Norvaskel
