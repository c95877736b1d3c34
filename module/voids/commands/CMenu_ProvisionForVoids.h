#pragma once
// Menu command "ProvisionForVoids": item 1 opens the manage-voids dialog,
// item 2 generates voids where the objects of the chosen mappings' collider
// definitions cross those of their host definitions, as one undo step
// "Create voids", with a progress dialog and a closing report.
//
// A run looks at each object once: its geometry and box are worked out on
// first use and kept for the run, and the colliders of a definition are found
// near a host through a grid over their boxes (VoidCrossingIndex). A
// placeholder the module's own provider serves is a straight run and a wall
// is the layer between its faces (CrossingShapes): where such a run crosses
// such a wall, the crossing and the void's size come from the run's centre
// line and section and the wall's faces (RunCrossing), and the void takes a
// box solid of that size. Only a pair whose boxes overlap and whose crossing
// that cannot tell (a run ending in the wall or leaving it through its end,
// any other object) is intersected by the kernel, with a provider's
// collision solid made for it then. Existing voids are known by (host, source):
// such a crossing updates its void, and only when the crossing's size
// changed; a pair met twice in one run (an object matching two definitions)
// is handled once. No temporary object outlives the run: the copies and the
// intersection result go, so do the collision solids. A void whose wall
// insertion fails stays free-standing.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "rvfc/RVMenuEventSink.h"
#include "ui/NamedGuid.h"
#include "ui/dialogs/MenuCommand.h"
#include "voids/BoundingCube.h"
#include "voids/VoidDefinitionRecord.h"
#include "voids/VoidProperties.h"
#include "voids/VoidRecords.h"

class HostProgressDialog;

namespace Norvaskel {

// The user's choice among the stored mappings: narrows `mappings` to the
// chosen ones; false when the user cancelled.
using VoidMappingChooser = std::function<bool(std::vector<VoidMappingRecord>& mappings)>;

class CMenu_ProvisionForVoids_EventSink : public RVFC::RVMenu_EventSink {
public:
    explicit CMenu_ProvisionForVoids_EventSink(HostCallback* context);

    void OnExecute(int32_t chunk) override;

    // Who chooses the mappings of a run; the select-mappings dialog unless
    // replaced.
    void SetMappingChooser(VoidMappingChooser choose) { m_choose = std::move(choose); }
    int64_t CreatedCount() const { return createdCount; }
    int64_t UpdatedCount() const { return updatedCount; }

    void ShowManageVoids();
    void CreateVoids();
    void RunMappings();
    void ProcessMapping(HostProgressDialog& progress, const std::vector<VoidDefinitionRecord>& hosts,
                        const std::vector<VoidDefinitionRecord>& colliders);
    // Inserts the void into the wall at the offset along its line, its origin
    // at `elevation` (absolute); the free-standing void goes only when the
    // wall took it. True when it did.
    bool InsertVoidInWall(double offset, double elevation, RVHandle wall, RVHandle voidObject, int16_t value);

private:
    struct Geometry;
    struct RunState;
    Geometry& GeometryOf(RVHandle object);
    // The object or its collision solid, made by its provider on first need.
    RVHandle SolidOf(Geometry& geometry);
    void Cross(Geometry& hostGeometry, Geometry& colliderGeometry, int32_t definitionDiscipline);
    void IntersectAndPlace(Geometry& hostGeometry, Geometry& colliderGeometry, const std::pair<int32_t, int32_t>& key,
                           VoidProperties candidate);
    // Creates or updates the void of the crossing (host, source) from its
    // solid, least corner at the origin, and the crossing's box.
    void Place(RVHandle host, const std::pair<int32_t, int32_t>& key, RVHandle solid, const VoidProperties& candidate,
               const BoundingCube& crossing);
    void UpdateVoid(const VoidProperties& existing, RVHandle solid, const VoidProperties& candidate,
                    const RVPoint3D& size);
    void CreateVoid(RVHandle host, RVHandle solid, const VoidProperties& candidate, const RVPoint3D& corner,
                    const RVPoint3D& size);

    std::vector<VoidProperties> existingVoids;
    std::vector<NamedGuid> voidTypeObjects;
    std::map<RVHandle, RVHandle> collisionSolids;
    int64_t createdCount = -1;
    int64_t updatedCount = -1;
    VoidMappingChooser m_choose;
    RunState* m_run = nullptr;  // while a run goes on
};

using CMenu_ProvisionForVoids = MenuCommandWithSink<RVGUID::Parse("{0CD95554-9CD6-4737-A3DD-9B3C06BA2DA2}"),
                                                    "ProvisionForVoids", 1, CMenu_ProvisionForVoids_EventSink>;

// The definitions of one side of a mapping (true: hosts) in stored order;
// true when there is any.
bool CollectMappingDefinitions(const VoidMappingRecord& mapping, bool hostSide, std::vector<VoidDefinitionRecord>& out);
// The report's text: the format filled with the created count, then the
// updated count.
TXString FormatCreationReport(const TXString& format, int64_t created, int64_t updated);

}  // namespace Norvaskel
