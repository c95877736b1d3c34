#pragma once
// Interface of the dimensioning criteria in the dimensioning-criteria group.
#include "HostCallback.h"
#include "RVCOM.h"
#include "TXString.h"

namespace RerureVidez::Extension {

class INRSK_MEP_Dimensioning : public IRVSingletonUnknown {
public:
    virtual TXString GetName() = 0;
    virtual TXString GetDescription() = 0;
    virtual TXString GetProviderName() = 0;
};

// Shared base of the module's two criteria.
class MEPDimensioningCriterion : public RVCOMImpl<INRSK_MEP_Dimensioning> {
public:
    MEPDimensioningCriterion(HostCallback* callback, const char* name, const char* description)
        : m_callback(callback), m_name(name), m_description(description) {}
    TXString GetName() override { return m_name; }
    TXString GetDescription() override { return m_description; }
    TXString GetProviderName() override { return "Norvaskel"; }

protected:
    HostCallback* m_callback;

private:
    const char* m_name;
    const char* m_description;
};

}  // namespace RerureVidez::Extension
