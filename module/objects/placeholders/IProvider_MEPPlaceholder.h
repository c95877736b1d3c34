#pragma once
// The Object Info pane of the placeholders: sections by discipline, shape,
// display and insulation, popups filled from the document's settings with a
// stored choice no longer offered corrected, catalogue read-outs of the
// chosen sizes and lining, a width written along the selection and a family
// change that moves the family type to the family's first type. Every value
// lives in the object's parameters.
//
// The widgets are one row table with the disciplines that show each row. A
// width written along the selection walk reaches placeholders of the pane's
// kind only.
#include <cstdint>
#include <vector>

#include "IProviderShapePane.h"
#include "RVCOM.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/RVCOMPtr.h"
#include "settings/IMEPMaterialSupport.h"
#include "ui/widgets/CShapePaneWidgetContainer.h"

namespace Norvaskel {

class IProvider_MEPPlaceholder : public IProviderShapePane {
public:
    IProvider_MEPPlaceholder();

    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override;
    void AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) override;
    void DetachObject() override;
    void UpdateWidgets(IWidgetsProvider* widgets) override;
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override;
    bool OnWidgetChange(const WidgetChangeMessage& change) override;

    Discipline GetDiscipline() const { return m_discipline; }
    ComponentType GetComponentType() const { return m_componentType; }

protected:
    Discipline m_discipline = Discipline::kNone;
    ComponentType m_componentType = ComponentType::kUnknown;

private:
    // A stored choice the pane no longer offers, and the value that replaces it.
    struct Correction {
        TXString parameter;
        TXString value;
        bool regenerates = false;
        bool asInteger = false;
    };

    bool IsDefaultRecord() const;
    // Marks and fills one settings popup; true when it does not offer
    // `value`, which then holds the choice that replaces it.
    bool FillPopup(IWidgetsProvider* widgets, const TXString& name, TXString& value);
    // Writes the corrections in one undo step, and has a placed object
    // rebuilt when one of them asks for it.
    void ApplyCorrections(const std::vector<Correction>& corrections);
    void UpdateStates(IWidgetsProvider* widgets);
    void UpdateCaptions(IWidgetsProvider* widgets);
    bool ShowCatalogueValue(const WidgetChangeMessage& change, const TXString& name);
    void WriteWidthAlongWalk(const WidgetEventMessage& event);

    RVHandle m_object = nullptr;
    RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> m_materials;
    RVFC::PluginSupport::CShapePaneWidgetContainer m_widgets;
};

template <Discipline discipline>
class IProvider_Placeholder : public IProvider_MEPPlaceholder {
public:
    IProvider_Placeholder() { m_discipline = discipline; }
};
using IProvider_PipePlaceholder = IProvider_Placeholder<Discipline::kPiping>;
using IProvider_DuctPlaceholder = IProvider_Placeholder<Discipline::kDucting>;
using IProvider_CableCarrierPlaceholder = IProvider_Placeholder<Discipline::kCableCarrier>;

// The panes the placeholder objects hand out: component type kPlaceholder.
template <class Provider>
class CProvider_Placeholder final : public RVCOMImpl<Provider> {
public:
    CProvider_Placeholder() { this->m_componentType = ComponentType::kPlaceholder; }
};
using CProvider_PipePlaceholder = CProvider_Placeholder<IProvider_PipePlaceholder>;
using CProvider_DuctPlaceholder = CProvider_Placeholder<IProvider_DuctPlaceholder>;
using CProvider_CableCarrierPlaceholder = CProvider_Placeholder<IProvider_CableCarrierPlaceholder>;

}  // namespace Norvaskel
