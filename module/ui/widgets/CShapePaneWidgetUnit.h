#pragma once
// A number parameter, stored in the internal unit, shown in the display unit
// and precision that its discipline's settings choose, with the unit mark;
// what the user types is read back into the internal unit.
#include <memory>

#include "core/records/ComponentCodes.h"
#include "settings/MEPSettings.h"
#include "ui/widgets/CAbstractShapePaneWidgetBase.h"

namespace RVFC::PluginSupport {

class CShapePaneWidgetUnit : public CAbstractShapePaneWidgetBase {
public:
    // `unitKind` is a quantity code of the custom units (2 flow, 4 velocity,
    // 5 apparent power, 6 electric power, 7 voltage, 8 pressure, 10 percent,
    // 11 pressure per length). An empty caption shows the parameter's own
    // widget. The discipline's settings are read here, once.
    CShapePaneWidgetUnit(int32_t unitKind, TXString parameter, TXString caption, Norvaskel::Discipline discipline);

    CWidgetsEditProvider::CWidget CreateWidget(CWidgetsEditProvider& editor, int16_t indentLevel) override;
    bool OnWidgetEvent(RVHandle object, const WidgetEventMessage& event, bool& recalculate) override;
    // Moves the value converted; answers true for its own widget.
    bool OnWidgetChange(const WidgetChangeMessage& change) override;

private:
    // The number and its mark as the widget shows them; the stored value
    // and no mark without settings.
    double ToShown(double stored, TXString& mark) const;
    double ToStored(double shown) const;

    int32_t m_unitKind;
    TXString m_parameter;
    TXString m_caption;
    int32_t m_hostWidgetType = RVWidgetType::kText;
    // Those of the discipline; none for a code other than 1 to 3.
    std::unique_ptr<const Norvaskel::MEPSettings> m_settings;
};

}  // namespace RVFC::PluginSupport
