#pragma once
// The wrapper of one void object ("NK_Void") for one event or command: it
// reads the void's parameters into a VoidProperties block, sizes the opening
// from the net size and the void settings, draws the void, keeps its IFC
// entity, changes its status with a history comment, and makes new voids.
//
// The gross size adds the clearances of the discipline's column, each half
// size rounded up to the settings' step; the opening's body is swept along the
// first segment of the path; the IFC entity is "IfcOpeningElement" while the
// void is pending or accepted. A status change records the void before it
// changes it. The hole solid handed to the host is the outline extruded past
// the body on both sides for a void on a path, and a copy of its own body for
// an accepted void inside its wall (or one that clipped its slab). Accepting
// a void in a slab cuts its opening out of the slab's surface with the
// host's "Clip Surface"; leaving accepted takes the clip away again.
#include <optional>
#include <vector>

#include "model/path/RVPathObj.h"
#include "sdk/SDKTraversal.h"
#include "voids/VoidProperties.h"
#include "voids/VoidRecords.h"

namespace Norvaskel {

// The walk that lists voids: every layer's objects and what they contain.
constexpr int16_t kVoidListTraversal = RVTraversal::kAllDrawing | RVTraversal::kDescendIntoAll;

}  // namespace Norvaskel

namespace RVFC::RVObjects {

class RVVoidObj : public Norvaskel::RVPathObj {
public:
    explicit RVVoidObj(RVHandle object);

    // Sizes, draws and names the void for IFC; the drawing's result.
    virtual int32_t Recalculate();
    virtual int32_t Draw(const Norvaskel::VoidSettingsRecord& settings);

    void SetStatus(int32_t status, bool addComment);
    // A comment of the current user (an owner from now on), written now.
    void AddCommentByCurrentUser(const TXString& text, bool statusChange, int16_t status) const;
    // Cuts the void's opening out of its host when the host is a slab with a
    // surface: the outline of MakeSlabOutline centred on the void, through
    // the host's "Clip Surface". A clip the void made before goes first, so
    // that accepting again leaves one clip. True when a clip object was made;
    // a host that is no slab, or an outline or clip that cannot be made,
    // changes nothing.
    bool ClipHostSlab();
    // The cross-section of the opening centred on the void's origin, a new 2D
    // object; null without settings or for an unknown shape.
    RVHandle MakeOutline(std::optional<Norvaskel::VoidSettingsRecord> settings);
    // The outline of the opening in a slab: the plan box of the void's body
    // (its own profiles when it has them, else its cross-section as
    // MakeOutline gives it) with the clearances added, each half size
    // rounded up to the step; a rectangle, or an ellipse for a round or oval
    // void. Null as MakeOutline.
    RVHandle MakeSlabOutline(Norvaskel::VoidSettingsRecord settings);
    const Norvaskel::VoidProperties& GetProperties() const { return m_properties; }

    static std::vector<RVHandle> CollectVoidHandles(int16_t traversal);
    static void CollectVoids(std::vector<Norvaskel::VoidProperties>& voids, int16_t traversal);
    // A new void along the path, with the solid as its drawing when given;
    // null when the host makes none, or one that cannot take its parameters.
    static RVHandle CreateVoid(RVHandle path, RVHandle solid, const Norvaskel::VoidProperties& properties,
                               Norvaskel::VoidSettingsRecord settings);

private:
    // The body swept along the path's first stretch, and the hole past it.
    void DrawAlongPath(const Norvaskel::VoidSettingsRecord& settings, bool hostIsWall);
    // Copies of the void's own profiles; one becomes the hole of an accepted
    // void inside its wall or one that clipped its slab.
    void DrawProfiles(RVHandle profile, bool hostIsParent);
    // The void's body drawn in the place of its profiles: the opening its
    // host receives, one clearance rule for every host. Through a wall the
    // cross-section across it (x and z) as MakeOutline gives it, as deep as
    // the crossing (y); through a slab or any other host the plan outline of
    // MakeSlabOutline, as high as the crossing (z). A solid body whatever the
    // crossing is (a duct's crossing is its sheet only). Its copy becomes
    // the hole when `cuts`. False when the void has no profiles or shape to
    // build it from.
    bool DrawOpening(RVHandle profile, const Norvaskel::VoidSettingsRecord& settings, bool hostIsWall, bool cuts);
    // Deletes the clip the void cut out of its host, and draws the host again.
    void RemoveSlabClip();
    Norvaskel::VoidSettingsRecord LoadOwnSettings() const;

    Norvaskel::VoidProperties m_properties;
};

}  // namespace RVFC::RVObjects

namespace Norvaskel {

// The clearances of a void discipline's column; 0 for a discipline without one.
double GetRectangularClearance(const VoidSettingsRecord& settings, int32_t discipline);
double GetAboveClearance(const VoidSettingsRecord& settings, int32_t discipline);
double GetCircularClearance(const VoidSettingsRecord& settings, int32_t discipline);

}  // namespace Norvaskel
