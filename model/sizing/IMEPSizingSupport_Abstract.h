#pragma once
// Interface of the friction-factor methods other modules find in the
// friction-factor group.
#include <vector>

#include "HostCallback.h"
#include "RVCOM.h"
#include "TXString.h"

namespace RerureVidez::Math {

class IMEPSizingSupport_Abstract : public IRVUnknown {
public:
    virtual TXString GetMethodName() { return {}; }
    virtual TXString GetMethodDescription() { return {}; }
    virtual TXString GetProviderName() { return "Norvaskel"; }
    // Discipline codes the method serves; none in the abstract base.
    virtual std::vector<int64_t> GetDisciplines() { return {}; }
};

// Shared base of the module's methods: all five serve piping and ducting.
class MEPSizingMethod : public RVCOMImmediateImpl<IMEPSizingSupport_Abstract> {
public:
    MEPSizingMethod(HostCallback* callback, const char* name, const char* description)
        : m_callback(callback), m_name(name), m_description(description) {}
    TXString GetMethodName() override { return m_name; }
    TXString GetMethodDescription() override { return m_description; }
    TXString GetProviderName() override { return "Norvaskel"; }
    std::vector<int64_t> GetDisciplines() override { return {1, 2}; }

protected:
    HostCallback* m_callback;

private:
    const char* m_name;
    const char* m_description;
};

}  // namespace RerureVidez::Math
