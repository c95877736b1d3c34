#pragma once
// The host's internal-index interface over the open document.
#include "Engine.h"
#include "InternalIndexInterface.h"

namespace StandIn {

class HostInternalIndex final : public RVCOMImpl<InternalIndexInterface> {
public:
    explicit HostInternalIndex(Engine& engine) : m_engine(engine) {}
    int32_t GetInternalIndex(RVHandle object) override {
        const ObjectData* data = m_engine.GetDocument().Get(m_engine.Resolve(object));
        return data ? data->internalIndex : 0;
    }

private:
    Engine& m_engine;
};

}  // namespace StandIn
