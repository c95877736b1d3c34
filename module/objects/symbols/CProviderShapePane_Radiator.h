#pragma once
// The radiator's page of the Object Info pane: its product, powers and size,
// its placement, its Space and its label, with three buttons: choose the
// catalogue product (the selection dialog), choose the label symbol and edit
// the label symbol. A button press only records the request; the update the
// host sends next carries it out, in a named undo step where it changes the
// document. It serves a placed radiator and the type's default record alike.
#include <cstdint>

#include "RVCOM.h"
#include "ui/widgets/ObjectPane.h"

namespace Norvaskel {

class CProviderShapePane_Radiator final : public RVCOMImpl<ObjectPane> {
public:
    enum Widget : int32_t {
        kUID = 1,
        kClass = 2,
        kProductSeparator = 3,
        kType = 4,
        kBrand = 5,
        kModel = 6,
        kSubModel = 7,
        kModelSeparator = 8,
        kNumber = 9,
        kShape = 10,
        kRadius = 11,
        kModelPower = 12,
        kRequiredPower = 13,
        kBalance = 14,
        kLength = 15,
        kWidth = 16,
        kHeight = 17,
        kThermostat = 18,
        kPositionSeparator = 19,
        kRelativePosition = 20,
        kOffsetX = 21,
        kOffsetY = 22,
        kOffsetZ = 23,
        kSpaceSeparator = 24,
        kBuilding = 25,
        kRoomName = 26,
        kRoomNumber = 27,
        kSelectDevice = 28,
        kLabelSeparator = 29,
        kLabelSymbol = 30,
        kApproachAngle = 31,
        kShoulderAngle = 32,
        kOrientation = 33,
        kSelectSymbol = 34,
        kModifySymbol = 35,
        kVersion = 36,
    };

    bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) override;
    void UpdateWidgets(IWidgetsProvider* widgets) override;
    bool UpdateWidgetStates(IWidgetsProvider* widgets) override;
    void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) override;
    bool OnWidgetChange(const WidgetChangeMessage& /*change*/) override { return false; }

private:
    // The six steps of an update over the attached object's parameters (a
    // placed radiator's record, or the type's default record).
    void Update(IWidgetsProvider* widgets, RVHandle parameters, bool parametric);

    bool m_selectDevice = false;
    bool m_selectSymbol = false;
    bool m_modifySymbol = false;
};

}  // namespace Norvaskel
