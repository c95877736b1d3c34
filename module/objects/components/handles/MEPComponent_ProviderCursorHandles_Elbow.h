#pragma once
// The cursor handles of elbows: control point 2 on the corner turns the
// second leg about the corner (recorded into the host's undo event of the
// drag); control points 0 and 1 of a right-angle elbow, pressed, turn it into
// a junction in one undo step "Convert into junction".
#include "IProviderCursorHandles.h"
#include "RVGeometry.h"
#include "objects/components/handles/HandleFeedback.h"
#include "rvfc/PluginSupport/CParametricCustomBar.h"

namespace Norvaskel {

class MEPComponent_ProviderCursorHandles_Elbow {
public:
    virtual int32_t GetHandleMode(const RVHandleContext&) { return 1; }
    virtual TXString GetHandleHelpText(const RVHandleContext& context);
    virtual TXString GetHandleMessage(const RVHandleContext&) { return {}; }
    virtual TXString GetHandleCursor(const RVHandleContext& context, RVCursorHotSpot& hotSpot);
    virtual bool CanStartHandleDrag(const RVHandleContext& context);
    virtual bool OnHandleDragStart(const RVHandleContext& context);
    // The release of a turn.
    virtual bool OnHandleDrag(const RVHandleContext& context);
    // Each cursor move of a turn: the new leg drawn and its angle shown.
    virtual bool OnHandleDragEnd(const RVHandleContext& context);
    virtual void OnHandleDraw(const RVHandleContext&) {}
    virtual void OnHandleDragFinished(const RVHandleContext&) {}
    virtual bool IsHandleFeedbackShown() { return false; }

    RVHandle GetTurnedElbow() const { return m_elbow; }

private:
    void StartTurn(RVHandle elbow);
    void ConvertIntoJunction(RVHandle elbow, int32_t index);
    // The cursor in the elbow's layer: lowered by the active layer's
    // elevation.
    static RVPoint3D CursorInLayer();

    RVHandle m_elbow = nullptr;  // being turned
    RVFC::PluginSupport::CParametricCustomBar m_dataBar;
};

}  // namespace Norvaskel
