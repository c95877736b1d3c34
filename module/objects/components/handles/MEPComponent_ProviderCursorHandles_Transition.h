#pragma once
// The cursor handles of transitions: dragging any of them pushes the far
// end, sideways to a level or sloped run, freely in plan for a vertical one;
// the component joined at the far end moves along. The change is recorded
// into the host's undo event of the drag.
#include "IProviderCursorHandles.h"
#include "RVGeometry.h"

namespace Norvaskel {

class MEPComponent_ProviderCursorHandles_Transition {
public:
    virtual int32_t GetHandleMode(const RVHandleContext&) { return 0; }
    virtual TXString GetHandleHelpText(const RVHandleContext&) { return {}; }
    virtual TXString GetHandleMessage(const RVHandleContext&) { return {}; }
    virtual TXString GetHandleCursor(const RVHandleContext&, RVCursorHotSpot& hotSpot) {
        hotSpot = {16, 16};
        return {};
    }
    virtual bool CanStartHandleDrag(const RVHandleContext&) { return true; }
    virtual bool OnHandleDragStart(const RVHandleContext& context);
    // The release: the far end moves by the offset of the last cursor move.
    virtual bool OnHandleDrag(const RVHandleContext& context);
    // Each cursor move: the offset and its feedback.
    virtual bool OnHandleDragEnd(const RVHandleContext& context);
    virtual bool IsHandleFeedbackShown() { return false; }

    RVVector2D GetOffset() const { return m_offset; }

private:
    [[nodiscard]] bool IsVertical() const;

    RVHandle m_object = nullptr;
    RVPoint3D m_start;  // world
    RVPoint3D m_end;    // world
    RVVector3D m_run;
    RVVector3D m_runDirection;
    RVPoint3D m_handle;  // world
    RVTransformMatrix m_matrix;
    RVVector2D m_offset;
    RVPolygon3D m_path;  // object coordinates
};

}  // namespace Norvaskel
