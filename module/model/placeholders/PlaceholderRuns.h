#pragma once
// Runs of placeholders: the index of their ends that searches share, the
// associations recorded on both sides of every touch, the walks over a run,
// spreading a classification along it and the crossing of two runs.
//
// PlaceholderEndIndex files every placeholder's ends in cells of the tolerance
// and its straight run in cells about a run long, so a search examines only
// candidates that can touch, in drawing order, with the result of a walk over
// all. Walks over associations use a visited set and an explicit stack, so a
// long run cannot overflow the call stack. Splitting hands the new half every
// parameter of the old one.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "RVGeometry.h"
#include "model/placeholders/RVMEPPlaceholderObj.h"

namespace Norvaskel {

// The end points and single segments of every placeholder of a discipline,
// in cells, so a search looks only at what can touch. Made once for a
// command; it reads the drawing as it was when made.
class PlaceholderEndIndex {
public:
    explicit PlaceholderEndIndex(Discipline discipline);
    // Over the given placeholders instead of all of the discipline.
    explicit PlaceholderEndIndex(const std::vector<RVHandle>& placeholders);

    struct Entry {
        RVHandle Object = nullptr;
        std::vector<RVPoint3D> Ends;  // world; start, end
        bool Straight = false;        // a path of exactly two vertices
    };

    // Candidates that may touch one of the points, in drawing order.
    [[nodiscard]] std::vector<const Entry*> Candidates(const std::vector<RVPoint3D>& points) const;
    size_t Size() const { return m_entries.size(); }

private:
    void Build(const std::vector<RVHandle>& placeholders);
    void AddSegment(size_t entry);

    std::vector<Entry> m_entries;
    std::unordered_map<uint64_t, std::vector<size_t>> m_endCells;
    std::unordered_map<uint64_t, std::vector<size_t>> m_runCells;
    double m_runCell = 1000;
};

// Removes the object from every association that lists it, then empties its own.
void DetachPlaceholderAssociations(RVHandle object);
// Appends what the object is associated with (keys 0, 1, 2) not yet listed;
// with `walk`, the whole connected set, the object included when a
// neighbour lists it.
void CollectAssociatedObjects(std::vector<RVHandle>& list, RVHandle object, bool walk);
// Appends the placeholders associated at the object's ends that run in
// line with it (equal or opposite plan direction); with `walk`, on along
// the line. True when this call appended any.
bool CollectAlignedPlaceholders(std::vector<RVHandle>& list, RVHandle object, bool walk);
// Gives every placeholder connected to the object its "Family" and
// "FamilyType"; a step of its own unless a host step is already open, which
// it then records into. False when a placeholder could not take them: its own
// step is then discarded.
[[nodiscard]] bool SpreadClassification(RVHandle object);

// A run taking part in a crossing: its placeholder (in), its world path and
// the crossing point (out).
struct PlaceholderRunRecord {
    RVPolygon3D Path;
    RVPoint3D Crossing;
    RVHandle Object = nullptr;
};
// Where the first run, moved by `offset`, crosses the second in one point;
// false for other families, bent runs, and parallel or missing crossings.
bool JoinPlaceholdersAtIntersection(PlaceholderRunRecord& first, PlaceholderRunRecord& second, const RVVector3D& offset,
                                    bool& atStart, bool& atEnd);

}  // namespace Norvaskel
