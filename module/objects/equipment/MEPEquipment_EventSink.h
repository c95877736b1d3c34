#pragma once
// The event sinks of the five equipment object types. A recalculation runs
// through the equipment wrapper of the type; the first one after the object
// was made copies the connectors from its symbol. A dragged accessory turns
// to lie along the placeholder under the cursor.
//
// The five equipment tools each make an RVToolDefaultPoint_EventSink for their
// object. The sinks also answer the special edit and the plug-in style events
// (IParametricEventSink::OnSpecialEdit, OnCreatePluginStyle ...
// OnStyleMessage64).
#include <cstdint>
#include <memory>

#include "core/kinds/Equipment.h"
#include "core/records/ComponentCodes.h"
#include "objects/BoundEventSink.h"
#include "shared/StyledObject_EventSink.h"

namespace Norvaskel {

class RVMEPEquipmentObj;

class MEPEquipment_EventSink : public StyledObject_EventSink {
public:
    using StyledObject_EventSink::StyledObject_EventSink;

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    int32_t OnObjectStateChange(const RVObjectStateEvent& event) override;

    int32_t LastStateKind() const { return m_lastStateKind; }

protected:
    StyleParameterList StyleParameters() const override;
    // The wrapper of the current object; null when the sink has none.
    virtual std::unique_ptr<RVMEPEquipmentObj> CreateWrapper() = 0;
    virtual bool IsAccessory() const { return false; }

private:
    int32_t m_lastStateKind = -1;
    // The object the last state change was about: one sink serves every
    // object of the type, and only the object just made loads its connectors.
    RVHandle m_lastStateObject = nullptr;
};

// Kind: the discipline, piping or ducting.
class MEPAccessory_EventSink : public MEPEquipment_EventSink {
public:
    MEPAccessory_EventSink(HostCallback* context, Discipline kind) : MEPEquipment_EventSink(context), m_kind(kind) {}
    TXString GetToolUniversalName() override;
    // The host's answer stays as it set it.
    int32_t OnSpecialEdit(RVSpecialEditEvent& event) override;
    // Each step of a drag finds again whether the accessory is over a
    // placeholder it can lie along.
    int32_t OnDrag(const RVDragEvent& event) override;
    // The move that ends a drag over a placeholder turns the accessory, once:
    // one sink serves every accessory of the kind, and a later move of this
    // or another one is a plain move.
    int32_t OnObjectStateChange(const RVObjectStateEvent& event) override;

protected:
    std::unique_ptr<RVMEPEquipmentObj> CreateWrapper() override;
    bool IsAccessory() const override { return true; }

private:
    Discipline m_kind;
    RVHandle m_picked = nullptr;
    RVTransformMatrix m_alignment;
    RVHandle m_alignedObject = nullptr;
    bool m_aligned = false;
};

using PipeAccessory_EventSink = BoundEventSink<MEPAccessory_EventSink, Discipline::kPiping>;
using DuctAccessory_EventSink = BoundEventSink<MEPAccessory_EventSink, Discipline::kDucting>;

// Kind: the discipline, piping for plumbing fixtures.
class MEPFixture_EventSink : public MEPEquipment_EventSink {
public:
    MEPFixture_EventSink(HostCallback* context, Discipline kind) : MEPEquipment_EventSink(context), m_kind(kind) {}
    TXString GetToolUniversalName() override;

protected:
    std::unique_ptr<RVMEPEquipmentObj> CreateWrapper() override;

private:
    Discipline m_kind;
};

using PlumbingFixture_EventSink = BoundEventSink<MEPFixture_EventSink, Discipline::kPiping>;

class MechanicalEquipment_EventSink final : public MEPEquipment_EventSink {
public:
    using MEPEquipment_EventSink::MEPEquipment_EventSink;
    TXString GetToolUniversalName() override { return Kinds::MechanicalEquipment::Tool::kName; }

protected:
    std::unique_ptr<RVMEPEquipmentObj> CreateWrapper() override;
};

class DuctAirTerminal_EventSink final : public MEPEquipment_EventSink {
public:
    using MEPEquipment_EventSink::MEPEquipment_EventSink;
    TXString GetToolUniversalName() override { return Kinds::AirTerminal::Tool::kName; }
    int32_t OnSpecialEdit(RVSpecialEditEvent& event) override;

protected:
    std::unique_ptr<RVMEPEquipmentObj> CreateWrapper() override;
};

}  // namespace Norvaskel
