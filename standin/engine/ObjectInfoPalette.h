#pragma once
// The host's object-info palette, headless: it shows one object through the
// pane provider of its kind, keeps the declared widgets with their captions,
// values and states, and carries the user's edits and clicks to the provider
// the way the host does. Tests read the pane and act on it as a user would.
//
// A pane provider (IProviderShapePane) declares its widgets once
// (IWidgetsProvider), is attached to the object with the second attach flag
// set (shown) and the host's selection context, and is refreshed: update,
// states, then every widget's value object-to-widget. A parameter widget the
// pane declares gets the widget its parameter's type calls for (boolean: check
// box, pop-up with the choices the type declares, number, text) and the name
// the object type shows, and the parameter record is passed to it; the palette moves its value itself when
// the pane leaves it (answers false). Tests read Lines() as the user sees them
// and act with Check, Type, Choose, Press and Step. Hidden or disabled widgets
// refuse the user.
//
// An edit is one host undo step (type 21, named after the widget, the shown
// object recorded first) around the widget-to-object change and the widget
// event; a changed parameter or a recalculation request regenerates the
// object, and a changed parameter is reported to the update supports
// (RVObjectEvent::kParameterChanged with its position). The shown object is
// attached again after every edit. A button press only sends the event, and
// the pane does its work in the following update.
//
// Several objects selected: an edit is for the shown object (when it is
// selected) and every other selected object of its kind (a parametric object
// of the same format, else an object of the same host type), in document
// order. Within the edit's one step the pane is attached to each in turn and
// handed the change with that object as its target, as the host does; then
// the shown object is attached again and the widget event sent once. A button
// pressed then walks forward (walkNext) from the shown object over the
// selection; with nothing else selected neither walk flag is set, so a walk
// ends after the shown object.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Document.h"
#include "IProviderShapePane.h"

namespace StandIn {

class CurrentDocument;
class ParametricHost;
class UpdateSupports;
class ObjectTypes;

// One line of the palette as the host keeps it.
class PaneWidget final : public IWidgetRecord, public IWidgetDataPopup {
public:
    struct Choice {
        TXString value;
        TXString text;
    };

    PaneWidget(int32_t id, int32_t type, TXString caption) : m_id(id), m_type(type), m_caption(std::move(caption)) {}

    int32_t GetWidgetID() const override { return m_id; }
    int32_t GetWidgetType() const override { return m_type; }
    void SetIndentLevel(int16_t level) override { m_indent = level; }
    int16_t GetIndentLevel() const override { return m_indent; }
    void SetVisible(bool visible) override { m_visible = visible; }
    bool IsVisible() const override { return m_visible; }
    void SetEnabled(bool enabled) override { m_enabled = enabled; }
    bool IsEnabled() const override { return m_enabled; }
    void SetCaption(const TXString& caption) override { m_caption = caption; }
    void SetWarningStyle(bool warning) override { m_warning = warning; }
    bool HasWarningStyle() const override { return m_warning; }
    int32_t GetDataIndex() const override { return IsBound() ? m_parameterIndex : m_chosen; }
    IWidgetData* GetData() override { return this; }

    IWidgetDataPopup* AsPopup() override { return m_type == RVWidgetType::kPopup ? this : nullptr; }
    void ClearChoices() override;
    void AddChoice(const TXString& value, const TXString& text) override;
    int32_t GetChoiceCount() const override { return static_cast<int32_t>(m_choices.size()); }

    const TXString& Caption() const { return m_caption; }
    const TXString& Parameter() const { return m_parameter; }
    bool IsBound() const { return !m_parameter.IsEmpty(); }
    const std::vector<Choice>& Choices() const { return m_choices; }
    // A check box's state; the text of every other widget (a popup's chosen
    // value).
    bool Checked() const { return m_checked; }
    const TXString& Text() const { return m_text; }
    // What a popup shows: the text of the chosen entry, else its value.
    TXString ShownText() const;
    // The line as the user reads it, e.g. "[x] Attach Tag" or "Width: 200".
    std::string Line() const;

private:
    friend class ObjectInfoPalette;

    void SetText(const TXString& text);

    int32_t m_id;
    int32_t m_type;
    TXString m_caption;
    TXString m_parameter;
    int32_t m_parameterIndex = 0;  // counted from 1
    int16_t m_indent = 0;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_warning = false;
    std::vector<Choice> m_choices;
    int32_t m_chosen = 0;  // counted from 1, 0 none
    TXString m_text;
    bool m_checked = false;
};

class ObjectInfoPalette final : public IWidgetsProvider, public IWidgetValueAccess, public IWidgetStepper {
public:
    ObjectInfoPalette(CurrentDocument& current, ParametricHost& parametrics, UpdateSupports& updates,
                      ObjectTypes& types)
        : m_current(current), m_parametrics(parametrics), m_updates(updates), m_types(types) {}

    // Shows the object through the provider: the provider declares its widgets
    // when it is not the one shown before, is attached to the object and
    // refreshed, and every widget takes the object's value. False for no
    // object or no provider.
    bool Show(ObjectId object, IProviderShapePane* pane);
    // Selects only this object in the document and shows it.
    bool Select(ObjectId object, IProviderShapePane* pane);
    // Detaches the provider; the palette shows nothing.
    void Close();
    ObjectId Shown() const { return m_object; }

    const std::vector<std::unique_ptr<PaneWidget>>& Widgets() const { return m_widgets; }
    const PaneWidget* Widget(int32_t widgetID) const;
    // The first widget whose caption (or parameter) is the text.
    const PaneWidget* Find(const TXString& captionOrParameter) const;
    // The visible lines, top to bottom, as the user reads them.
    std::vector<std::string> Lines() const;

    // The user's acts. Each is refused (false) for a widget that is not shown,
    // not enabled or not of a kind that takes it.
    bool Check(int32_t widgetID, bool on);
    bool Type(int32_t widgetID, const TXString& text);
    // Picks the popup entry that shows this text.
    bool Choose(int32_t widgetID, const TXString& shownText);
    // A push button: one host undo step named after the button around the
    // event and the recalculation the pane asks for; a step that recorded
    // nothing is dropped.
    bool Press(int32_t widgetID);
    // An action on a stepper (type 101; RVStepperAction), sent as the
    // widget's event; no undo step.
    bool Step(int32_t widgetID, int32_t action);
    // The marker a stepper shows in the drawing, while it is shown.
    struct Pointer {
        RVPoint3D point;
        RVVector3D vector;
    };
    const std::optional<Pointer>& ShownPointer() const { return m_pointer; }
    // The points the pane marked during the last step, and whether it ended
    // the stepping.
    const std::vector<RVPoint3D>& MarkedPoints() const { return m_marked; }
    bool SteppingEnded() const { return m_steppingEnded; }
    // The selection context handed to the pane when an object is shown; the
    // host's usual one has its second byte set (the pane shows its sections).
    void SetAttachFlags(const ShapePaneAttachFlags& flags) { m_attachFlags = flags; }
    // The host's refresh after anything changed: update, states, values.
    void Refresh();

    // IWidgetsProvider
    IWidgetRecord* GetWidgetByID(int32_t widgetID) override;
    IWidgetRecord* DeclareWidget(int32_t widgetID, int32_t widgetType, const TXString& caption) override;
    IWidgetRecord* DeclareParameterWidget(int32_t widgetID, int32_t widgetType, const TXString& parameter,
                                          const TXString& caption) override;
    // Only while the pane is being updated: it declares its widgets anew.
    void ClearWidgets() override;

    // IWidgetValueAccess
    bool GetBoolean(WidgetValueHandle value) override;
    void SetBoolean(WidgetValueHandle value, bool on) override;
    TXString GetText(WidgetValueHandle value) override;
    void SetText(WidgetValueHandle value, const TXString& text) override;
    void ShowPointer(WidgetValueHandle value, const RVPoint3D& point, const RVVector3D& vector) override;
    void EndPointer(WidgetValueHandle value) override;

    // IWidgetStepper
    int32_t GetStepCode() override { return m_stepCode; }
    void MarkPoint(const RVPoint3D& point) override { m_marked.push_back(point); }
    void EndStepping() override { m_steppingEnded = true; }

private:
    PaneWidget* Editable(int32_t widgetID, std::initializer_list<int32_t> types);
    PaneWidget* FromValueHandle(WidgetValueHandle value);
    WidgetValueHandle ValueHandle(const PaneWidget& widget) const;
    WidgetChangeMessage ChangeMessage(const PaneWidget& widget, bool objectToWidget, ObjectId target);
    // The objects a user's edit is for: the shown one first.
    std::vector<ObjectId> EditTargets() const;
    bool OfSameKind(ObjectId a, ObjectId b) const;
    // Whether a button's event walks on: the shown object is selected with
    // others.
    bool WalksSelection() const;
    // Where the object's parameters live: a parametric object's record, or a
    // record format shown for its defaults; 0 for other objects.
    ObjectId ParameterSource(ObjectId object) const;
    // The host's own moving of a bound widget's value, for a change that the
    // pane left to it.
    void ReadParameter(PaneWidget& widget);
    void WriteParameter(const PaneWidget& widget, ObjectId target);
    // A user's edit of a value: one undo step of the host around the change
    // and the event, then a refresh.
    void Commit(PaneWidget& widget);
    bool Accepts(int32_t widgetID) const;
    void Reattach();

    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
    UpdateSupports& m_updates;
    ObjectTypes& m_types;
    IProviderShapePane* m_pane = nullptr;
    ObjectId m_object = 0;
    ObjectId m_defining = 0;    // the object whose widgets are being declared
    bool m_updating = false;    // inside the pane's UpdateWidgets
    uint32_t m_generation = 0;  // changes with every new set of widgets
    std::vector<std::unique_ptr<PaneWidget>> m_widgets;
    std::optional<Pointer> m_pointer;
    ShapePaneAttachFlags m_attachFlags{0, 1, 0, 0, 0, 0};
    int32_t m_stepCode = 0;
    std::vector<RVPoint3D> m_marked;
    bool m_steppingEnded = false;
};

}  // namespace StandIn
