#pragma once
// The Object Info pane of the circuit object: UID, class and circuit type,
// the automatic tag alignment switch with its alignment dialog, a stepper
// over the circuit's tags with the current tag's text alignment, and buttons
// to edit the circuit's system and the type's default values.
//
// The tags are the member connectors of the circuit's system, in the order
// the object's tag handles have. The stepper's counter lives as long as the
// pane and is taken modulo the member count of whichever circuit is shown;
// it starts at 2^64 - 1, so that the first step forward shows member 0. The
// two tag rows read and write the current member connector, never the
// circuit object.
#include <cstdint>
#include <limits>
#include <vector>

#include "RVCOM.h"
#include "settings/MEPSystemRecord.h"
#include "ui/widgets/IProviderShapePane_MEP.h"

namespace Norvaskel {

class CProviderShapePane_ElectricalCircuit : public RVCOMImpl<IProviderShapePane_MEP> {
public:
    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override;
    void AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) override;
    // The object, its system and members stay until the next attach.
    void DetachObject() override {}
    void UpdateWidgets(IWidgetsProvider* widgets) override;
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override;
    bool OnWidgetChange(const WidgetChangeMessage& change) override;

    const std::vector<RVHandle>& GetMembers() const { return m_members; }
    // The member connector the stepper stands on; null without members.
    RVHandle GetCurrentMember() const;

private:
    bool IsDefaultsRecord() const;
    // Marks the current member's tag in the drawing.
    void ShowSelectedTag(const WidgetEventMessage& event) const;
    void Step(const WidgetEventMessage& event);
    void ChooseTagAlignment(const WidgetEventMessage& event) const;
    void EditSystem() const;

    bool m_attached = false;
    MEPSystemRecord m_system;
    std::vector<RVHandle> m_members;
    uint64_t m_tagCounter = std::numeric_limits<uint64_t>::max();
};

}  // namespace Norvaskel
