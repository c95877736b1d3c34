#pragma once
// The Object Info pane of the duct, pipe and cable-carrier components: one
// list of widgets per discipline, shown, hidden and relabelled by the kind of
// component and its values; popups filled from the settings and catalogues
// with a stored choice no longer offered corrected; radius, length and taper
// angle typed in as geometric edits; the legs of a junction stepped through
// and edited; a width written along the selection.
//
// A settings popup is refilled only when the document's change mark, the
// catalogue or the listed material or family changed since its last filling,
// so a refresh does not read the settings again while nothing changed. A
// corrected choice, a width written along the selection and a leg edit are
// written inside the host's open undo step, or one of the pane's own.
#include <cstdint>
#include <map>
#include <vector>

#include "core/records/ComponentCodes.h"
#include "core/records/JunctionLeg.h"
#include "objects/components/IProvider_PathObject.h"
#include "rvfc/RVFieldListObj.h"

namespace Norvaskel {

class IProvider_MEPComponent : public IProvider_PathObject {
public:
    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override;
    void AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) override;
    void DetachObject() override;
    void UpdateWidgets(IWidgetsProvider* widgets) override;
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override;
    bool OnWidgetChange(const WidgetChangeMessage& change) override;

    // Marks the current leg of the junction in the drawing.
    void ShowCurrentLeg(const WidgetEventMessage& event);

    const std::vector<JunctionLeg>& Legs() const { return m_legs; }
    // The leg the leg widgets show; null without legs.
    const JunctionLeg* CurrentLeg() const;
    size_t CurrentLegIndex() const { return m_legs.empty() ? 0 : m_currentLeg % m_legs.size(); }

private:
    bool IsParametricObject() const;
    [[nodiscard]] const std::vector<MaterialRecord>* Materials() const;

    // Refills a settings popup when what it lists may have changed since its
    // last filling, and checks the value against its choices either way;
    // false when the value was replaced by the first choice.
    bool FillPopup(IWidgetsProvider* widgets, const TXString& name, TXString& value, const TXString& listKey);
    // Writes the corrected popup values into the shown object inside an undo
    // step: the host's open one, else one of the pane's own.
    void ApplyRepairs();
    // The update's steps: each fills its popups, noting the values to repair.
    // What every popup's list depends on: the document's state and the catalogue.
    [[nodiscard]] TXString PopupListState();
    void FillFamilyPopups(IWidgetsProvider* widgets, const RVFC::RVObjects::RVFieldListObj& parameters,
                          const TXString& state);
    // The insulation and lining chosen (-1 for none).
    void FillCoveringPopups(IWidgetsProvider* widgets, const RVFC::RVObjects::RVFieldListObj& parameters,
                            const TXString& state, int32_t& insulation, int32_t& lining);
    void FillSizePopups(IWidgetsProvider* widgets, const RVFC::RVObjects::RVFieldListObj& parameters,
                        const TXString& material, const TXString& listKey);
    void ShowLegPopups(IWidgetsProvider* widgets, const TXString& material, const TXString& listKey);
    void UpdateStates(IWidgetsProvider* widgets, int32_t shape, int32_t endShape, int32_t insulation, int32_t lining);
    void UpdateCaptions(IWidgetsProvider* widgets, int32_t shape, int32_t endShape);

    void StepLegs(const WidgetEventMessage& event, bool& recalculate, bool& accepted);
    void WriteWidthAlongWalk(const WidgetEventMessage& event);
    bool ExchangeLegValue(const WidgetChangeMessage& change);
    bool ExchangeEndOffset(const WidgetChangeMessage& change);

    std::vector<JunctionLeg> m_legs;
    uint64_t m_currentLeg = ~uint64_t{0};
    // What each settings popup listed at its last filling.
    std::map<TXString, TXString> m_popupKeys;
    uint64_t m_markAfterUpdate = 0;
    uint64_t m_documentState = 0;
    struct Repair {
        TXString parameter;
        TXString value;
        bool asInteger;
    };
    std::vector<Repair> m_repairs;
};

using IProvider_PipeComponent = IProvider_OfDiscipline<IProvider_MEPComponent, Discipline::kPiping>;
using IProvider_DuctComponent = IProvider_OfDiscipline<IProvider_MEPComponent, Discipline::kDucting>;
using IProvider_CableCarrierComponent = IProvider_OfDiscipline<IProvider_MEPComponent, Discipline::kCableCarrier>;

// The panes the component objects hand out: component type kUnknown until the first
// update reads the object's.
using CProvider_PipeComponent = CProvider_PathObject<IProvider_PipeComponent, ComponentType::kUnknown>;
using CProvider_DuctComponent = CProvider_PathObject<IProvider_DuctComponent, ComponentType::kUnknown>;
using CProvider_CableCarrierComponent = CProvider_PathObject<IProvider_CableCarrierComponent, ComponentType::kUnknown>;

}  // namespace Norvaskel
