/*
 * Declares the document-context queries, answered from a CurrentDocument for objects and a
 * HostSession for the document file and edited definition; both are held by reference and not
 * owned.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
struct HostSession;

class DocumentContextService : public virtual SDKDocumentContext {
public:
    DocumentContextService(CurrentDocument& current, HostSession& session) : m_current(current), m_session(session) {}
    bool GetActiveDocumentFile(FileInterface* file) override;
    RVHandle GetCurrentSymbolDefinition() override;
    bool IsObjectInDefinition(RVHandle object) override;
    bool IsObjectNested(RVHandle object, int16_t kind) override;
    bool GetUserOrigin(RVPoint2D& origin) override;

private:
    CurrentDocument& m_current;
    HostSession& m_session;
};

}  // namespace StandIn
