#pragma once
// The cursor handles of the duct, pipe and cable-carrier components: every
// request goes to the strategy of the component's kind (elbow, transition,
// junction); other components and other objects get neutral answers.

#include "IProviderCursorHandles.h"
#include "RVCOM.h"
#include "objects/components/handles/MEPComponent_ProviderCursorHandles_Elbow.h"
#include "objects/components/handles/MEPComponent_ProviderCursorHandles_Junction.h"
#include "objects/components/handles/MEPComponent_ProviderCursorHandles_Transition.h"

namespace Norvaskel {

class MEPComponent_ProviderCursorHandles : public RVCOMImpl<RerureVidez::Extension::IProviderCursorHandles> {
public:
    int32_t GetHandleMode(const RVHandleContext& context) override;
    TXString GetHandleHelpText(const RVHandleContext& context) override;
    TXString GetHandleMessage(const RVHandleContext& context) override;
    TXString GetHandleCursor(const RVHandleContext& context, RVCursorHotSpot& hotSpot) override;
    bool CanStartHandleDrag(const RVHandleContext& context) override;
    bool OnHandleDragStart(const RVHandleContext& context) override;
    bool OnHandleDrag(const RVHandleContext& context) override;
    bool OnHandleDragEnd(const RVHandleContext& context) override;
    void OnHandleDraw(const RVHandleContext& context) override;
    void OnHandleDragFinished(const RVHandleContext& context) override;
    bool IsHandleFeedbackShown() override;

    const MEPComponent_ProviderCursorHandles_Elbow& Elbow() const { return m_elbow; }
    const MEPComponent_ProviderCursorHandles_Transition& Transition() const { return m_transition; }

private:
    MEPComponent_ProviderCursorHandles_Elbow m_elbow;
    MEPComponent_ProviderCursorHandles_Transition m_transition;
    MEPComponent_ProviderCursorHandles_Junction m_junction;
    RVHandle m_remembered = nullptr;  // of the last cursor request
};

}  // namespace Norvaskel
