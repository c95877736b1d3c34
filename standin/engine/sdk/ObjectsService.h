/*
 * Declares the SDKObjects service over the current document, holding the ParametricHost that
 * receives regeneration requests.
 */
#pragma once
// RegenerateObject logs the request (HostJournal::Regenerations) and queues it with
// the ParametricHost.
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
class ParametricHost;

class ObjectsService : public virtual SDKObjects {
public:
    // Both are references; the document holder and parametric host must outlive the service.
    ObjectsService(CurrentDocument& current, ParametricHost& parametrics)
        : m_current(current), m_parametrics(parametrics) {}
    RVHandle FindObjectByName(const TXString& name) override;
    int16_t GetObjectTypeCode(RVHandle object) override;
    TXString GetObjectName(RVHandle object) override;
    bool SetObjectName(RVHandle object, const TXString& name) override;
    RVHandle GetDocumentRoot() override;
    RVHandle GetParentObject(RVHandle object) override;
    RVHandle GetFirstMemberObject(RVHandle container) override;
    RVHandle GetNextObject(RVHandle object) override;
    RVHandle GetPreviousObject(RVHandle object) override;
    RVHandle GetActiveLayer() override;
    RVHandle CreateEmptyGroup() override;
    bool AddObjectToContainer(RVHandle object, RVHandle container) override;
    // The flag is not used by the implementation.
    bool DeleteObject(RVHandle object, int16_t flag) override;
    int32_t GetObjectInternalIndex(RVHandle object) override;
    RVHandle GetObjectByInternalIndex(int32_t index) override;
    RVHandle GetFirstAuxObject(RVHandle object) override;
    // Only the root with the resource list kind gives a result.
    RVHandle GetDocumentList(RVHandle root, int16_t kind) override;
    bool RegenerateObject(RVHandle object) override;

private:
    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
};

}  // namespace StandIn
