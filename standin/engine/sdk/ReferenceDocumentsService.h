#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class ReferenceDocumentsService : public virtual SDKReferenceDocuments {
public:
    explicit ReferenceDocumentsService(Engine& engine) : m_engine(engine) {}
    bool OpenReferenceDocument(FileInterface* file, bool readOnly) override;
    bool CloseReferenceDocument(FileInterface* file) override;
    void RefreshDocumentResources() override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
