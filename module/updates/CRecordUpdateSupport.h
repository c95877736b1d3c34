#pragma once
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Attaches mapped records to new objects of mapped types.
class CRecordUpdateSupport : public RVCOMImmediateImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{3313E9DB-1D32-4621-81D7-8333A716C454}");

    explicit CRecordUpdateSupport(HostCallback* callback) : m_callback(callback) {}

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Extension
