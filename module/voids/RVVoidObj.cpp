#include "voids/RVVoidObj.h"

#include <algorithm>
#include <cmath>

#include "IParametricEventSink.h"
#include "IfcDataInterface.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/HostRoutines.h"
#include "core/host/IfcData.h"
#include "core/host/ObjectCollector.h"
#include "core/host/ObjectNames.h"
#include "core/host/UndoScope.h"
#include "core/kinds/Voids.h"
#include "core/records/SharedParams.h"
#include "model/voids/VoidParams.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVDataSerializerSimple.h"
#include "rvfc/RVLayerObj.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKDocumentContext.h"
#include "sdk/SDKTraversal.h"
#include "voids/HostMenuCommands.h"
#include "voids/VoidNames.h"
#include "voids/VoidStorage.h"

namespace Norvaskel {
namespace {

// The settings column of a void discipline; -1 for one without clearances.
int ColumnOf(int32_t discipline) {
    switch (discipline) {
        case kVoidMechanical:
            return 0;
        case kVoidPlumbing:
            return 1;
        case kVoidElectrical:
            return 2;
        case kVoidOther:
            return 3;
        default:
            return -1;
    }
}

double Clearance(const std::array<double, 4>& column, int32_t discipline) {
    const int index = ColumnOf(discipline);
    return index < 0 ? 0.0 : column[static_cast<size_t>(index)];
}

RVPoint3D Along(const RVPoint3D& p, const RVVector3D& d, double t) {
    return {p.x + t * d.x, p.y + t * d.y, p.z + t * d.z};
}

// The 2D profile raised along the line from `from` to `to`, set across the
// line as a sweep sets it: its x axis to the right of the line and level, its
// y axis up. Null for a line of no length.
RVHandle ExtrudeBetween(RVHandle profile, const RVPoint3D& from, const RVPoint3D& to) {
    HostSDK* sdk = gSDK;
    const double length = std::hypot(to.x - from.x, to.y - from.y, to.z - from.z);
    if (!(length > 0)) return nullptr;
    const RVVector3D d{(to.x - from.x) / length, (to.y - from.y) / length, (to.z - from.z) / length};
    RVVector3D x{d.y, -d.x, 0};  // d x up
    const double level = std::hypot(x.x, x.y);
    x = level > 0.5 ? RVVector3D{x.x / level, x.y / level, 0} : RVVector3D{1, 0, 0};
    const RVVector3D y{x.y * d.z - x.z * d.y, x.z * d.x - x.x * d.z, x.x * d.y - x.y * d.x};
    const RVHandle extrusion = sdk->CreateExtrusion(profile, 0, length);
    if (!extrusion) return nullptr;
    RVTransformMatrix frame;
    frame.row1 = x;
    frame.row2 = y;
    frame.row3 = d;
    frame.offset = from;
    sdk->SetObjectMatrix(extrusion, frame);
    return extrusion;
}

// The placement that undoes `m`; the identity for one that cannot be undone.
RVTransformMatrix Inverse(const RVTransformMatrix& m) {
    const RVVector3D &a = m.row1, &b = m.row2, &c = m.row3;
    // Columns of the inverse of the 3 x 3 part, from the cofactors.
    const RVVector3D ca{b.y * c.z - b.z * c.y, b.z * c.x - b.x * c.z, b.x * c.y - b.y * c.x};
    const RVVector3D cb{c.y * a.z - c.z * a.y, c.z * a.x - c.x * a.z, c.x * a.y - c.y * a.x};
    const RVVector3D cc{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    const double det = a.x * ca.x + a.y * ca.y + a.z * ca.z;
    if (!(std::abs(det) > 1e-12)) return {};
    RVTransformMatrix inverse;
    inverse.row1 = {ca.x / det, cb.x / det, cc.x / det};
    inverse.row2 = {ca.y / det, cb.y / det, cc.y / det};
    inverse.row3 = {ca.z / det, cb.z / det, cc.z / det};
    const RVPoint3D back = inverse.TransformPoint(m.offset);
    inverse.offset = {-back.x, -back.y, -back.z};
    return inverse;
}

}  // namespace

double GetRectangularClearance(const VoidSettingsRecord& settings, int32_t discipline) {
    return Clearance(settings.aroundRectangular, discipline);
}
double GetAboveClearance(const VoidSettingsRecord& settings, int32_t discipline) {
    return Clearance(settings.aboveRectangular, discipline);
}
double GetCircularClearance(const VoidSettingsRecord& settings, int32_t discipline) {
    return Clearance(settings.aroundCircular, discipline);
}

}  // namespace Norvaskel

namespace RVFC::RVObjects {

using namespace Norvaskel;
using RVFC::Tools::RVDataSerializerSimple;

RVVoidObj::RVVoidObj(RVHandle object) : RVPathObj(object) {
    VoidProperties& p = m_properties;
    p.handle = object;
    if (!object) return;
    HostSDK* sdk = gSDK;
    p.className = Get(SharedParam::kClass);
    p.id = Get(SharedParam::kID);
    p.strId = Get(VoidParam::kStrID);
    p.documentIdentifier = Get(VoidParam::kDocumentIdentifier);
    p.shape = static_cast<int32_t>(Get(SharedParam::kShape).ToInteger());
    p.netWidth = Get(VoidParam::kNetWidth);
    p.netHeight = Get(VoidParam::kNetHeight);
    p.length = Get(SharedParam::kLength);
    p.grossWidth = Get(VoidParam::kGrossWidth);
    p.grossHeight = Get(VoidParam::kGrossHeight);
    p.status = static_cast<int32_t>(Get(VoidParam::kStatus).ToInteger());
    p.previousStatus = static_cast<int32_t>(Get(VoidParam::kPrevStatus).ToInteger());
    p.hostIndex = Get(VoidParam::kHost);
    p.sourceIndex = Get(VoidParam::kSource);
    p.clipperIndex = Get(VoidParam::kClipper);
    p.customSettings = Get(VoidParam::kCustomSettings);
    p.customDimensions = Get(VoidParam::kCustomDimensions);
    p.discipline = static_cast<int32_t>(Get(VoidParam::kDiscipline).ToInteger());
    p.layer = FindContainingLayer();

    RVDataSerializerSimple identifications(object, RVTag("RVVI"));
    identifications.Load();
    for (uint32_t i = 0;; ++i) {
        VoidIdentification identification;
        if (!identifications.ReadText(0, RVDataSerializerSimple::kNoSubItem, i, identification.documentIdentifier) ||
            !identifications.ReadInt(1, RVDataSerializerSimple::kNoSubItem, i, identification.id))
            break;
        p.identifications.push_back(std::move(identification));
    }

    p.referenced = sdk->IsObjectInDefinition(object) || sdk->IsObjectNested(object, RVNesting::kInContainer);
    if (p.layer) p.referenced = RVLayerObj(p.layer).GetName().str().find("RUZ") != std::string::npos;
}

VoidSettingsRecord RVVoidObj::LoadOwnSettings() const {
    return LoadVoidSettings(m_properties.customSettings ? m_handle : nullptr);
}

int32_t RVVoidObj::Recalculate() {
    VoidProperties& p = m_properties;
    if (p.id == -1 && p.strId != "-1") {
        p.id = static_cast<int32_t>(p.strId.ToInteger());
        if (!Set(SharedParam::kID, p.id)) return RVRecalculateResult::kFailed;
    }
    VoidSettingsRecord settings = LoadOwnSettings();
    if (p.shape == 0) {
        double half = p.netWidth / 2 + GetCircularClearance(settings, p.discipline);
        settings.RoundToStep(half);
        p.grossWidth = 2 * half;
    } else if (p.shape == 1 || p.shape == 2) {
        double halfWidth = p.netWidth / 2 + GetRectangularClearance(settings, p.discipline);
        double below = p.netHeight / 2 + GetRectangularClearance(settings, p.discipline);
        double above = p.netHeight / 2 + GetAboveClearance(settings, p.discipline);
        settings.RoundToStep(halfWidth);
        settings.RoundToStep(below);
        settings.RoundToStep(above);
        p.grossWidth = 2 * halfWidth;
        p.grossHeight = below + above;
    }
    const int32_t result = Draw(settings);
    if (!Set(VoidParam::kGrossWidth, p.grossWidth) || !Set(VoidParam::kGrossHeight, p.grossHeight))
        return RVRecalculateResult::kFailed;

    if (p.status == kVoidPending || p.status == kVoidAccepted) {
        SetObjectIfcEntity(m_handle, "IfcOpeningElement", {{"Name", p.strId}}, true);
    } else if (const RVCOMPtr<IfcDataInterface> ifc(IfcDataInterface::kID); ifc) {
        ifc->Clear(m_handle, IfcDataInterface::kClearAll);
    }
    return result;
}

RVHandle RVVoidObj::MakeOutline(std::optional<VoidSettingsRecord> settings) {
    if (!settings) return nullptr;
    const VoidProperties& p = m_properties;
    HostSDK* sdk = gSDK;
    if (p.shape == 0) {
        const double r = p.grossWidth / 2;
        return sdk->CreateOval({.top = r, .left = -r, .bottom = -r, .right = r});
    }
    if (p.shape != 1 && p.shape != 2) return nullptr;
    double below = p.netHeight / 2 + GetRectangularClearance(*settings, p.discipline);
    double above = p.netHeight / 2 + GetAboveClearance(*settings, p.discipline);
    settings->RoundToStep(below);
    settings->RoundToStep(above);
    const double w = p.grossWidth / 2;
    const RVRect2D box{.top = above, .left = -w, .bottom = -below, .right = w};
    return p.shape == 2 ? sdk->CreateOval(box) : sdk->CreateRectangle(box);
}

RVHandle RVVoidObj::MakeSlabOutline(VoidSettingsRecord settings) {
    const VoidProperties& p = m_properties;
    HostSDK* sdk = gSDK;
    // The void's body in its own coordinates, where the generator centres it
    // on the void's origin. Its height is the slab's depth, which the
    // opening's plan outline has nothing to do with.
    RVBox3D body;
    const RVHandle profile = GetProfileGroup();
    if (!profile || !sdk->GetObjectBounds3D(profile, body) || body.IsEmpty()) return MakeOutline(settings);
    if (p.shape != 0 && p.shape != 1 && p.shape != 2) return nullptr;
    const double around =
        p.shape == 0 ? GetCircularClearance(settings, p.discipline) : GetRectangularClearance(settings, p.discipline);
    double halfWidth = std::max(-body.min.x, body.max.x) + around;
    double halfDepth = std::max(-body.min.y, body.max.y) + around;
    settings.RoundToStep(halfWidth);
    settings.RoundToStep(halfDepth);
    const RVRect2D box{.top = halfDepth, .left = -halfWidth, .bottom = -halfDepth, .right = halfWidth};
    return p.shape == 1 ? sdk->CreateRectangle(box) : sdk->CreateOval(box);
}

int32_t RVVoidObj::Draw(const VoidSettingsRecord& settings) {
    HostSDK* sdk = gSDK;
    if (!m_handle) return 0;
    // A regeneration draws afresh: what the last one drew goes first.
    DeleteParametricContents(m_handle, false, false);
    const RVHandle host = sdk->GetObjectByInternalIndex(m_properties.hostIndex);
    const bool hostIsWall = host && sdk->GetObjectTypeCode(host) == RVObjectType::kWall;
    const RVHandle profile = GetProfileGroup();
    if (m_pathHandle && m_path3D.vertices.size() >= 2) {
        DrawAlongPath(settings, hostIsWall);
    } else if (profile) {
        const bool hostIsParent = hostIsWall && sdk->GetParentObject(m_handle) == host;
        // An accepted void in its wall, or one that clipped its slab, hands
        // its body to the host as the hole to cut.
        const bool cuts = m_properties.status == kVoidAccepted &&
                          (hostIsParent || sdk->GetObjectByInternalIndex(m_properties.clipperIndex));
        if (!DrawOpening(profile, settings, hostIsWall, cuts)) DrawProfiles(profile, hostIsParent);
    } else {
        for (const RVPoint3D& point : {RVPoint3D{0, 0, 0}, RVPoint3D{100, 0, 0}, RVPoint3D{100, 100, 0}})
            if (const RVHandle locus = sdk->CreateLocus3D(point)) sdk->AddObjectToContainer(locus, m_handle);
    }
    return 0;
}

void RVVoidObj::DrawAlongPath(const VoidSettingsRecord& settings, bool hostIsWall) {
    HostSDK* sdk = gSDK;
    const RVPoint3D a = m_path3D.vertices[0];
    const RVPoint3D b = m_path3D.vertices[1];
    const double length = std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
    const RVVector3D d =
        length > 0 ? RVVector3D{(b.x - a.x) / length, (b.y - a.y) / length, (b.z - a.z) / length} : RVVector3D{};
    // Through a wall the body sits half a length back, where the wall
    // takes its openings from.
    const RVPoint3D from = hostIsWall ? Along(a, d, -0.5 * length) : a;
    const RVPoint3D to = hostIsWall ? Along(b, d, -0.5 * length) : b;
    const RVHandle sweep = sdk->CreatePolygon3D({{from, to}, false});
    const RVHandle outline = MakeOutline(settings);
    const RVHandle profile2D = outline ? sdk->ConvertToPolygon2D(outline) : nullptr;
    if (profile2D) {
        sdk->SetPolygonClosed(profile2D, true);
        const RVHandle body = GroupHostOperationResult(m_handle, sweep, profile2D);
        static_cast<void>(body);
        // The hole reaches past the body on both sides (further back
        // through a wall), so that it cuts through whatever it crosses.
        const RVPoint3D holeStart = Along(a, d, hostIsWall ? -1.5 * length : -0.5 * length);
        const RVPoint3D holeEnd = Along(b, d, 0.5 * length);
        if (const RVHandle hole = ExtrudeBetween(profile2D, holeStart, holeEnd)) {
            UndoScope().RecordNewObject(hole);
            sdk->SetObjectHoleGeometry(m_handle, hole);
        }
        sdk->DeleteObject(profile2D, 0);
    }
    if (outline && outline != profile2D) sdk->DeleteObject(outline, 0);
    if (sweep) sdk->DeleteObject(sweep, 0);
}

void RVVoidObj::DrawProfiles(RVHandle profile, bool hostIsParent) {
    HostSDK* sdk = gSDK;
    std::vector<RVHandle> members;
    for (RVHandle member = sdk->GetFirstMemberObject(profile); member; member = sdk->GetNextObject(member)) {
        const int16_t type = sdk->GetObjectTypeCode(member);
        if (type != RVObjectType::kNone && type != RVObjectType::kHostInternal) members.push_back(member);
    }
    // An accepted void in its wall, or one that clipped its slab, hands its
    // body to the host as the hole to cut.
    const bool cuts = m_properties.status == kVoidAccepted &&
                      (hostIsParent || sdk->GetObjectByInternalIndex(m_properties.clipperIndex));
    bool holeSet = false;
    for (RVHandle member : members) {
        const RVHandle copy = sdk->DuplicateObject(member);
        if (!copy) continue;
        sdk->AddObjectToContainer(copy, m_handle);
        if (cuts && !holeSet)
            if (const RVHandle hole = sdk->DuplicateObject(copy)) holeSet = sdk->SetObjectHoleGeometry(m_handle, hole);
    }
    if (!holeSet) sdk->SetObjectHoleGeometry(m_handle, nullptr);
}

bool RVVoidObj::DrawOpening(RVHandle profile, const VoidSettingsRecord& settings, bool hostIsWall, bool cuts) {
    HostSDK* sdk = gSDK;
    RVBox3D crossing;
    if (!sdk->GetObjectBounds3D(profile, crossing) || crossing.IsEmpty()) return false;
    const RVHandle outline = hostIsWall ? MakeOutline(settings) : MakeSlabOutline(settings);
    if (!outline) return false;
    const RVHandle section = sdk->ConvertToPolygon2D(outline);
    RVHandle opening = nullptr;
    if (section) {
        sdk->SetPolygonClosed(section, true);
        // Across a wall the outline's x stays x and its y becomes z; through
        // a slab it lies in plan.
        opening = hostIsWall ? ExtrudeBetween(section, {0, crossing.min.y, 0}, {0, crossing.max.y, 0})
                             : sdk->CreateExtrusion(section, crossing.min.z, crossing.max.z);
        sdk->DeleteObject(section, 0);
    }
    if (outline != section) sdk->DeleteObject(outline, 0);
    if (!opening) return false;
    sdk->AddObjectToContainer(opening, m_handle);
    RVHandle hole = nullptr;
    if (cuts) hole = sdk->DuplicateObject(opening);
    if (!hole || !sdk->SetObjectHoleGeometry(m_handle, hole)) sdk->SetObjectHoleGeometry(m_handle, nullptr);
    return true;
}

void RVVoidObj::AddCommentByCurrentUser(const TXString& text, bool statusChange, int16_t status) const {
    VoidCommentRecord comment = NewVoidComment(text);
    comment.statusChange = statusChange;
    comment.status = status;
    AddVoidComment(m_handle, comment);
}

void RVVoidObj::SetStatus(int32_t status, bool addComment) {
    if (!m_handle) return;
    VoidProperties& p = m_properties;
    // Recorded before the first change, so that undoing the step brings the
    // old status back along with the comments.
    UndoScope().RecordBeforeModify(m_handle);
    const int32_t old = p.status;
    p.status = status;
    p.previousStatus = old;
    // A void that refuses its status keeps the one it has, and nothing follows.
    if (!Set(VoidParam::kStatus, TXString::FromInteger(status)) ||
        !Set(VoidParam::kPrevStatus, TXString::FromInteger(old)))
        return;
    if (addComment)
        AddCommentByCurrentUser(TXString::LoadLocalized("Global", "param_Status") + ": " + GetVoidStatusName(status),
                                true, static_cast<int16_t>(status));
    if (old == kVoidAccepted && status != kVoidAccepted) RemoveSlabClip();
    if (status == kVoidAccepted) ClipHostSlab();
}

void RVVoidObj::RemoveSlabClip() {
    HostSDK* sdk = gSDK;
    const RVHandle clipper = sdk->GetObjectByInternalIndex(m_properties.clipperIndex);
    const RVHandle host = sdk->GetObjectByInternalIndex(m_properties.hostIndex);
    if (!clipper || !host || clipper == host) return;
    const UndoScope recording;
    recording.RecordBeforeDelete(clipper);
    recording.RecordBeforeModify(host);
    sdk->DeleteObject(clipper, 1);
    sdk->RegenerateObject(host);
}

bool RVVoidObj::ClipHostSlab() {
    HostSDK* sdk = gSDK;
    VoidProperties& p = m_properties;
    const RVHandle host = sdk->GetObjectByInternalIndex(p.hostIndex);
    if (!m_handle || !host || sdk->GetObjectTypeCode(host) != RVObjectType::kParametric ||
        RVParametricObj(host).GetFormatName() != "Slab")
        return false;
    const RVHandle surface = sdk->GetFirstAuxObject(host);
    if (!surface) return false;
    RVTransformMatrix voidMatrix;
    RVTransformMatrix hostMatrix;
    sdk->GetObjectMatrix(m_handle, voidMatrix);
    sdk->GetObjectMatrix(host, hostMatrix);
    // The outline stands where the void does, in the slab's coordinates.
    RVTransformMatrix m = Inverse(hostMatrix).After(voidMatrix);
    m.offset.z = hostMatrix.offset.z;
    const RVHandle outline = MakeSlabOutline(LoadOwnSettings());
    if (!outline) return false;
    const UndoScope recording;
    // Accepting again replaces the clip the void made before: one opening,
    // which leaving accepted takes away whole.
    RemoveSlabClip();
    recording.RecordBeforeModify(outline);
    sdk->SetObjectMatrix(outline, m);
    sdk->RegenerateObject(outline);
    const RVHandle clip = RunClipSurface(surface, outline);
    recording.RecordSelectionChange(m_handle);
    sdk->SetObjectSelected(m_handle, 1);
    if (!clip) {
        // No outline is left lying in the drawing.
        if (sdk->GetObjectTypeCode(outline) != RVObjectType::kNone) sdk->DeleteObject(outline, 0);
        return false;
    }
    p.clipperIndex = sdk->GetObjectInternalIndex(clip);
    // A void has every parameter of its table (its making checks them).
    RVFC::IgnoreWriteFailure(Set(VoidParam::kClipper, p.clipperIndex));
    AddObjectAssociation(m_handle, clip);
    return true;
}

std::vector<RVHandle> RVVoidObj::CollectVoidHandles(int16_t traversal) {
    ObjectCollector collector;
    ObjectHandleList handles;
    return collector.CollectByTypeAndName(handles, traversal, RVObjectType::kParametric, Kinds::Void::kName);
}

void RVVoidObj::CollectVoids(std::vector<VoidProperties>& voids, int16_t traversal) {
    for (RVHandle handle : CollectVoidHandles(traversal)) voids.push_back(RVVoidObj(handle).GetProperties());
}

RVHandle RVVoidObj::CreateVoid(RVHandle path, RVHandle solid, const VoidProperties& properties,
                               VoidSettingsRecord settings) {
    if (!path && !solid) return nullptr;
    HostSDK* sdk = gSDK;
    if (!settings.loaded) settings = LoadVoidSettings(nullptr);
    // Without a path the void stands at the origin, drawn by its solid.
    const RVHandle created = path ? sdk->CreateParametricOnPath(Kinds::Void::kName, path, nullptr)
                                  : sdk->CreateParametricAtPoint(Kinds::Void::kName, 0, 0, 0, 0);
    if (!created) return nullptr;
    RVParametricObj object(created);
    // A new void has every parameter of its table: one it lacks is a fault,
    // and the half-made void is not handed out.
    const bool written = object.Set(VoidParam::kNetWidth, properties.netWidth) &&
                         object.Set(VoidParam::kNetHeight, properties.netHeight) &&
                         object.Set(VoidParam::kHost, properties.hostIndex) &&
                         object.Set(VoidParam::kSource, properties.sourceIndex) &&
                         object.Set(VoidParam::kClipper, properties.clipperIndex) &&
                         object.Set(SharedParam::kShape, TXString::FromInteger(properties.shape)) &&
                         object.Set(VoidParam::kDiscipline, TXString::FromInteger(properties.discipline));
    if (!written) {
        sdk->DeleteObject(created, 0);
        return nullptr;
    }
    if (const RVHandle host = sdk->GetObjectByInternalIndex(properties.hostIndex)) AddObjectAssociation(host, created);
    // The solid is the void's own drawing: the host keeps it among the
    // void's own profiles.
    if (solid) sdk->AddAuxObject(created, solid);
    sdk->RegenerateObject(created);
    settings = LoadVoidSettings(nullptr);
    // Its table's parameters were all written above: this one is there too.
    RVFC::IgnoreWriteFailure(object.Set(VoidParam::kDocumentIdentifier, settings.documentIdentifier));
    if (settings.commentOnCreation)
        RVVoidObj(created).AddCommentByCurrentUser(TXString::LoadLocalized("ProvisionForVoids", "Message_Created"),
                                                   false, kVoidNoStatus);
    return created;
}

}  // namespace RVFC::RVObjects
