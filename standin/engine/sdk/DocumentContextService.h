#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class DocumentContextService : public virtual SDKDocumentContext {
public:
    explicit DocumentContextService(Engine& engine) : m_engine(engine) {}
    bool GetActiveDocumentFile(FileInterface* file) override;
    RVHandle GetCurrentSymbolDefinition() override;
    bool IsObjectInDefinition(RVHandle object) override;
    bool IsObjectNested(RVHandle object, int16_t kind) override;
    bool GetUserOrigin(RVPoint2D& origin) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
