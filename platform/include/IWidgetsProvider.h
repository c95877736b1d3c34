#pragma once
// The host's side of an object-info pane: the records of the declared widgets
// and the provider through which a pane declares and finds them.
#include <cstdint>

#include "TXString.h"

class IWidgetDataPopup;

// Host widget type codes.
namespace RVWidgetType {
constexpr int32_t kNumber = 1;
constexpr int32_t kCheckBox = 2;
constexpr int32_t kReal = 3;
constexpr int32_t kText = 4;
constexpr int32_t kRealNumber = 7;
constexpr int32_t kPopup = 8;
constexpr int32_t kXCoordinate = 10;
constexpr int32_t kYCoordinate = 11;
constexpr int32_t kPushButton = 12;
constexpr int32_t kWarning = 13;
constexpr int32_t kAngle = 20;
constexpr int32_t kArea = 21;
constexpr int32_t kVolume = 22;
constexpr int32_t kSeparator = 100;
constexpr int32_t kDisclosure = 101;
}  // namespace RVWidgetType

// The value data of a widget.
class IWidgetData {
public:
    // The choices of a popup widget; null for other widgets.
    virtual IWidgetDataPopup* AsPopup() = 0;

protected:
    ~IWidgetData() = default;
};

class IWidgetDataPopup : public IWidgetData {
public:
    virtual void ClearChoices() = 0;
    // The value handed back when the user picks the choice, and the text shown.
    virtual void AddChoice(const TXString& value, const TXString& text) = 0;
    virtual int32_t GetChoiceCount() const = 0;

protected:
    ~IWidgetDataPopup() = default;
};

// The host's description of one declared widget.
class IWidgetRecord {
public:
    virtual int32_t GetWidgetID() const = 0;
    virtual int32_t GetWidgetType() const = 0;
    virtual void SetIndentLevel(int16_t level) = 0;
    virtual int16_t GetIndentLevel() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetCaption(const TXString& caption) = 0;
    // Shows the widget's text in the host's warning style.
    virtual void SetWarningStyle(bool warning) = 0;
    virtual bool HasWarningStyle() const = 0;
    // For a widget bound to a parameter, that parameter's index counted from
    // 1; for a popup of its own, the chosen entry counted from 1 (0: none).
    virtual int32_t GetDataIndex() const = 0;
    virtual IWidgetData* GetData() = 0;

protected:
    ~IWidgetRecord() = default;
};

// Handed to a pane when it declares its widgets and when it refreshes them.
class IWidgetsProvider {
public:
    // Null for an id that no declared widget has.
    virtual IWidgetRecord* GetWidgetByID(int32_t widgetID) = 0;

    // Declarations; each answers the new record, or null when the host refuses
    // it (an id declared already, a parameter the object type does not have).
    virtual IWidgetRecord* DeclareWidget(int32_t widgetID, int32_t widgetType, const TXString& caption) = 0;
    // The widget of a parameter. Type 0 lets the host choose the widget by the
    // parameter's type; an empty caption shows the parameter's own.
    virtual IWidgetRecord* DeclareParameterWidget(int32_t widgetID, int32_t widgetType, const TXString& parameter,
                                                  const TXString& caption) = 0;
    // Forgets every declared widget, so that a pane refreshing its list can
    // declare it anew during the same update.
    virtual void ClearWidgets() {}

protected:
    ~IWidgetsProvider() = default;
};
