#pragma once
// The provider through which an object kind builds its own object-info pane.
#include <array>
#include <cstdint>

#include "IEventSink.h"
#include "IWidgetsProvider.h"
#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

// The value of one widget, as a change or event message hands it over.
using WidgetValueHandle = struct RVWidgetValueToken*;

// Reads and writes the value a message names. An unknown handle reads as
// false or empty and takes no value.
class IWidgetValueAccess {
public:
    virtual bool GetBoolean(WidgetValueHandle value) = 0;
    virtual void SetBoolean(WidgetValueHandle value, bool on) = 0;
    virtual TXString GetText(WidgetValueHandle value) = 0;
    virtual void SetText(WidgetValueHandle value, const TXString& text) = 0;
    // A stepper's marker in the drawing: a point and the vector that leads
    // to it, shown until the stepper's display ends.
    virtual void ShowPointer(WidgetValueHandle /*value*/, const RVPoint3D& /*point*/, const RVVector3D& /*vector*/) {}
    virtual void EndPointer(WidgetValueHandle /*value*/) {}

protected:
    ~IWidgetValueAccess() = default;
};

// A value moving between a widget and the object shown.
struct WidgetChangeMessage {
    // True: put the object's current value into the widget; false: store the
    // widget's value into the object.
    bool objectToWidget = true;
    RVHandle object = nullptr;
    // The object's record of its parameters (a parametric object's own record).
    RVHandle parameterRecord = nullptr;
    IWidgetValueAccess* access = nullptr;
    int32_t widgetID = 0;
    WidgetValueHandle value = nullptr;
};

// The host's stepper widget (type 101) as its event hands it over: the step
// the user took, and what the pane asks back.
class IWidgetStepper {
public:
    // 2 show the current item, 5 next, 3 previous; 1, 4 and 6 end stepping.
    virtual int32_t GetStepCode() = 0;
    // Marks a point of the drawing (world coordinates) for the current item.
    virtual void MarkPoint(const RVPoint3D& point) = 0;
    virtual void EndStepping() = 0;

protected:
    ~IWidgetStepper() = default;
};

// A button pressed or a value edited in the pane.
struct WidgetEventMessage {
    int32_t widgetID = 0;
    IWidgetValueAccess* access = nullptr;
    WidgetValueHandle value = nullptr;
    // A change meant for several objects continues with the next (or the
    // previous) object of the shown object's list.
    bool walkNext = false;
    bool walkPrevious = false;
    // A stepper's action (RVStepperAction); 0 for other widgets.
    int32_t stepperAction = 0;
    // Set for the events of a stepper only: its step code and marks.
    IWidgetStepper* stepper = nullptr;
};

// What the user did with a stepper widget.
namespace RVStepperAction {
constexpr int32_t kClose = 1;
constexpr int32_t kShowCurrent = 2;
constexpr int32_t kPrevious = 3;
constexpr int32_t kCancel = 4;
constexpr int32_t kNext = 5;
constexpr int32_t kDone = 6;
}  // namespace RVStepperAction

using ShapePaneAttachFlags = std::array<uint8_t, 6>;

class IProviderShapePane : public IEventSink {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{452F49A5-AEC3-4CE7-BFAF-114C569BB4D0}");

    // Declares the pane's widgets, in pane order. False: the host's own pane.
    virtual bool DefineWidgets(int32_t objectTypeCode, IWidgetsProvider* widgets) = 0;
    virtual void AttachObject(RVHandle object, const ShapePaneAttachFlags& flags) = 0;
    virtual void DetachObject() = 0;
    virtual void UpdateWidgets(IWidgetsProvider* widgets) = 0;
    // Sets shown and enabled states; true when the pane did so.
    virtual bool UpdateWidgetStates(IWidgetsProvider* /*widgets*/) { return false; }
    // `recalculate`: the host regenerates the object; `accepted`: the event
    // was consumed.
    virtual void OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate, bool& accepted) = 0;
    // True when the pane moved the value itself; false leaves it to the host.
    virtual bool OnWidgetChange(const WidgetChangeMessage& change) = 0;
};
