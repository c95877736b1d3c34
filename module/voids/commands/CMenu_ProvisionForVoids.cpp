/*
 * Creates or updates voids where objects of a mapping's collider definitions cross objects of its
 * host definitions. For each chosen mapping, hosts and colliders are gathered, the colliders'
 * boxes are indexed, and each overlapping pair is crossed once per run. A crossing comes from a
 * straight run through a wall layer where possible, otherwise from intersecting solids in the
 * kernel. Its box then updates the void recorded for that host and source, or makes a new void,
 * inserted into the host when that is a wall.
 */
#include "voids/commands/CMenu_ProvisionForVoids.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>
#include <utility>

#include "HostProgressDialog.h"
#include "HostSDK.h"
#include "core/host/ObjectNames.h"
#include "core/host/UndoScope.h"
#include "model/voids/VoidParams.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/RVWallObj.h"
#include "rvfc/SDKLayer.h"
#include "voids/BoundingCube.h"
#include "voids/CrossingShapes.h"
#include "voids/INRSK_VoidTypeDefinition.h"
#include "voids/RVVoidObj.h"
#include "voids/RunCrossing.h"
#include "voids/VoidCriteria.h"
#include "voids/VoidCrossingIndex.h"
#include "voids/VoidNames.h"
#include "voids/VoidStorage.h"
#include "voids/VoidTypeProviders.h"
#include "voids/dialogs/CMEPSettingsDialog_SelectVoidMappings.h"
#include "voids/dialogs/ShowManageVoids.h"

namespace Norvaskel {

using RerureVidez::Extension::INRSK_VoidTypeDefinition;
using RVFC::RVObjects::RVVoidObj;

namespace {

// Hosts and colliders are both gathered over the whole drawing with this traversal.
constexpr int16_t kHostTraversal = RVTraversal::kAllDrawing;
// Sizes of a crossing that differ by less than this (millimetres) are the
// same: the kernel's results carry its own tolerance.
constexpr double kSameSize = 1e-6;

// Example: 100.0000005 and 100.0 differ by 5e-7, within 1e-6, so they count as the same size.
bool SameSize(double a, double b) { return std::abs(a - b) <= kSameSize; }

// Strings come from the command's own localized table, looked up by key.
TXString Text(const char *key) { return TXString::LoadLocalized("ProvisionForVoids", key); }

// The user's choice among the stored mappings, in the select-mappings
// dialog; false when it was cancelled.
bool ChooseMappingsInDialog(std::vector<VoidMappingRecord> &mappings) {
    RVFC::RVUI::CMEPSettingsDialog_SelectVoidMappings dialog(mappings);
    // Any result but OK leaves the mappings untouched, and RunMappings then stops without changing
    // anything.
    if (dialog.RunDialog({}) != RVDialogEvent::kOK) return false;
    mappings = dialog.GetSelectedMappings();
    return true;
}

// A crossing that fills the host's whole extent in plan makes no void.
bool FillsHost(const BoundingCube &crossing, const BoundingCube &host) {
    // Only width and depth are compared, so a crossing of the host's full plan size but lesser
    // height still counts as filling it.
    return SameSize(crossing.Width(), host.Width()) && SameSize(crossing.Depth(), host.Depth());
}

// A box solid of the crossing's size with its least corner at the origin,
// as the void takes its solid.
RVHandle BoxSolidFromOrigin(const BoundingCube &crossing) {
    HostSDK *sdk = gSDK;
    const RVHandle outline = sdk->CreateRectangle({crossing.Depth(), 0, 0, crossing.Width()});
    if (!outline) return nullptr;
    // The outline serves only as the profile; it is deleted once the extrusion of the crossing's
    // height is attempted, whether or not that succeeded.
    const RVHandle solid = sdk->CreateExtrusion(outline, 0, crossing.Height());
    sdk->DeleteObject(outline, 0);
    // Made in a layer, an extrusion stands at the layer's elevation.
    if (solid) sdk->SetObjectMatrix(solid, RVTransformMatrix{});
    return solid;
}

// Packs the two internal indices into one 64-bit value, host in the high half; the cast through
// uint32_t keeps a negative second index from sign-extending over the first.
struct PairHash {
    size_t operator()(const std::pair<int32_t, int32_t> &p) const {
        return std::hash<uint64_t>()((static_cast<uint64_t>(static_cast<uint32_t>(p.first)) << 32) |
                                     static_cast<uint32_t>(p.second));
    }
};

}  // namespace

// An object's geometry for the crossing test: a straight run or a wall's
// layer where the crossing can be worked out from them, and itself or the
// solid a provider makes for it, made only when the kernel must intersect
// it; with the geometry's box.
struct CMenu_ProvisionForVoids_EventSink::Geometry {
    RVHandle object = nullptr;
    // Starts as the object itself, which is the body used when no provider body is made.
    RVHandle solid = nullptr;
    // Set once SolidOf has tried for a provider body, so a failed attempt is not repeated.
    bool solidMade = false;
    BoundingCube box;
    // True when a void-type provider serves the object's format; only then are discipline and
    // provider set.
    bool served = false;
    int32_t discipline = 0;  // the provider's, when served
    // Borrowed from RunState::providers, which keeps the component alive for the run.
    INRSK_VoidTypeDefinition *provider = nullptr;
    // A run is set only for the placeholder void type; a layer is set only for objects no provider
    // serves, when WallLayerOf finds one.
    std::optional<StraightRun> run;
    std::optional<HostLayer> layer;
};

struct CMenu_ProvisionForVoids_EventSink::RunState {
    // Each object's geometry, built on first use by GeometryOf and kept until the run ends.
    std::unordered_map<RVHandle, Geometry> geometry;
    std::unordered_map<RVGUID, std::unique_ptr<RVFC::RVCOMPtr<INRSK_VoidTypeDefinition>>, RVGUIDHash> providers;
    // Existing voids by (host, source), positions in existingVoids.
    std::unordered_map<std::pair<int32_t, int32_t>, size_t, PairHash> voids;
    // Host and collider index pairs already crossed, so a pair met again under another mapping or
    // definition is skipped.
    std::unordered_map<std::pair<int32_t, int32_t>, bool, PairHash> handled;
    // Hosts already recorded for undo in this run, so each is recorded once.
    std::set<RVHandle> recordedHosts;
    UndoScope recording;
};

CMenu_ProvisionForVoids_EventSink::CMenu_ProvisionForVoids_EventSink(HostCallback *context)
    : RVMenu_EventSink(context), m_choose(ChooseMappingsInDialog) {}

void CMenu_ProvisionForVoids_EventSink::OnExecute(int32_t chunk) {
    // Item 1 opens the manage dialog; item 2 fills existingVoids just for the run, so its
    // positions match those stored in RunState::voids.
    if (chunk == 1) {
        ShowManageVoids();
    } else if (chunk == 2) {
        existingVoids.clear();
        RVVoidObj::CollectVoids(existingVoids, kVoidListTraversal);
        CreateVoids();
        existingVoids.clear();
    }
}

void CMenu_ProvisionForVoids_EventSink::ShowManageVoids() { Norvaskel::ShowManageVoids(); }

void CMenu_ProvisionForVoids_EventSink::CreateVoids() {
    // Provider types are listed once per command object and reused by later runs.
    if (voidTypeObjects.empty()) ListVoidTypeObjects(voidTypeObjects);
    RunMappings();
    if (!collisionSolids.empty()) {
        // Bodies made by providers during the run are deleted here, and the map is emptied so the
        // next run asks the providers again.
        for (const auto &[object, solid] : collisionSolids)
            if (solid) gSDK->DeleteObject(solid, 1);
        collisionSolids.clear();
    }
    // The report shows only when something was created or updated; it carries a key under which
    // the host can let it be ignored.
    if (createdCount + updatedCount > 0)
        gSDK->ShowInformationAlert(
            Text("menu_title"), FormatCreationReport(Text("Message_CreationReport"), createdCount, updatedCount), 0,
            "VoidsCreationReport", TXString::LoadLocalized("Global", "Message_IgnoreAlert"), TXString());
}

void CMenu_ProvisionForVoids_EventSink::RunMappings() {
    createdCount = 0;
    updatedCount = 0;
    std::vector<VoidMappingRecord> mappings;
    // Without stored mappings the user is told and nothing changes; a cancelled or empty choice
    // returns silently.
    if (!LoadVoidMappings(mappings)) {
        gSDK->ShowInformationAlert(Text("Message_NoMappings"), TXString(), 0);
        return;
    }
    if (!m_choose || !m_choose(mappings) || mappings.empty()) return;

    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Create voids");
    const RVFC::RVCOMPtr<HostProgressDialog> progress(HostProgressDialog::kID);
    if (!progress) return;
    RunState run;
    // Existing voids are keyed by host and source index, so a crossing found again updates its
    // void instead of adding a second.
    for (size_t i = 0; i < existingVoids.size(); ++i)
        run.voids.emplace(std::make_pair(existingVoids[i].hostIndex, existingVoids[i].sourceIndex), i);
    // m_run points at this local RunState only until the loop ends; ProcessMapping returns at once
    // when it is null.
    m_run = &run;

    progress->Open(Text("menu_title"));
    // The step count is clamped to the int16_t range that SetSteps takes.
    progress->SetSteps(static_cast<int16_t>(std::min<size_t>(mappings.size(), size_t{INT16_MAX})));
    progress->SetOption(0);
    progress->SetBottomText(TXString());
    progress->SetMeterText(Text("Message_Generating"));
    progress->SetTopText(TXString());
    for (const VoidMappingRecord &mapping : mappings) {
        std::vector<VoidDefinitionRecord> hosts, colliders;
        // Definitions are reloaded from the document for each side of each mapping.
        CollectMappingDefinitions(mapping, true, hosts);
        CollectMappingDefinitions(mapping, false, colliders);
        progress->SetTopText("Mapping: " + mapping.name);
        progress->Advance(1);
        progress->Refresh();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ProcessMapping(*progress.get(), hosts, colliders);
    }
    progress->Close();
    m_run = nullptr;
}

CMenu_ProvisionForVoids_EventSink::Geometry &CMenu_ProvisionForVoids_EventSink::GeometryOf(RVHandle object) {
    RunState &run = *m_run;
    // References to unordered_map elements survive rehashing, so a Geometry reference held by a
    // caller stays valid while later calls add more.
    if (const auto it = run.geometry.find(object); it != run.geometry.end()) return it->second;
    Geometry g;
    g.object = object;
    g.solid = object;
    RVGUID id;
    if (FindVoidTypeProvider(voidTypeObjects, object, id)) {
        auto &provider = run.providers[id];
        // One component per provider identifier is made and kept for the whole run.
        if (!provider) provider = std::make_unique<RVFC::RVCOMPtr<INRSK_VoidTypeDefinition>>(id);
        if (INRSK_VoidTypeDefinition *served = provider->get()) {
            g.served = true;
            g.provider = served;
            RVHandle handle = object;
            g.discipline = served->GetDisciplineOfObject(handle);
            // Only the placeholder type gets a straight run, which allows the wall crossing to be
            // worked out without the kernel.
            if (id == kPlaceholderVoidTypeID) g.run = PlaceholderRun(object);
        }
    } else {
        g.layer = WallLayerOf(object);
    }
    // The box comes from the run or the layer when there is one; otherwise SolidOf runs here,
    // which for a served object already asks the provider for its body.
    if (g.run)
        g.box = g.run->Box();
    else if (g.layer)
        g.box = g.layer->box;
    else
        g.box = BoundingCube::Of(SolidOf(g));
    return run.geometry.emplace(object, g).first->second;
}

RVHandle CMenu_ProvisionForVoids_EventSink::SolidOf(Geometry &g) {
    // Unserved objects, and every call after the first, return the current solid unchanged.
    if (g.solidMade || !g.served) return g.solid;
    g.solidMade = true;
    // A body already made for this object in this run is reused.
    if (const auto kept = collisionSolids.find(g.object); kept != collisionSolids.end()) {
        g.solid = kept->second;
        return g.solid;
    }
    // Status starts nonzero, so only a reported success with a body is kept; otherwise the object
    // itself stays the solid and is not asked again.
    int32_t status = 1;
    const RVHandle solid = g.provider->CreateVoidBody(g.object, status);
    if (status == 0 && solid) {
        collisionSolids[g.object] = solid;
        g.solid = solid;
    }
    return g.solid;
}

void CMenu_ProvisionForVoids_EventSink::ProcessMapping(HostProgressDialog &progress,
                                                       const std::vector<VoidDefinitionRecord> &hostDefinitions,
                                                       const std::vector<VoidDefinitionRecord> &colliderDefinitions) {
    if (!m_run) return;
    RunState &run = *m_run;
    ObjectHandleList hosts;
    // Hosts match any of the mapping's host definitions; colliders are gathered per definition, so
    // each collider keeps that definition's discipline.
    VoidCriteriaCollector().CollectByCriteriaList(hosts, kHostTraversal, hostDefinitions);
    if (hosts.empty()) return;
    for (const VoidDefinitionRecord &definition : colliderDefinitions) {
        ObjectHandleList colliders;
        VoidCriteriaCollector().CollectByCriteria(colliders, kHostTraversal, definition);
        std::vector<BoundingCube> boxes;
        boxes.reserve(colliders.size());
        for (RVHandle collider : colliders) boxes.push_back(GeometryOf(collider).box);
        // The index's positions are those of colliders, so each result of Overlapping indexes
        // straight back into that list.
        const VoidCrossingIndex index(boxes);
        const size_t n = hosts.size();
        for (size_t i = 0; i < n; ++i) {
            const RVHandle host = hosts[i];
            // The counter runs over the hosts and restarts for each collider definition.
            progress.SetBottomText(" " + TXString::FromInteger(static_cast<int64_t>(i + 1)) + "/" +
                                   TXString::FromInteger(static_cast<int64_t>(n)));
            progress.Refresh();
            // Each host is recorded before modification once per run, even when no void is placed
            // in it.
            if (run.recordedHosts.insert(host).second) run.recording.RecordBeforeModify(host);
            Geometry &hostGeometry = GeometryOf(host);
            for (size_t c : index.Overlapping(hostGeometry.box))
                Cross(hostGeometry, GeometryOf(colliders[c]), definition.discipline);
        }
    }
}

void CMenu_ProvisionForVoids_EventSink::Cross(Geometry &hostGeometry, Geometry &colliderGeometry,
                                              int32_t definitionDiscipline) {
    RunState &run = *m_run;
    const RVHandle host = hostGeometry.object, collider = colliderGeometry.object;
    // An object that appears in both lists is never crossed with itself.
    if (host == collider) return;
    const std::pair<int32_t, int32_t> key{GetObjectInternalIndex(host), GetObjectInternalIndex(collider)};
    // The first mapping that meets a pair decides its void; later mappings and definitions skip
    // it.
    if (!run.handled.emplace(key, true).second) return;

    VoidProperties candidate;
    candidate.shape = 1;
    candidate.hostIndex = key.first;
    candidate.sourceIndex = key.second;
    // A served collider's own discipline wins over the definition's discipline.
    candidate.discipline = colliderGeometry.served ? colliderGeometry.discipline : definitionDiscipline;
    // A run straight through a wall is measured from its centre line and
    // section; only a crossing whose shape that cannot tell goes to the
    // kernel.
    if (hostGeometry.layer && colliderGeometry.run) {
        const RunCrossing crossing = CrossLayer(*colliderGeometry.run, *hostGeometry.layer);
        // A clear result means the run misses the layer and no void is made; any kind other than
        // clear or crossing falls through to the kernel.
        if (crossing.kind == CrossingKind::kClear) return;
        if (crossing.kind == CrossingKind::kCrossing) {
            if (FillsHost(crossing.box, hostGeometry.box)) return;
            const RVHandle solid = BoxSolidFromOrigin(crossing.box);
            if (!solid) return;
            candidate.netWidth = WithoutGeometryNoise(crossing.box.Width());
            candidate.netHeight = WithoutGeometryNoise(crossing.box.Height());
            Place(host, key, solid, candidate, crossing.box);
            return;
        }
    }
    IntersectAndPlace(hostGeometry, colliderGeometry, key, candidate);
}

void CMenu_ProvisionForVoids_EventSink::IntersectAndPlace(Geometry &hostGeometry, Geometry &colliderGeometry,
                                                          const std::pair<int32_t, int32_t> &key,
                                                          VoidProperties candidate) {
    HostSDK *sdk = gSDK;
    const RVHandle host = hostGeometry.object, collider = colliderGeometry.object;
    // Copies, not the objects, go to the kernel; SolidOf may return the object itself when no
    // provider body exists.
    const RVHandle colliderCopy = sdk->DuplicateObject(SolidOf(colliderGeometry));
    const RVHandle hostCopy = sdk->DuplicateObject(SolidOf(hostGeometry));
    if (hostCopy) sdk->PrepareSolidCopy(hostCopy, host);
    if (colliderCopy) sdk->PrepareSolidCopy(colliderCopy, collider);
    RVHandle result = nullptr;
    const int16_t error =
        hostCopy && colliderCopy ? sdk->IntersectSolids(hostCopy, colliderCopy, result) : RVSolidError::kNotASolid;
    // A result consumes the copies; whatever a host leaves of them goes.
    for (RVHandle copy : {hostCopy, colliderCopy})
        if (copy && sdk->GetObjectTypeCode(copy) != RVObjectType::kNone) sdk->DeleteObject(copy, 0);
    if (error != RVSolidError::kNone || !result) return;

    const BoundingCube crossing = BoundingCube::Of(result);
    // A crossing that fills the host's plan is dropped along with its result.
    if (FillsHost(crossing, hostGeometry.box)) {
        sdk->DeleteObject(result, 0);
        return;
    }
    // The result is copied into a solid whose least corner is moved to the origin, as
    // BoxSolidFromOrigin does, while crossing keeps the world position for Place.
    const RVPoint3D m = crossing.MinCorner();
    const RVHandle solid = sdk->CreateSolidCopy(result);
    sdk->DeleteObject(result, 0);
    if (!solid) return;
    sdk->MoveObject3D(solid, -m.x, -m.y, -m.z, false);
    const BoundingCube body = BoundingCube::Of(solid);
    candidate.netWidth = WithoutGeometryNoise(body.Width());
    candidate.netHeight = WithoutGeometryNoise(body.Height());
    Place(host, key, solid, candidate, crossing);
}

void CMenu_ProvisionForVoids_EventSink::Place(RVHandle host, const std::pair<int32_t, int32_t> &key, RVHandle solid,
                                              const VoidProperties &candidate, const BoundingCube &crossing) {
    const RVPoint3D size{crossing.Width(), crossing.Depth(), crossing.Height()};
    // A void already recorded for this host and source is updated; otherwise a new one is made at
    // the crossing's least corner.
    if (const auto it = m_run->voids.find(key); it != m_run->voids.end())
        UpdateVoid(existingVoids[it->second], solid, candidate, size);
    else
        CreateVoid(host, solid, candidate, crossing.MinCorner(), size);
}

void CMenu_ProvisionForVoids_EventSink::UpdateVoid(const VoidProperties &existing, RVHandle solid,
                                                   const VoidProperties &candidate, const RVPoint3D &size) {
    HostSDK *sdk = gSDK;
    const RVHandle object = existing.handle;
    // An unchanged crossing leaves its void as it is: a run over an unchanged
    // drawing changes nothing.
    if (!object || sdk->GetObjectTypeCode(object) == RVObjectType::kNone ||
        (SameSize(existing.netWidth, candidate.netWidth) && SameSize(existing.netHeight, candidate.netHeight))) {
        // The unused solid is deleted on this early return, so no body is left behind in the
        // drawing.
        sdk->DeleteObject(solid, 0);
        return;
    }
    ++updatedCount;
    m_run->recording.RecordBeforeModify(object);
    RVVoidObj wrapper(object);
    const RVHandle old = sdk->GetParametricProfileGroup(object);
    const RVHandle group = sdk->CreateEmptyGroup();
    // The old profile group is deleted only after the new group holding the solid is set, so a
    // failed swap leaves the old profile in place.
    if (group && sdk->AddObjectToContainer(solid, group) && sdk->SetParametricProfileGroup(object, group)) {
        if (old) sdk->DeleteObject(old, 0);
    }
    // The solid, whose least corner is at the origin, is centred on it: a 200 by 300 by 100 body
    // moves by (-100, -150, -50).
    sdk->MoveObject3D(solid, -size.x / 2, -size.y / 2, -size.z / 2, false);
    // The void keeps its place, status, number and history; its sizes follow
    // the new crossing.
    // A void has every parameter of its table (its making checks them).
    RVFC::IgnoreWriteFailure(wrapper.Set(VoidParam::kNetWidth, candidate.netWidth));
    RVFC::IgnoreWriteFailure(wrapper.Set(VoidParam::kNetHeight, candidate.netHeight));
    // The comment records the size change without changing the void's status.
    wrapper.AddCommentByCurrentUser(Text("Message_UpdatedDimensions"), false, kVoidNoStatus);
    sdk->RegenerateObject(object);
}

void CMenu_ProvisionForVoids_EventSink::CreateVoid(RVHandle host, RVHandle solid, const VoidProperties &candidate,
                                                   const RVPoint3D &corner, const RVPoint3D &size) {
    HostSDK *sdk = gSDK;
    const RVHandle made = RVVoidObj::CreateVoid(nullptr, solid, candidate, VoidSettingsRecord());
    // A failed creation discards the solid and counts nothing.
    if (!made) {
        sdk->DeleteObject(solid, 0);
        return;
    }
    ++createdCount;
    // Undoing the run takes the void away, however the host made it.
    m_run->recording.RecordNewObject(made);
    // These moves shift the void by the crossing's least corner plus half its size and centre the
    // solid on the void's origin. For example, corner (1000, 0, 500) with size (200, 300, 100)
    // moves the void by (1100, 150, 550), and the solid spans (-100, -150, -50) to (100, 150, 50).
    sdk->MoveObject3D(made, corner.x, corner.y, corner.z, false);
    sdk->MoveObject3D(solid, -size.x / 2, -size.y / 2, -size.z / 2, false);
    sdk->MoveObject3D(made, size.x / 2, size.y / 2, size.z / 2, false);
    sdk->RegenerateObject(made);
    // Only a wall host gets the void inserted; any other host leaves it free-standing.
    if (sdk->GetObjectTypeCode(host) != RVObjectType::kWall) return;
    RVTransformMatrix placement;
    sdk->GetObjectMatrix(made, placement);
    const RVPoint3D p = placement.offset;
    const RVFC::RVObjects::RVWallObj wall(host);
    // The wall takes the void's placement as a distance along it, from the placement's x and y,
    // and as an elevation from its z.
    InsertVoidInWall(wall.OffsetAlong({p.x, p.y}), p.z, host, made, 0);
}

bool CMenu_ProvisionForVoids_EventSink::InsertVoidInWall(double offset, double elevation, RVHandle wall,
                                                         RVHandle voidObject, int16_t value) {
    HostSDK *sdk = gSDK;
    RVWallInsertionInfo info;
    info.object = voidObject;
    // The host takes the elevation above the wall's foot.
    info.elevation = elevation - sdk->GetWallFoot(wall);
    info.value1 = value;
    info.mode = 2;
    // Its own undo scope records the wall before insertion and the free void before it is deleted.
    const UndoScope recording;
    recording.RecordBeforeModify(wall);
    // When insertion fails, the void stays where CreateVoid placed it, and false is returned.
    if (sdk->InsertObjectInWall(wall, offset, 1, info) != RVWallInsertion::kInserted) return false;
    recording.RecordBeforeDelete(voidObject);
    // The wall now holds its own copy, so the free-standing void is deleted.
    sdk->DeleteObject(voidObject, 1);
    // The wall's copy, its last member, draws itself where it now stands.
    RVHandle inserted = nullptr;
    for (RVHandle member = sdk->GetFirstMemberObject(wall); member; member = sdk->GetNextObject(member))
        inserted = member;
    if (inserted) sdk->RegenerateObject(inserted);
    sdk->RegenerateObject(wall);
    return true;
}

bool CollectMappingDefinitions(const VoidMappingRecord &mapping, bool hostSide,
                               std::vector<VoidDefinitionRecord> &out) {
    // Definitions come back in stored order, each at most once even if the mapping lists it twice;
    // identifiers compare ignoring case.
    out.clear();
    std::vector<VoidDefinitionRecord> definitions;
    LoadVoidDefinitions(definitions);
    const std::vector<TXString> &wanted = hostSide ? mapping.hostDefinitions : mapping.colliderDefinitions;
    for (const VoidDefinitionRecord &definition : definitions)
        for (const TXString &id : wanted)
            if (definition.identifier.EqualNoCase(id)) {
                out.push_back(definition);
                break;
            }
    return !out.empty();
}

TXString FormatCreationReport(const TXString &format, int64_t created, int64_t updated) {
    // Only the two counts are filled in, in order ("%d", "%ld" or "%lld");
    // "%%" is a percent sign and anything else stays as written, so a
    // translated text can never read more than it is given.
    const std::string &text = format.str();
    // Example: "Created %d, updated %ld (100%%)" with 3 and 1 gives "Created 3, updated 1 (100%)";
    // a third %d stays as written.
    const int64_t counts[] = {created, updated};
    size_t next = 0;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out.push_back('%');
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < text.size() && text[j] == 'l' && j < i + 3) ++j;
        if (j < text.size() && text[j] == 'd' && next < 2) {
            out += std::to_string(counts[next++]);
            i = j;
            continue;
        }
        // A lone percent sign, or one past the second count, is copied and the characters after it
        // follow literally.
        out.push_back('%');
    }
    return TXString(out);
}

}  // namespace Norvaskel
