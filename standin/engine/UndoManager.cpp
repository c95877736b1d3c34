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

UndoManager::UndoManager(Document& document) : m_document(document), m_serial(NextSerial()) {}

void UndoManager::Begin(int16_t type) {
    if (m_open) End();
    m_open = Event{type, {}, {}, static_cast<ObjectId>(m_document.SlotCount()), 0, {}};
    m_serial = NextSerial();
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
    Rollback(event);
    return 1;
}

bool UndoManager::UndoLast() {
    if (m_open) End();
    if (m_history.empty()) return false;
    Event event = std::move(m_history.back());
    m_history.pop_back();
    Rollback(event);
    return true;
}

void UndoManager::LeaveOut(ObjectId id) {
    if (!m_open) return;
    for (ObjectId each : m_document.Subtree(id, true)) m_open->scratch.push_back(each);
}

int32_t UndoManager::Record(RecordKind kind, ObjectId id) {
    Document& doc = m_document;
    if (!m_open || !doc.Alive(id)) return 0;
    struct Record record {
        kind, id, {}, 0, -1, false
    };
    const ObjectData& data = *doc.Get(id);
    switch (kind) {
        case RecordKind::BeforeModify:
        case RecordKind::BeforeDelete:
            for (ObjectId each : doc.Subtree(id, kind == RecordKind::BeforeDelete))
                record.objects.push_back({each, *doc.Get(each)});
            record.container = data.parent;
            record.position = doc.PositionInParent(id);
            break;
        case RecordKind::BeforeMove:
            record.container = data.parent;
            record.position = doc.PositionInParent(id);
            break;
        case RecordKind::SelectionChange:
        case RecordKind::SelectionState:
            record.selected = data.selected;
            break;
        case RecordKind::NewObject:
        case RecordKind::AfterMove:
            break;
    }
    m_open->records.push_back(std::move(record));
    return 1;
}

void UndoManager::Rollback(const Event& event) {
    Document& doc = m_document;
    for (auto it = event.records.rbegin(); it != event.records.rend(); ++it) {
        const struct Record& record = *it;
        switch (record.kind) {
            case RecordKind::NewObject:
                doc.Remove(record.id);
                break;
            case RecordKind::BeforeModify:
                for (const Snapshot& snap : record.objects) {
                    ObjectData data = snap.data;
                    if (snap.id == record.id && doc.Alive(record.id)) {
                        // Containers change only through moves, which are recorded apart.
                        data.parent = doc.Get(record.id)->parent;
                        data.members = doc.Get(record.id)->members;
                    }
                    // Attached objects made after the snapshot go.
                    if (const ObjectData* now = doc.Get(snap.id))
                        for (ObjectId a : now->aux)
                            if (std::find(data.aux.begin(), data.aux.end(), a) == data.aux.end()) doc.ClearSlot(a);
                    doc.RestoreSlot(snap.id, data);
                }
                break;
            case RecordKind::BeforeDelete: {
                if (doc.Alive(record.id)) doc.Remove(record.id);
                for (const Snapshot& snap : record.objects) doc.RestoreSlot(snap.id, snap.data);
                // Put the object back in its container's list.
                if (ObjectData* top = doc.Edit(record.id)) {
                    top->parent = 0;
                    if (record.position >= 0)
                        doc.Move(record.id, record.container, record.position);
                    else
                        doc.Attach(record.id, record.container);
                }
                break;
            }
            case RecordKind::BeforeMove:
                if (doc.Alive(record.id) && doc.Alive(record.container))
                    doc.Move(record.id, record.container, record.position);
                break;
            case RecordKind::SelectionChange:
            case RecordKind::SelectionState:
                if (ObjectData* data = doc.Edit(record.id)) data->selected = record.selected;
                break;
            case RecordKind::AfterMove:
                break;
        }
    }
    // What was made while the event was open goes last: records may move
    // older objects out of it first.
    for (ObjectId id = event.madeUntil; id-- > event.madeFrom;)
        if (std::find(event.scratch.begin(), event.scratch.end(), id) == event.scratch.end()) doc.Remove(id);
}

}  // namespace StandIn
