/*
 * Implements the document's store, in which every object is a numbered slot and a handle packs the
 * document serial into the high 32 bits and the slot number into the low 32. Structural operations
 * such as Create, Move, Attach, PutBack, Unlink and Remove keep each child's parent field and the
 * parent's members or aux list in step. They call Changing before a mutation, so the watch reads
 * the old state, and Touch after it, so the object's mark and the change list move. Index and
 * Unindex keep the name and internal-index tables in step around each rename or restore. Class ids
 * are list positions, and TakeClassesFrom and PutBackClasses cut off and rejoin the tail of the
 * list together with its attributes and descriptions.
 */
#include "Document.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <unordered_set>

#include "ObjectJson.h"
#include "Utf8.h"

namespace StandIn {
namespace {
// Shared by all documents and starting at 1, so each Document gets its own serial and a handle
// from one document fails the serial check in another.
std::atomic<uint32_t> gNextSerial{1};
}

Document::Document() : m_serial(gNextSerial++) {
    // The order matters: "None" goes in first so its id is 0, and the empty slot 0 keeps Alive(0)
    // false. The root then gets slot 1 and the first layer slot 2 inside it. The resource list
    // gets slot 3 with no container, so it is not a member of the root.
    AppendClass("None");
    m_slots.emplace_back();  // slot 0 is "no object"
    m_root = Create(RVObjectType::kNone, 0);
    m_activeLayer = Create(RVObjectType::kLayer, m_root, "Design Layer-1");
    m_resourceList = Create(RVObjectType::kNone, 0);
}

// A removed object gets nullptr here, while FormerHandle still encodes its old number.
RVHandle Document::ToHandle(ObjectId id) const { return Alive(id) ? FormerHandle(id) : nullptr; }

RVHandle Document::FormerHandle(ObjectId id) const {
    if (id == 0 || id >= m_slots.size()) return nullptr;
    // Example: serial 3 and slot 5 give 0x0000000300000005.
    const uint64_t value = (uint64_t(m_serial) << 32) | id;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): a handle is an opaque number, never dereferenced.
    return reinterpret_cast<RVHandle>(static_cast<uintptr_t>(value));
}

ObjectId Document::FromHandle(RVHandle handle) const {
    const auto value = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(handle));
    // A handle of another document or a made-up value fails here. A handle of a removed object of
    // this document passes here and fails at Alive.
    if ((value >> 32) != m_serial) return 0;
    const auto id = static_cast<ObjectId>(value & 0xFFFFFFFFu);
    return Alive(id) ? id : 0;
}

ObjectId Document::Create(int16_t type, ObjectId container, const TXString& name) {
    ++m_changes;
    const auto id = static_cast<ObjectId>(m_slots.size());
    ObjectData data(type);
    data.internalIndex = m_nextInternalIndex++;
    // A name that is invalid UTF-8, or already held by another object (ignoring ASCII case), is
    // dropped, but the object is still made.
    if (!name.IsEmpty() && IsValidUtf8(name.str()) && !FindByName(name)) data.name = name;
    m_slots.push_back(std::make_unique<ObjectData>(std::move(data)));
    // Index also raises m_nextInternalIndex past the index just handed out.
    Index(id);
    Touch(id);
    if (Alive(container)) {
        // Called before the members list grows, so the watch records the container's old list.
        Changing(container);
        m_slots[id]->parent = container;
        m_slots[container]->members.push_back(id);
        // The hint is the position just appended at, so a PlaceOf call right after takes the fast
        // path.
        NoteHint(id, m_slots[container]->members.size() - 1);
        Touch(container);
    }
    return id;
}

ObjectId Document::CreateAux(int16_t type, ObjectId owner) {
    ++m_changes;
    // Made without a container and then attached. If the owner is not alive, Attach fails and the
    // object stays alive with no parent.
    const ObjectId id = Create(type, 0);
    Attach(id, owner);
    return id;
}

ObjectId Document::FindByName(const TXString& name) const {
    if (name.IsEmpty()) return 0;
    const auto it = m_names.find(name);
    return it == m_names.end() ? 0 : it->second;
}

ObjectId Document::FindByInternalIndex(int32_t index) const {
    const auto it = m_internalIndices.find(index);
    return it == m_internalIndices.end() ? 0 : it->second;
}

bool Document::Rename(ObjectId id, const TXString& name) {
    ++m_changes;
    if (!Alive(id) || !IsValidUtf8(name.str())) return false;
    const ObjectId holder = FindByName(name);
    // Renaming an object to its own name, or to another ASCII case of it, passes because the
    // holder is the object itself.
    if (holder && holder != id) return false;
    Changing(id);
    // Unindex runs under the old name so its entry is erased, and Index after the change adds the
    // new one.
    Unindex(id);
    m_slots[id]->name = name;
    Index(id);
    Touch(id);
    return true;
}

Document::Place Document::PlaceOf(ObjectId id) const {
    const ObjectData* data = Get(id);
    if (!data || !Alive(data->parent)) return {};
    const ObjectData& parent = *m_slots[data->parent];
    if (id < m_positionHints.size())
        for (const bool attached : {false, true}) {
            const auto& list = attached ? parent.aux : parent.members;
            const size_t hint = m_positionHints[id];
            if (hint < list.size() && list[hint] == id) return {data->parent, attached, static_cast<int64_t>(hint)};
        }
    // Not where it was last seen: note where everything of its parent is now.
    if (m_positionHints.size() < m_slots.size()) m_positionHints.resize(m_slots.size());
    Place place;
    for (const bool attached : {false, true}) {
        const auto& list = attached ? parent.aux : parent.members;
        for (size_t i = 0; i < list.size(); ++i) {
            // Every sibling's position is noted, so later PlaceOf calls for the siblings take the
            // fast path.
            if (list[i] < m_positionHints.size()) m_positionHints[list[i]] = i;
            if (list[i] == id) place = {data->parent, attached, static_cast<int64_t>(i)};
        }
    }
    // If the object is in neither list, the default Place comes back: parent 0 and position -1.
    return place;
}

bool Document::PutBack(ObjectId id, const Place& place) {
    ++m_changes;
    // The root and the resource list never change place.
    if (!Alive(id) || id == m_root || id == m_resourceList) return false;
    // A place whose parent is not alive means the object was taken out, so unlinking restores it.
    if (!Alive(place.parent)) {
        Unlink(id);
        return true;
    }
    // Refuses only a parent that lies inside the object's own subtree.
    if (Inside(place.parent, id)) return false;
    Unlink(id);
    Changing(place.parent);
    auto& list = place.attached ? m_slots[place.parent]->aux : m_slots[place.parent]->members;
    // An out-of-range position appends. For example, position 7 in a list of 3 inserts at index 3.
    const auto at = place.position < 0 || place.position > static_cast<int64_t>(list.size())
                        ? static_cast<int64_t>(list.size())
                        : place.position;
    // No hint is noted here; if the stored hint is now wrong, PlaceOf's check fails and it
    // rescans.
    list.insert(list.begin() + at, id);
    m_slots[id]->parent = place.parent;
    Touch(id);
    Touch(place.parent);
    return true;
}

bool Document::Inside(ObjectId container, ObjectId id) const {
    // Walks up from `container` until a parent that is not alive. It also returns true when
    // `container` is `id` itself.
    for (ObjectId up = container; Alive(up); up = m_slots[up]->parent)
        if (up == id) return true;
    return false;
}

bool Document::Move(ObjectId id, ObjectId container, int64_t position) {
    ++m_changes;
    if (!Alive(id) || !Alive(container) || id == m_root || id == m_resourceList) return false;
    // Records only hang on objects. Moving into the object itself or its descendant, or into a
    // definition it would draw, is refused.
    if (m_slots[id]->As<RecordData>() || Inside(container, id) || WouldDrawItself(id, container)) return false;
    Unlink(id);
    Changing(container);
    auto& list = m_slots[container]->members;
    if (position < 0 || position > static_cast<int64_t>(list.size())) position = static_cast<int64_t>(list.size());
    list.insert(list.begin() + position, id);
    NoteHint(id, static_cast<size_t>(position));
    m_slots[id]->parent = container;
    Touch(id);
    Touch(container);
    return true;
}

bool Document::Attach(ObjectId id, ObjectId owner) {
    ++m_changes;
    if (!Alive(id) || !Alive(owner) || Inside(owner, id)) return false;
    Unlink(id);
    Changing(owner);
    m_slots[owner]->aux.push_back(id);
    m_slots[id]->parent = owner;
    Touch(id);
    Touch(owner);
    return true;
}

bool Document::WouldDrawItself(ObjectId shown, ObjectId container) const {
    std::vector<ObjectId> holding;  // the definitions the container is in
    // Every symbol definition among the container and its ancestors; only these could end up
    // drawing themselves.
    for (ObjectId up = container; Alive(up); up = m_slots[up]->parent)
        if (m_slots[up]->type == RVObjectType::kSymbolDefinition) holding.push_back(up);
    if (holding.empty()) return false;
    // Everything `shown` draws, each definition walked once.
    std::unordered_set<ObjectId> walked{shown};
    std::vector<ObjectId> pending{shown};
    while (!pending.empty()) {
        const ObjectId top = pending.back();
        pending.pop_back();
        // An object draws a definition either by being that definition or by being a symbol
        // instance of it.
        for (ObjectId each : Subtree(top, true)) {
            const ObjectData& data = *m_slots[each];
            ObjectId drawn = 0;
            if (data.type == RVObjectType::kSymbolDefinition)
                drawn = each;
            else if (const SymbolData* symbol = data.As<SymbolData>())
                drawn = symbol->definition;
            if (!Alive(drawn)) continue;
            if (std::find(holding.begin(), holding.end(), drawn) != holding.end()) return true;
            // Each definition is expanded once, so several instances of one definition cost one
            // walk and a cycle among definitions ends the loop.
            if (walked.insert(drawn).second) pending.push_back(drawn);
        }
    }
    return false;
}

void Document::Detach(ObjectId id) {
    ++m_changes;
    if (Alive(id) && id != m_root && id != m_resourceList) Unlink(id);
}

void Document::Unlink(ObjectId id) {
    ObjectData& data = *m_slots[id];
    Changing(id);
    if (Alive(data.parent)) {
        Changing(data.parent);
        // Where it was last seen costs nothing to check; the lists before it
        // stay as they are, so taking many objects out from the back of a
        // long list stays linear.
        const Place place = PlaceOf(id);
        ObjectData& parent = *m_slots[data.parent];
        auto& list = place.attached ? parent.aux : parent.members;
        const auto at = static_cast<size_t>(place.position);
        // When the object was not found (position -1) or the hint did not match, every copy of the
        // id is erased from both lists.
        if (place.position >= 0 && at < list.size() && list[at] == id) {
            list.erase(list.begin() + place.position);
        } else {
            for (auto* each : {&parent.members, &parent.aux})
                each->erase(std::remove(each->begin(), each->end(), id), each->end());
        }
        Touch(data.parent);
    }
    data.parent = 0;
    Touch(id);
}

void Document::Remove(ObjectId id) {
    ++m_changes;
    if (!Alive(id) || id == m_root || id == m_resourceList) return;
    // Collected before any slot is cleared, because a cleared slot loses the lists that lead to
    // its members.
    const std::vector<ObjectId> subtree = Subtree(id, true);
    Unlink(id);
    for (ObjectId each : subtree) ClearSlot(each);
    // Removing the active layer, or an ancestor of it, leaves no active layer, shown as 0.
    if (!Alive(m_activeLayer)) m_activeLayer = 0;
}

std::vector<ObjectId> Document::Subtree(ObjectId id, bool withMembers) const {
    std::vector<ObjectId> out;
    if (!Alive(id)) return out;
    out.push_back(id);
    for (size_t i = 0; i < out.size(); ++i) {
        const ObjectData& data = *m_slots[out[i]];
        for (ObjectId a : data.aux)
            if (Alive(a)) out.push_back(a);
        // Breadth-first over a growing vector. With withMembers false, only the top object's
        // members are skipped. Example: for a group this gives the group, its aux objects and
        // their members, but not the group's own members.
        if (withMembers || i > 0)
            for (ObjectId m : data.members)
                if (Alive(m)) out.push_back(m);
    }
    return out;
}

void Document::RestoreSlot(ObjectId id, ObjectData data) {
    ++m_changes;
    // Only slot numbers already handed out can be revived, since numbers are never reused.
    if (id >= m_slots.size()) return;
    // Told also of a revival, so that a watch learns the slot was empty.
    Changing(id);
    if (m_slots[id]) {
        // The old name is unindexed before the overwrite, so the table keeps no entry that points
        // here under a stale name.
        Unindex(id);
        *m_slots[id] = std::move(data);
    } else {
        m_slots[id] = std::make_unique<ObjectData>(std::move(data));
    }
    Index(id);
    Touch(id);
}

void Document::ClearSlot(ObjectId id) {
    ++m_changes;
    if (!Alive(id)) return;
    Changing(id);
    Unindex(id);
    // The slot stays and its number is not reused. Touch afterwards keeps the removal visible to
    // ForEachChangedSince.
    m_slots[id].reset();
    Touch(id);
}

std::string Document::Dump() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    // Slot order, starting after the empty slot 0, keeps the form canonical.
    for (ObjectId id = 1; id < m_slots.size(); ++id)
        if (m_slots[id]) out.push_back(ObjectToJson(id, *m_slots[id]));
    nlohmann::ordered_json classes = nlohmann::ordered_json::array();
    for (const TXString& name : m_classes) classes.push_back(name.str());
    out.push_back({{"classes", classes}, {"activeLayer", m_activeLayer}});
    return out.dump(1);
}

void Document::Index(ObjectId id) {
    const ObjectData& data = *m_slots[id];
    if (!data.name.IsEmpty()) m_names[data.name] = id;
    if (data.internalIndex) m_internalIndices[data.internalIndex] = id;
    // After a restore, new objects get internal indices above any restored one.
    m_nextInternalIndex = std::max(m_nextInternalIndex, data.internalIndex + 1);
}

void Document::Unindex(ObjectId id) {
    const ObjectData& data = *m_slots[id];
    // An entry is erased only when it points to this id, so another object under the same name
    // keeps its entry.
    if (const auto it = m_names.find(data.name); it != m_names.end() && it->second == id) m_names.erase(it);
    if (const auto it = m_internalIndices.find(data.internalIndex); it != m_internalIndices.end() && it->second == id)
        m_internalIndices.erase(it);
}

int32_t Document::AddClass(const TXString& name) {
    if (name.IsEmpty() || !IsValidUtf8(name.str())) return -1;
    const int32_t found = FindClass(name);
    // An existing name in any ASCII case returns its current id, not a new one.
    if (found >= 0) return found;
    AppendClass(name);
    return ClassCount() - 1;
}

void Document::AppendClass(TXString name) {
    // try_emplace keeps the first id recorded for a name, as FindClass expects.
    m_classIds.try_emplace(name, ClassCount());
    m_classes.push_back(std::move(name));
}

void Document::RemoveClassesFrom(int32_t count) { (void)TakeClassesFrom(count); }

Document::ClassTail Document::TakeClassesFrom(int32_t count) {
    ClassTail tail;
    // Never below 1, so "None" stays. Example: count 0 takes from id 1.
    tail.from = std::max(count, 1);
    const auto keep = static_cast<size_t>(tail.from);
    // When nothing lies past `keep`, the tail comes back empty and nothing changes.
    if (keep >= m_classes.size()) return tail;
    tail.names.assign(m_classes.begin() + static_cast<std::ptrdiff_t>(keep), m_classes.end());
    m_classes.resize(keep);
    for (const TXString& name : tail.names)
        if (const auto it = m_classIds.find(name); it != m_classIds.end() && it->second >= tail.from)
            m_classIds.erase(it);
    // The maps are keyed by id, so lower_bound(from) splits off exactly the tail's entries.
    tail.attributes.insert(m_classAttributes.lower_bound(tail.from), m_classAttributes.end());
    m_classAttributes.erase(m_classAttributes.lower_bound(tail.from), m_classAttributes.end());
    tail.descriptions.insert(m_classDescriptions.lower_bound(tail.from), m_classDescriptions.end());
    m_classDescriptions.erase(m_classDescriptions.lower_bound(tail.from), m_classDescriptions.end());
    return tail;
}

bool Document::PutBackClasses(ClassTail tail) {
    // Example: a tail from id 5 cannot rejoin a list that now holds 6 classes, because ids 5 and
    // up would name other classes.
    if (tail.from != ClassCount()) return false;
    for (TXString& name : tail.names) AppendClass(std::move(name));
    // The tail's keys were removed from these maps and re-added past the cut, so merge moves every
    // entry back.
    m_classAttributes.merge(tail.attributes);
    m_classDescriptions.merge(tail.descriptions);
    return true;
}

int32_t Document::FindClass(const TXString& name) const {
    const auto it = m_classIds.find(name);
    return it == m_classIds.end() ? -1 : it->second;
}

RVLineMarker Document::ClassArrow(int32_t id) const { return ClassAttributes(id).arrow; }

bool Document::SetClassArrow(int32_t id, const RVLineMarker& arrow) {
    RVClassAttributes attributes = ClassAttributes(id);
    attributes.arrow = arrow;
    return SetClassAttributes(id, attributes);
}

RVClassAttributes Document::ClassAttributes(int32_t id) const {
    const auto it = m_classAttributes.find(id);
    return it == m_classAttributes.end() ? RVClassAttributes{} : it->second;
}

bool Document::SetClassAttributes(int32_t id, const RVClassAttributes& attributes) {
    // Ids that name no class and non-finite arrow sizes are refused before anything is counted.
    if (id < 0 || id >= ClassCount() || !std::isfinite(attributes.arrow.size)) return false;
    ++m_changes;
    // Defaults are erased rather than stored, so the map holds only classes the user changed.
    if (attributes == RVClassAttributes{})
        m_classAttributes.erase(id);
    else
        m_classAttributes[id] = attributes;
    return true;
}

TXString Document::ClassDescription(int32_t id) const {
    const auto it = m_classDescriptions.find(id);
    return it == m_classDescriptions.end() ? TXString() : it->second;
}

bool Document::SetClassDescription(int32_t id, const TXString& description) {
    if (id < 0 || id >= ClassCount() || !IsValidUtf8(description.str())) return false;
    ++m_changes;
    // An empty description is erased rather than stored, so ClassDescription gives the empty
    // default again.
    if (description.IsEmpty())
        m_classDescriptions.erase(id);
    else
        m_classDescriptions[id] = description;
    return true;
}

TXString Document::ClassName(int32_t id) const {
    // Any id outside 0 to ClassCount()-1 gives an empty name.
    return id >= 0 && id < ClassCount() ? m_classes[static_cast<size_t>(id)] : TXString();
}

bool Document::SetLengthDecimals(int32_t decimals) {
    if (decimals < 0 || decimals > 10) return false;
    m_lengthDecimals = decimals;
    return true;
}

bool Document::SetDecimalSeparator(char separator) {
    // The cast to unsigned char keeps std::ispunct defined for negative char values. The signs are
    // refused because they can start a number.
    if (!std::ispunct(static_cast<unsigned char>(separator)) || separator == '+' || separator == '-') return false;
    m_decimalSeparator = separator;
    return true;
}

}  // namespace StandIn
