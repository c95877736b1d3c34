#include "UndoManager.h"

#include <algorithm>
#include <atomic>

namespace StandIn {

namespace {
uint32_t NextSerial() {
    static std::atomic<uint32_t> last{0};
    return ++last;
}
}  // namespace

UndoManager::UndoManager(Document& document) : m_document(document), m_serial(NextSerial()) {
    m_document.SetChangeWatch(this);
}

UndoManager::~UndoManager() { m_document.SetChangeWatch(nullptr); }

void UndoManager::Wait(Snapshot& snap) {
    if (m_waiting.size() <= snap.id) m_waiting.resize(std::max<size_t>(m_document.SlotCount(), snap.id + 1));
    snap.nextWaiting = m_waiting[snap.id];
    m_waiting[snap.id] = &snap;
}

void UndoManager::StopWaiting(const Snapshot& snap) {
    if (snap.id >= m_waiting.size()) return;
    for (Snapshot** link = &m_waiting[snap.id]; *link; link = &(*link)->nextWaiting)
        if (*link == &snap) {
            *link = snap.nextWaiting;
            return;
        }
}

void UndoManager::BeforeChange(ObjectId id) {
    if (m_capture) {
        if (m_captured.size() <= id) m_captured.resize(std::max<size_t>(m_document.SlotCount(), id + 1));
        if (!m_captured[id]) {
            m_captured[id] = true;
            const ObjectData* now = m_document.Get(id);
            m_capture->objects.push_back({id, now ? std::optional<ObjectData>(*now) : std::nullopt});
        }
    }
    if (id >= m_waiting.size() || !m_waiting[id]) return;
    const ObjectData* now = m_document.Get(id);
    const auto copy = now ? std::make_shared<ObjectData>(*now) : std::make_shared<ObjectData>();
    for (Snapshot* snap = std::exchange(m_waiting[id], nullptr); snap;) {
        snap->data = copy;
        snap = std::exchange(snap->nextWaiting, nullptr);
    }
}

template <class Change>
UndoManager::Replay UndoManager::Capturing(const Change& change) {
    Replay replay;
    replay.activeLayer = m_document.ActiveLayer();
    m_capture = &replay;
    m_captured.assign(m_document.SlotCount(), false);
    struct Stop {
        UndoManager& undo;
        ~Stop() {
            undo.m_capture = nullptr;
            undo.m_captured.clear();
        }
    } stop{*this};
    change();
    return replay;
}

void UndoManager::Begin(int16_t type) {
    if (m_open) End();
    m_serial = NextSerial();
    m_open =
        Event{type, {}, {}, static_cast<ObjectId>(m_document.SlotCount()), 0, m_document.ClassCount(), {}, m_serial};
    m_redo.clear();
}

void UndoManager::Name(const TXString& name) {
    if (m_open) m_open->name = name;
}

int32_t UndoManager::End() {
    if (!m_open) return 0;
    m_open->madeUntil = static_cast<ObjectId>(m_document.SlotCount());
    m_history.push_back(std::move(*m_open));
    m_open.reset();
    return 1;
}

int32_t UndoManager::Cancel() {
    if (!m_open) return 0;
    m_open->madeUntil = static_cast<ObjectId>(m_document.SlotCount());
    Event event = std::move(*m_open);
    m_open.reset();
    (void)Rollback(event);
    return 1;
}

void UndoManager::KeepMadeInLastStep(ObjectId from) {
    if (m_open || m_history.empty() || m_history.back().madeUntil != from) return;
    m_history.back().madeUntil = static_cast<ObjectId>(m_document.SlotCount());
}

bool UndoManager::ResumeLastStep(ObjectId from) {
    if (m_open || m_history.empty() || m_history.back().madeUntil != from) return false;
    m_open = std::move(m_history.back());
    m_history.pop_back();
    m_redo.clear();
    return true;
}

bool UndoManager::UndoLast() {
    if (m_open) End();
    if (m_history.empty()) return false;
    Event event = std::move(m_history.back());
    m_history.pop_back();
    Undone undone{event.type, event.name, {}, {}};
    undone.after = Capturing([&] { undone.classes = Rollback(event); });
    m_redo.push_back(std::move(undone));
    m_quietSince = m_document.ChangeCount();
    return true;
}

bool UndoManager::RedoLast() {
    if (m_open || m_redo.empty()) return false;
    // Put back over changes made since, the kept objects would undo them
    // without a step or orphan what was added to them; class ids would name
    // other classes.
    if (m_document.ChangeCount() != m_quietSince || m_document.ClassCount() != m_redo.back().classes.from) {
        m_redo.clear();
        return false;
    }
    Undone undone = std::move(m_redo.back());
    m_redo.pop_back();
    Event event{undone.type, undone.name, {}, 0, 0, undone.classes.from, {}, NextSerial()};
    event.redone = Capturing([&] {
        PutBack(undone.after);
        (void)m_document.PutBackClasses(std::move(undone.classes));
    });
    m_history.push_back(std::move(event));
    m_quietSince = m_document.ChangeCount();
    return true;
}

void UndoManager::PutBack(Replay& replay) {
    Document& doc = m_document;
    // Every list an object sits in is its parent's, kept with the parent
    // whenever it changed: slots go back as they were, lists and all. Only
    // objects the host made or moved outside any step since, which the
    // replay does not hold, are as they are now.
    std::unordered_set<ObjectId> held;
    for (const Replay::Slot& slot : replay.objects) held.insert(slot.id);
    for (Replay::Slot& slot : replay.objects) {
        const ObjectData* now = doc.Get(slot.id);
        if (!slot.data) {
            // What came into it since goes with it, as with the step that made it.
            std::vector<ObjectId> came;
            if (now)
                for (const auto* list : {&now->members, &now->aux})
                    for (ObjectId each : *list)
                        if (!held.contains(each)) came.push_back(each);
            for (ObjectId each : came) doc.Remove(each);
            doc.ClearSlot(slot.id);
            continue;
        }
        if (now) {
            KeepCameSince(slot.id, now->members, slot.data->members, held);
            KeepCameSince(slot.id, now->aux, slot.data->aux, held);
        }
        doc.RestoreSlot(slot.id, std::move(*slot.data));
    }
    doc.SetActiveLayer(doc.Alive(replay.activeLayer) ? replay.activeLayer : 0);
}

void UndoManager::KeepCameSince(ObjectId id, const std::vector<ObjectId>& now, std::vector<ObjectId>& restored,
                                const std::unordered_set<ObjectId>& held) const {
    const Document& doc = m_document;
    // Gone elsewhere since: listed where it is now.
    std::erase_if(restored, [&](ObjectId each) {
        const ObjectData* data = held.contains(each) ? nullptr : doc.Get(each);
        return data && data->parent != id;
    });
    // Came since: at its place now, as near as the list allows.
    const std::unordered_set<ObjectId> listed(restored.begin(), restored.end());
    for (size_t i = 0; i < now.size(); ++i) {
        const ObjectId each = now[i];
        const ObjectData* data = held.contains(each) || listed.contains(each) ? nullptr : doc.Get(each);
        if (!data || data->parent != id) continue;
        restored.insert(restored.begin() + static_cast<std::ptrdiff_t>(std::min(i, restored.size())), each);
    }
}

void UndoManager::LeaveOut(ObjectId id) {
    for (ObjectId each : m_document.Subtree(id, true)) m_leftOut.insert(each);
}

int32_t UndoManager::Record(RecordKind kind, ObjectId id) {
    Document& doc = m_document;
    if (!m_open || !doc.Alive(id)) return 0;
    if (kind == RecordKind::BeforeRebuild) {
        // Undoing the event puts back what its first record of the object
        // holds, whatever a later one would: the host asks for a rebuild when
        // it is requested and again when it runs.
        if (m_rebuildRecordedIn.size() <= id) m_rebuildRecordedIn.resize(std::max<size_t>(doc.SlotCount(), id + 1));
        if (m_rebuildRecordedIn[id] == m_open->serial) return 1;
        m_rebuildRecordedIn[id] = m_open->serial;
    }
    struct Record record {
        kind, id, {}, doc.PlaceOf(id), 0, doc.Get(id)->selected
    };
    if (kind == RecordKind::BeforeModify) {
        const std::vector<ObjectId> ids = doc.Subtree(id, false);
        record.objects.resize(ids.size());
        for (size_t i = 0; i < ids.size(); ++i) record.objects[i].id = ids[i];
    } else if (kind == RecordKind::BeforeDelete) {
        const std::vector<ObjectId> ids = doc.Subtree(id, true);
        record.objects.reserve(ids.size());
        for (ObjectId each : ids) {
            record.objects.push_back({each, std::make_shared<ObjectData>(*doc.Get(each))});
            if (each == doc.ActiveLayer()) record.activeLayer = each;
        }
    } else if (kind == RecordKind::BeforeRebuild) {
        record.objects = SnapshotsOfSubtree(id);
    }
    m_open->records.push_back(std::move(record));
    if (kind == RecordKind::BeforeModify || kind == RecordKind::BeforeRebuild)
        for (Snapshot& snap : m_open->records.back().objects) Wait(snap);
    return 1;
}

ObjectData UndoManager::Take(Snapshot& snap) {
    const std::shared_ptr<ObjectData> data = std::move(snap.data);
    if (data.use_count() == 1) return std::move(*data);
    return *data;
}

void UndoManager::Restore(ObjectId id, ObjectData data) {
    Document& doc = m_document;
    if (const ObjectData* now = doc.Get(id); now && now->parent != data.parent) doc.PutBack(id, {});
    doc.RestoreSlot(id, std::move(data));
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): older than the check; the next to split into steps.
Document::ClassTail UndoManager::Rollback(Event& event) {
    Document& doc = m_document;
    if (event.redone) {
        PutBack(*event.redone);
        return doc.TakeClassesFrom(event.classesBefore);
    }
    // What has not changed since it was recorded stays as it is.
    for (struct Record& record : event.records)
        for (const Snapshot& snap : record.objects)
            if (!snap.data) StopWaiting(snap);
    // Objects made in the event go last: records may move older objects out
    // of them first.
    std::vector<ObjectId> made;
    for (auto it = event.records.rbegin(); it != event.records.rend(); ++it) {
        struct Record& record = *it;
        switch (record.kind) {
            case RecordKind::NewObject:
                made.push_back(record.id);
                break;
            case RecordKind::BeforeModify:
                for (Snapshot& snap : record.objects) {
                    if (!snap.data) continue;
                    const ObjectData* now = doc.Get(snap.id);
                    ObjectData was = Take(snap);
                    // Attached objects that came since leave it: those made in
                    // the event go at the end, those moved here go back with
                    // their own owner's record.
                    if (now)
                        for (ObjectId a : now->aux)
                            if (std::find(was.aux.begin(), was.aux.end(), a) == was.aux.end())
                                if (ObjectData* came = doc.Edit(a); came && came->parent == snap.id) came->parent = 0;
                    if (snap.id == record.id && now) {
                        // Containers change only through moves, which are recorded apart.
                        was.parent = now->parent;
                        was.members = now->members;
                    }
                    if (snap.id == record.id && !now) {
                        // Deleted unrecorded: back in its place, with what is left of its members.
                        std::erase_if(was.members, [&doc](ObjectId m) { return !doc.Alive(m); });
                        was.parent = 0;
                        Restore(snap.id, std::move(was));
                        doc.PutBack(record.id, record.place);
                        continue;
                    }
                    Restore(snap.id, std::move(was));
                }
                break;
            case RecordKind::BeforeDelete:
                if (doc.Alive(record.id)) doc.Remove(record.id);
                for (Snapshot& snap : record.objects) Restore(snap.id, Take(snap));
                if (ObjectData* top = doc.Edit(record.id)) {
                    top->parent = 0;
                    doc.PutBack(record.id, record.place);
                }
                if (record.activeLayer && doc.Alive(record.activeLayer)) doc.SetActiveLayer(record.activeLayer);
                break;
            case RecordKind::BeforeMove:
                // A container deleted since, unrecorded, leaves the object where it is.
                if (!record.place.parent || doc.Alive(record.place.parent)) doc.PutBack(record.id, record.place);
                break;
            case RecordKind::SelectionChange:
            case RecordKind::SelectionState:
                if (ObjectData* data = doc.Edit(record.id)) data->selected = record.selected;
                break;
            case RecordKind::BeforeRebuild:
                RestoreSubtree(record.id, record.objects);
                break;
            case RecordKind::AfterMove:
                break;
        }
    }
    for (ObjectId id = event.madeUntil; id-- > event.madeFrom;)
        if (!m_leftOut.contains(id)) made.push_back(id);
    for (ObjectId id : made) doc.Remove(id);
    return doc.TakeClassesFrom(event.classesBefore);
}

void UndoManager::RestoreSubtree(ObjectId id, std::vector<Snapshot>& objects) {
    Document& doc = m_document;
    if (objects.empty() || objects.front().id != id) return;
    std::vector<ObjectId> kept;
    kept.reserve(objects.size());
    for (const Snapshot& snap : objects) kept.push_back(snap.id);
    std::sort(kept.begin(), kept.end());
    for (ObjectId each : doc.Subtree(id, true))
        if (each != id && !std::binary_search(kept.begin(), kept.end(), each)) doc.ClearSlot(each);
    if (objects.front().data) {
        // The object stays where it is now: moves are recorded apart.
        ObjectData top = Take(objects.front());
        if (const ObjectData* now = doc.Get(id)) top.parent = now->parent;
        doc.RestoreSlot(id, std::move(top));
    }
    for (size_t i = 1; i < objects.size(); ++i)
        if (objects[i].data) doc.RestoreSlot(objects[i].id, Take(objects[i]));
}

std::vector<UndoManager::Snapshot> UndoManager::SnapshotsOfSubtree(ObjectId id) {
    const std::vector<ObjectId> ids = m_document.Subtree(id, true);
    std::vector<Snapshot> objects(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) objects[i].id = ids[i];
    return objects;
}

UndoManager::Checkpoint::Checkpoint(UndoManager& undo, ObjectId id)
    : m_undo(undo), m_id(id), m_objects(undo.SnapshotsOfSubtree(id)) {
    // Linked only once the list has its final place.
    for (Snapshot& snap : m_objects) m_undo.Wait(snap);
}

UndoManager::Checkpoint::~Checkpoint() {
    for (const Snapshot& snap : m_objects)
        if (!snap.data) m_undo.StopWaiting(snap);
}

void UndoManager::Checkpoint::PutBack() {
    // What has not changed stays as it is; putting the rest back tells no
    // snapshot of this one.
    for (const Snapshot& snap : m_objects)
        if (!snap.data) m_undo.StopWaiting(snap);
    m_undo.RestoreSubtree(m_id, m_objects);
    m_objects.clear();
}

}  // namespace StandIn
