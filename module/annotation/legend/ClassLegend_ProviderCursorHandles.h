#pragma once
// The control-point handles of a class legend: dragged freely, unless the
// legend takes its look from a plug-in style.
#include "IProviderCursorHandles.h"
#include "RVCOM.h"
#include "core/host/PluginStyles.h"

namespace Norvaskel {

class ClassLegend_ProviderCursorHandles final : public RVCOMImpl<RerureVidez::Extension::IProviderCursorHandles> {
public:
    bool CanStartHandleDrag(const RVHandleContext& context) override { return !HasPluginStyle(context.object); }
    bool IsHandleFeedbackShown() override { return true; }
};

}  // namespace Norvaskel
