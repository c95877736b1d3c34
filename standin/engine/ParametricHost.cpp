/*
 * Reads the parametric types that modules declare into ParametricType records, gives them codes,
 * and turns a type into a document definition when first asked. Recalculation requests go through
 * Request into a queue that Drain empties once the outermost HostCall ends. Drain runs each
 * object's sink under an undo checkpoint and then reruns the object's replicas. Drag, Move, Rotate
 * and PlaceWithTool each wrap one user action in a HostCall and an undo step of its own, tell the
 * sink and the update supports, and then Request and Drain before the step ends, so the rebuild
 * lands in that step. Localize reads m_folder, so it must be set for the module being read before
 * ReadDeclaration runs.
 */
#include "ParametricHost.h"

#include <cctype>
#include <cmath>
#include <unordered_set>

#include "ComponentRegistry.h"
#include "CurrentDocument.h"
#include "HostJournal.h"
#include "HostServices.h"
#include "IExtension.h"
#include "IObjUpdateSupport.h"
#include "ObjectTypes.h"
#include "RecordFormats.h"
#include "Replicas.h"
#include "Slabs.h"
#include "StringTables.h"
#include "Symbols.h"
#include "ToolHost.h"
#include "UpdateSupports.h"
#include "sdk/SDKUndo.h"

namespace StandIn {
namespace {

// Host string files are named by their path; a module's tables live in its
// resource folder.
constexpr const char* kHostResources = "Rerurevidez/";
// The number the host gives the first declared type; the next ones follow.
constexpr int32_t kFirstObjectCode = 1000;
// Types no module declared (the host's own, or made by a document) come after.
constexpr int32_t kFirstUndeclaredCode = 100000;
// The action code the stand-in's drag events carry.
constexpr int32_t kDragMessage = 1;

// The module's resource folder: its library name without an extension.
std::string ResourceFolderOf(const ModuleLibrary* module) {
    // Without a module the folder is empty, so that module's tables are looked up under
    // "/Strings/".
    if (!module) return {};
    std::string name = module->Name();
    // Example: "lib/Walls.v2.so" becomes "Walls.v2.so", then "Walls"; the cut is made at the first
    // dot, so any later dots go with it.
    if (const size_t slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (const size_t dot = name.find('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

}  // namespace

void ParametricHost::ReadDeclarations() {
    ComponentRegistry& registry = m_components;
    for (const auto& registration : registry.Registrations()) {
        // Only registrations in the objects group declare types; a registration with no group is
        // skipped.
        if (!registration.group || !(*registration.group == RVExtensionGroup::kObjects)) continue;
        IExtensionParametric* extension = m_extensions.Extension(registration.id);
        if (!extension) continue;
        bool known = false;
        // An extension already read is not read again, so calling this after each module registers
        // adds only the new types.
        for (const ParametricType& type : m_types) known = known || type.extension == extension;
        if (known) continue;
        // Set before reading, because Localize resolves module table names against this folder.
        m_folder = ResourceFolderOf(registration.module);
        ReadDeclaration(extension);
    }
}

TXString ParametricHost::Localize(const char* table, const char* key) const {
    // A null table or key, or an empty table name, gives empty text; ReadDeclaration takes that to
    // mean no localised name.
    if (!table || !key || !*table) return {};
    TXString text;
    const std::string name(table);
    // Host tables are looked up by their full name only; a miss leaves the text empty.
    if (name.starts_with(kHostResources)) {
        m_strings.Lookup(name, key, text);
        return text;
    }
    // Tables are named as the module wrote them; a name whose case differs
    // from the file's is taken with its first letter raised.
    std::string capitalised = name;
    // This indexing is valid because the check above rules out an empty name. Example: "walls"
    // tries "walls" and then "Walls"; a name that is already capitalised tries the same file
    // twice.
    capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
    for (const std::string& each : {name, capitalised})
        if (m_strings.Lookup(m_folder + "/Strings/" + each + ".rvstrings", key, text)) return text;
    return {};
}

void ParametricHost::ReadDeclaration(IExtensionParametric* extension) {
    const RVParametricTables tables = extension->GetTables();
    // Without definition or parameter tables no type is added, so a later ReadDeclarations asks
    // this extension again.
    if (!tables.definition || !tables.parameters) return;
    ParametricType type;
    type.universalName = extension->GetUniversalName();
    type.displayName = Localize(tables.definition->stringTable, tables.definition->key);
    // A type with no translated name shows its universal name.
    if (type.displayName.IsEmpty()) type.displayName = type.universalName;
    type.objectKind = tables.definition->objectKind;
    type.flags = tables.definition->flags;
    type.extension = extension;
    // Codes follow reading order: the first type read gets 1000 and the third gets 1002. Nothing
    // in this file removes a type, so a code stays with its type.
    type.objectCode = kFirstObjectCode + static_cast<int32_t>(m_types.size());
    // The whole choice table is scanned for each parameter; a parameter whose choice set is 0
    // takes no choices.
    const int32_t choiceCount = CountChoices(tables.choices);
    for (int32_t i = 0; i < CountParameters(tables.parameters); ++i) {
        const RVParameterEntry& entry = tables.parameters[i];
        type.fields.push_back({entry.name, static_cast<int16_t>(entry.type), entry.imperialDefault, entry.metricDefault,
                               entry.choiceSet});
        ObjectTypes::Parameter shown;
        // A parameter whose name begins with "__" gets no display name, but it still gets its
        // choices and an ObjectTypes entry.
        if (!TXString(entry.name).str().starts_with("__")) shown.displayName = Localize(entry.stringTable, entry.key);
        for (int32_t c = 0; entry.choiceSet != 0 && c < choiceCount; ++c)
            if (tables.choices[c].set == entry.choiceSet)
                shown.choices.push_back(
                    {tables.choices[c].value, Localize(tables.choices[c].stringTable, tables.choices[c].key)});
        // This replaces any earlier entry for the same pair, with names compared without case.
        m_objectTypes.SetParameter(type.universalName, entry.name, std::move(shown));
    }
    // The type is pushed before the sink is asked, so the code handed to the sink can already be
    // found through FindTypeByCode.
    m_types.push_back(std::move(type));
    // The sink declares the type's extended properties once, when it is defined.
    if (IParametricEventSink* sink = SinkOfType(m_types.back())) {
        // No object is current while the type declares its properties.
        sink->SetCurrentObject(nullptr);
        sink->OnInitExtendedProperties(m_types.back().objectCode);
    }
}

const ParametricType* ParametricHost::FindType(const TXString& universalName) const {
    // The search is linear and ignores case; if two extensions declare the same name, the first
    // one read wins.
    for (const ParametricType& type : m_types)
        if (type.universalName.EqualNoCase(universalName)) return &type;
    return nullptr;
}

// Declared types are searched first, then undeclared ones. The two code ranges stay apart while
// fewer than 99000 types are declared.
ParametricType* ParametricHost::FindTypeByCode(int32_t objectCode) {
    for (auto* list : {&m_types, &m_undeclared})
        for (ParametricType& type : *list)
            if (type.objectCode == objectCode) return &type;
    return nullptr;
}

int32_t ParametricHost::CodeOf(const TXString& universalName) {
    // Declared types come first: once a module declares a name that earlier got an undeclared
    // code, this returns the declared code.
    if (const ParametricType* type = FindType(universalName)) return type->objectCode;
    for (const ParametricType& type : m_undeclared)
        if (type.universalName.EqualNoCase(universalName)) return type.objectCode;
    ParametricType& type = m_undeclared.emplace_back();
    type.universalName = universalName;
    // The size is read after the new entry is added, so the first undeclared name gets 100001 and
    // the second gets 100002.
    type.objectCode = kFirstUndeclaredCode + static_cast<int32_t>(m_undeclared.size());
    return type.objectCode;
}

ObjectId ParametricHost::EnsureDefinition(Document& doc, const TXString& universalName) {
    // An object already holding the name is used only if it is a parametric format; any other
    // object there makes the result 0.
    if (const ObjectId found = doc.FindByName(universalName)) {
        const RecordFormatData* format = doc.Get(found)->As<RecordFormatData>();
        return format && format->parametric ? found : 0;
    }
    const ParametricType* type = FindType(universalName);
    if (!type) return 0;
    // The format is made under the declared name's own case, not the case the caller asked with.
    const ObjectId format = DefineParametricFormat(doc, type->universalName, type->displayName);
    if (!format) return 0;
    for (const ParametricType::Field& field : type->fields) {
        // Each field's default is picked by the document's unit system at the moment the
        // definition is made.
        const TXString& text = doc.ImperialUnits() ? field.imperialDefault : field.metricDefault;
        AddField(doc, format, field.name, field.type, ValueForField(field.type, text));
    }
    // The format is recorded as a new object of the undo step open now, once all its fields exist.
    m_current.Undo().Record(UndoManager::RecordKind::NewObject, format);
    return format;
}

bool ParametricHost::EditDefaults(Document& doc, ObjectId format) {
    // With no scripted edit the edit counts as cancelled. A dead format also returns false, and
    // the queued edit is then kept for a later call.
    if (m_defaultsEdits.empty() || !doc.Alive(format)) return false;
    // Edits are taken in the order ScriptDefaultsEdit queued them, one per call.
    const std::map<TXString, TXString> values = std::move(m_defaultsEdits.front());
    m_defaultsEdits.pop_front();
    m_current.Undo().Record(UndoManager::RecordKind::BeforeModify, format);
    const RecordFormatData* fields = FieldsOf(doc, format);
    for (const auto& [name, text] : values) {
        // Names that match no field are skipped; if the format has no field list, every name is
        // skipped.
        const int32_t index = fields ? FindField(*fields, name) : -1;
        if (index < 0) continue;
        // The text is converted by the type of the field it names.
        SetFieldValue(doc, format, index, ValueForField(fields->fields[index].type, text));
    }
    return true;
}

IParametricEventSink* ParametricHost::SinkOfType(const ParametricType& type) {
    // dynamic_cast gives null when the provider is no event sink, so such a type acts as one
    // without a sink.
    return type.extension ? dynamic_cast<IParametricEventSink*>(type.extension->GetProvider(IParametricEventSink::kID))
                          : nullptr;
}

const ParametricType* ParametricHost::TypeOf(ObjectId object) const {
    const Document& doc = m_current.Get();
    const ObjectData* data = doc.Get(object);
    // Only parametric objects have a type; any other object, or a dead id, gives null.
    if (!data || data->type != RVObjectType::kParametric) return nullptr;
    // The chain is object, then its parametric record, then that record's format; the format's
    // name is the type's universal name.
    const ObjectId format = FormatOf(doc, ParametricRecordOf(doc, object));
    const ObjectData* formatData = doc.Get(format);
    // A format whose name no module declared gives null.
    return formatData ? FindType(formatData->name) : nullptr;
}

IParametricEventSink* ParametricHost::SinkOf(ObjectId object) {
    const ParametricType* type = TypeOf(object);
    return type ? SinkOfType(*type) : nullptr;
}

void ParametricHost::StartHostTool(const RVPoint3D& click) {
    m_toolRunning = true;
    m_click = click;
    // The click point is also the first cursor position, and that move clears the preview for the
    // new drag.
    MoveHostTool(click);
}

void ParametricHost::MoveHostTool(const RVPoint3D& cursor) {
    m_cursor = cursor;
    // Each move starts a fresh preview, so Preview holds only what the sink drew after the latest
    // move.
    m_preview.clear();
}

bool ParametricHost::Rebuilds(ObjectId object) const {
    const Document& doc = m_current.Get();
    const ObjectData* data = doc.Get(object);
    // Parametric objects, slabs and surfaces that belong to a slab are rebuilt.
    return data && (data->type == RVObjectType::kParametric || IsSlab(doc, object) || SlabOfSurface(doc, object));
}

void ParametricHost::Request(ObjectId object) {
    // The request is written to the journal before the filter, so even requests that rebuild
    // nothing are logged.
    if (m_journal.KeepsRegenerations()) m_journal.Regenerations().push_back(object);
    // Any other object (a group or a curve the module just drew) has nothing
    // to rebuild: asking costs neither a record nor a place in the queue.
    if (!Rebuilds(object)) return;
    // The rebuild belongs to the step open now, though it runs when the host
    // call ends, after a command may have closed its step.
    m_current.Undo().Record(UndoManager::RecordKind::BeforeRebuild, object);
    // A request made outside any step is queued with serial 0, so ForgetRequestsOfStep removes it
    // only when asked for step 0.
    const bool inStep = m_current.Undo().IsOpen();
    if (inStep) m_queuedInStep = true;
    // The same object may be queued several times; Drain runs it only once.
    m_queue.push_back({object, inStep ? m_current.Undo().Serial() : 0});
}

void ParametricHost::ForgetRequestsOfStep(uint32_t step) {
    // Removes every queued entry of that step and keeps the others in their order.
    std::erase_if(m_queue, [step](const Queued& queued) { return queued.step == step; });
}

void ParametricHost::EndHostCall() {
    // A call that ends with no call open still drains.
    if (m_depth > 0) --m_depth;
    if (m_depth == 0) Drain();
}

void ParametricHost::Drain() {
    // A re-entry from a recalculation's own HostCall ending is ignored; the requests that
    // recalculation makes join the loop already running.
    if (m_draining) return;
    m_draining = true;
    // The slot count taken before any rebuild is handed to the undo manager, so objects made from
    // here on can be told apart.
    const auto from = static_cast<ObjectId>(m_current.Get().SlotCount());
    std::unordered_set<ObjectId> done;
    // Rebuilds asked for in a step that has closed since belong to it, with
    // everything they record.
    const bool resumed = m_queuedInStep && m_current.Undo().ResumeLastStep(from);
    while (!m_queue.empty()) {
        const ObjectId object = m_queue.front().object;
        m_queue.pop_front();
        // Each object is rebuilt at most once per drain; a request for it queued after its run is
        // dropped.
        if (!done.insert(object).second) continue;
        Recalculate(object);
    }
    // A resumed step is closed again; otherwise, if a request was made inside a step, the objects
    // made during the drain are still handed to the last step.
    if (resumed)
        m_current.Undo().End();
    else if (m_queuedInStep)
        m_current.Undo().KeepMadeInLastStep(from);
    // Both flags are reset whether or not anything was rebuilt.
    m_queuedInStep = false;
    m_draining = false;
}

void ParametricHost::Recalculate(ObjectId object) {
    Document& doc = m_current.Get();
    IParametricEventSink* sink = SinkOf(object);
    if (!sink) {
        // The host draws its own slabs, also when asked through the surface.
        if (IsSlab(doc, object)) RebuildSlab(m_current, object);
        // A surface that belongs to a slab has that slab rebuilt instead.
        if (const ObjectId slab = SlabOfSurface(doc, object)) RebuildSlab(m_current, slab);
        return;
    }
    UndoManager& undo = m_current.Undo();
    // Recorded once per step: a request made in this step recorded it already.
    undo.Record(UndoManager::RecordKind::BeforeRebuild, object);
    std::vector<ObjectId> asked;
    {
        // The object is saved before the sink runs; PutBack restores it when the run fails.
        UndoManager::Checkpoint before(undo, object);
        // These two stacks are pushed and popped together, so NoteReplica and Recalculating see
        // this object as the innermost run while replicas nest above it.
        m_recalculating.push_back(object);
        m_replicasAsked.emplace_back();
        sink->SetCurrentObject(doc.ToHandle(object));
        int32_t result = RVRecalculateResult::kDone;
        try {
            result = sink->OnRecalculate();
        } catch (...) {
            // An exception counts as a failed run and still reaches the pops below, which keeps
            // the stacks balanced.
            result = -1;
        }
        asked = std::move(m_replicasAsked.back());
        m_replicasAsked.pop_back();
        m_recalculating.pop_back();
        // Every run is logged, including failed ones.
        m_recalculations.push_back(object);
        // A failed run is undone only if the object still exists; an object its own run deleted is
        // left deleted.
        if (result != RVRecalculateResult::kDone && doc.Alive(object)) {
            before.PutBack();
            return;
        }
    }
    // A replica's own run stops here; only a master prunes its replicas and reruns them.
    if (!doc.Alive(object) || MasterOf(doc, object)) return;
    // A run that asks for no replica on a layer takes the one there away; the
    // ones asked for show what this run drew.
    std::vector<ObjectId> layers;
    for (ObjectId replica : asked)
        if (const ObjectData* data = doc.Get(replica)) layers.push_back(data->parent);
    RemoveReplicasExcept(m_current, object, layers);
    // The remaining replicas are recalculated directly and recursively rather than queued, so
    // Drain's once-per-drain rule does not cover them.
    for (ObjectId replica : ReplicasOf(doc, object)) Recalculate(replica);
}

bool ParametricHost::NoteReplica(ObjectId master, ObjectId replica) {
    // Only the innermost running master may note a replica; a request from any other object is
    // refused.
    if (m_recalculating.empty() || m_recalculating.back() != master) return false;
    m_replicasAsked.back().push_back(replica);
    return true;
}

// The host tool follows the cursor in `steps` even parts of `vector`, the
// sink told of each.
void ParametricHost::SendDragEvents(IParametricEventSink& sink, ObjectId object, const RVVector3D& vector,
                                    int32_t steps) {
    const Document& doc = m_current.Get();
    const RVHandle handle = doc.ToHandle(object);
    // The click point is the object's origin. Callers reach this only through SinkOf, which
    // requires that the object exists.
    StartHostTool(doc.Get(object)->matrix.offset);
    for (int32_t step = 1; step <= steps; ++step) {
        // Example: with 4 steps the parts are 0.25, 0.5, 0.75 and 1, so the last event puts the
        // cursor at the full vector.
        const double part = static_cast<double>(step) / steps;
        MoveHostTool({m_click.x + vector.x * part, m_click.y + vector.y * part, m_click.z + vector.z * part});
        sink.SetCurrentObject(handle);
        sink.OnDrag({kDragMessage, handle});
    }
}

bool ParametricHost::Drag(ObjectId object, const RVVector3D& vector, int32_t steps) {
    Document& doc = m_current.Get();
    IParametricEventSink* sink = SinkOf(object);
    // With fewer than one step there would be no drag events, so the drag is refused.
    if (!sink || steps < 1) return false;
    HostCall call(*this);
    // The drag events run before the undo step opens, so anything they change directly stays
    // outside the "Move" step.
    SendDragEvents(*sink, object, vector, steps);
    const RVHandle handle = doc.ToHandle(object);
    UndoManager& undo = m_current.Undo();
    undo.Begin(RVUndoEvent::kCommand);
    undo.Name("Move");
    undo.Record(UndoManager::RecordKind::BeforeModify, object);
    RVTransformMatrix moved;
    // The sink is sent only the translation; the object's own offset is shifted below.
    moved.offset = vector;
    // The offset is edited in place after BeforeModify has recorded the old value.
    RVPoint3D& offset = doc.Edit(object)->matrix.offset;
    offset = {offset.x + vector.x, offset.y + vector.y, offset.z + vector.z};
    sink->SetCurrentObject(handle);
    const RVObjectStateEvent state{RVObjectStateKind::kMoved, moved, RVStateChangeFlag::kWholeMove};
    sink->OnObjectStateChange(state);
    // The watchers of the object hear of the move with its transform.
    m_updates.RaiseObjectEvent(handle, RerureVidez::Extension::RVObjectEvent::kChanged, 0, &state);
    StopHostTool();
    // What the drag highlighted goes with it.
    m_tools.ClearHighlights();
    Request(object);
    // The recalculations belong to the move's step.
    Drain();
    undo.End();
    return true;
}

std::optional<int32_t> ParametricHost::SpecialEdit(ObjectId object, int32_t& answer) {
    IParametricEventSink* sink = SinkOf(object);
    if (!sink) return std::nullopt;
    HostCall call(*this);
    sink->SetCurrentObject(m_current.Get().ToHandle(object));
    RVSpecialEditEvent event{answer};
    const int32_t result = sink->OnSpecialEdit(event);
    // The sink may change the event's answer, and that change is copied back to the caller.
    answer = event.answer;
    return result;
}

std::optional<int32_t> ParametricHost::StyleEvent(ObjectId object, int32_t message) {
    IParametricEventSink* sink = SinkOf(object);
    const ParametricType* type = TypeOf(object);
    if (!sink || !type) return std::nullopt;
    HostCall call(*this);
    Document& doc = m_current.Get();
    sink->SetCurrentObject(doc.ToHandle(object));
    switch (message) {
        case RVStyleMessage::kEdit:
            return sink->OnEditPluginStyle(0);
        case RVStyleMessage::kCreate:
            return sink->OnCreatePluginStyle(0);
        case RVStyleMessage::kUpdateObject:
            return sink->OnUpdatePluginStyleObject(0);
        case RVStyleMessage::kInitParameters:
            // The type's definition is made now if the document lacks one.
            return sink->OnInitStyleParameters(doc.ToHandle(EnsureDefinition(doc, type->universalName)));
        case RVStyleMessage::kMessage64:
            return sink->OnStyleMessage64(0);
        default:
            // An unknown message returns nullopt after the sink has already been given the current
            // object.
            return std::nullopt;
    }
}

bool ParametricHost::DragAndCancel(ObjectId object, const RVVector3D& vector, int32_t steps) {
    IParametricEventSink* sink = SinkOf(object);
    if (!sink || steps < 1) return false;
    HostCall call(*this);
    SendDragEvents(*sink, object, vector, steps);
    // The host opens no undo step, makes no move, sends no state change and makes no request; only
    // what the drag events themselves asked for runs when the HostCall ends.
    StopHostTool();
    return true;
}

bool ParametricHost::Rotate(ObjectId object, double degrees, const RVPoint2D& center) {
    Document& doc = m_current.Get();
    IParametricEventSink* sink = SinkOf(object);
    // A NaN or infinite angle or centre refuses the rotation before any step opens.
    if (!sink || !std::isfinite(degrees) || !std::isfinite(center.x) || !std::isfinite(center.y)) return false;
    HostCall call(*this);
    UndoManager& undo = m_current.Undo();
    undo.Begin(RVUndoEvent::kCommand);
    undo.Name("Rotate");
    undo.Record(UndoManager::RecordKind::BeforeModify, object);
    RVTransformMatrix turn;
    // The turn is about the plan point, taken at height 0.
    turn.RotateAboutPoint(0, 0, degrees, {center.x, center.y, 0});
    RVTransformMatrix& matrix = doc.Edit(object)->matrix;
    // The turn is applied after the object's existing transform, so the object turns about the
    // given point where it stands now.
    matrix = turn.After(matrix);
    const RVHandle handle = doc.ToHandle(object);
    sink->SetCurrentObject(handle);
    // The flag is 0 here, where a move sends the whole-move flag.
    const RVObjectStateEvent state{RVObjectStateKind::kTransformed, turn, 0};
    sink->OnObjectStateChange(state);
    m_updates.RaiseObjectEvent(handle, RerureVidez::Extension::RVObjectEvent::kChanged, 0, &state);
    Request(object);
    Drain();
    undo.End();
    return true;
}

bool ParametricHost::Move(ObjectId object, const RVVector3D& vector) {
    Document& doc = m_current.Get();
    IParametricEventSink* sink = SinkOf(object);
    if (!sink) return false;
    HostCall call(*this);
    UndoManager& undo = m_current.Undo();
    undo.Begin(RVUndoEvent::kCommand);
    undo.Name("Move");
    // This follows the same order as Drag's move, without the drag events, the tool state or the
    // highlights.
    undo.Record(UndoManager::RecordKind::BeforeModify, object);
    RVTransformMatrix moved;
    moved.offset = vector;
    RVPoint3D& offset = doc.Edit(object)->matrix.offset;
    offset = {offset.x + vector.x, offset.y + vector.y, offset.z + vector.z};
    const RVHandle handle = doc.ToHandle(object);
    sink->SetCurrentObject(handle);
    const RVObjectStateEvent state{RVObjectStateKind::kMoved, moved, RVStateChangeFlag::kWholeMove};
    sink->OnObjectStateChange(state);
    // The watchers hear of a nudge as of a drag's move: what follows the
    // object (its label, its circuits) follows either way.
    m_updates.RaiseObjectEvent(handle, RerureVidez::Extension::RVObjectEvent::kChanged, 0, &state);
    Request(object);
    Drain();
    undo.End();
    return true;
}

ObjectId ParametricHost::PlaceWithTool(const TXString& universalName, const RVPoint3D& at, double rotation) {
    Document& doc = m_current.Get();
    // Only declared types can be placed; if the definition cannot be made, creation below reports
    // 0.
    if (!FindType(universalName)) return 0;
    HostCall call(*this);
    UndoManager& undo = m_current.Undo();
    undo.Begin(RVUndoEvent::kCommand);
    undo.Name(TXString("Create ") + universalName);
    EnsureDefinition(doc, universalName);
    const ObjectId id = CreateParametricObject(doc, universalName, doc.ActiveLayer());
    if (!id) {
        // The step opened above is closed even though it made nothing.
        undo.End();
        return 0;
    }
    undo.Record(UndoManager::RecordKind::NewObject, id);
    // The placement is set after NewObject is recorded.
    doc.Edit(id)->matrix = PlacementAt(at, rotation);
    if (IParametricEventSink* sink = SinkOf(id)) {
        sink->SetCurrentObject(doc.ToHandle(id));
        sink->OnObjectStateChange({RVObjectStateKind::kCreated, {}});
    }
    // The modules' update supports watching the type hear of the new object.
    m_updates.RaiseObjectEvent(doc.ToHandle(id), RerureVidez::Extension::RVObjectEvent::kCreated);
    // A type without a sink is still requested; the request goes to the journal, and the slab
    // checks in Recalculate decide whether anything runs.
    Request(id);
    Drain();
    undo.End();
    return id;
}

bool ParametricHost::AllowsWorksheetEdit(ObjectId object, const TXString& parameter) {
    IParametricEventSink* sink = SinkOf(object);
    // Without a sink there is no objection to the edit.
    if (!sink) return true;
    // This opens no HostCall, so anything the sink requests waits for the next drain.
    sink->SetCurrentObject(m_current.Get().ToHandle(object));
    return sink->AllowWorksheetEdit(parameter);
}

}  // namespace StandIn
