#pragma once
// The providers a component object's extension offers the host: the Object
// Info pane, select-similar, the tag label and the cursor handles, each made on the host's first
// request for it and kept for the extension's life.
#include <memory>

#include "IProviderShapePane.h"
#include "IProviderTagLabel.h"
#include "annotation/tags/CProviderTagLabel_ParametricNode.h"
#include "objects/components/CProviderSelectSimilar_MEPComponent.h"
#include "objects/components/IProvider_MEPComponent.h"
#include "objects/components/MEPComponent_ProviderCursorHandles.h"
#include "rvfc/RVExtension.h"

namespace Norvaskel {

template <class Pane, class SelectSimilar>
class ComponentProviders {
public:
    explicit ComponentProviders(RVFC::RVExtensionParametric* extension) : m_extension(extension) {}

    // Null for an interface none of them has.
    IEventSink* Offer(const RVGUID& interfaceID) {
        if (interfaceID == IProviderShapePane::kID) {
            if (!m_pane) m_pane = std::make_unique<Pane>();
            return m_pane.get();
        }
        if (interfaceID == CProviderSelectSimilar_MEPComponent::kID) {
            if (!m_selectSimilar) m_selectSimilar = std::make_unique<SelectSimilar>();
            return m_selectSimilar.get();
        }
        if (interfaceID == Irrigation::Data::IProviderTagLabel::kID) {
            if (!m_tagLabel)
                m_tagLabel = std::make_unique<RVFC::PluginSupport::CProviderTagLabel_ParametricNode>(m_extension);
            return m_tagLabel.get();
        }
        if (interfaceID == RerureVidez::Extension::IProviderCursorHandles::kID) {
            if (!m_cursorHandles) m_cursorHandles = std::make_unique<MEPComponent_ProviderCursorHandles>();
            return m_cursorHandles.get();
        }
        return nullptr;
    }

private:
    RVFC::RVExtensionParametric* m_extension;
    std::unique_ptr<Pane> m_pane;
    std::unique_ptr<SelectSimilar> m_selectSimilar;
    std::unique_ptr<RVFC::PluginSupport::CProviderTagLabel_ParametricNode> m_tagLabel;
    std::unique_ptr<MEPComponent_ProviderCursorHandles> m_cursorHandles;
};

}  // namespace Norvaskel
