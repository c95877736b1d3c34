#pragma once
// The wrappers of the duct and pipe equipment objects. A reset first shares
// the incoming flow out over the outgoing connectors with calculated flow;
// the air terminal also checks its flow directions, draws its throw arrows
// and writes its airflow type.
#include <vector>

#include "core/host/PluginStyles.h"
#include "model/equipment/RVMEPEquipmentObj.h"

namespace Norvaskel {

class RVDuctFittingObj : public RVMEPEquipmentObj {
public:
    explicit RVDuctFittingObj(RVHandle object);
    int32_t Reset() override;
    void AfterResetHook() override = 0;

    double IncomingFlow() const { return m_incomingFlow; }
    double DistributedFlow() const { return m_distributedFlow; }

protected:
    double m_incomingFlow = 0;
    double m_distributedFlow = 0;
};

class RVDuctAirTerminalObj : public RVDuctFittingObj {
public:
    explicit RVDuctAirTerminalObj(RVHandle object);
    int32_t Reset() override;
    void AfterResetHook() override {}

private:
    int32_t m_type = 0;
    double m_totalFlow = 0;
    bool m_arrowLeft = false;
    bool m_arrowTop = false;
    bool m_arrowBottom = false;
    bool m_arrowRight = false;
    double m_arrowLength = 0;
    double m_arrowOffset = 0;
};

class RVPlumbingFixtureObj : public RVDuctFittingObj {
public:
    explicit RVPlumbingFixtureObj(RVHandle object);
    void AfterResetHook() override {}

private:
    int32_t m_type = 0;
};

class RVMechanicalEquipmentObj : public RVDuctFittingObj {
public:
    explicit RVMechanicalEquipmentObj(RVHandle object);
    void AfterResetHook() override {}
};

class RVMEPAccessoryObj : public RVDuctFittingObj {
public:
    explicit RVMEPAccessoryObj(RVHandle object);
    void AfterResetHook() override {}
};

class RVDuctAccessoryObj : public RVMEPAccessoryObj {
public:
    explicit RVDuctAccessoryObj(RVHandle object);
};

class RVPipeAccessoryObj : public RVMEPAccessoryObj {
public:
    explicit RVPipeAccessoryObj(RVHandle object);
};

bool IsAirTerminalObject(RVHandle object);
bool IsPlumbingFixtureObject(RVHandle object);
bool IsMechanicalEquipmentObject(RVHandle object);
bool IsDuctAccessoryObject(RVHandle object);
bool IsPipeAccessoryObject(RVHandle object);
// Whether the object is MEP equipment, and its kind: 0 air terminal or
// plumbing fixture, 1 accessory, 2 mechanical equipment.
bool GetEquipmentKind(const RVHandle& object, int32_t& kind);
// The parameters of the equipment objects that take part in plug-in styles.
StyleParameterList& GetEquipmentStyleParameters(StyleParameterList& out);

}  // namespace Norvaskel
