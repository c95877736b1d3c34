#pragma once
// The Object Info pane of the placeholders: sections by discipline, shape,
// display and insulation, popups filled from the document's settings with a
// stored choice no longer offered corrected, catalogue read-outs of the
// chosen sizes and lining, a width written along the selection and a family
// change that moves the family type to the family's first type. Every value
// lives in the object's parameters.
//
// The widgets are the groups of lines it shares with the component pane
// (PathPaneLines.h) and its own, each naming the disciplines that show it. A
// width written along the selection walk reaches placeholders of the pane's
// kind only.
#include <cstdint>
#include <vector>

#include "core/records/ComponentCodes.h"
#include "objects/components/IProvider_PathObject.h"

namespace Norvaskel {

class IProvider_MEPPlaceholder : public IProvider_PathObject {
public:
    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override;
    void UpdateWidgets(IWidgetsProvider* widgets) override;
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override;
    bool OnWidgetChange(const WidgetChangeMessage& change) override;

private:
    // A stored choice the pane no longer offers, and the value that replaces it.
    struct Correction {
        TXString parameter;
        TXString value;
        bool regenerates = false;
        bool asInteger = false;
    };

    // Marks and fills one settings popup; true when it does not offer
    // `value`, which then holds the choice that replaces it.
    bool FillPopup(IWidgetsProvider* widgets, const TXString& name, TXString& value);
    // Writes the corrections in one undo step, and has a placed object
    // rebuilt when one of them asks for it.
    void ApplyCorrections(const std::vector<Correction>& corrections);
    void UpdateStates(IWidgetsProvider* widgets);
    void WriteWidthAlongWalk(const WidgetEventMessage& event);
};

using IProvider_PipePlaceholder = IProvider_OfDiscipline<IProvider_MEPPlaceholder, Discipline::kPiping>;
using IProvider_DuctPlaceholder = IProvider_OfDiscipline<IProvider_MEPPlaceholder, Discipline::kDucting>;
using IProvider_CableCarrierPlaceholder = IProvider_OfDiscipline<IProvider_MEPPlaceholder, Discipline::kCableCarrier>;

// The panes the placeholder objects hand out: component type kPlaceholder.
using CProvider_PipePlaceholder = CProvider_PathObject<IProvider_PipePlaceholder, ComponentType::kPlaceholder>;
using CProvider_DuctPlaceholder = CProvider_PathObject<IProvider_DuctPlaceholder, ComponentType::kPlaceholder>;
using CProvider_CableCarrierPlaceholder =
    CProvider_PathObject<IProvider_CableCarrierPlaceholder, ComponentType::kPlaceholder>;

}  // namespace Norvaskel
