#pragma once
// Undo events over the document. Undoing or cancelling an event puts every
// recorded object back as it was when first recorded, newest record first.
// An object recorded before a change or a rebuild is copied at its first
// change after that, which the document tells before making it: recording
// objects a step then leaves alone costs no copies, and undoing leaves them
// be. Every record waiting for the same change shares its one copy, and an
// event records a rebuild of an object once: undoing it puts back what the
// first record holds whatever later ones would. A deletion copies what it
// records at once. Rolling back moves what a record holds into the document;
// it copies only what another record still shares. Every object made while
// an event is open belongs to it, as in a host: whoever made it (the module
// through the SDK, the host importing a resource or loading a definition),
// undoing the event removes it; only an object left out on purpose (a
// scratch object, a lasting format) stays.
//
// A record snapshots the object with its attached objects, a deletion with its
// members too. Restoring puts each object back at its place among its
// container's members or its owner's attached objects, makes the active layer
// a deletion took away active again, and removes the objects made in the event
// last. A record only hangs on an object: moving one into a container is
// refused.
//
// Undoing a step keeps, for redo, every object the rollback touched as it was
// just before (an empty slot as empty), the active layer and the classes it
// took away: putting those back gives the document exactly as it was after the
// step, whatever the step's records missed. A redone step is kept the same way,
// as what the redo touched, so undoing it again is exact too; objects the
// host made or moved outside any step since stay as they are, or go with the
// object of the step that holds them, as with any undone step. Opening a new
// step forgets what can be redone; so does any change to the document outside
// undo and redo, which the kept objects would otherwise overwrite: redo is
// then refused.
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "Document.h"

namespace StandIn {

class UndoManager final : private Document::ChangeWatch {
public:
    enum class RecordKind {
        BeforeModify,
        NewObject,
        BeforeDelete,
        BeforeMove,
        AfterMove,
        SelectionChange,
        SelectionState,
        // The object with everything inside it, before the host rebuilds it:
        // undone, it gets back exactly those contents.
        BeforeRebuild
    };

    struct Snapshot {
        ObjectId id = 0;
        // Null while the object has not changed since it was recorded. Kept
        // apart, so recording an object costs a few bytes until it changes;
        // shared by the snapshots that waited for the same change.
        std::shared_ptr<ObjectData> data;
        Snapshot* nextWaiting = nullptr;  // another snapshot waiting for the same object
    };
    struct Record {
        RecordKind kind;
        ObjectId id = 0;
        std::vector<Snapshot> objects;  // BeforeModify, BeforeDelete, BeforeRebuild
        Document::Place place;          // BeforeModify, BeforeDelete, BeforeMove: where it was
        ObjectId activeLayer = 0;       // BeforeDelete: the active layer the deletion takes away
        bool selected = false;          // selection records
    };
    // Every object an undo or a redo touched, as it was before it (no data:
    // the slot was empty), and the active layer then.
    struct Replay {
        struct Slot {
            ObjectId id = 0;
            std::optional<ObjectData> data;
        };
        std::vector<Slot> objects;
        ObjectId activeLayer = 0;
    };
    struct Event {
        int16_t type = 0;
        TXString name;
        std::vector<Record> records;
        // Objects made while the event was open: slots [madeFrom, madeUntil),
        // as slots are numbered in the order objects are made.
        ObjectId madeFrom = 0;
        ObjectId madeUntil = 0;
        // The document's classes when the event began: those made in it go
        // with it, as its objects do.
        int32_t classesBefore = 0;
        // A redone step holds no records: undone, these go back.
        std::optional<Replay> redone;
        // Taken at Begin (a redone step takes its own): tells this event's
        // records from those of any other.
        uint32_t serial = 0;
    };

    // The history of one document; the engine makes a new one with each
    // document it opens.
    explicit UndoManager(Document& document);
    ~UndoManager();
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;
    UndoManager(UndoManager&&) = delete;
    UndoManager& operator=(UndoManager&&) = delete;

    void Begin(int16_t type);
    void Name(const TXString& name);
    // Keeps the open event as one undoable step; 0 when none was open.
    int32_t End();
    // Rolls the open event back and forgets it; 0 when none was open.
    int32_t Cancel();
    void Close() { End(); }
    bool IsOpen() const { return m_open.has_value(); }
    const Event* OpenEvent() const { return m_open ? &*m_open : nullptr; }
    // Taken anew, from one count shared by every engine of the process, at
    // construction and at every Begin.
    uint32_t Serial() const { return m_serial; }

    // 1 when recorded in the open event, 0 without one or for no object.
    int32_t Record(RecordKind kind, ObjectId id);
    // Leaves an object just made (with what it holds) out of every event:
    // undoing the event open now, or the step whose rebuilds made it
    // (KeepMadeInLastStep), keeps it.
    void LeaveOut(ObjectId id);

    // The object with everything inside it as it is when this is made, each
    // object copied at its first change (the copy shared with the records
    // waiting for it): what a failed rebuild puts back. Lives no longer than
    // the history it is made with.
    class Checkpoint {
    public:
        Checkpoint(UndoManager& undo, ObjectId id);
        ~Checkpoint();
        Checkpoint(const Checkpoint&) = delete;
        Checkpoint& operator=(const Checkpoint&) = delete;
        Checkpoint(Checkpoint&&) = delete;
        Checkpoint& operator=(Checkpoint&&) = delete;
        // Puts the object and everything inside it back; what was made
        // inside it since goes. Once: it then holds nothing.
        void PutBack();

    private:
        UndoManager& m_undo;
        ObjectId m_id;
        std::vector<Snapshot> m_objects;  // stays where it is while the snapshots wait
    };

    // Objects made from slot `from` on, while no step is open, belong to the
    // newest kept step when it ended there: the host's rebuilds of the
    // objects a command changed run after the command closed its step.
    void KeepMadeInLastStep(ObjectId from);
    // Opens the newest kept step again when it ended at slot `from` and no
    // step is open, so that what those rebuilds record (objects outside the
    // rebuilt one that they move, change or delete) is undone with it; End
    // keeps it again. False, nothing opened, otherwise.
    bool ResumeLastStep(ObjectId from);

    // Undoes the newest kept step; false when there is none.
    bool UndoLast();
    // Redoes the step undone last, giving back the document as it was after
    // it; false when there is none, a step is open, or the document changed
    // since the last undo or redo.
    bool RedoLast();
    // The steps that can be redone, newest last.
    size_t RedoCount() const { return m_redo.size(); }
    const std::vector<Event>& History() const { return m_history; }

private:
    // Copies the object into every snapshot waiting for its first change.
    void BeforeChange(ObjectId id) override;
    void Wait(Snapshot& snap);
    void StopWaiting(const Snapshot& snap);
    // Puts the event's objects back; what its snapshots hold is moved out.
    // Returns the classes it took away.
    Document::ClassTail Rollback(Event& event);
    // Runs `change`, keeping every object it touches as it was before.
    template <class Change>
    Replay Capturing(const Change& change);
    // Puts back what a replay holds; what it holds is moved out.
    void PutBack(Replay& replay);
    // The list `restored` of object `id` with the objects the replay does
    // not hold as they are `now`: those gone elsewhere since taken out, those
    // that came since kept.
    void KeepCameSince(ObjectId id, const std::vector<ObjectId>& now, std::vector<ObjectId>& restored,
                       const std::unordered_set<ObjectId>& held) const;
    // Puts a state back, taking the object out of wherever it went since.
    void Restore(ObjectId id, ObjectData data);
    // Snapshots of the object and everything inside it, empty: Wait links
    // them once they have their place.
    std::vector<Snapshot> SnapshotsOfSubtree(ObjectId id);
    // Puts the object and everything inside it back as `objects` held them
    // (an object that has not changed since stays as it is); what was made
    // inside it since goes. The snapshots are emptied.
    void RestoreSubtree(ObjectId id, std::vector<Snapshot>& objects);
    // What a snapshot held, moved out unless another snapshot shares it.
    static ObjectData Take(Snapshot& snap);

    Document& m_document;
    std::optional<Event> m_open;
    std::vector<Event> m_history;
    // Slots are never given again, so a slot left out stays out.
    std::unordered_set<ObjectId> m_leftOut;
    // By slot: the newest snapshot waiting for the object's first change,
    // the others linked from it. Snapshots stay where their record put them
    // while events move, so the links hold until a rollback takes them out.
    std::vector<Snapshot*> m_waiting;
    // By slot: the serial of the event that last recorded the object before
    // a rebuild.
    std::vector<uint32_t> m_rebuildRecordedIn;
    uint32_t m_serial = 0;

    // A step undone: what its undo touched, as it was after the step.
    struct Undone {
        int16_t type = 0;
        TXString name;
        Replay after;
        Document::ClassTail classes;
    };
    std::vector<Undone> m_redo;
    // The document's change count after the last undo or redo: redo needs it
    // unchanged.
    uint64_t m_quietSince = 0;
    // While a replay is taken: the replay, and which slots it holds.
    Replay* m_capture = nullptr;
    std::vector<bool> m_captured;
};

}  // namespace StandIn
