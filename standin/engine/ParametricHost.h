#pragma once
// What the host does for the parametric object types that modules declare:
// it reads each type's tables when the module registers its extension and
// defines the type in a document when first asked; it keeps the queue of
// objects to recalculate and drains it at the end of each host call through
// the type's event sink; and it plays the drag of an object by a vector, with
// the tool state and the preview the sink sees and draws.
//
// Reading a type's tables (IExtensionParametric::GetTables) gives its
// localised name, its fields in table order with their imperial and metric
// defaults, types and choice sets, and the names and choices shown
// (ObjectTypes). Module tables are looked up in "<module>/Strings/"; a table
// whose name differs from the file's in the case of its first letter is found
// too. The type's event sink (IParametricEventSink, asked of the extension
// once through GetProvider and kept by RVExtensionParametric) declares its
// extended properties when the type is read; they are kept on the
// ParametricType. A document gets the type's definition, a parametric format
// whose defaults are the tool defaults, when first asked:
// GetParametricDefinition in any mode, or creation at a point or on a path.
//
// Recalculation: the queue is drained when the outermost host call ends
// (HostCall; palette edits and drags are host calls, and tests open one around
// what they do) by sending the type's sink OnRecalculate with the object as
// current; the replicas it asked for follow it (Replicas.h). Only parametric
// objects and slabs are rebuilt: a request for any other object is noted in
// the journal and asks nothing more. The object, with everything inside it,
// is recorded in the undo event open when the request is made and in the one
// open when it runs (BeforeRebuild, once per event, each object copied as it
// first changes), so a command's resets are undone with its step, and a
// result other than 0 (or an exception) puts it back exactly as it was. When
// the step the requests were made in has closed before the drain, the drain
// runs inside that step again (UndoManager::ResumeLastStep): what a rebuild
// does to objects outside the rebuilt one is undone with the command.
//
// A drag runs the host's tool with the object's origin as click point; each
// step moves the cursor along the vector and sends OnDrag, the lines the sink
// draws (DrawPreviewLine3D) being the preview; the object under the cursor is
// read at the drag's cursor, and highlights are taken and go when the drag
// ends. Then the host opens its own undo step "Move", moves the object, sends
// the state change of kind 1 carrying the translation (flag byte 1: a move of
// the whole object), and recalculates within that step.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Document.h"
#include "IParametricEventSink.h"
#include "ParametricTables.h"

class IExtensionParametric;

namespace StandIn {

class CurrentDocument;
class ToolHost;
class UpdateSupports;
class ComponentRegistry;
class StringTables;
class ObjectTypes;
class HostJournal;
class ExtensionServices;

// One parametric object type as the host read it from its declaration.
struct ParametricType {
    struct Field {
        TXString name;
        int16_t type = 0;
        TXString imperialDefault;
        TXString metricDefault;
        int16_t choiceSet = 0;
    };

    TXString universalName;
    TXString displayName;
    int32_t objectKind = 0;
    std::array<uint8_t, 6> flags{};
    std::vector<Field> fields;  // in table order
    IExtensionParametric* extension = nullptr;
    int32_t objectCode = 0;  // the host's number of the type
    // What the sink declared, by property id.
    std::map<int32_t, uint8_t> extendedBytes;
    std::map<int32_t, bool> extendedFlags;
};

class ParametricHost {
public:
    ParametricHost(CurrentDocument& current, ToolHost& tools, UpdateSupports& updates, ComponentRegistry& components,
                   StringTables& strings, ObjectTypes& objectTypes, HostJournal& journal, ExtensionServices& extensions)
        : m_current(current),
          m_tools(tools),
          m_updates(updates),
          m_components(components),
          m_strings(strings),
          m_objectTypes(objectTypes),
          m_journal(journal),
          m_extensions(extensions) {}

    // Reads the declaration of every extension of the object group that has
    // one and is not known yet (after a module registered).
    void ReadDeclarations();
    // Null for a name no module declared.
    const ParametricType* FindType(const TXString& universalName) const;
    ParametricType* FindTypeByCode(int32_t objectCode);
    // The code of the type of that name; a type no module declared gets one
    // on the first request.
    int32_t CodeOf(const TXString& universalName);
    const std::vector<ParametricType>& Types() const { return m_types; }

    // The document's definition of a declared type, made from its declaration
    // when missing, with the defaults of the document's unit system; also the
    // host's own types. 0 for an unknown name or one another object holds.
    ObjectId EnsureDefinition(Document& doc, const TXString& universalName);

    // The next request to edit a type's defaults (GetParametricDefinition
    // mode 1) takes these values by field name, as the user's edit; without
    // one the edit is cancelled and nothing changes.
    void ScriptDefaultsEdit(std::map<TXString, TXString> values) { m_defaultsEdits.push_back(std::move(values)); }
    // Plays the edit of a type's defaults; false when cancelled.
    bool EditDefaults(Document& doc, ObjectId format);

    // The declared type of a parametric object; null for any other object.
    const ParametricType* TypeOf(ObjectId object) const;
    // The type's event sink; null for an object of no declared type.
    IParametricEventSink* SinkOf(ObjectId object);

    // Recalculation requests, drained at the end of the outermost host call;
    // every request is noted in the journal, those of objects the host does
    // not rebuild only there.
    void Request(ObjectId object);
    void BeginHostCall() { ++m_depth; }
    // A new document: requests of the old one go.
    void ForgetRequests() { m_queue.clear(); }
    // A reference document becomes current: the requests made so far wait
    // aside, and come back when it closes, the reference document's going.
    void SetRequestsAside() {
        m_queueAside = std::move(m_queue);
        m_queue.clear();
        m_queuedInStepAside = std::exchange(m_queuedInStep, false);
    }
    void TakeRequestsBack() {
        m_queue = std::move(m_queueAside);
        m_queueAside.clear();
        m_queuedInStep = std::exchange(m_queuedInStepAside, false);
    }
    // A cancelled step puts its objects back as they were before it: the
    // requests made while it was open (undo serial `step`) go with it.
    void ForgetRequestsOfStep(uint32_t step);
    void EndHostCall();
    // Recalculates every queued object, each once per drain; objects queued
    // while draining are taken in the same drain unless done already.
    void Drain();
    // The object being recalculated, into which new objects go; 0 outside.
    ObjectId Recalculating() const { return m_recalculating.empty() ? 0 : m_recalculating.back(); }
    // Each recalculation run, in order.
    const std::vector<ObjectId>& Recalculations() const { return m_recalculations; }
    // Notes a replica the master asked for during its own run, to follow the
    // run (Replicas.h); false when the master is not the one recalculating.
    bool NoteReplica(ObjectId master, ObjectId replica);

    // A drag of the object by `vector` as the user does it: the drag events
    // (one per step, the cursor going along the vector), then the move of
    // the object in an undo step of its own with the state change that ends
    // it, then the recalculation. False for an object of no declared type.
    bool Drag(ObjectId object, const RVVector3D& vector, int32_t steps = 1);
    // The host asks the type's sink how the object is edited specially,
    // `answer` holding the host's own; nullopt for an object of no declared
    // type.
    std::optional<int32_t> SpecialEdit(ObjectId object, int32_t& answer);
    // A plug-in style event (RVStyleMessage) for the object; the initialise
    // event hands the sink the type's definition. Nullopt for an object of no
    // declared type or an unknown message.
    std::optional<int32_t> StyleEvent(ObjectId object, int32_t message);
    // A drag the user gives up (escape): the drag events, then nothing; the
    // object stays where it was. False for an object of no declared type.
    bool DragAndCancel(ObjectId object, const RVVector3D& vector, int32_t steps = 1);
    // A move by `vector` that is no drag (typed into the Object Info palette,
    // a nudge): in an undo step of its own the state change, the object event
    // a drag's move raises, then the recalculation. False for an object of no
    // declared type.
    bool Move(ObjectId object, const RVVector3D& vector);
    // The user turns the object by `degrees` about the plan point: in an undo
    // step of its own ("Rotate") the object turns, its sink hears the state
    // change of kind 2 with the turn (flag byte 0), its watchers the object
    // event, then it is recalculated. False for an object of no declared type
    // or a turn that is no number.
    bool Rotate(ObjectId object, double degrees, const RVPoint2D& center);
    // The host's point tool for a type, clicked once at `at`: in an undo step
    // of its own the object is made in the active layer, its sink hears that
    // it was created, and it is recalculated. 0 for a type no module declared.
    ObjectId PlaceWithTool(const TXString& universalName, const RVPoint3D& at, double rotation = 0);
    // The host's own tool runs (the drag of an object or of a handle): the
    // tool points the module reads are these, and what it draws is kept as
    // the preview of the last step.
    void StartHostTool(const RVPoint3D& click);
    void MoveHostTool(const RVPoint3D& cursor);
    void StopHostTool() { m_toolRunning = false; }
    // The lines the sink drew for the last drag event.
    const std::vector<RVLine3D>& Preview() const { return m_preview; }
    // The tool state the sink reads.
    bool ToolRunning() const { return m_toolRunning; }
    const RVPoint3D& ToolCursor() const { return m_cursor; }
    const RVPoint3D& ToolClick() const { return m_click; }
    void AddPreviewLine(const RVLine3D& line) { m_preview.push_back(line); }
    // How often the module had the active layer redrawn.
    int32_t refreshes = 0;
    // The objects handed to the host's own editing, with the request codes.
    struct EditRequest {
        ObjectId object = 0;
        int16_t code = 0;
    };
    std::vector<EditRequest> editRequests;
    // The objects the module asked to reset (RequestParametricReset), with
    // the codes, in order; each also queued for recalculation.
    std::vector<EditRequest> resetRequests;

    // Whether a worksheet may write that parameter of the object; its type's
    // sink decides, a type without one allows every edit.
    bool AllowsWorksheetEdit(ObjectId object, const TXString& parameter);

private:
    void ReadDeclaration(IExtensionParametric* extension);
    // A (string table, key) pair of the module being read, or of the host.
    TXString Localize(const char* table, const char* key) const;
    static IParametricEventSink* SinkOfType(const ParametricType& type);
    void Recalculate(ObjectId object);
    // Whether a request has the host rebuild the object.
    bool Rebuilds(ObjectId object) const;
    void SendDragEvents(IParametricEventSink& sink, ObjectId object, const RVVector3D& vector, int32_t steps);

    CurrentDocument& m_current;
    ToolHost& m_tools;
    UpdateSupports& m_updates;
    ComponentRegistry& m_components;
    StringTables& m_strings;
    ObjectTypes& m_objectTypes;
    HostJournal& m_journal;
    ExtensionServices& m_extensions;
    std::string m_folder;  // resource folder of the module being read
    std::vector<ParametricType> m_types;
    std::vector<ParametricType> m_undeclared;  // names and codes only
    struct Queued {
        ObjectId object = 0;
        uint32_t step = 0;  // the undo serial of the step open at the request, 0 for none
    };
    std::deque<Queued> m_queue;
    std::vector<ObjectId> m_recalculating;
    // The replicas each running recalculation asked for, by depth.
    std::vector<std::vector<ObjectId>> m_replicasAsked;
    std::vector<ObjectId> m_recalculations;
    int32_t m_depth = 0;
    bool m_draining = false;
    // Some queued rebuild was asked for inside a step, which its objects join.
    bool m_queuedInStep = false;
    std::deque<Queued> m_queueAside;
    bool m_queuedInStepAside = false;
    std::deque<std::map<TXString, TXString>> m_defaultsEdits;
    bool m_toolRunning = false;
    RVPoint3D m_cursor;
    RVPoint3D m_click;
    std::vector<RVLine3D> m_preview;
};

// A host call for the length of a scope: the recalculations it asks for run
// when the outermost one ends.
class HostCall {
public:
    explicit HostCall(ParametricHost& host) : m_host(host) { m_host.BeginHostCall(); }
    ~HostCall() { m_host.EndHostCall(); }
    HostCall(const HostCall&) = delete;
    HostCall& operator=(const HostCall&) = delete;

private:
    ParametricHost& m_host;
};

}  // namespace StandIn
