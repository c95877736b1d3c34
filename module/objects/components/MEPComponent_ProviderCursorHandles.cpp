/*
 * Routes the host's handle events on a component to one of three strategies chosen by fitting
 * type: elbow, transition or junction. Objects that are not one of these get a fixed default.
 * Dispatch does this routing per call, since FittingType is worked out again on every event.
 * m_remembered keeps the object from the latest GetHandleCursor call, for IsHandleFeedbackShown,
 * which has no context of its own. Drag start, each drag step and drag finish clear it again.
 */
#include "objects/components/MEPComponent_ProviderCursorHandles.h"

#include "core/records/ComponentCodes.h"
#include "model/components/ComponentFactory.h"

namespace Norvaskel {
namespace {

// The component type of a fitting with handles; kUnknown for anything else.
ComponentType FittingType(RVHandle object) {
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    // A null handle is rejected before it reaches IdentifyMEPComponent.
    if (!object || !IdentifyMEPComponent(object, discipline, type)) return ComponentType::kUnknown;
    return type == ComponentType::kElbow || type == ComponentType::kTransition || type == ComponentType::kJunction
               ? type
               : ComponentType::kUnknown;
}

// Runs `call` on the strategy of the object's kind; `otherwise` for other
// objects.
template <class Result, class Call>
Result Dispatch(RVHandle object, MEPComponent_ProviderCursorHandles_Elbow& elbow,
                MEPComponent_ProviderCursorHandles_Transition& transition,
                MEPComponent_ProviderCursorHandles_Junction& junction, Result otherwise, Call call) {
    switch (FittingType(object)) {
        case ComponentType::kElbow:
            return call(elbow);
        case ComponentType::kTransition:
            return call(transition);
        case ComponentType::kJunction:
            return call(junction);
        default:
            return otherwise;
    }
}

}  // namespace

int32_t MEPComponent_ProviderCursorHandles::GetHandleMode(const RVHandleContext& context) {
    // Elbows and junctions get the provider's own answer.
    if (FittingType(context.object) == ComponentType::kTransition) return m_transition.GetHandleMode(context);
    // Every object other than a transition, including non-fittings, gets mode 1.
    return 1;
}

TXString MEPComponent_ProviderCursorHandles::GetHandleHelpText(const RVHandleContext& context) {
    return Dispatch<TXString>(context.object, m_elbow, m_transition, m_junction, {},
                              [&](auto& strategy) { return strategy.GetHandleHelpText(context); });
}

TXString MEPComponent_ProviderCursorHandles::GetHandleMessage(const RVHandleContext& context) {
    return Dispatch<TXString>(context.object, m_elbow, m_transition, m_junction, {},
                              [&](auto& strategy) { return strategy.GetHandleMessage(context); });
}

TXString MEPComponent_ProviderCursorHandles::GetHandleCursor(const RVHandleContext& context, RVCursorHotSpot& hotSpot) {
    m_remembered = context.object;
    return Dispatch<TXString>(context.object, m_elbow, m_transition, m_junction, {},
                              [&](auto& strategy) { return strategy.GetHandleCursor(context, hotSpot); });
}

bool MEPComponent_ProviderCursorHandles::CanStartHandleDrag(const RVHandleContext& context) {
    // Non-fittings may start a drag (true), but their drag calls below report false.
    return Dispatch<bool>(context.object, m_elbow, m_transition, m_junction, true,
                          [&](auto& strategy) { return strategy.CanStartHandleDrag(context); });
}

bool MEPComponent_ProviderCursorHandles::OnHandleDragStart(const RVHandleContext& context) {
    const bool result = Dispatch<bool>(context.object, m_elbow, m_transition, m_junction, false,
                                       [&](auto& strategy) { return strategy.OnHandleDragStart(context); });
    m_remembered = nullptr;
    return result;
}

bool MEPComponent_ProviderCursorHandles::OnHandleDrag(const RVHandleContext& context) {
    const bool result = Dispatch<bool>(context.object, m_elbow, m_transition, m_junction, false,
                                       [&](auto& strategy) { return strategy.OnHandleDrag(context); });
    m_remembered = nullptr;
    return result;
}

bool MEPComponent_ProviderCursorHandles::OnHandleDragEnd(const RVHandleContext& context) {
    return Dispatch<bool>(context.object, m_elbow, m_transition, m_junction, false,
                          [&](auto& strategy) { return strategy.OnHandleDragEnd(context); });
}

void MEPComponent_ProviderCursorHandles::OnHandleDraw(const RVHandleContext& context) {
    const ComponentType type = FittingType(context.object);
    // Transitions have no draw hook here; only elbows and junctions draw handles.
    if (type == ComponentType::kElbow) m_elbow.OnHandleDraw(context);
    if (type == ComponentType::kJunction) m_junction.OnHandleDraw(context);
}

void MEPComponent_ProviderCursorHandles::OnHandleDragFinished(const RVHandleContext& context) {
    const ComponentType type = FittingType(context.object);
    // Transitions get no finish notification, though m_remembered is still cleared for all
    // objects.
    if (type == ComponentType::kElbow) m_elbow.OnHandleDragFinished(context);
    if (type == ComponentType::kJunction) m_junction.OnHandleDragFinished(context);
    m_remembered = nullptr;
}

bool MEPComponent_ProviderCursorHandles::IsHandleFeedbackShown() {
    (void)Dispatch<bool>(m_remembered, m_elbow, m_transition, m_junction, false,
                         [](auto& strategy) { return strategy.IsHandleFeedbackShown(); });
    return false;
}

}  // namespace Norvaskel
