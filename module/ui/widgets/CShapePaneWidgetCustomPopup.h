#pragma once
// A popup whose choices come from the document's settings and the material
// catalogues (families, family types, electrical tables, levels, materials
// and their sizes, shapes, insulation and lining types). The object's
// parameter receives the chosen entry's stored value.
#include <utility>
#include <vector>

#include "core/records/ComponentCodes.h"
#include "ui/widgets/CAbstractShapePaneWidgetBase.h"

namespace RVFC::PluginSupport {

class CShapePaneWidgetCustomPopup : public CAbstractShapePaneWidgetBase {
public:
    // What the popup lists.
    enum ChoiceKind : int32_t {
        kFamilies = 0,
        kFamilyTypes = 1,
        kLoadClassifications = 2,
        kDistributionSystems = 3,
        kReferenceLevels = 4,
        kMaterials = 5,
        kSizes = 6,
        kLegShapes = 7,
        kInsulations = 14,
        kLinings = 15,
    };
    // (stored value, shown text)
    using ChoiceList = std::vector<std::pair<TXString, TXString>>;

    // `plainPopup`: a popup of its own with the caption, rather than the
    // parameter's widget.
    CShapePaneWidgetCustomPopup(TXString parameter, TXString caption, Norvaskel::Discipline discipline,
                                int32_t choiceKind, bool plainPopup);
    // The electrical discipline.
    CShapePaneWidgetCustomPopup(TXString parameter, TXString caption, int32_t choiceKind, bool plainPopup);
    // Sizes usable as widths (`widthSizes`) or as heights.
    CShapePaneWidgetCustomPopup(TXString parameter, TXString caption, int32_t choiceKind,
                                Norvaskel::Discipline discipline, bool widthSizes, bool plainPopup);

    // The material whose sizes are listed; the next fill rebuilds the choices.
    virtual void SetMaterialName(const TXString& name);
    // The family whose types are listed; call MarkForRefill to show them.
    virtual void SetFamilyIndex(int32_t family);
    // Rebuilds the choices when marked and puts them into the host's popup.
    // True when `value` is one of them (without regard to case) or nothing
    // was to be done; false when `value` was replaced by the first choice's
    // stored value, or the host has no popup for the widget.
    virtual bool FillChoices(IWidgetsProvider* widgets, TXString& value);
    void MarkForRefill() { m_refill = true; }

    CWidgetsEditProvider::CWidget CreateWidget(CWidgetsEditProvider& editor, int16_t indentLevel) override;
    // Moves the value as text between the widget and the parameter, and
    // answers false all the same.
    bool OnWidgetChange(const WidgetChangeMessage& change) override;

    const ChoiceList& GetChoices() const { return m_choices; }

private:
    // False when the catalogue the kind needs is not at hand: the choices of
    // the previous fill then stay.
    bool BuildChoices(ChoiceList& choices) const;

    bool m_plainPopup;
    int32_t m_hostWidgetType = RVWidgetType::kPopup;
    bool m_refill = true;
    TXString m_parameter;
    bool m_hasCaption = false;
    TXString m_caption;
    Norvaskel::Discipline m_discipline;
    ChoiceList m_choices;
    TXString m_materialName;
    bool m_widthSizes = false;
    int32_t m_family = -1;
    int32_t m_choiceKind;
};

}  // namespace RVFC::PluginSupport
