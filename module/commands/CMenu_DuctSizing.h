#pragma once
// Menu command "MEPSizing": gives the selected ducts and pipes of the first
// one's family the first catalogue size the chosen dimensioning criteria
// accept, in one undo step.
//
// The criteria, limits and locks come from CMEPSettingsDialog_ChooseMethod;
// each component's candidates (SizeCandidates) are tried in order and the
// first the criteria accept is taken, in the undo step "MEP Sizing". Per
// component the flow is brought up to date once, and the medium is read once
// per family type. Components without a medium keep their size, and those left
// without an accepted size get the last candidate; both are named in one
// message at the end.
#include <vector>

#include "core/records/SectionSize.h"
#include "model/sizing/IMEPCalculationSupport.h"
#include "model/sizing/SizingMethods.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVMenuEventSink.h"
#include "settings/MEPSettings.h"
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

class CMenu_DuctSizing_EventSink : public RVFC::RVMenu_EventSink {
public:
    using RVMenu_EventSink::RVMenu_EventSink;

    void OnExecute(int32_t chunk) override;
    [[nodiscard]] virtual std::vector<SectionSize> BuildSizeCandidates(const std::vector<DimensionRecord>& sizes,
                                                                       bool lockWidth, bool lockHeight,
                                                                       const MEPSettings& settings,
                                                                       const SectionSize& current) const;

private:
    // Filled on the first run that finds it empty; registrations do not
    // change while the module runs.
    std::vector<SizingMethodInfo> m_methods;
    // The host keeps the dialog's last choice only while someone holds the
    // interface: the command holds it for its life, so the next run starts
    // from the last choice.
    RVFC::RVCOMPtr<RerureVidez::Objects::IMEPCalculationSupport> m_calculation{
        RerureVidez::Objects::IMEPCalculationSupport::kID};
};

using CMenu_DuctSizing = MenuCommandWithSink<RVGUID::Parse("{096A39F9-5B7F-466B-B817-D62D29707324}"), "MEPSizing", 0,
                                             CMenu_DuctSizing_EventSink>;

}  // namespace Norvaskel
