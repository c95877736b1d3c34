#pragma once
// The select-similar provider of every electrical device type: alike by type
// texts, and by name except for panels and data switches.
#include <cstdint>

#include "RVCOM.h"
#include "shared/NK_ISelectSimilarProvider.h"

namespace Norvaskel {

class CProviderSelectSimilar_Device : public RerureVidez::Extension::NK_ISelectSimilarProvider {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DF7F5047-9C30-460A-A29C-13020B074D68}");

    std::vector<TXString> GetTextParameterNames() override;
    std::vector<TXString> GetCompareParameterNames() override;

    int32_t GetDeviceType() const { return m_deviceType; }

protected:
    int32_t m_deviceType = 0;
};

}  // namespace Norvaskel
