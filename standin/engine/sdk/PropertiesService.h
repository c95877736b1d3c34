/*
 * Declares the property service, with overloaded get and set calls for bool, integer, real and
 * text values, keyed by object handle and property code.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;

class PropertiesService : public virtual SDKProperties {
public:
    explicit PropertiesService(CurrentDocument& current) : m_current(current) {}
    bool GetObjectPropertyByCode(RVHandle object, int32_t code, bool& value) override;
    bool GetObjectPropertyByCode(RVHandle object, int32_t code, int32_t& value) override;
    bool GetObjectPropertyByCode(RVHandle object, int32_t code, double& value) override;
    bool GetObjectPropertyByCode(RVHandle object, int32_t code, TXString& value) override;
    bool SetObjectPropertyByCode(RVHandle object, int32_t code, bool value) override;
    bool SetObjectPropertyByCode(RVHandle object, int32_t code, int32_t value) override;
    bool SetObjectPropertyByCode(RVHandle object, int32_t code, double value) override;
    bool SetObjectPropertyByCode(RVHandle object, int32_t code, const TXString& value) override;

private:
    // This reference to the shared current document is the only state the service keeps.
    CurrentDocument& m_current;
};

}  // namespace StandIn
