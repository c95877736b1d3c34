#pragma once
// The select-similar provider of every electrical device type: alike by type
// texts, and by name except for panels and data switches.
#include <cstdint>

#include "RVCOM.h"
#include "core/kinds/Electrical.h"
#include "shared/NK_ISelectSimilarProvider.h"

namespace Norvaskel {

class CProviderSelectSimilar_Device : public RerureVidez::Extension::NK_ISelectSimilarProvider {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DF7F5047-9C30-460A-A29C-13020B074D68}");

    std::vector<TXString> GetTextParameterNames() override;
    std::vector<TXString> GetCompareParameterNames() override;

    ElectricalDeviceType GetDeviceType() const { return m_deviceType; }

protected:
    ElectricalDeviceType m_deviceType = ElectricalDeviceType::kNone;
};

}  // namespace Norvaskel
