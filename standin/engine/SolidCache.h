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
// bodies get new ids at every regeneration. Lofts are kept alike, by their
// sections moved to the frame they set. A kept solid is placed by its
// location: a body shares the kept surfaces, and so does its box, measured
// once per way the shape is turned and moved to where each body stands.
#include <memory>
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
    // A kept shape, with its boxes by the turn it stands at.
    struct Kept {
        Geometry::Solid solid;
        std::unordered_map<std::string, Geometry::Box3D> boxes;
    };
    struct Built {
        Geometry::Solid solid;
        std::shared_ptr<Kept> kept;  // what it was placed from; null when built for it alone
    };
    Built Build(const Document& doc, const ObjectData& data);
    // The kept solid of the shape, built by `build` the first time.
    template <typename BuildShape>
    std::shared_ptr<Kept> Shape(std::string key, BuildShape build);
    static Geometry::Box3D KeptBounds(Kept& kept, const Geometry::Solid& placed);

    struct Entry {
        uint32_t document = 0;  // serial
        uint64_t mark = 0;      // the body's change mark when built
        Geometry::Solid solid;
        std::shared_ptr<Kept> kept;
        std::optional<Geometry::Box3D> bounds;
    };
    Entry* Current(const Document& doc, ObjectId id);

    std::unordered_map<ObjectId, Entry> m_entries;
    std::unordered_map<std::string, std::shared_ptr<Kept>> m_shapes;
    size_t m_builds = 0;
    size_t m_kernelBuilds = 0;
};

}  // namespace StandIn
