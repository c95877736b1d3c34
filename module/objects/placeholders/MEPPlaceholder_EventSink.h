#pragma once
// The one event sink of each placeholder object type: it recalculates the
// placeholder through its full wrapper, declares the type's extended
// properties and names the type's tool.
//
// A drag works out the straight run that moves along and the neighbour ends
// that follow; the move that ends that drag (same placeholder, same offset)
// applies them in the host's move step and records every touch again, so a
// drag given up leaves nothing for the next move.
#include <cstdint>
#include <vector>

#include "RVGeometry.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/RVParametricEventSink.h"

namespace Norvaskel {

// One neighbour end that follows the dragged run: the vertex (0 or the
// last) and its new place in world coordinates.
struct NeighbourEndAdjustment {
    RVHandle Neighbour = nullptr;
    int64_t Vertex = -1;
    RVPoint3D Point;
    RVPolygon3D Path;  // the neighbour's whole path with that vertex moved
};

// What the last drag message decided; replaced as a whole by every message
// and forgotten at the end of every drag, done or cancelled.
struct PlaceholderDragState {
    bool Active = true;
    // The drag it belongs to: the dragged placeholder and how far the cursor
    // went. Only the move that ends that drag applies it.
    RVHandle Object = nullptr;
    RVVector3D Moved;
    std::vector<RVHandle> AlignedRun;  // moves with the dragged placeholder
    std::vector<NeighbourEndAdjustment> Adjustments;
};

class MEPPlaceholder_EventSink : public RVFC::RVParametric_EventSink {
public:
    MEPPlaceholder_EventSink(HostCallback* context, Discipline kind) : RVParametric_EventSink(context), m_kind(kind) {}

    int32_t OnRecalculate() override;
    int32_t OnInitExtendedProperties(int32_t objectCodeId) override;
    TXString GetToolUniversalName() override;
    // While dragging: works out which run moves along and which neighbour
    // ends follow, and draws it. Answers the message.
    int32_t OnDrag(const RVDragEvent& event) override;
    // Once moved: moves the run, reshapes the neighbours and records every
    // touch again, within the host's move step.
    int32_t OnObjectStateChange(const RVObjectStateEvent& event) override;
    const PlaceholderDragState& GetDragState() const { return m_dragState; }
    // Offers selecting up- and downstream, the host's item, dividing the
    // slope evenly and applying a slope.
    void OnContextMenuInit(IContextMenuBuilder* builder) override;
    // Dividing and applying a slope are each one undo step; the other
    // items do nothing here.
    void OnContextMenuCommand(const RVContextMenuEvent& event) override;

    Discipline GetKind() const { return m_kind; }

private:
    Discipline m_kind = Discipline::kNone;
    // The ids of the last menu built.
    int16_t m_selectUpwardsId = -1;
    int16_t m_selectDownwardsId = -1;
    int16_t m_hostItemId = -1;
    int16_t m_divideSlopeId = -1;
    int16_t m_applySlopeId = -1;
    PlaceholderDragState m_dragState;
};

}  // namespace Norvaskel
