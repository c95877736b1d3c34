#pragma once
// The circuit object "NK_ElectricalCircuit": one per drawn electrical circuit,
// made by the module, never by a tool. It offers its Object Info pane, select
// similar, its tag handles and the tag label, each made on the first request
// and kept.
#include "core/kinds/Electrical.h"
#include "electrical/ElectricalProvidersOffer.h"
#include "electrical/circuits/CProviderSelectSimilar_ElectricalCircuit.h"
#include "electrical/circuits/CProviderShapePane_ElectricalCircuit.h"
#include "electrical/circuits/CircuitParameters.h"
#include "electrical/circuits/ElectricalCircuit_EventSink.h"
#include "electrical/circuits/ElectricalCircuit_ProviderCursorHandles.h"
#include "shared/ParametricKind.h"

namespace Norvaskel {

class ElectricalCircuit
    : public ParametricKind<Kinds::ElectricalCircuit, ElectricalCircuitTables, ElectricalCircuit_EventSink> {
public:
    using ParametricKind::ParametricKind;

protected:
    IEventSink* OfferProvider(const RVGUID& interfaceID) override { return m_providers.Offer(interfaceID, this); }

private:
    ElectricalProvidersOffer<CProviderShapePane_ElectricalCircuit, CProviderSelectSimilar_ElectricalCircuit,
                             ElectricalCircuit_ProviderCursorHandles>
        m_providers;
};

}  // namespace Norvaskel
