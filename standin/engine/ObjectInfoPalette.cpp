/*
 * Runs the object-info palette: one pane provider is attached to one shown object, and the widgets
 * it declares live here as PaneWidget records. Show lets a new provider declare widgets while
 * m_defining is set, attaches the object and calls Refresh. Refresh runs the pane's update (the
 * only time ClearWidgets works), its state pass and an object-to-widget change per widget. The
 * user acts pass through Editable and wrap the pane's change or event in a HostCall and, except
 * for Step, an undo step, then refresh. Value handles carry the widget set's generation, so stale
 * handles resolve to nothing.
 */
#include "ObjectInfoPalette.h"

#include <algorithm>

#include "CurrentDocument.h"
#include "IObjUpdateSupport.h"
#include "ObjectTypes.h"
#include "ParametricHost.h"
#include "RecordFormats.h"
#include "UpdateSupports.h"
#include "sdk/SDKRecords.h"
#include "sdk/SDKUndo.h"

namespace StandIn {
namespace {}  // namespace

void PaneWidget::ClearChoices() {
    m_choices.clear();
    // The chosen index points into the old list, so it is reset with it.
    m_chosen = 0;
}

void PaneWidget::AddChoice(const TXString& value, const TXString& text) {
    m_choices.push_back({value, text});
    // Indices count from 1, so after the push the new entry's index is the count. With text "b",
    // adding ("a", ...) then ("B", ...) sets m_chosen to 2; an earlier match is kept, and empty
    // text matches nothing.
    if (!m_chosen && m_text.EqualNoCase(value) && !m_text.IsEmpty()) m_chosen = GetChoiceCount();
}

void PaneWidget::SetText(const TXString& text) {
    m_text = text;
    m_chosen = 0;
    // The first choice whose value equals the text ignoring case becomes chosen; with no match the
    // popup shows the raw text.
    for (size_t i = 0; i < m_choices.size(); ++i)
        if (m_choices[i].value.EqualNoCase(text)) {
            m_chosen = static_cast<int32_t>(i + 1);
            break;
        }
}

TXString PaneWidget::ShownText() const {
    return m_chosen > 0 && m_chosen <= GetChoiceCount() ? m_choices[m_chosen - 1].text : m_text;
}

std::string PaneWidget::Line() const {
    // Two spaces per indent level, negative levels clamped to none: level 3 gives six spaces.
    std::string line(static_cast<size_t>(std::max<int16_t>(m_indent, 0)) * 2, ' ');
    switch (m_type) {
        case RVWidgetType::kCheckBox:
            line += (m_checked ? "[x] " : "[ ] ") + m_caption.str();
            break;
        case RVWidgetType::kPushButton:
        case RVWidgetType::kDisclosure:
            line += "<" + m_caption.str() + ">";
            break;
        case RVWidgetType::kSeparator:
            line += "-- " + m_caption.str() + " --";
            break;
        case RVWidgetType::kWarning:
            line += "! " + m_caption.str();
            break;
        case RVWidgetType::kPopup:
            line += m_caption.str() + ": " + ShownText().str();
            break;
        default:
            line += m_caption.str() + ": " + m_text.str();
    }
    if (!m_enabled) line += " (disabled)";
    return line;
}

bool ObjectInfoPalette::Show(ObjectId object, IProviderShapePane* pane) {
    Document& doc = m_current.Get();
    if (!pane || !doc.Alive(object)) return false;
    // The previously shown object is detached before the palette state changes.
    if (m_pane && m_object) m_pane->DetachObject();
    // What the pane asks to recalculate while it is shown runs when the
    // host's call ends, as after every call into a module.
    const HostCall call(m_parametrics);
    // Until the attach below the palette shows nothing, so Accepts refuses and Lines is empty
    // while the pane declares widgets.
    m_object = 0;
    m_pointer.reset();
    // Widgets are declared only for a provider different from the last one; the same provider
    // shown on another object keeps its widget set. The generation bump makes handles from the old
    // set resolve to nothing.
    if (pane != m_pane) {
        m_pane = pane;
        m_widgets.clear();
        ++m_generation;
        // DeclareWidget and DeclareParameterWidget accept only while m_defining is nonzero; it
        // also names the object whose parameter record parameter widgets are looked up in.
        m_defining = object;
        pane->DefineWidgets(doc.Get(object)->type, this);
        m_defining = 0;
    }
    m_object = object;
    pane->AttachObject(doc.ToHandle(object), m_attachFlags);
    Refresh();
    return true;
}

bool ObjectInfoPalette::Select(ObjectId object, IProviderShapePane* pane) {
    Document& doc = m_current.Get();
    if (!doc.Alive(object)) return false;
    // Ids run from 1 to SlotCount() - 1; slots without data are skipped, and every other object
    // loses its selection.
    for (ObjectId id = 1; id < doc.SlotCount(); ++id)
        if (ObjectData* data = doc.Edit(id)) data->selected = id == object;
    return Show(object, pane);
}

void ObjectInfoPalette::Close() {
    if (m_pane && m_object) m_pane->DetachObject();
    m_object = 0;
    m_pointer.reset();
}

const PaneWidget* ObjectInfoPalette::Widget(int32_t widgetID) const {
    for (const auto& widget : m_widgets)
        if (widget->GetWidgetID() == widgetID) return widget.get();
    return nullptr;
}

const PaneWidget* ObjectInfoPalette::Find(const TXString& captionOrParameter) const {
    for (const auto& widget : m_widgets)
        if (widget->Caption() == captionOrParameter || widget->Parameter() == captionOrParameter) return widget.get();
    return nullptr;
}

std::vector<std::string> ObjectInfoPalette::Lines() const {
    std::vector<std::string> lines;
    if (!m_object) return lines;
    for (const auto& widget : m_widgets)
        if (widget->IsVisible()) lines.push_back(widget->Line());
    return lines;
}

bool ObjectInfoPalette::Accepts(int32_t widgetID) const {
    const PaneWidget* widget = Widget(widgetID);
    // A widget must be visible and enabled, and an object must be shown, for any user act to reach
    // it.
    return m_object && widget && widget->IsVisible() && widget->IsEnabled();
}

PaneWidget* ObjectInfoPalette::Editable(int32_t widgetID, std::initializer_list<int32_t> types) {
    if (!Accepts(widgetID)) return nullptr;
    auto* widget = const_cast<PaneWidget*>(Widget(widgetID));
    // The widget is returned only when its type is among those the act takes; a check box, for
    // instance, cannot be typed into.
    return std::find(types.begin(), types.end(), widget->GetWidgetType()) != types.end() ? widget : nullptr;
}

bool ObjectInfoPalette::Check(int32_t widgetID, bool on) {
    PaneWidget* widget = Editable(widgetID, {RVWidgetType::kCheckBox});
    if (!widget) return false;
    widget->m_checked = on;
    Commit(*widget);
    return true;
}

bool ObjectInfoPalette::Type(int32_t widgetID, const TXString& text) {
    PaneWidget* widget =
        Editable(widgetID, {RVWidgetType::kNumber, RVWidgetType::kText, RVWidgetType::kRealNumber, RVWidgetType::kReal,
                            RVWidgetType::kXCoordinate, RVWidgetType::kYCoordinate, RVWidgetType::kAngle,
                            RVWidgetType::kArea, RVWidgetType::kVolume});
    if (!widget) return false;
    widget->SetText(text);
    Commit(*widget);
    return true;
}

bool ObjectInfoPalette::Choose(int32_t widgetID, const TXString& shownText) {
    PaneWidget* widget = Editable(widgetID, {RVWidgetType::kPopup});
    if (!widget) return false;
    const auto& choices = widget->Choices();
    // Entries are matched by their exact shown text, case included.
    const auto it = std::find_if(choices.begin(), choices.end(), [&](const auto& c) { return c.text == shownText; });
    if (it == choices.end()) return false;
    widget->SetText(it->value);
    // SetText picks the first value equal ignoring case, so the index is set again to the entry
    // the user picked: with ("a", "One") and ("A", "Two"), choosing "Two" would otherwise leave
    // entry 1.
    widget->m_chosen = static_cast<int32_t>(it - choices.begin() + 1);
    Commit(*widget);
    return true;
}

bool ObjectInfoPalette::Press(int32_t widgetID) {
    PaneWidget* widget = Editable(widgetID, {RVWidgetType::kPushButton});
    if (!widget) return false;
    const HostCall call(m_parametrics);
    UndoManager& undo = m_current.Undo();
    // An undo step is opened only when none is open; otherwise what the press records joins the
    // step already open.
    const bool own = !undo.IsOpen();
    if (own) {
        undo.Begin(RVUndoEvent::kCommand);
        undo.Name(widget->Caption());
    }
    {
        WidgetEventMessage event{widgetID, this, ValueHandle(*widget)};
        // The pane is told to walk on only when the shown object is selected along with others.
        event.walkNext = WalksSelection();
        bool recalculate = false;
        bool accepted = false;
        m_pane->OnWidgetEvent(event, recalculate, accepted);
        const Document& doc = m_current.Get();
        // A recalculation is requested only for a live parametric shown object; the pane may have
        // deleted it.
        if (recalculate && doc.Alive(m_object) && doc.Get(m_object)->type == RVObjectType::kParametric)
            m_parametrics.Request(m_object);
    }
    // The recalculation belongs to the press's step.
    m_parametrics.Drain();
    if (own) {
        // A press that recorded nothing is cancelled, so an empty undo step is not left behind.
        if (undo.OpenEvent() && undo.OpenEvent()->records.empty())
            undo.Cancel();
        else
            undo.End();
    }
    Reattach();
    Refresh();
    return true;
}

bool ObjectInfoPalette::Step(int32_t widgetID, int32_t action) {
    PaneWidget* widget = Editable(widgetID, {RVWidgetType::kDisclosure});
    if (!widget) return false;
    // Stepper state is reset before the event; the pane reads the action back through GetStepCode
    // and may mark points or end stepping during the call.
    m_stepCode = action;
    m_marked.clear();
    m_steppingEnded = false;
    const HostCall call(m_parametrics);
    {
        WidgetEventMessage event{widgetID, this, ValueHandle(*widget)};
        event.stepperAction = action;
        event.stepper = this;
        bool recalculate = false;
        bool accepted = false;
        m_pane->OnWidgetEvent(event, recalculate, accepted);
    }
    Refresh();
    return true;
}

void ObjectInfoPalette::Commit(PaneWidget& widget) {
    const HostCall call(m_parametrics);
    UndoManager& undo = m_current.Undo();
    Document& doc = m_current.Get();
    // Unlike Press, an edit opens its own undo step unconditionally, and every target's changes
    // land in it.
    undo.Begin(RVUndoEvent::kCommand);
    undo.Name(widget.Caption());
    struct Target {
        ObjectId object = 0;
        ObjectId source = 0;
        std::optional<ObjectData> before;
    };
    std::vector<Target> targets;
    for (const ObjectId object : EditTargets()) {
        if (!doc.Alive(object)) continue;
        // The shown object is already attached; each other target is attached in turn so the pane
        // sees it as current.
        if (object != m_object) m_pane->AttachObject(m_current.Handle(object), m_attachFlags);
        // The object is recorded before its change so the undo step can restore it.
        undo.Record(UndoManager::RecordKind::BeforeModify, object);
        Target target{object, ParameterSource(object), std::nullopt};
        // A copy of the parameter record is taken to tell afterwards whether the edit changed it.
        if (target.source) target.before = *doc.Get(target.source);
        // The pane handles the change first; only when it returns false does the palette write a
        // bound widget's value itself.
        if (!m_pane->OnWidgetChange(ChangeMessage(widget, false, object)) && widget.IsBound())
            WriteParameter(widget, object);
        targets.push_back(std::move(target));
    }
    // With one target the pane was never attached elsewhere, so reattaching is needed only after
    // others.
    if (targets.size() > 1) Reattach();
    bool recalculate = false;
    bool accepted = false;
    // The widget event goes to the shown object once, and only if it still exists.
    if (doc.Alive(m_object))
        m_pane->OnWidgetEvent({widget.GetWidgetID(), this, ValueHandle(widget)}, recalculate, accepted);
    for (const Target& target : targets) {
        if (!doc.Alive(target.object)) continue;
        // A parameter counts as changed only when both the snapshot and the record exist and the
        // record now differs from the snapshot.
        const bool changed = target.before && doc.Alive(target.source) && !(*doc.Get(target.source) == *target.before);
        // The host tells the update supports which parameter the user changed.
        if (changed && widget.IsBound())
            m_updates.RaiseObjectEvent(m_current.Handle(target.object),
                                       RerureVidez::Extension::RVObjectEvent::kParameterChanged,
                                       widget.m_parameterIndex);
        // The pane's recalculation request applies to the shown object only; other targets
        // regenerate only when their parameters changed.
        const bool asked = recalculate && target.object == m_object;
        if (doc.Get(target.object)->type == RVObjectType::kParametric && (changed || asked))
            m_parametrics.Request(target.object);
    }
    // The recalculation belongs to the edit's step.
    m_parametrics.Drain();
    undo.End();
    Reattach();
    Refresh();
}

std::vector<ObjectId> ObjectInfoPalette::EditTargets() const {
    const Document& doc = m_current.Get();
    std::vector<ObjectId> targets{m_object};
    const ObjectData* shown = doc.Get(m_object);
    // An unselected shown object, or a record format, is edited alone.
    if (!shown || !shown->selected || shown->type == RVObjectType::kRecordFormat) return targets;
    for (ObjectId id = 1; id < doc.SlotCount(); ++id) {
        const ObjectData* data = doc.Get(id);
        // Other targets follow in id order after the shown object.
        if (id != m_object && data && data->selected && OfSameKind(id, m_object)) targets.push_back(id);
    }
    return targets;
}

bool ObjectInfoPalette::WalksSelection() const {
    const Document& doc = m_current.Get();
    const ObjectData* shown = doc.Get(m_object);
    // Unlike EditTargets, any other selected object counts here, whatever its kind.
    if (!shown || !shown->selected || shown->type == RVObjectType::kRecordFormat) return false;
    for (ObjectId id = 1; id < doc.SlotCount(); ++id) {
        const ObjectData* data = doc.Get(id);
        if (id != m_object && data && data->selected) return true;
    }
    return false;
}

bool ObjectInfoPalette::OfSameKind(ObjectId a, ObjectId b) const {
    const Document& doc = m_current.Get();
    // Objects of different host types never match; non-parametric objects match on type alone.
    if (doc.Get(a)->type != doc.Get(b)->type) return false;
    if (doc.Get(a)->type != RVObjectType::kParametric) return true;
    const ObjectId format = FormatOf(doc, ParametricRecordOf(doc, a));
    // Two parametric objects match only when both have a format and it is the same one.
    return format && format == FormatOf(doc, ParametricRecordOf(doc, b));
}

// After an edit the host hands the pane the object again, as it stands now.
void ObjectInfoPalette::Reattach() {
    if (m_pane && m_object && m_current.Get().Alive(m_object))
        m_pane->AttachObject(m_current.Handle(m_object), m_attachFlags);
}

void ObjectInfoPalette::Refresh() {
    if (!m_pane || !m_object) return;
    // An object deleted since it was shown closes the palette rather than refreshing it.
    if (!m_current.Get().Alive(m_object)) {
        Close();
        return;
    }
    // ClearWidgets checks this flag, so the pane may redeclare its widgets only inside its update.
    m_updating = true;
    m_pane->UpdateWidgets(this);
    m_updating = false;
    // ClearWidgets sets m_defining to allow redeclaring; it is cleared once the update is over.
    m_defining = 0;
    m_pane->UpdateWidgetStates(this);
    for (const auto& widget : m_widgets) {
        // A change callback may delete the shown object, which stops the remaining widgets from
        // being read.
        if (!m_current.Get().Alive(m_object)) break;
        if (!m_pane->OnWidgetChange(ChangeMessage(*widget, true, m_object)) && widget->IsBound())
            ReadParameter(*widget);
    }
}

ObjectId ObjectInfoPalette::ParameterSource(ObjectId object) const {
    const Document& doc = m_current.Get();
    const ObjectData* data = doc.Get(object);
    if (!data) return 0;
    // A record format shown on its own is its own parameter source; any other object goes through
    // ParametricRecordOf.
    if (data->type == RVObjectType::kRecordFormat) return object;
    return ParametricRecordOf(doc, object);
}

void ObjectInfoPalette::ReadParameter(PaneWidget& widget) {
    const Document& doc = m_current.Get();
    // The widget's index counts from 1 and the field access from 0; a value that cannot be read
    // leaves the widget as it is.
    const std::optional<Value> value = GetFieldValue(doc, ParameterSource(m_object), widget.m_parameterIndex - 1);
    if (!value) return;
    if (widget.GetWidgetType() == RVWidgetType::kCheckBox)
        widget.m_checked = ValueAsBool(*value);
    else
        widget.SetText(ValueAsText(*value));
}

void ObjectInfoPalette::WriteParameter(const PaneWidget& widget, ObjectId target) {
    Document& doc = m_current.Get();
    // A check box writes its checked state as a boolean; any other widget writes its text.
    const Value value =
        widget.GetWidgetType() == RVWidgetType::kCheckBox ? Value(widget.Checked()) : Value(widget.Text());
    SetFieldValue(doc, ParameterSource(target), widget.m_parameterIndex - 1, value);
}

WidgetChangeMessage ObjectInfoPalette::ChangeMessage(const PaneWidget& widget, bool objectToWidget, ObjectId target) {
    WidgetChangeMessage change;
    change.objectToWidget = objectToWidget;
    change.object = m_current.Handle(target);
    // The record whose fields the parameter widgets move.
    change.parameterRecord = m_current.Handle(ParameterSource(target));
    change.access = this;
    change.widgetID = widget.GetWidgetID();
    change.value = ValueHandle(widget);
    return change;
}

IWidgetRecord* ObjectInfoPalette::GetWidgetByID(int32_t widgetID) { return const_cast<PaneWidget*>(Widget(widgetID)); }

void ObjectInfoPalette::ClearWidgets() {
    if (!m_updating) return;
    m_widgets.clear();
    ++m_generation;
    m_defining = m_object;
}

IWidgetRecord* ObjectInfoPalette::DeclareWidget(int32_t widgetID, int32_t widgetType, const TXString& caption) {
    // Declarations are refused outside declaration, for ids of 0 or below, and for an id already
    // declared.
    if (!m_defining || widgetID <= 0 || Widget(widgetID)) return nullptr;
    m_widgets.push_back(std::make_unique<PaneWidget>(widgetID, widgetType, caption));
    return m_widgets.back().get();
}

IWidgetRecord* ObjectInfoPalette::DeclareParameterWidget(int32_t widgetID, int32_t widgetType,
                                                         const TXString& parameter, const TXString& caption) {
    if (!m_defining || widgetID <= 0 || Widget(widgetID)) return nullptr;
    const Document& doc = m_current.Get();
    // The parameter is looked up by name among the fields of the defining object's parameter
    // source; an unknown name declares nothing.
    const RecordFormatData* fields = FieldsOf(doc, ParameterSource(m_defining));
    const int32_t index = fields ? FindField(*fields, parameter) : -1;
    if (index < 0) return nullptr;
    const RecordField& field = fields->fields[index];
    // A widget type of 0 lets the field's storage choose: boolean to check box, integer to number,
    // real to real number, text to text or pop-up.
    if (widgetType == 0) {
        switch (StorageOf(field.type)) {
            case FieldStorage::Boolean:
                widgetType = RVWidgetType::kCheckBox;
                break;
            case FieldStorage::Integer:
                widgetType = RVWidgetType::kNumber;
                break;
            case FieldStorage::Real:
                widgetType = RVWidgetType::kRealNumber;
                break;
            case FieldStorage::Text:
                widgetType = field.type == RVFieldType::kPopup ? RVWidgetType::kPopup : RVWidgetType::kText;
                break;
        }
    }
    // The parameter's own caption: the name its type shows the user.
    const ObjectData* format = doc.Get(FormatOf(doc, ParameterSource(m_defining)));
    // The type's parameter definition is found by the format's name and the field's name; without
    // a format there is none.
    const ObjectTypes::Parameter* definition = format ? m_types.Find(format->name, field.name) : nullptr;
    TXString shown = caption;
    if (shown.IsEmpty())
        shown = definition && !definition->displayName.IsEmpty() ? definition->displayName : field.name;
    auto widget = std::make_unique<PaneWidget>(widgetID, widgetType, shown);
    // A pop-up parameter offers the choices its type declares.
    if (widgetType == RVWidgetType::kPopup && definition)
        for (const RVParameterChoice& choice : definition->choices) widget->AddChoice(choice.value, choice.text);
    widget->m_parameter = field.name;
    widget->m_parameterIndex = index + 1;
    m_widgets.push_back(std::move(widget));
    return m_widgets.back().get();
}

// A value handle names a widget of the current set of widgets.
WidgetValueHandle ObjectInfoPalette::ValueHandle(const PaneWidget& widget) const {
    // The generation fills the high 32 bits and the widget id the low ones: generation 3 and id 7
    // give 0x0000000300000007.
    const uint64_t value = (uint64_t(m_generation) << 32) | uint32_t(widget.GetWidgetID());
    // NOLINTNEXTLINE(performance-no-int-to-ptr): a value handle is an opaque number, never dereferenced.
    return reinterpret_cast<WidgetValueHandle>(static_cast<uintptr_t>(value));
}

PaneWidget* ObjectInfoPalette::FromValueHandle(WidgetValueHandle handle) {
    const auto value = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(handle));
    // A handle from an earlier widget set fails here, so every value access and pointer call on it
    // does nothing.
    if ((value >> 32) != m_generation) return nullptr;
    return const_cast<PaneWidget*>(Widget(static_cast<int32_t>(value & 0xFFFFFFFFu)));
}

bool ObjectInfoPalette::GetBoolean(WidgetValueHandle value) {
    const PaneWidget* widget = FromValueHandle(value);
    return widget && widget->Checked();
}

void ObjectInfoPalette::SetBoolean(WidgetValueHandle value, bool on) {
    if (PaneWidget* widget = FromValueHandle(value)) widget->m_checked = on;
}

TXString ObjectInfoPalette::GetText(WidgetValueHandle value) {
    const PaneWidget* widget = FromValueHandle(value);
    return widget ? widget->Text() : TXString();
}

void ObjectInfoPalette::SetText(WidgetValueHandle value, const TXString& text) {
    if (PaneWidget* widget = FromValueHandle(value)) widget->SetText(text);
}

void ObjectInfoPalette::ShowPointer(WidgetValueHandle value, const RVPoint3D& point, const RVVector3D& vector) {
    // The pointer is set only for a handle of the current widget set.
    if (FromValueHandle(value)) m_pointer = Pointer{point, vector};
}

void ObjectInfoPalette::EndPointer(WidgetValueHandle value) {
    if (FromValueHandle(value)) m_pointer.reset();
}

}  // namespace StandIn
