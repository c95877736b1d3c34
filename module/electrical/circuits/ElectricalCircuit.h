#pragma once
// The circuit object "NK_ElectricalCircuit": one per drawn electrical circuit,
// made by the module, never by a tool. It offers its Object Info pane, select
// similar, its tag handles and the tag label, each made on the first request
// and kept.
#include "IProviderCursorHandles.h"
#include "IProviderShapePane.h"
#include "IProviderTagLabel.h"
#include "annotation/tags/CProviderTagLabel_ParametricNode.h"
#include "electrical/circuits/CProviderSelectSimilar_ElectricalCircuit.h"
#include "electrical/circuits/CProviderShapePane_ElectricalCircuit.h"
#include "electrical/circuits/CircuitParameters.h"
#include "electrical/circuits/ElectricalCircuit_EventSink.h"
#include "electrical/circuits/ElectricalCircuit_ProviderCursorHandles.h"
#include "shared/KeptProvider.h"
#include "shared/SinkExtensions.h"

namespace Norvaskel {

class ElectricalCircuit : public SinkParametric<ElectricalCircuit_EventSink> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{5A6C4BE9-F63E-449A-B1D7-E018D86C87F0}");

    explicit ElectricalCircuit(HostCallback* callback)
        : SinkParametric(callback, "NK_ElectricalCircuit", 1, ElectricalCircuitTables()) {}

protected:
    IEventSink* OfferProvider(const RVGUID& interfaceID) override {
        if (interfaceID == IProviderShapePane::kID) return m_pane.Get();
        if (interfaceID == CProviderSelectSimilar_ElectricalCircuit::kID) return m_selectSimilar.Get();
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID) return m_handles.Get();
        if (interfaceID == Irrigation::Data::IProviderTagLabel::kID) return m_tagLabel.Get(this);
        return nullptr;
    }

private:
    KeptProvider<CProviderShapePane_ElectricalCircuit> m_pane;
    KeptProvider<CProviderSelectSimilar_ElectricalCircuit> m_selectSimilar;
    KeptProvider<ElectricalCircuit_ProviderCursorHandles> m_handles;
    KeptProvider<RVFC::PluginSupport::CProviderTagLabel_ParametricNode> m_tagLabel;
};

}  // namespace Norvaskel
