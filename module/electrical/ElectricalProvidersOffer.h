#pragma once
// The providers that electrical devices and circuits alike offer the host:
// the Object Info pane, select similar, the cursor handles and the tag label,
// each made on the first request and kept. The object names the classes of
// the first three.
#include "IProviderCursorHandles.h"
#include "IProviderShapePane.h"
#include "IProviderTagLabel.h"
#include "annotation/tags/CProviderTagLabel_ParametricNode.h"
#include "shared/KeptProvider.h"

namespace Norvaskel {

template <class Pane, class SelectSimilar, class Handles>
class ElectricalProvidersOffer {
public:
    // The provider of `interfaceID`; null for one this offer does not hold.
    IEventSink* Offer(const RVGUID& interfaceID, RVFC::RVExtensionParametric* object) {
        if (interfaceID == IProviderShapePane::kID) return m_pane.Get();
        if (interfaceID == SelectSimilar::kID) return m_selectSimilar.Get();
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID) return m_handles.Get();
        if (interfaceID == Irrigation::Data::IProviderTagLabel::kID) return m_tagLabel.Get(object);
        return nullptr;
    }

private:
    KeptProvider<Pane> m_pane;
    KeptProvider<SelectSimilar> m_selectSimilar;
    KeptProvider<Handles> m_handles;
    KeptProvider<RVFC::PluginSupport::CProviderTagLabel_ParametricNode> m_tagLabel;
};

}  // namespace Norvaskel
