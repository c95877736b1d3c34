#pragma once
// Every component of one discipline with its connection points, in drawing
// order, and the cells that file the points and the straight runs: what the
// connection search looks candidates up in.
//
// The index follows the document by the objects that changed since it was
// last brought up to date (ForEachObjectChangedSince), so an edit costs what
// it touched, not the size of the drawing: a component that changed, or
// whose contents did, is read again; a layer whose members came, went or
// moved is listed again for its order. A change it cannot place (the layers
// themselves, the root's or the resources' contents) makes it again from the
// whole drawing. Either way it answers as one made afresh would.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "RVGeometry.h"
#include "core/records/MEPComponentProperties.h"
#include "model/components/PointCells.h"
#include "model/components/RunCells.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

class ConnectionIndex {
public:
    // What one component contributes: its handle, its connection points in
    // world coordinates and, for a straight segment group or junction, the
    // run between its two ends.
    struct Entry {
        RVHandle component = nullptr;
        RVHandle layer = nullptr;
        std::vector<RVPoint3D> points;
        bool run = false;
        bool live = false;
    };

    explicit ConnectionIndex(Discipline discipline) : m_discipline(discipline) {}

    // Brings the index up to the open document.
    void Update();
    // Makes it again from the whole drawing.
    void Build();

    // The live entries in drawing order.
    std::vector<const Entry*> Listing() const;
    // How many times it was made from the whole drawing.
    size_t Builds() const { return m_builds; }

    // The slots of the entries with a point in the cells round `p`, or with
    // a run that `p` lies on (repeats possible).
    const PointCells& Cells() const { return m_cells; }
    const RunCells& Runs() const { return m_runs; }
    const Entry& At(uint32_t slot) const { return m_entries[slot]; }
    // A slot's place in drawing order.
    uint32_t Rank(uint32_t slot) const { return m_rank[slot]; }
    // The slot at a place in drawing order.
    uint32_t SlotAt(uint32_t rank) const { return m_order[rank]; }
    // The place of the component; none for one the index does not hold.
    std::optional<uint32_t> RankOf(RVHandle component) const;
    // How many entries with points come before the place.
    uint32_t WithPointsBefore(uint32_t rank) const { return m_withPointsBefore[rank]; }
    // Sorts slots into drawing order, each once.
    void SortByRank(std::vector<uint32_t>& slots) const;

private:
    struct Layer {
        RVHandle layer = nullptr;
        double elevation = 0;
        std::vector<uint32_t> slots;  // its components, in order
    };

    // What the objects that changed ask of the index.
    struct Changes {
        std::unordered_set<RVHandle> dirty;   // components to read again, or drop
        std::unordered_set<RVHandle> relist;  // layers to list again
        bool layers = false;                  // the layers themselves may differ
    };
    // Files the changed objects; false for a change the index cannot place.
    bool Sort(const std::vector<RVHandle>& changed, Changes& changes) const;
    // Reads the dirty components again; true when the drawing's order moved.
    bool ReadAgain(Changes& changes);

    bool Holds(RVHandle object) const;
    uint32_t Add(RVHandle component, RVHandle layer);
    void Drop(uint32_t slot);
    void Read(uint32_t slot);
    void ListLayer(Layer& layer);
    void Reorder();
    std::vector<Layer> CurrentLayers() const;

    Discipline m_discipline;
    uint64_t m_mark = 0;
    bool m_made = false;
    size_t m_builds = 0;
    std::vector<Entry> m_entries;  // by slot
    std::vector<uint32_t> m_free;
    std::unordered_map<RVHandle, uint32_t> m_slotOf;
    std::vector<Layer> m_layers;
    std::vector<uint32_t> m_order;  // slots in drawing order
    std::vector<uint32_t> m_rank;   // by slot
    std::vector<uint32_t> m_withPointsBefore;
    PointCells m_cells;
    RunCells m_runs;
};

// The index of the discipline (kNone: every discipline), brought up to the
// open document.
const ConnectionIndex& ConnectionIndexOf(Discipline discipline);

}  // namespace Norvaskel
