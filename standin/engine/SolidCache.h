#pragma once
// The solids of the document's bodies, built by the geometry kernel on the
// first query and kept until the body changes: a kept solid is reused while
// the body's change mark (Document::ObjectChangeMark) and the document are
// those it was built from. Comparing the mark costs the same however much
// the body holds; undo putting a body back marks it changed too.
//
// Beneath that, swept bodies are kept by what they are: the profile and the
// path moved to start at the origin heading along x, so a body of a shape
// built before, wherever it stands and whichever way it heads in plan, is
// the kept solid placed there. A drawing holds few distinct shapes, and its
// bodies get new ids at every regeneration.
#include <string>
#include <unordered_map>

#include "Document.h"
#include "geometry/Solid.h"

namespace StandIn {

class SolidCache {
public:
    // The solid of an extrusion, swept body, lofted solid, wall or solid body in its
    // container's coordinates (its placement applied); empty for any other
    // object or one the kernel cannot build.
    const Geometry::Solid& Of(const Document& doc, ObjectId id);
    // Its tight box, kept with it.
    const Geometry::Box3D& BoundsOf(const Document& doc, ObjectId id);
    void Clear() {
        m_entries.clear();
        m_shapes.clear();
    }
    // How many solids were built: tests tell a kept solid from a new one.
    size_t Builds() const { return m_builds; }
    // How many of them the kernel built, not placed from a kept shape.
    size_t KernelBuilds() const { return m_kernelBuilds; }

private:
    Geometry::Solid Build(const Document& doc, const ObjectData& data);
    // The kept solid of the shape, built by `build` the first time.
    template <typename BuildShape>
    Geometry::Solid Shape(std::string key, BuildShape build);

    struct Entry {
        uint32_t document = 0;  // serial
        uint64_t mark = 0;      // the body's change mark when built
        Geometry::Solid solid;
        std::optional<Geometry::Box3D> bounds;
    };
    Entry* Current(const Document& doc, ObjectId id);

    std::unordered_map<ObjectId, Entry> m_entries;
    std::unordered_map<std::string, Geometry::Solid> m_shapes;
    size_t m_builds = 0;
    size_t m_kernelBuilds = 0;
};

}  // namespace StandIn
