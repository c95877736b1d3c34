#pragma once
// The providers a component object's extension offers the host: the Object
// Info pane, select-similar, the tag label and the cursor handles, each made on the host's first
// request for it and kept for the extension's life.
#include "IProviderShapePane.h"
#include "IProviderTagLabel.h"
#include "annotation/tags/CProviderTagLabel_ParametricNode.h"
#include "objects/components/CProviderSelectSimilar_MEPComponent.h"
#include "objects/components/IProvider_MEPComponent.h"
#include "objects/components/MEPComponent_ProviderCursorHandles.h"
#include "rvfc/RVExtension.h"
#include "shared/KeptProvider.h"

namespace Norvaskel {

template <class Pane, class SelectSimilar>
class ComponentProviders {
public:
    explicit ComponentProviders(RVFC::RVExtensionParametric* extension) : m_extension(extension) {}

    // Null for an interface none of them has.
    IEventSink* Offer(const RVGUID& interfaceID) {
        if (interfaceID == IProviderShapePane::kID) return m_pane.Get();
        if (interfaceID == CProviderSelectSimilar_MEPComponent::kID) return m_selectSimilar.Get();
        if (interfaceID == Irrigation::Data::IProviderTagLabel::kID) return m_tagLabel.Get(m_extension);
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID) return m_cursorHandles.Get();
        return nullptr;
    }

private:
    RVFC::RVExtensionParametric* m_extension;
    KeptProvider<Pane> m_pane;
    KeptProvider<SelectSimilar> m_selectSimilar;
    KeptProvider<RVFC::PluginSupport::CProviderTagLabel_ParametricNode> m_tagLabel;
    KeptProvider<MEPComponent_ProviderCursorHandles> m_cursorHandles;
};

}  // namespace Norvaskel
