/*
 * Keeps, per discipline, a slot-addressed table of component entries with their connection points,
 * filed in point cells and, for two-vertex segment groups and junctions, in run cells. Build lists
 * every layer's members in order. Update uses the host's list of objects changed since the stored
 * change mark, sorting them into components to read again and layers to list again, and falls back
 * to Build when the layers or their elevations differ, or when the change touches the root's or
 * the resources' contents. Slots are recycled through a free list, and Drop and Read keep the
 * cells in step with each entry's points. Reorder derives the drawing order, each slot's rank and
 * the running count of entries with points that the search relies on.
 */
#include "model/components/ConnectionIndex.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/host/ObjectCollector.h"
#include "model/components/ComponentFactory.h"
#include "model/components/ConnectionSearch.h"
#include "model/components/RVMEPComponentObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// A parametric object of the discipline's component types (all three for
// kNone), as the drawing's collector takes it.
bool IsComponentOf(RVHandle object, Discipline discipline) {
    // Objects that are not parametric are rejected before their name is read; the name is compared
    // without case against the format name of each allowed discipline.
    if (gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric) return false;
    const TXString name = GetCollectedObjectName(object, RVObjectType::kParametric);
    for (Discipline each : {Discipline::kPiping, Discipline::kDucting, Discipline::kCableCarrier})
        if ((discipline == Discipline::kNone || discipline == each) &&
            name.EqualNoCase(GetMEPComponentObjectName(each)))
            return true;
    return false;
}

// Callback for the host's enumerations: it appends each handle to the vector passed as context.
void Collect(RVHandle object, void* context) { static_cast<std::vector<RVHandle>*>(context)->push_back(object); }

}  // namespace

bool ConnectionIndex::Holds(RVHandle object) const { return m_slotOf.contains(object); }

// Gives the rank from the last Reorder; none for a handle missing from m_slotOf, which includes
// every dropped component.
std::optional<uint32_t> ConnectionIndex::RankOf(RVHandle component) const {
    const auto it = m_slotOf.find(component);
    if (it == m_slotOf.end()) return std::nullopt;
    return m_rank[it->second];
}

// Maps slots to ranks, sorts them and removes repeats, then maps the ranks back to slots; for
// example, slots {7, 3, 7} with ranks 5, 2, 5 become ranks {2, 5} and then slots {3, 7}. Every
// slot passed in must be in the current order.
void ConnectionIndex::SortByRank(std::vector<uint32_t>& slots) const {
    for (uint32_t& slot : slots) slot = m_rank[slot];
    std::ranges::sort(slots);
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    for (uint32_t& rank : slots) rank = m_order[rank];
}

std::vector<const ConnectionIndex::Entry*> ConnectionIndex::Listing() const {
    std::vector<const Entry*> listing;
    listing.reserve(m_order.size());
    for (uint32_t slot : m_order) listing.push_back(&m_entries[slot]);
    return listing;
}

std::vector<ConnectionIndex::Layer> ConnectionIndex::CurrentLayers() const {
    std::vector<RVHandle> handles;
    gSDK->ForEachLayer(&Collect, &handles);
    std::vector<Layer> layers;
    layers.reserve(handles.size());
    // Layers come in the host's enumeration order with their elevation, and their slots are left
    // empty for ListLayer to fill.
    for (RVHandle layer : handles) layers.push_back({layer, gSDK->GetLayerElevation(layer), {}});
    return layers;
}

uint32_t ConnectionIndex::Add(RVHandle component, RVHandle layer) {
    uint32_t slot = 0;
    // Reuses the last freed slot when there is one, so slot numbers stay below the largest number
    // of entries held at once; the entry is live and read at once, which files its points.
    if (m_free.empty()) {
        slot = static_cast<uint32_t>(m_entries.size());
        m_entries.emplace_back();
    } else {
        slot = m_free.back();
        m_free.pop_back();
    }
    m_entries[slot] = {component, layer, {}, false, true};
    m_slotOf[component] = slot;
    Read(slot);
    return slot;
}

void ConnectionIndex::Drop(uint32_t slot) {
    // Unfiles the entry's points and run before clearing it, because the cells are keyed on its
    // current points; the cleared entry is not live, and its slot goes on the free list.
    Entry& entry = m_entries[slot];
    for (const RVPoint3D& p : entry.points) m_cells.Remove(p, slot);
    if (entry.run) m_runs.Remove(slot);
    m_slotOf.erase(entry.component);
    entry = {};
    m_free.push_back(slot);
}

// The points as the search compares them: a group's are the ends of its
// path, read without the whole wrapper.
void ConnectionIndex::Read(uint32_t slot) {
    Entry& entry = m_entries[slot];
    // The old points come out of the cells before the new ones are read, so an entry is never left
    // filed under stale points.
    for (const RVPoint3D& p : entry.points) m_cells.Remove(p, slot);
    if (entry.run) m_runs.Remove(slot);
    Discipline discipline = Discipline::kNone;
    ComponentType type = ComponentType::kUnknown;
    std::vector<RVPoint3D> points;
    RVPolygon3D path;
    // A segment group's points are its path ends turned into world points; any other component
    // gives its connection points through its wrapper. A handle that is no component ends up with
    // no points and no run.
    if (IdentifyMEPComponent(entry.component, discipline, type) && type == ComponentType::kSegmentGroup) {
        path = ReadComponentPath(entry.component);
        points = ComponentEndPoints(entry.component, path);
    } else if (const std::unique_ptr<RVMEPComponentObj> wrapper =
                   CreateMEPComponentObj(entry.component, discipline, type)) {
        wrapper->GetConnectionPoints(points);
        wrapper->GetPath3D(path, false);
    }
    // A run is filed only for a segment group or junction whose path has exactly two vertices and
    // that has at least two points; the run spans its first two points.
    entry.run = (type == ComponentType::kSegmentGroup || type == ComponentType::kJunction) &&
                path.vertices.size() == 2 && points.size() >= 2;
    entry.points = std::move(points);
    for (const RVPoint3D& p : entry.points) m_cells.Add(p, slot);
    if (entry.run) m_runs.Add({entry.points[0], entry.points[1]}, slot);
}

// The layer's components in the order of its members: those held keep
// their entries, new ones are read.
void ConnectionIndex::ListLayer(Layer& layer) {
    layer.slots.clear();
    // Walks the members in order: a held handle keeps its slot and is assigned to this layer, any
    // other member that is a component of this discipline gets a new slot, and everything else is
    // skipped.
    for (RVHandle member = gSDK->GetFirstMemberObject(layer.layer); member; member = gSDK->GetNextObject(member)) {
        if (const auto it = m_slotOf.find(member); it != m_slotOf.end()) {
            m_entries[it->second].layer = layer.layer;
            layer.slots.push_back(it->second);
        } else if (IsComponentOf(member, m_discipline)) {
            layer.slots.push_back(Add(member, layer.layer));
        }
    }
}

void ConnectionIndex::Reorder() {
    m_order.clear();
    // Drawing order goes layer by layer, each in member order; slots outside the order are left at
    // rank 0.
    for (const Layer& layer : m_layers) m_order.insert(m_order.end(), layer.slots.begin(), layer.slots.end());
    m_rank.assign(m_entries.size(), 0);
    // m_withPointsBefore[r] counts the entries with points among ranks below r, so it is one
    // longer than the order; for example, points present, absent, present give 0, 1, 1, 2.
    m_withPointsBefore.assign(1, 0);
    m_withPointsBefore.reserve(m_order.size() + 1);
    for (size_t rank = 0; rank < m_order.size(); ++rank) {
        m_rank[m_order[rank]] = static_cast<uint32_t>(rank);
        m_withPointsBefore.push_back(m_withPointsBefore.back() + (m_entries[m_order[rank]].points.empty() ? 0 : 1));
    }
}

void ConnectionIndex::Build() {
    // Everything is cleared, the free list included, so slot numbers restart from zero.
    m_entries.clear();
    m_free.clear();
    m_slotOf.clear();
    m_cells.Clear();
    m_runs.Clear();
    m_layers = CurrentLayers();
    for (Layer& layer : m_layers) ListLayer(layer);
    Reorder();
    m_made = true;
    ++m_builds;
    // Reading the components may have completed settings formats.
    m_mark = gSDK->GetDocumentChangeMark();
}

bool ConnectionIndex::Sort(const std::vector<RVHandle>& changed, Changes& changes) const {
    const RVHandle root = gSDK->GetDocumentRoot();
    const RVHandle resources = gSDK->GetDocumentList(root, RVDocumentList::kResources);
    for (RVHandle object : changed) {
        // A changed object that is already held is marked dirty directly; the climb below then
        // finds the layer above it and the child just under that layer.
        if (Holds(object)) changes.dirty.insert(object);
        RVHandle inside = nullptr;  // the chain's object right below `at`
        RVHandle at = object;
        while (at && gSDK->GetObjectTypeCode(at) != RVObjectType::kLayer) {
            inside = at;
            at = gSDK->GetParentObject(at);
        }
        if (at && !inside) {
            // The layer itself: its members, or its height.
            changes.relist.insert(at);
            changes.layers = true;
        } else if (at) {
            // What a layer holds counts only through a component of ours it
            // is or lies in.
            if (IsComponentOf(inside, m_discipline)) changes.dirty.insert(inside);
        } else if (object == root) {
            changes.layers = true;
        } else if (inside == root || inside == resources) {
            // Record formats, settings, the root's own records: whatever
            // a component reads of them may have changed.
            return false;
        }
        // Anything else stands outside the drawing, or is gone.
    }
    // Reached only when every changed object could be placed, so the caller can update in place.
    return true;
}

bool ConnectionIndex::ReadAgain(Changes& changes) {
    bool reorder = false;
    // The component's current parent decides its fate: a handle not yet held gets its layer listed
    // again, a held one still on its layer and still of this discipline is read again, and
    // anything else is unlisted and dropped.
    for (RVHandle component : changes.dirty) {
        const auto it = m_slotOf.find(component);
        const RVHandle layer = gSDK->GetParentObject(component);
        if (it == m_slotOf.end()) {
            // A component new to the index: its layer gives its place.
            changes.relist.insert(layer);
            continue;
        }
        const uint32_t slot = it->second;
        if (layer == m_entries[slot].layer && IsComponentOf(component, m_discipline)) {
            const bool hadPoints = !m_entries[slot].points.empty();
            Read(slot);
            // The order data needs rebuilding only when the entry gained its first points or lost
            // all of them, since m_withPointsBefore counts entries with points; points that merely
            // moved need no Reorder.
            reorder = reorder || hadPoints != !m_entries[slot].points.empty();
            continue;
        }
        // Gone, moved elsewhere, or no component of ours any more.
        for (Layer& each : m_layers)
            if (each.layer == m_entries[slot].layer) std::erase(each.slots, slot);
        Drop(slot);
        // The new parent, when there is one, is listed again so that a component moved to another
        // layer is found there.
        if (layer) changes.relist.insert(layer);
        reorder = true;
    }
    return reorder;
}

void ConnectionIndex::Update() {
    // An unchanged change mark means the index already matches the document.
    if (m_made && m_mark == gSDK->GetDocumentChangeMark()) return;
    std::vector<RVHandle> changed;
    // First use, or a host that cannot list the changes since the mark, leads to a full build.
    if (!m_made || !gSDK->ForEachObjectChangedSince(m_mark, &Collect, &changed)) return Build();
    // Components to read again (or drop), and layers to list again.
    Changes changes;
    if (!Sort(changed, changes)) return Build();
    // A layer change is absorbed only while the list of layers and their elevations is unchanged;
    // otherwise the whole index is built again.
    if (changes.layers) {
        const std::vector<Layer> now = CurrentLayers();
        const bool same = std::ranges::equal(now, m_layers, [](const Layer& a, const Layer& b) {
            return a.layer == b.layer && a.elevation == b.elevation;
        });
        if (!same) return Build();
    }
    bool reorder = ReadAgain(changes);
    for (Layer& layer : m_layers)
        if (changes.relist.contains(layer.layer)) {
            // Listing a layer again can add new entries, so the order is rebuilt afterwards.
            ListLayer(layer);
            reorder = true;
        }
    if (reorder) {
        // Entries no layer lists any more have left the drawing.
        std::vector<bool> listed(m_entries.size(), false);
        for (const Layer& layer : m_layers)
            for (uint32_t slot : layer.slots) listed[slot] = true;
        for (uint32_t slot = 0; slot < m_entries.size(); ++slot)
            if (m_entries[slot].live && !listed[slot]) Drop(slot);
        Reorder();
    }
    // The mark is taken after reading, as in Build, so changes made by the reading itself are not
    // seen again.
    m_mark = gSDK->GetDocumentChangeMark();
}

const ConnectionIndex& ConnectionIndexOf(Discipline discipline) {
    // One index per discipline code, made on first request and kept for the rest of the process;
    // codes outside 0 to 3 are clamped onto the end slots.
    static std::array<std::optional<ConnectionIndex>, 4> indices;
    const auto at = static_cast<size_t>(std::clamp(ToCode(discipline), 0, 3));
    std::optional<ConnectionIndex>& index = indices[at];
    if (!index) index.emplace(discipline);
    index->Update();
    return *index;
}

}  // namespace Norvaskel
