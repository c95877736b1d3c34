/*
 * Registers under a fixed GUID and keeps the host callback it was constructed with; it declares no
 * other members.
 */
#pragma once
#include "HostCallback.h"
#include "RVCOM.h"

namespace RerureVidez::Objects {

// Electrical system operations.
class IElectricalSystemSupport : public RVCOMImpl<IRVUnknown> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{48102A16-4F24-4E93-B6C9-BA08EC72F708}");

    explicit IElectricalSystemSupport(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Objects
