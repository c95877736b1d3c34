/*
 * Builds and drives the symbol object's Object Info pane. It shows a fixed list of widgets before
 * and after one widget for each field of the fields format, and sets their visibility and enabling
 * on each update. Button hits in OnWidgetEvent only set flags. UpdateWidgets then dispatches by
 * the attached object's type to Update, which sets widget states and then has RunPending perform
 * each flagged action once. Read and Write go through the parameter record for a placed object and
 * through the format's fields by name for the defaults. Custom field values move both ways in
 * OnWidgetChange and Transfer, matched by widget id against m_fields, which BuildWidgets fills.
 */
#include "objects/symbols/CProviderShapePane_SymbolObject.h"

#include "Filing.h"
#include "HostStringTables.h"
#include "IResourceContent.h"
#include "core/host/ModuleRecordFormats.h"
#include "core/host/ObjectParameters.h"
#include "core/host/PluginStyles.h"
#include "core/host/UndoScope.h"
#include "objects/symbols/RVSymbolObjectObj.h"
#include "rvfc/HostStrings.h"
#include "rvfc/RVObject.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKParametricObjects.h"
#include "sdk/SDKRecords.h"
#include "sdk/SDKResourceLists.h"
#include "ui/dialogs/CChooseResourceDialog.h"
#include "ui/dialogs/CSelectLayersDialog.h"

namespace Norvaskel {
namespace {

using Pane = CProviderShapePane_SymbolObject;
using RVFC::LoadHostString;

// Records of these two formats survive a reference replacement. OnWidgetChange also finds a placed
// object's fields record by the first name.
constexpr const char* kFieldsFormat = "SymbolObject_Fields";
constexpr const char* kLayersFormat = "SymbolObject_Layers";
// Message of the error alert raised at build time for a field with no widget type, and again when
// the user edits such a field.
constexpr const char* kUnsupported = "Unsupported widget";

// Kind picks the declaration call in Declare: a parameter widget bound by name, or a push button
// or separator with a caption.
enum class Kind { Parameter, Button, Separator };

// One row of the fixed widget tables. Source and key mean different things for each kind, and rows
// marked disabled are declared greyed out.
struct Fixed {
    int32_t id;
    Kind kind;
    const char* source;  // the parameter; or the string table or host string file
    const char* key;     // the key or entry of a caption
    int16_t indent;
    bool disabled = false;
};

// The fixed widgets before the custom fields, then after them.
constexpr Fixed kBefore[] = {
    {Pane::kClass, Kind::Parameter, "Class", nullptr, 0},
    {Pane::kID, Kind::Parameter, "ID", nullptr, 0, true},
    {Pane::kReference, Kind::Parameter, "Reference", nullptr, 0},
    {Pane::kReferencedLayers, Kind::Button, "Global", "widget_ReferenceOnLayers", 0},
    {Pane::kReferencedObjects, Kind::Parameter, "numReferencedObjects", nullptr, 1, true},
    {Pane::kCustomFieldsSeparator, Kind::Separator, "Global", "param_CustomFields", 0},
};
// The literal ids 7 and 14 have no enum name; they fill the gaps after kRefresh and
// kReplaceReference, so the two separators still get ids of their own.
constexpr Fixed kAfter[] = {
    {Pane::kRefresh, Kind::Button, RVHostStrings::kObjectInfoPalette, "250", 1},
    {7, Kind::Separator, RVHostStrings::kObjectNames, "16", 0},
    {Pane::kReferenceSymbol, Kind::Parameter, "ReferenceSymbol", nullptr, 1},
    {Pane::kReferenceScale, Kind::Parameter, "ReferenceSymbolScale", nullptr, 1},
    {Pane::kReferenceScaleX, Kind::Parameter, "RefSymbolScaleX", nullptr, 2},
    {Pane::kReferenceScaleY, Kind::Parameter, "RefSymbolScaleY", nullptr, 2},
    {Pane::kReferenceScaleZ, Kind::Parameter, "RefSymbolScaleZ", nullptr, 2},
    {Pane::kReplaceReference, Kind::Button, RVHostStrings::kObjectInfoPalette, "328", 1},
    {Pane::kEditReference, Kind::Button, RVHostStrings::kEditSymbol, "15", 1},
    {14, Kind::Separator, "Global", "param_Label", 0},
    {Pane::kShowLabel, Kind::Parameter, "ShowLabelSymbol", nullptr, 1},
    {Pane::kShowLeader, Kind::Parameter, "ShowLabelSymbolLeader", nullptr, 2},
    {Pane::kShiftLabel, Kind::Parameter, "ShiftLabelSymbol", nullptr, 2},
    {Pane::kLabelSymbol, Kind::Parameter, "LabelSymbol", nullptr, 2},
    {Pane::kLabelScale, Kind::Parameter, "LabelSymbolScale", nullptr, 2},
    {Pane::kLabelScaleX, Kind::Parameter, "LabelSymbolScaleX", nullptr, 3},
    {Pane::kLabelScaleY, Kind::Parameter, "LabelSymbolScaleY", nullptr, 3},
    {Pane::kLabelScaleZ, Kind::Parameter, "LabelSymbolScaleZ", nullptr, 3},
    {Pane::kReplaceLabel, Kind::Button, RVHostStrings::kObjectInfoPalette, "328", 2},
    {Pane::kEditLabel, Kind::Button, RVHostStrings::kEditSymbol, "15", 2},
    {Pane::kSpaceSeparator, Kind::Separator, "Global", "param_Space", 0},
    {Pane::kSpaceBuilding, Kind::Parameter, "Space_Building", nullptr, 1},
    {Pane::kSpaceRoomName, Kind::Parameter, "Space_RoomName", nullptr, 1},
    {Pane::kSpaceRoomNumber, Kind::Parameter, "Space_RoomNumber", nullptr, 1},
    {Pane::kPolygonSeparator, Kind::Separator, RVHostStrings::kObjectNames, "6", 0},
    {Pane::kPolygonName, Kind::Parameter, "Poly_Name", nullptr, 1},
};

// Sources beginning with the host prefix are host string files, read by entry; any other source is
// a string table, read with the localized loader.
TXString Caption(const Fixed& widget) {
    if (TXString(widget.source).str().starts_with("Rerurevidez/")) return LoadHostString(widget.source, widget.key);
    return TXString::LoadLocalized(widget.source, widget.key);
}

// A row the provider refuses, returning a null record, is skipped silently, so indent and enabling
// are set only on declared widgets.
void Declare(IWidgetsProvider* widgets, const Fixed& widget) {
    IWidgetRecord* record = nullptr;
    switch (widget.kind) {
        case Kind::Parameter:
            record = widgets->DeclareParameterWidget(widget.id, 0, widget.source, {});
            break;
        case Kind::Button:
            record = widgets->DeclareWidget(widget.id, RVWidgetType::kPushButton, Caption(widget));
            break;
        case Kind::Separator:
            record = widgets->DeclareWidget(widget.id, RVWidgetType::kSeparator, Caption(widget));
            break;
    }
    if (!record) return;
    record->SetIndentLevel(widget.indent);
    if (widget.disabled) record->SetEnabled(false);
}

// Both helpers do nothing for an id the provider returns no widget for.
void SetVisible(IWidgetsProvider* widgets, int32_t id, bool visible) {
    if (IWidgetRecord* widget = widgets->GetWidgetByID(id)) widget->SetVisible(visible);
}

void SetEnabled(IWidgetsProvider* widgets, int32_t id, bool enabled) {
    if (IWidgetRecord* widget = widgets->GetWidgetByID(id)) widget->SetEnabled(enabled);
}

// Scale kind 0 shows no factor, 1 the one factor, 2 all three; any other
// value leaves them as they are.
void ShowScale(IWidgetsProvider* widgets, int64_t kind, int32_t x, int32_t y, int32_t z) {
    // Example: kind 1 shows X and hides Y and Z; kind 2 shows all three; kind 3 or -1 returns at
    // once.
    if (kind < 0 || kind > 2) return;
    SetVisible(widgets, x, kind >= 1);
    SetVisible(widgets, y, kind == 2);
    SetVisible(widgets, z, kind == 2);
}

// Accepts "True" in any case, or any text whose integer value is non-zero; so "TRUE" and "1" are
// true and "0" is false.
bool IsBooleanText(const TXString& text) { return text.EqualNoCase("True") || text.ToInteger() != 0; }

// The symbol definition of that name; null for none.
RVHandle FindDefinition(const TXString& name) {
    // An empty name is never looked up. A found object that is not a symbol definition also yields
    // null.
    const RVHandle found = name.IsEmpty() ? nullptr : gSDK->FindObjectByName(name);
    return found && gSDK->GetObjectTypeCode(found) == RVObjectType::kSymbolDefinition ? found : nullptr;
}

}  // namespace

// Maps a record field type to the widget type that shows it; -1 marks a field type with no widget,
// which BuildWidgets reports once. Real fields are refined by number style: style 12 gives a
// volume widget, and any unlisted style a plain real.
int32_t WidgetTypeForField(int32_t fieldType, uint8_t numberStyle) {
    switch (fieldType) {
        case RVFieldType::kInteger:
            return RVWidgetType::kNumber;
        case RVFieldType::kBoolean:
            return RVWidgetType::kCheckBox;
        case RVFieldType::kReal:
            if (numberStyle == 6) return RVWidgetType::kAngle;
            if (numberStyle == 11) return RVWidgetType::kArea;
            if (numberStyle == 12) return RVWidgetType::kVolume;
            return RVWidgetType::kReal;
        case RVFieldType::kText:
            return RVWidgetType::kText;
        case RVFieldType::kLength:
            return RVWidgetType::kRealNumber;
        case RVFieldType::kXCoordinate:
            return RVWidgetType::kXCoordinate;
        case RVFieldType::kYCoordinate:
            return RVWidgetType::kYCoordinate;
        case RVFieldType::kAngle:
            return RVWidgetType::kAngle;
        case RVFieldType::kArea:
            return RVWidgetType::kArea;
        case RVFieldType::kVolume:
            return RVWidgetType::kVolume;
        default:
            return -1;
    }
}

// The object type code is ignored: the same widget list serves placed objects and defaults.
bool CProviderShapePane_SymbolObject::DefineWidgets(int32_t /*objectTypeCode*/, IWidgetsProvider* widgets) {
    if (!widgets) return false;
    BuildWidgets(widgets);
    return true;
}

// Order matters: first the fixed rows before, then one widget per field, then the fixed rows
// after, so the fields appear under the custom-fields separator.
void CProviderShapePane_SymbolObject::BuildWidgets(IWidgetsProvider* widgets) {
    widgets->ClearWidgets();
    // m_fields is rebuilt together with the widgets, so OnWidgetChange never matches against ids
    // from an older build.
    m_fields.clear();
    for (const Fixed& widget : kBefore) Declare(widgets, widget);
    const RVHandle format = GetOrCreateSymbolObjectFieldsRecord();
    const int32_t count = format ? gSDK->GetFieldCount(format) : 0;
    bool unsupported = false;
    for (int32_t i = 0; i < count; ++i) {
        SymbolObjectFieldWidget entry;
        // Field ids run on from kFirstField, so field 0 is widget 33 and field 3 is widget 36;
        // OnWidgetEvent treats every id above kEditReference as a field.
        entry.widgetId = kFirstField + i;
        entry.fieldType = gSDK->GetFieldType(format, i);
        entry.fieldName = gSDK->GetFieldName(format, i);
        // The host SDK reports no number style: a number field shows as a
        // plain number.
        entry.widgetType = WidgetTypeForField(entry.fieldType, entry.numberStyle);
        unsupported = unsupported || entry.widgetType == -1;
        if (IWidgetRecord* record = widgets->DeclareWidget(entry.widgetId, entry.widgetType, entry.fieldName))
            record->SetIndentLevel(1);
        // The entry is kept even for an unsupported type, so Transfer can refuse edits to it.
        m_fields.push_back(entry);
    }
    // Said once per build, not on every refresh of the values.
    if (unsupported) gSDK->ShowErrorAlert(kUnsupported, {});
    for (const Fixed& widget : kAfter) Declare(widgets, widget);
    // Clears any request raised before the rebuild, including the refresh request that led to it.
    m_replaceReference = m_replaceLabel = m_editLabel = m_editReference = m_refresh = m_chooseLayers = false;
}

// Stores the handle the pane reads and writes; with a null object, m_object stays null and every
// update returns early.
void CProviderShapePane_SymbolObject::AttachObject(RVHandle object, const ShapePaneAttachFlags& /*flags*/) {
    // A replica is edited through the object it repeats.
    const RVHandle master = object ? gSDK->GetMasterObject(object) : nullptr;
    m_object = master ? master : object;
}

void CProviderShapePane_SymbolObject::UpdateWidgets(IWidgetsProvider* widgets) {
    if (!m_object || !widgets) return;
    const int16_t type = gSDK->GetObjectTypeCode(m_object);
    // A placed parametric object is the object view and a record format is the type's defaults;
    // any other type updates nothing.
    if (type == RVObjectType::kParametric) Update(widgets, true);
    if (type == RVObjectType::kRecordFormat) Update(widgets, false);
}

TXString CProviderShapePane_SymbolObject::Read(const char* parameter) const {
    TXString value;
    // A placed object reads its parameter record; the defaults read the format's field by name.
    if (gSDK->GetObjectTypeCode(m_object) == RVObjectType::kParametric)
        value = RVFC::RVObjects::RVParametricObj(m_object).GetParamRecord().GetFieldText(parameter);
    else
        gSDK->GetFieldTextByName(m_object, parameter, value);
    return value;
}

void CProviderShapePane_SymbolObject::Write(const char* parameter, const TXString& value) const {
    if (gSDK->GetObjectTypeCode(m_object) == RVObjectType::kParametric) {
        // By the record, as the defaults are below: the pane names its
        // parameters by the widgets' names. An unchanged text is not written.
        RVFC::RVObjects::RVRecordObj record = RVFC::RVObjects::RVParametricObj(m_object).GetParamRecord();
        if (record.GetFieldText(parameter) != value) RVFC::IgnoreWriteFailure(record.SetFieldText(parameter, value));
    } else
        gSDK->SetFieldTextByName(m_object, parameter, value);
}

// Widget state is set from the stored parameters first; then RunPending performs any button action
// with the same provider.
void CProviderShapePane_SymbolObject::Update(IWidgetsProvider* widgets, bool objectView) {
    const bool showLabel = IsBooleanText(Read("ShowLabelSymbol"));
    for (int32_t id : {kReplaceLabel, kLabelScale, kLabelSymbol, kShowLeader, kEditLabel})
        SetVisible(widgets, id, showLabel);
    // Only a placed object's control point is toggled; for the defaults this call is skipped.
    if (objectView) gSDK->SetParametricOption(m_object, RVParametricOption::kShowControlPoint1, showLabel);
    SetEnabled(widgets, kReferencedObjects, false);
    // The edit buttons are enabled when the stored name resolves to any object at all; EditSymbol
    // itself checks that it is a symbol definition.
    SetEnabled(widgets, kEditReference, gSDK->FindObjectByName(Read("ReferenceSymbol")) != nullptr);
    SetEnabled(widgets, kEditLabel, gSDK->FindObjectByName(Read("LabelSymbol")) != nullptr);
    // The integer value of the scale parameter picks the factor widgets; a stored "2" shows X, Y
    // and Z.
    ShowScale(widgets, Read("ReferenceSymbolScale").ToInteger(), kReferenceScaleX, kReferenceScaleY, kReferenceScaleZ);
    ShowScale(widgets, Read("LabelSymbolScale").ToInteger(), kLabelScaleX, kLabelScaleY, kLabelScaleZ);
    RunPending(widgets, objectView);
}

// Each flag is cleared before its action runs, so the action runs once even if it leads to another
// update.
void CProviderShapePane_SymbolObject::RunPending(IWidgetsProvider* widgets, bool objectView) {
    if (m_replaceReference) {
        m_replaceReference = false;
        // Only the reference replacement drops the old symbol's records, and only on a placed
        // object; the label replacement never drops them.
        ReplaceSymbol("ReferenceSymbol", "Replace Symbol", objectView);
    }
    if (m_replaceLabel) {
        m_replaceLabel = false;
        ReplaceSymbol("LabelSymbol", "Modify symbol", false);
    }
    if (m_editLabel) {
        m_editLabel = false;
        EditSymbol("LabelSymbol");
    }
    if (m_editReference) {
        m_editReference = false;
        EditSymbol("ReferenceSymbol");
    }
    if (m_refresh) {
        // The rebuild clears every pending flag too.
        BuildWidgets(widgets);
        gSDK->ShowInformationAlert(TXString::LoadLocalized("Global", "Alert_RefreshOIP_Title"),
                                   TXString::LoadLocalized("Global", "Alert_RefreshOOIP_Advice"), 0);
    }
    if (m_chooseLayers) {
        m_chooseLayers = false;
        // The layers dialog acts only on a placed object; for the defaults the request is just
        // cleared.
        if (objectView) ChooseLayers();
    }
}

void CProviderShapePane_SymbolObject::ReplaceSymbol(const char* parameter, const char* undoName,
                                                    bool dropRecords) const {
    // The step begins before the dialog and records the object before any write.
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, undoName);
    step.SetCommit(true);
    step.RecordBeforeModify(m_object);
    IRVComponentServices* services = RVFC::GetComponentServices();
    IRVUnknown* made = nullptr;
    // Without component services or the resource content interface, this returns with nothing
    // changed.
    if (!services || services->QueryInterface(IResourceContent::kID, &made) != 0 || !made) return;
    auto* content = static_cast<IResourceContent*>(made);
    content->SetResourceType(RVResourceType::kSymbolDefinition);
    content->AddFolder(RVFolderSelector::kResources, TXString("Norvaskel") + "/SymbolObject - Symbols");
    // The current symbol name is preselected, so the dialog opens on it.
    content->SelectByName(Read(parameter));
    TXString chosen;
    bool confirmed = false;
    {
        RVFC::RVUI::CChooseResourceDialog dialog(content, {});
        confirmed = dialog.RunDialog({}) == RVDialogEvent::kOK;
        if (confirmed) chosen = dialog.GetSelectedResourceName();
    }
    services->ReleaseInterface(content);
    // A cancel or an empty choice leaves the parameter and the records untouched.
    if (!confirmed || chosen.IsEmpty()) return;
    Write(parameter, chosen);
    if (dropRecords) {
        // The old symbol's records go, to come anew from the new symbol; the
        // user's fields and the layer list stay.
        std::vector<RVHandle> records;
        // Records are gathered first and deleted afterwards, so the walk never steps on from a
        // record already deleted; parametric records are skipped.
        for (RVHandle aux = gSDK->GetFirstAuxObject(m_object); aux; aux = gSDK->GetNextObject(aux))
            if (gSDK->GetObjectTypeCode(aux) == RVObjectType::kRecord && !gSDK->IsParametricRecord(aux))
                records.push_back(aux);
        for (RVHandle record : records) {
            const TXString format = gSDK->GetObjectName(gSDK->GetRecordFormat(record));
            if (format.EqualNoCase(kFieldsFormat) || format.EqualNoCase(kLayersFormat)) continue;
            // Each deletion is recorded in the same undo step before the record is detached and
            // deleted.
            step.RecordBeforeDelete(record);
            gSDK->DetachRecordFromObject(record, m_object);
            gSDK->DeleteObject(record, 1);
        }
    }
    // A placed object is reset so it is regenerated with the new symbol; the defaults are not
    // reset.
    if (gSDK->GetObjectTypeCode(m_object) == RVObjectType::kParametric) gSDK->ResetObject(m_object);
}

void CProviderShapePane_SymbolObject::EditSymbol(const char* parameter) const {
    // A name that is not a symbol definition returns after the step has begun, with nothing
    // recorded.
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Modify symbol");
    step.SetCommit(true);
    const RVHandle definition = FindDefinition(Read(parameter));
    if (!definition) return;
    step.RecordBeforeModify(definition);
    // The definition is recorded before its flag is cleared, so the change falls inside the undo
    // step.
    ClearSymbolDefinitionFlag(definition);
}

void CProviderShapePane_SymbolObject::ChooseLayers() const {
    RVFC::RVObjects::RVSymbolObjectObj object(m_object);
    object.LoadReferencedLayers();
    const RVHandle layer = object.FindContainingLayer();
    // The dialog's layer kind comes from the layer that holds the object, or is all layers when
    // none is found.
    const int32_t kind = layer ? gSDK->GetLayerType(layer) : RVFC::RVUI::CSelectLayersDialog::kAllLayers;
    RVFC::RVUI::CSelectLayersDialog dialog(kind);
    dialog.SetSelectedLayers(object.GetReferencedLayers());
    // A cancelled dialog returns before any undo step begins.
    if (dialog.RunDialog({}) != RVDialogEvent::kOK) return;
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Select layers");
    step.SetCommit(true);
    step.RecordBeforeModify(m_object);
    // For the defaults nothing is written after the step begins; only a placed object gets the new
    // layer list and is reset.
    if (gSDK->GetObjectTypeCode(m_object) != RVObjectType::kParametric) return;
    object.SetReferencedLayers(dialog.GetSelectedLayers());
    gSDK->ResetObject(m_object);
}

// Enables the two replace buttons and the layers button by whether their parameters may be edited
// under the object's style. While a style definition is being edited, it hides the ID, Space,
// polygon and edit widgets. Always returns false.
bool CProviderShapePane_SymbolObject::UpdateWidgetStates(IWidgetsProvider* widgets) {
    if (!m_object || !widgets) return false;
    const bool hasStyle = HasPluginStyle(m_object);
    const bool editingStyle = IsInsidePluginStyleDefinition(m_object);
    EnableWidgetByStyle(m_object, widgets, hasStyle, editingStyle, "ReferenceSymbol", kReplaceReference);
    EnableWidgetByStyle(m_object, widgets, hasStyle, editingStyle, "LabelSymbol", kReplaceLabel);
    EnableWidgetByStyle(m_object, widgets, hasStyle, editingStyle, "numReferencedObjects", kReferencedLayers);
    if (editingStyle)
        for (int32_t id : {kID, kPolygonSeparator, kSpaceSeparator, kPolygonName, kSpaceBuilding, kSpaceRoomName,
                           kSpaceRoomNumber, kEditLabel, kEditReference})
            SetVisible(widgets, id, false);
    return false;
}

void CProviderShapePane_SymbolObject::OnWidgetEvent(const WidgetEventMessage& event, bool& recalculate,
                                                    bool& accepted) {
    // Every event is accepted. The replace and layers buttons suppress recalculation. The edit and
    // refresh buttons leave recalculate as the host passed it. A field widget, with an id above
    // kEditReference, asks for recalculation, and other fixed ids leave it unchanged.
    accepted = true;
    switch (event.widgetID) {
        case kReplaceReference:
            m_replaceReference = true;
            recalculate = false;
            return;
        case kReplaceLabel:
            m_replaceLabel = true;
            recalculate = false;
            return;
        case kReferencedLayers:
            m_chooseLayers = true;
            recalculate = false;
            return;
        case kEditLabel:
            m_editLabel = true;
            return;
        case kEditReference:
            m_editReference = true;
            return;
        case kRefresh:
            m_refresh = true;
            return;
        default:
            if (event.widgetID > kEditReference) recalculate = true;
    }
}

// Fixed ids return false. Any field id returns true even when nothing can be moved, as with no
// fields, no object, no value access or no fields record.
bool CProviderShapePane_SymbolObject::OnWidgetChange(const WidgetChangeMessage& change) {
    if (change.widgetID <= kEditReference) return false;
    if (m_fields.empty() || !m_object || !change.access) return true;
    RVHandle fields = nullptr;
    // A placed object keeps its values in its attached fields record; the defaults use the
    // document's format record itself.
    if (gSDK->GetObjectTypeCode(m_object) == RVObjectType::kParametric)
        fields = RVFC::RVObjects::RVObject(m_object).FindAttachedRecord(kFieldsFormat);
    else
        fields = GetOrCreateSymbolObjectFieldsRecord();
    if (!fields) return true;
    for (const SymbolObjectFieldWidget& entry : m_fields)
        if (entry.widgetId == change.widgetID) Transfer(entry, fields, change);
    return true;
}

void CProviderShapePane_SymbolObject::Transfer(const SymbolObjectFieldWidget& entry, RVHandle fields,
                                               const WidgetChangeMessage& change) const {
    // The field is found by name on the target record, so a name missing from that record moves
    // nothing.
    const int32_t index = gSDK->FindField(fields, entry.fieldName);
    if (index < 0) return;
    IWidgetValueAccess& access = *change.access;
    // objectToWidget picks the direction: true copies the record's value into the widget, false
    // stores the user's value.
    switch (entry.widgetType) {
        case RVWidgetType::kCheckBox: {
            bool on = false;
            if (change.objectToWidget && gSDK->GetFieldBool(fields, index, on)) access.SetBoolean(change.value, on);
            if (!change.objectToWidget) gSDK->SetFieldBool(fields, index, access.GetBoolean(change.value));
            return;
        }
        case RVWidgetType::kNumber:
        case RVWidgetType::kReal:
        case RVWidgetType::kRealNumber:
        case RVWidgetType::kXCoordinate:
        case RVWidgetType::kYCoordinate:
        case RVWidgetType::kAngle:
        case RVWidgetType::kArea:
        case RVWidgetType::kVolume:
        case RVWidgetType::kText: {
            if (change.objectToWidget) {
                TXString text;
                if (gSDK->GetFieldText(fields, index, text)) access.SetText(change.value, text);
                return;
            }
            const TXString text = access.GetText(change.value);
            // Text is parsed by widget type: as an integer for kNumber, stored unchanged for
            // kText, and as a real for the length, coordinate, angle, area and volume widgets;
            // "12.5" in a real widget stores 12.5.
            if (entry.widgetType == RVWidgetType::kNumber)
                gSDK->SetFieldInt(fields, index, static_cast<int32_t>(text.ToInteger()));
            else if (entry.widgetType == RVWidgetType::kText)
                gSDK->SetFieldText(fields, index, text);
            else
                gSDK->SetFieldReal(fields, index, text.ToReal());
            return;
        }
        default:
            // Said when the pane was built; a value from the user is refused
            // aloud, a refresh moves nothing quietly.
            if (!change.objectToWidget) gSDK->ShowErrorAlert(kUnsupported, {});
            return;
    }
}

}  // namespace Norvaskel
