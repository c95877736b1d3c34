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

// What one of the module's criteria states of its own: the rest is shared.
struct DimensioningRule {
    RVGUID id;
    const char* name;
    const char* description;
    std::vector<Norvaskel::DimensioningScope> (*options)();
    // The limit it judges by: the velocity, else the pressure drop per length.
    bool byVelocity;
    int32_t (*judge)(Math::IMEPSizingSupport_Abstract& method, const Norvaskel::DimensioningSubject& subject,
                     const Norvaskel::SectionSize& candidate, double flow, double limit, double filling);
};

// The velocity in the section may not exceed the maximum.
inline constexpr DimensioningRule kVelocityRule{RVGUID::Parse("{63E1B361-1B38-4597-9F55-8825ADC2D6C7}"),
                                                "Velocity",
                                                "This method calculates based on the velocity and flow.",
                                                [] {
                                                    return std::vector<Norvaskel::DimensioningScope>{
                                                        {Norvaskel::Discipline::kDucting, {}},
                                                        {Norvaskel::Discipline::kPiping, {}}};
                                                },
                                                true,
                                                Norvaskel::JudgeByVelocity};

// The pressure drop per length may not exceed the maximum. Offered for every
// piping family; of the ducting families all but exhaust air (2).
inline constexpr DimensioningRule kFrictionRule{
    RVGUID::Parse("{D71DD3FC-4B02-4903-B7A0-B2B83A2226BE}"),
    "Friction",
    "This method calculates based on the max allowed pressure drop.",
    [] {
        return std::vector<Norvaskel::DimensioningScope>{
            {Norvaskel::Discipline::kDucting, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
            {Norvaskel::Discipline::kPiping, {}}};
    },
    false,
    Norvaskel::JudgeByFriction};

// A criterion that is the shared checks over its rule.
template <const DimensioningRule& Rule>
class DimensioningCriterion : public MEPDimensioningCriterion {
public:
    static constexpr RVGUID kID = Rule.id;
    explicit DimensioningCriterion(HostCallback* callback)
        : MEPDimensioningCriterion(callback, Rule.name, Rule.description) {}

    std::vector<Norvaskel::DimensioningScope> GetOptions() override { return Rule.options(); }
    using MEPDimensioningCriterion::CheckSize;
    int32_t CheckSubject(Math::IMEPSizingSupport_Abstract* method, const Norvaskel::DimensioningSubject* component,
                         Norvaskel::SectionSize candidate, const double* flow, const double* maxVelocity,
                         const double* maxPressureDropPerLength, const double* filling) override {
        const double* limit = Rule.byVelocity ? maxVelocity : maxPressureDropPerLength;
        if (!method || !component || !flow || !limit || !filling) return Norvaskel::SizeVerdict::kRejected;
        return Rule.judge(*method, *component, candidate, *flow, *limit, *filling);
    }
};

}  // namespace RerureVidez::Extension
