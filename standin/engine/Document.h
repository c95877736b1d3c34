#pragma once
// The in-memory document: every object lives in a numbered slot; slots of
// deleted objects stay empty (their number is never reused), so undo can bring
// an object back under its old handle and a stale handle never names another
// object.
//
// Objects sit in numbered slots with type code, name, container, ordered
// members, attached objects, internal index, class, selection and properties
// by code. A handle carries the document's serial and the slot number and the
// engine checks both, so a stale handle (deleted object), a handle of another
// document or a made-up value names no object. Name and internal-index
// look-ups are hash look-ups. Names are unique and compared without regard to
// ASCII case everywhere (look-up, renaming, collisions), as the host compares
// them.
//
// The document also keeps what is document-wide rather than an object's: the
// class list (ids are places in the list, 0 is "None"; with their attributes
// and descriptions saved, not undone), the
// length decimals (0 to 10, 2 by default; LengthToText writes that many,
// GetDocumentUnits reports them), the user origin (GetUserOrigin), the decimal
// separator ("." by default) and the unit system (ImperialUnits), all saved.
// The change count backs GetDocumentChangeMark: with the serial it lets the
// module keep what it read while nothing changed.
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "IfcTypeMappings.h"
#include "ObjectData.h"
#include "sdk/SDKClasses.h"
#include "sdk/SDKTypes.h"

namespace StandIn {

class Document {
public:
    Document();

    // Handles carry the document's serial, so a handle of another (or a
    // closed) document names no object here.
    RVHandle ToHandle(ObjectId id) const;
    ObjectId FromHandle(RVHandle handle) const;

    ObjectId Root() const { return m_root; }
    ObjectId ActiveLayer() const { return m_activeLayer; }
    // The container of the document's resources (list kind 57): record
    // formats, and other document-wide objects kept there; it is no member of
    // the root.
    ObjectId ResourceList() const { return m_resourceList; }
    void SetActiveLayer(ObjectId layer) { m_activeLayer = layer; }

    // Creates an object as the last member of `container` (aux objects are
    // attached with Attach instead). False name collisions leave it unnamed.
    ObjectId Create(int16_t type, ObjectId container, const TXString& name = {});
    ObjectId CreateAux(int16_t type, ObjectId owner);

    bool Alive(ObjectId id) const { return id < m_slots.size() && m_slots[id]; }
    const ObjectData* Get(ObjectId id) const { return Alive(id) ? m_slots[id].get() : nullptr; }
    // The object a handle names, or its kind's state (ResolveAs<PolygonData>);
    // null for a stale or foreign handle or an object of another kind.
    template <class T = ObjectData>
    const T* ResolveAs(RVHandle handle) const {
        return StateOf<T>(Get(FromHandle(handle)));
    }
    // The same for a change: the object counts as changed (Edit) once the
    // handle names it, whatever its kind.
    template <class T = ObjectData>
    T* EditAs(RVHandle handle) {
        return StateOf<T>(Edit(FromHandle(handle)));
    }
    // Mutable access for fields that no index depends on; use the operations
    // below for names, containers and indices.
    ObjectData* Edit(ObjectId id) {
        if (!Alive(id)) return nullptr;
        Changing(id);
        ++m_changes;
        Touch(id);
        return m_slots[id].get();
    }
    // Grows with every change of an object (every mutable access counts), so
    // an equal count means nothing changed in between.
    uint64_t ChangeCount() const { return m_changes; }
    // The change count at the object's last change: every mutable access, a
    // new name, place or member, and undo putting it back raise it, so an
    // equal mark means the object is as it was, at the cost of one number
    // however much the object holds. Session state, not saved: a reopened
    // document is another document (another serial), its marks start at 0.
    uint64_t ObjectChangeMark(ObjectId id) const { return id < m_objectMarks.size() ? m_objectMarks[id] : 0; }
    // Calls `visit` with each object whose last change came after the change
    // count `since`, the latest first, removed ones among them: it costs what
    // changed since, however large the document.
    template <class Visit>
    void ForEachChangedSince(uint64_t since, Visit visit) const {
        for (ObjectId id = m_latest; id != 0 && m_objectMarks[id] > since; id = m_earlier[id]) visit(id);
    }
    // The handle the object has, or had before it was removed.
    RVHandle FormerHandle(ObjectId id) const;

    ObjectId FindByName(const TXString& name) const;
    ObjectId FindByInternalIndex(int32_t index) const;
    bool Rename(ObjectId id, const TXString& name);
    // Moves a member to `container` at `position` (-1: the end). No object
    // goes inside itself, no symbol definition comes to draw itself, and a
    // record is never a member: it only hangs on an object.
    bool Move(ObjectId id, ObjectId container, int64_t position = -1);
    // Whether `shown` (an object, or a definition about to be shown by a new
    // instance) placed inside `container` would make a symbol definition
    // draw itself: a definition holding the container is drawn by `shown`,
    // directly or through the definitions its instances show.
    bool WouldDrawItself(ObjectId shown, ObjectId container) const;
    // Attaches an object to `owner` as its last attached object.
    bool Attach(ObjectId id, ObjectId owner);
    // Takes the object out of its container's members or its owner's attached
    // objects; it stays alive, with no parent.
    void Detach(ObjectId id);
    // Where an object sits: its parent, whether among the parent's members
    // or attached objects, and its position in that list (-1 for none).
    struct Place {
        ObjectId parent = 0;
        bool attached = false;
        int64_t position = -1;
    };
    Place PlaceOf(ObjectId id) const;
    // Puts an object back where PlaceOf found it (no parent: taken out). For
    // undo, which brings back an earlier state step by step: it refuses only
    // what would put the object inside itself.
    bool PutBack(ObjectId id, const Place& place);
    // Removes the object with its members and attached objects.
    void Remove(ObjectId id);

    // Ids of the object, its attached objects and (when asked) its members,
    // recursively, parent before child.
    std::vector<ObjectId> Subtree(ObjectId id, bool withMembers) const;
    // Puts a slot's state back as a snapshot held it, reviving a removed object
    // and keeping the name and index tables in step; container lists are
    // taken from the snapshot as they are.
    void RestoreSlot(ObjectId id, ObjectData data);
    // Empties a slot without touching any container list.
    void ClearSlot(ObjectId id);

    // Every live object in a canonical text form: two documents with equal
    // dumps hold the same objects in the same state.
    std::string Dump() const;

    size_t SlotCount() const { return m_slots.size(); }

    // Told of every change to an object before it is made (every mutable
    // access, a new name, place or member, a restore, a removal), so that
    // what it reads of the object then is the object as it was.
    class ChangeWatch {
    public:
        virtual void BeforeChange(ObjectId id) = 0;

    protected:
        ChangeWatch() = default;
        ~ChangeWatch() = default;
        ChangeWatch(const ChangeWatch&) = default;
        ChangeWatch& operator=(const ChangeWatch&) = default;
    };
    // One watch at a time, the document's undo history; null for none.
    void SetChangeWatch(ChangeWatch* watch) { m_watch = watch; }

    // Classes by id, their place in the list; class 0 is "None". Names are
    // unique without regard to ASCII case. Classes go only when the undo step
    // that made them is undone.
    int32_t AddClass(const TXString& name);  // the id of the class of that name, made when missing; -1 for ""
    void RemoveClassesFrom(int32_t count);   // the classes from id `count` on; "None" stays
    // The classes from id `from` on, with what the user gave them: what
    // undoing a step takes away and redoing it puts back.
    struct ClassTail {
        int32_t from = 1;
        std::vector<TXString> names;
        std::map<int32_t, RVClassAttributes> attributes;
        std::map<int32_t, TXString> descriptions;
    };
    ClassTail TakeClassesFrom(int32_t count);  // as RemoveClassesFrom, keeping what it removes
    // Appends the classes again; false, nothing changed, unless the list ends
    // where they began: their ids must mean them again.
    bool PutBackClasses(ClassTail tail);
    int32_t FindClass(const TXString& name) const;  // -1 when there is none; a hash look-up
    TXString ClassName(int32_t id) const;           // empty for no class
    int32_t ClassCount() const { return static_cast<int32_t>(m_classes.size()); }
    // The arrow a class gives the lines of its objects that show a direction;
    // none until the user sets one.
    RVLineMarker ClassArrow(int32_t id) const;
    bool SetClassArrow(int32_t id, const RVLineMarker& arrow);
    // Everything a class gives its objects (the arrow among it); the
    // defaults until the user sets them. False for an id that names no class.
    RVClassAttributes ClassAttributes(int32_t id) const;
    bool SetClassAttributes(int32_t id, const RVClassAttributes& attributes);
    // The user's description of a class; empty until given one.
    TXString ClassDescription(int32_t id) const;
    bool SetClassDescription(int32_t id, const TXString& description);

    // The decimal separator of the document's number format, "." by default.
    char DecimalSeparator() const { return m_decimalSeparator; }
    // Only punctuation other than the signs can separate decimals; false for
    // anything else.
    bool SetDecimalSeparator(char separator);
    uint32_t Serial() const { return m_serial; }
    // The unit system: object types made in the document take their imperial
    // or their metric defaults.
    bool ImperialUnits() const { return m_imperialUnits; }
    void SetImperialUnits(bool imperial) { m_imperialUnits = imperial; }
    // The decimals lengths are shown with, 0 to 10; 2 by default.
    int32_t LengthDecimals() const { return m_lengthDecimals; }
    bool SetLengthDecimals(int32_t decimals);
    // Where the user's coordinates start, in the document's own ones.
    const RVPoint2D& UserOrigin() const { return m_userOrigin; }
    void SetUserOrigin(const RVPoint2D& origin) { m_userOrigin = origin; }
    // The IFC type mappings, saved; not undone, as the host's are not.
    IfcTypeMappings& IfcMappings() { return m_ifcMappings; }
    const IfcTypeMappings& IfcMappings() const { return m_ifcMappings; }

private:
    friend class DocumentFile;

    template <class T, class Data>
    static std::conditional_t<std::is_const_v<Data>, const T*, T*> StateOf(Data* data) {
        if constexpr (std::is_same_v<T, ObjectData>) {
            return data;
        } else {
            return data ? data->template As<T>() : nullptr;
        }
    }

    void Changing(ObjectId id) {
        if (m_watch) m_watch->BeforeChange(id);
    }
    // Marks the object changed by the change just counted.
    void Touch(ObjectId id) {
        if (id == 0 || id >= m_slots.size()) return;
        if (m_objectMarks.size() < m_slots.size()) {
            m_objectMarks.resize(m_slots.size());
            m_earlier.resize(m_slots.size());
            m_later.resize(m_slots.size());
        }
        m_objectMarks[id] = m_changes;
        if (id == m_latest) return;
        // To the front of the list of changes, out of where it stood.
        if (m_later[id]) m_earlier[m_later[id]] = m_earlier[id];
        if (m_earlier[id]) m_later[m_earlier[id]] = m_later[id];
        m_earlier[id] = m_latest;
        m_later[id] = 0;
        if (m_latest) m_later[m_latest] = id;
        m_latest = id;
    }
    void Unlink(ObjectId id);
    // Notes where an object now stands in its parent's list.
    void NoteHint(ObjectId id, size_t position) {
        if (m_positionHints.size() <= id) m_positionHints.resize(m_slots.size());
        m_positionHints[id] = position;
    }
    bool Inside(ObjectId container, ObjectId id) const;
    // Appends a class under the next id; the index keeps the first id of
    // each name, which is the one FindClass gives.
    void AppendClass(TXString name);
    void Index(ObjectId id);
    void Unindex(ObjectId id);

    uint32_t m_serial;
    // An object stays where it is while others are made, so what Get and
    // Edit give stays valid; an empty slot costs a pointer.
    std::vector<std::unique_ptr<ObjectData>> m_slots;
    // Where each object was last seen in its parent's list, by slot: PlaceOf
    // checks it first, so walking the members of one container in turn does
    // not search the list for each.
    mutable std::vector<size_t> m_positionHints;
    std::unordered_map<TXString, ObjectId, TXStringNoCaseHash, TXStringNoCaseEqual> m_names;
    std::unordered_map<int32_t, ObjectId> m_internalIndices;
    int32_t m_nextInternalIndex = 1;
    ObjectId m_root = 0;
    ObjectId m_activeLayer = 0;
    ObjectId m_resourceList = 0;
    char m_decimalSeparator = '.';
    bool m_imperialUnits = false;
    int32_t m_lengthDecimals = 2;
    RVPoint2D m_userOrigin;
    uint64_t m_changes = 0;
    std::vector<uint64_t> m_objectMarks;  // by slot; see ObjectChangeMark
    // The objects by their last change, a list linked through the slots
    // from the latest (0 ends it): see ForEachChangedSince.
    std::vector<ObjectId> m_earlier;
    std::vector<ObjectId> m_later;
    ObjectId m_latest = 0;
    std::vector<TXString> m_classes;
    std::unordered_map<TXString, int32_t, TXStringNoCaseHash, TXStringNoCaseEqual> m_classIds;  // of m_classes
    std::map<int32_t, RVClassAttributes> m_classAttributes;  // by class id; defaults are not kept
    std::map<int32_t, TXString> m_classDescriptions;         // by class id; empty ones are not kept
    IfcTypeMappings m_ifcMappings;
    ChangeWatch* m_watch = nullptr;
};

}  // namespace StandIn
