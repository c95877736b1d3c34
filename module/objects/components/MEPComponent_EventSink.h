#pragma once
// The one event sink of each component object type: it recalculates the
// component through its wrapper, declares the type's extended properties,
// names the type's tool, guards the parameters a worksheet may not edit, and
// keeps connected components together while the user drags one.
//
// Recalculation uses the shared material list of IMEPMaterialSupport. The
// highlight colour set during a drag is given back by a HostPreferenceGuard.
#include <array>
#include <cstdint>
#include <vector>

#include "core/records/ComponentCodes.h"
#include "core/records/ComponentConnection.h"
#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

// What the last drag preview decided; copied and reset as a whole.
struct ComponentDragState {
    uint8_t ExtendPending = 1;
    std::vector<RVHandle> ObjectsToMove;                   // neighbours that follow rigidly
    std::vector<ComponentConnection> ConnectionsToExtend;  // neighbours whose touching end follows
};

class MEPComponent_EventSink : public RVFC::RVParametric_EventSink {
public:
    MEPComponent_EventSink(HostCallback* context, Discipline discipline)
        : RVParametric_EventSink(context), m_discipline(discipline) {}

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    int32_t OnObjectStateChange(const RVObjectStateEvent& event) override;
    int32_t OnDrag(const RVDragEvent& event) override;
    TXString GetToolUniversalName() override;
    bool AllowWorksheetEdit(const TXString& parameter) override;
    // Select upwards and downwards, reverse direction, divide and apply
    // slope.
    void OnContextMenuInit(IContextMenuBuilder* builder) override;
    void OnContextMenuCommand(const RVContextMenuEvent& event) override;

    Discipline GetDiscipline() const { return m_discipline; }
    const ComponentDragState& GetDragState() const { return m_dragState; }
    int32_t LastStateKind() const { return m_lastStateKind; }

private:
    void CollectChain(RVHandle object, RVHandle parent, const RVVector3D& direction, std::vector<RVHandle>& visited,
                      std::vector<ComponentConnection>& out);
    void Preview(const ComponentConnection& connection, const RVVector3D& vector, const RVVector3D& direction);

    ComponentType m_componentType = ComponentType::kUnknown;
    Discipline m_discipline = Discipline::kNone;
    int32_t m_lastStateKind = -1;
    // The host's ids of the context-menu items, in the order they are added.
    std::array<int16_t, 5> m_menuItems{-1, -1, -1, -1, -1};
    ComponentDragState m_dragState;
};

// Moving a connection's object along its run: v has a component of at least
// 1.0 along the run's unit direction (its own path, first to last vertex).
// `forward` tells whether v points the run's way.
bool MovesAlongRun(const ComponentConnection& connection, const RVVector3D& vector, bool& forward);

}  // namespace Norvaskel
