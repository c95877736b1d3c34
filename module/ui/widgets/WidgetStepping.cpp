#include "ui/widgets/WidgetStepping.h"

namespace RVFC::PluginSupport {

bool StepThroughPositions(const WidgetEventMessage& event, uint64_t count, uint64_t& index) {
    if (count == 0 || !event.stepper) return false;
    switch (event.stepper->GetStepCode()) {
        case RVStepperAction::kShowCurrent:
            return true;
        case RVStepperAction::kNext:
            // All ones wrap to 0 as well: a walk that has not started goes
            // to the first position.
            index = index + 1 == count ? 0 : index + 1;
            return true;
        case RVStepperAction::kPrevious:
            index = index == 0 ? count - 1 : index - 1;
            return true;
        case RVStepperAction::kClose:
        case RVStepperAction::kCancel:
        case RVStepperAction::kDone:
            event.stepper->EndStepping();
            if (event.access) event.access->SetBoolean(event.value, false);
            return false;
        default:
            return false;
    }
}

}  // namespace RVFC::PluginSupport
