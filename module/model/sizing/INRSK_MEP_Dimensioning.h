#pragma once
// Interface of the dimensioning criteria in the dimensioning-criteria group.
#include <cstdint>
#include <vector>

#include "HostCallback.h"
#include "RVCOM.h"
#include "TXString.h"
#include "core/records/DimensioningScope.h"
#include "model/sizing/DimensioningRules.h"
#include "model/sizing/IMEPSizingSupport_Abstract.h"

namespace Norvaskel {
class RVMEPComponentObj;
}

namespace RerureVidez::Extension {

class INRSK_MEP_Dimensioning : public IRVSingletonUnknown {
public:
    virtual TXString GetName() = 0;
    virtual TXString GetDescription() = 0;
    virtual TXString GetProviderName() = 0;
    // The disciplines and families the criterion is offered for.
    virtual std::vector<Norvaskel::DimensioningScope> GetOptions() = 0;
    // SizeVerdict::kAccepted or kRejected; a null method, component or
    // number rejects the size.
    virtual int32_t CheckSize(Math::IMEPSizingSupport_Abstract* method, const Norvaskel::RVMEPComponentObj* component,
                              Norvaskel::SectionSize candidate, const double* flow, const double* maxVelocity,
                              const double* maxPressureDropPerLength, const double* filling) = 0;
};

// Shared base of the module's two criteria.
class MEPDimensioningCriterion : public RVCOMImpl<INRSK_MEP_Dimensioning> {
public:
    MEPDimensioningCriterion(HostCallback* callback, const char* name, const char* description)
        : m_callback(callback), m_name(name), m_description(description) {}
    TXString GetName() override { return m_name; }
    TXString GetDescription() override { return m_description; }
    TXString GetProviderName() override { return "Norvaskel"; }

    // Judges the component as its wrapper tells it: its properties and the
    // medium it carries.
    int32_t CheckSize(Math::IMEPSizingSupport_Abstract* method, const Norvaskel::RVMEPComponentObj* component,
                      Norvaskel::SectionSize candidate, const double* flow, const double* maxVelocity,
                      const double* maxPressureDropPerLength, const double* filling) override;
    // The same over a component described by value.
    virtual int32_t CheckSubject(Math::IMEPSizingSupport_Abstract* method,
                                 const Norvaskel::DimensioningSubject* component, Norvaskel::SectionSize candidate,
                                 const double* flow, const double* maxVelocity, const double* maxPressureDropPerLength,
                                 const double* filling) = 0;

protected:
    HostCallback* m_callback;

private:
    const char* m_name;
    const char* m_description;
};

}  // namespace RerureVidez::Extension
