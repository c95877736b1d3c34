#pragma once
// The event sinks of the five equipment object types. A recalculation runs
// through the equipment wrapper of the type; the first one after the object
// was made copies the connectors from its symbol.
#include <cstdint>
#include <memory>

#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

class RVMEPEquipmentObj;

class MEPEquipment_EventSink : public RVFC::RVParametric_EventSink {
public:
    using RVParametric_EventSink::RVParametric_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    int32_t OnObjectStateChange(const RVObjectStateEvent& event) override;

    int32_t LastStateKind() const { return m_lastStateKind; }

protected:
    // The wrapper of the current object; null when the sink has none.
    virtual std::unique_ptr<RVMEPEquipmentObj> CreateWrapper() = 0;
    virtual bool IsAccessory() const { return false; }

private:
    int32_t m_lastStateKind = -1;
};

// Kind 1 pipe, 2 duct.
class MEPAccessory_EventSink : public MEPEquipment_EventSink {
public:
    MEPAccessory_EventSink(HostCallback* context, int32_t kind) : MEPEquipment_EventSink(context), m_kind(kind) {}
    TXString GetToolUniversalName() override;

protected:
    std::unique_ptr<RVMEPEquipmentObj> CreateWrapper() override;
    bool IsAccessory() const override { return true; }

private:
    int32_t m_kind;
};

class PipeAccessory_EventSink final : public MEPAccessory_EventSink {
public:
    explicit PipeAccessory_EventSink(HostCallback* context) : MEPAccessory_EventSink(context, 1) {}
};
class DuctAccessory_EventSink final : public MEPAccessory_EventSink {
public:
    explicit DuctAccessory_EventSink(HostCallback* context) : MEPAccessory_EventSink(context, 2) {}
};

class PlumbingFixture_EventSink final : public MEPEquipment_EventSink {
public:
    using MEPEquipment_EventSink::MEPEquipment_EventSink;
    TXString GetToolUniversalName() override { return "tz_PlumbingFixture TOOL"; }

protected:
    std::unique_ptr<RVMEPEquipmentObj> CreateWrapper() override;
};

class MechanicalEquipment_EventSink final : public MEPEquipment_EventSink {
public:
    using MEPEquipment_EventSink::MEPEquipment_EventSink;
    TXString GetToolUniversalName() override { return "tz_MechanicalEquipment TOOL"; }

protected:
    std::unique_ptr<RVMEPEquipmentObj> CreateWrapper() override;
};

class DuctAirTerminal_EventSink final : public MEPEquipment_EventSink {
public:
    using MEPEquipment_EventSink::MEPEquipment_EventSink;
    TXString GetToolUniversalName() override { return "tz_Air Terminal Tool"; }

protected:
    std::unique_ptr<RVMEPEquipmentObj> CreateWrapper() override;
};

}  // namespace Norvaskel
