#pragma once
// Interface of the calculation methods other modules find in the
// calculation-method group: the shared hydraulic formulas and each method's
// Darcy friction factor. Units as in model/sizing/Hydraulics.h.
#include <cstdint>
#include <vector>

#include "HostCallback.h"
#include "RVCOM.h"
#include "TXString.h"
#include "core/records/SectionSize.h"

namespace RerureVidez::Math {

class IMEPSizingSupport_Abstract : public IRVUnknown {
public:
    virtual TXString GetMethodName() { return {}; }
    virtual TXString GetMethodDescription() { return {}; }
    virtual TXString GetProviderName() { return "Norvaskel"; }
    // Discipline codes the method serves; none in the abstract base.
    virtual std::vector<int64_t> GetDisciplines() { return {}; }

    virtual double CalcPressureDrop(double frictionFactor, double length, double diameter, double density,
                                    double velocity);
    // A null filling counts as a full section.
    virtual double CalcHydraulicDiameter(const Norvaskel::SectionSize& section, const double* filling);
    virtual double CalcVelocity(double flow, double area);
    // Sets the flow state only when the Reynolds number can be told (the
    // result is not -1); a null flow state is not written.
    virtual double CalcReynoldsNumber(double diameter, double velocity, double kinematicViscosity, int32_t* flowState);
    virtual double CalcFrictionFactor(double roughness, double diameter, double reynolds) = 0;
    virtual double CalcEquivalentDiameter(const Norvaskel::SectionSize& section);
    virtual double CalcArea(const Norvaskel::SectionSize& section);
    virtual double CalcPerimeter(const Norvaskel::SectionSize& section, bool outer);
    virtual double CalcPartlyFilledVelocity(double flow, double area, const double* filling);
    virtual double CalcDynamicPressure(double density, double velocity);
    virtual double CalcAspectRatio(double a, double b);
    virtual double CalcRelativeRoughness(double diameter, double roughness);
};

// Shared base of the module's methods: all five serve piping and ducting.
class MEPSizingMethod : public RVCOMImmediateImpl<IMEPSizingSupport_Abstract> {
public:
    MEPSizingMethod(HostCallback* callback, const char* name, const char* description)
        : m_callback(callback), m_name(name), m_description(description) {}
    TXString GetMethodName() override { return m_name; }
    TXString GetMethodDescription() override { return m_description; }
    TXString GetProviderName() override { return "Norvaskel"; }
    std::vector<int64_t> GetDisciplines() override {
        return {ToCode(Norvaskel::Discipline::kPiping), ToCode(Norvaskel::Discipline::kDucting)};
    }

protected:
    HostCallback* m_callback;

private:
    const char* m_name;
    const char* m_description;
};

}  // namespace RerureVidez::Math
