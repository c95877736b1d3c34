/*
 * Declares the reference-document service, which opens and closes reference documents named by
 * host file objects and refreshes document resources. It logs each step with the alert count taken
 * before it. Its four collaborators are held by reference: the switch that does the opening, the
 * reference log, the alert log and the resource library.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class AlertLog;
class ReferenceDocuments;
class ReferenceSwitch;
class ResourceLibrary;

class ReferenceDocumentsService : public virtual SDKReferenceDocuments {
public:
    ReferenceDocumentsService(ReferenceSwitch& host, ReferenceDocuments& references, AlertLog& alerts,
                              ResourceLibrary& library)
        : m_host(host), m_references(references), m_alerts(alerts), m_library(library) {}
    bool OpenReferenceDocument(FileInterface* file, bool readOnly) override;
    bool CloseReferenceDocument(FileInterface* file) override;
    void RefreshDocumentResources() override;

private:
    ReferenceSwitch& m_host;
    ReferenceDocuments& m_references;
    AlertLog& m_alerts;
    ResourceLibrary& m_library;
};

}  // namespace StandIn
