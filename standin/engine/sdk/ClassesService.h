/*
 * Implements the host's class interface over the current document, reached through a
 * CurrentDocument held by reference. A class's fill and pen attributes are read from one set, and
 * writing sets that one set.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;

class ClassesService : public virtual SDKClasses {
public:
    explicit ClassesService(CurrentDocument& current) : m_current(current) {}
    int32_t GetObjectClassId(RVHandle object) override;
    bool SetObjectClassId(RVHandle object, int32_t classId) override;
    int32_t FindClassByName(const TXString& name) override;
    TXString GetClassName(int32_t classId) override;
    int32_t CreateClass(const TXString& name) override;
    bool GetClassFillAttributes(int32_t classId, RVClassAttributes& attributes) override;
    bool GetClassPenAttributes(int32_t classId, RVClassAttributes& attributes) override;
    bool SetClassAttributes(int32_t classId, const RVClassAttributes& attributes) override;
    TXString GetClassDescription(int32_t classId) override;
    bool SetClassDescription(int32_t classId, const TXString& description) override;

private:
    CurrentDocument& m_current;
};

}  // namespace StandIn
