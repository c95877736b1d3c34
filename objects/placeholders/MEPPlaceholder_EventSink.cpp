#include "objects/placeholders/MEPPlaceholder_EventSink.h"

#include "model/placeholders/RVMEPPlaceholderObj.h"
#include "objects/components/ExtendedProperties.h"

namespace Norvaskel {

int32_t MEPPlaceholder_EventSink::OnRecalculate() {
    int32_t discipline = 0;
    int32_t type = 0;
    const std::unique_ptr<RVMEPPlaceholderObj> placeholder =
        CreateMEPPlaceholderObj(GetObject(), discipline, type, false);
    return placeholder ? placeholder->Update(true) : 0;
}

int32_t MEPPlaceholder_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    DeclareExtendedProperties(objectCodeId, LayerObjectProperties::kPlaceholder);
    return 0;
}

TXString MEPPlaceholder_EventSink::GetToolUniversalName() { return GetPlaceholderToolName(m_kind); }

}  // namespace Norvaskel
