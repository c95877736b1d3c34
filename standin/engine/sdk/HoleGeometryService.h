/*
 * Declares the SDKHoleGeometry implementation, which works on the current document and uses the
 * host SDK for profile-group calls.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;

class HoleGeometryService : public virtual SDKHoleGeometry {
public:
    HoleGeometryService(CurrentDocument& current, HostSDK& sdk) : m_current(current), m_sdk(sdk) {}
    bool SetObjectHoleGeometry(RVHandle object, RVHandle solid) override;
    RVHandle GetObjectHoleGeometry(RVHandle object) override;
    bool AddAuxObject(RVHandle owner, RVHandle object) override;

private:
    CurrentDocument& m_current;
    // Used only by AddAuxObject to find, create and register a parametric owner's profile group.
    HostSDK& m_sdk;
};

}  // namespace StandIn
