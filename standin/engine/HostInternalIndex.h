#pragma once
// The host's internal-index interface over the open document.
#include "CurrentDocument.h"
#include "InternalIndexInterface.h"

namespace StandIn {

class HostInternalIndex final : public RVCOMImpl<InternalIndexInterface> {
public:
    explicit HostInternalIndex(CurrentDocument& current) : m_current(current) {}
    int32_t GetInternalIndex(RVHandle object) override {
        const ObjectData* data = m_current.ResolveAs(object);
        return data ? data->internalIndex : 0;
    }

private:
    CurrentDocument& m_current;
};

}  // namespace StandIn
