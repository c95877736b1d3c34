/*
 * Implements the array object. It reads its layout from the parameters, checks the grid against
 * the size bounds and works out each grid position's offset. It then makes, moves or deletes
 * linked copies of the profile group's members so that each position holds one copy per member.
 * Update is the recalculation's entry: it repairs counts, refuses oversized grids, computes
 * positions, clears the old drawing, honours a pending reset and sets control points before
 * Regenerate does the copies. Copies are tied to the array by host associations, and each copy's
 * kArrayTag record holds its grid position. The array's own kArrayTag record lists the excluded
 * positions.
 */
#include "objects/array/RVArrayObj.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "IParametricEventSink.h"
#include "core/geometry/ParametricContents.h"
#include "core/host/ActiveLayer.h"
#include "core/host/HostRoutines.h"
#include "core/host/UndoScope.h"
#include "core/records/ElectricalDeviceTypes.h"
#include "model/array/ArrayParams.h"
#include "model/equipment/EquipmentSystems.h"
#include "rvfc/Assert.h"
#include "rvfc/RVDataSerializerSimple.h"
#include "rvfc/RVLayerObj.h"
#include "rvfc/RVPolygon3DObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"
#include "settings/CustomLevels.h"

namespace Norvaskel {
namespace {

using RVFC::Tools::RVDataSerializerSimple;

// One tag serves two records. On the array it lists the excluded positions, items 1 to 3 per
// index. On a copy it holds that copy's grid position at index 0.
constexpr uint32_t kArrayTag = RVTag("NKAR");
// The counts last refused, items 1 to 3 at index 0: a recalculation that
// meets them again says nothing, so the user hears of a count once, when it
// is entered, not at every move or regeneration that follows.
constexpr uint32_t kRefusedCountsTag = RVTag("NKAQ");
constexpr int16_t kItemX = 1, kItemY = 2, kItemZ = 3;
constexpr int16_t kNoSubItem = RVDataSerializerSimple::kNoSubItem;
// What a coordinate of a copy that holds none reads as.
constexpr double kUnset = 1e100;
// Placements equal within this, entry by entry, are left as they are.
constexpr double kMatrixTolerance = 1e-4;

// Absolute comparison entry by entry: offsets 100.00005 and 100.0 are near, 100.0002 and 100.0 are
// not.
bool Near(const RVVector3D& a, const RVVector3D& b) {
    return std::fabs(a.x - b.x) <= kMatrixTolerance && std::fabs(a.y - b.y) <= kMatrixTolerance &&
           std::fabs(a.z - b.z) <= kMatrixTolerance;
}
// The three rotation rows and the offset are all compared. Only when every entry is near is a
// copy's placement left alone, which spares it a record and a regeneration.
bool SamePlacement(const RVTransformMatrix& a, const RVTransformMatrix& b) {
    return Near(a.row1, b.row1) && Near(a.row2, b.row2) && Near(a.row3, b.row3) &&
           Near({a.offset.x, a.offset.y, a.offset.z}, {b.offset.x, b.offset.y, b.offset.z});
}

// Exception points are matched per coordinate with NearlyEqual, not with kMatrixTolerance.
bool SamePosition(const RVPoint3D& a, const RVPoint3D& b) {
    return NearlyEqual(a.x, b.x) && NearlyEqual(a.y, b.y) && NearlyEqual(a.z, b.z);
}

bool IsLayer(RVHandle object) { return object && gSDK->GetObjectTypeCode(object) == RVObjectType::kLayer; }

double LayerElevation(RVHandle layer) { return RVFC::RVObjects::RVLayerObj(layer).GetElevation(); }

// Writes the stream into the object's 'NKAR', recorded with the open step.
void SaveRecorded(const RVDataSerializerSimple& stream) { stream.Save(true); }

// Writes one point at `index` as three reals under items 1, 2 and 3, the layout ReadExceptions and
// ReadMemberPositions read back.
void WritePosition(RVDataSerializerSimple& stream, uint32_t index, const RVPoint3D& position) {
    stream.WriteReal(kItemX, kNoSubItem, index, position.x);
    stream.WriteReal(kItemY, kNoSubItem, index, position.y);
    stream.WriteReal(kItemZ, kNoSubItem, index, position.z);
}

// The array's placement, then the position's offset within it, then the
// member's own placement within the array: p goes to A(offset + B(p)).
RVTransformMatrix CopyPlacement(const RVTransformMatrix& array, const RVPoint3D& offset,
                                const RVTransformMatrix& member) {
    // The position's offset is added to the member's translation before the array's matrix
    // applies, so the grid step is taken in the array's frame. Example with no rotation: array at
    // (1000,0,0), position offset (500,0,0), member at (10,0,0) gives a copy at (1510,0,0).
    RVTransformMatrix shifted = member;
    shifted.offset = {member.offset.x + offset.x, member.offset.y + offset.y, member.offset.z + offset.z};
    return array.After(shifted);
}

}  // namespace

// A null handle has no parameters to read, so the layout falls back to by distance with a distance
// of 1 on each axis.
RVArrayObj::RVArrayObj(RVHandle object) : RVParametricObj(object) {
    if (*this) {
        ReadParameters();
        return;
    }
    m_layout.distance = {1, 1, 1};
    m_layout.configuration = ArrayConfiguration::kByDistance;
}

// Reads counts, sizes and distances for all three axes; ComputeIterations later writes back
// whichever of sizes or distances the configuration derives.
void RVArrayObj::ReadParameters() {
    for (size_t axis = 0; axis < 3; ++axis) {
        m_layout.counts[axis] = Get(ArrayObjectParam::kIterations[axis]);
        m_layout.size[axis] = Get(ArrayObjectParam::kSizes[axis]);
        m_layout.distance[axis] = Get(ArrayObjectParam::kDistances[axis]);
    }
    // The pop-ups offer 0 and 1 only; any other stored value reads as 0.
    m_layout.configuration = Get(ArrayObjectParam::kConfiguration).ToInteger() == 1
                                 ? ArrayConfiguration::kByDistance
                                 : ArrayConfiguration::kByDistribution;
    m_layout.boundary =
        Get(ArrayObjectParam::kBoundary).ToInteger() == 1 ? ArrayBoundary::kOuter : ArrayBoundary::kInner;
    m_reset = Get(ArrayObjectParam::kResetObjectSettings);
    m_elevation = Get(ArrayObjectParam::kControlObjectElevation);
}

void RVArrayObj::GetBoxSize(double& length, double& width, double& height) const {
    length = m_layout.size[0];
    width = m_layout.size[1];
    height = m_layout.size[2];
}

// Writes all three sizes back as parameters, not only the one that changed.
void RVArrayObj::SetBoxSize(double length, double width, double height) {
    m_layout.size = {length, width, height};
    for (size_t axis = 0; axis < 3; ++axis) WriteParameter(ArrayObjectParam::kSizes[axis], m_layout.size[axis]);
}

void RVArrayObj::GetIterationCounts(int64_t& x, int64_t& y, int64_t& z) const {
    x = m_layout.counts[0];
    y = m_layout.counts[1];
    z = m_layout.counts[2];
}

// Reflects only the last ComputeIterations run on this wrapper; the points come in the same order
// as the control points from 8 onward.
std::vector<RVPoint3D> RVArrayObj::GetIterationPositions() const {
    std::vector<RVPoint3D> positions;
    positions.reserve(m_positions.size());
    for (const GridIndex& position : m_positions) positions.push_back(ToPoint(position));
    return positions;
}

// The member count is passed as well, because each grid position takes one copy of every member.
bool RVArrayObj::WithinBounds() const {
    return WithinArrayBounds(m_layout.counts, static_cast<int64_t>(GetMembers().size()));
}

void RVArrayObj::SetResetObjectSettings() { WriteParameter(ArrayObjectParam::kResetObjectSettings, true); }

// After CompleteLayout, the side the configuration does not set is written back: sizes when by
// distance, distances when by distribution. Each offset is stored at its position's index, which
// Regenerate and UpdateBoundaryBox rely on.
void RVArrayObj::ComputeIterations() {
    CompleteLayout(m_layout);
    const bool byDistance = m_layout.configuration == ArrayConfiguration::kByDistance;
    const auto& written = byDistance ? ArrayObjectParam::kSizes : ArrayObjectParam::kDistances;
    const std::array<double, 3>& values = byDistance ? m_layout.size : m_layout.distance;
    for (size_t axis = 0; axis < 3; ++axis) WriteParameter(written[axis], values[axis]);
    m_positions = AllPositions(m_layout.counts);
    m_offsets.clear();
    m_offsets.reserve(m_positions.size());
    for (const GridIndex& position : m_positions) m_offsets.push_back(PositionOffset(m_layout, position));
}

// Control points 0 to 7 are the box corners, and points from 8 onward are the offsets in
// m_positions order, the numbering the cursor handles read. The loop stops at the first point the
// host refuses, leaving later points unset.
void RVArrayObj::UpdateBoundaryBox() {
    m_corners = BoxCorners(m_layout.size[0], m_layout.size[1], m_layout.size[2]);
    HostSDK* sdk = gSDK;
    const RVHandle array = GetHandle();
    sdk->ClearControlPoints(array);
    const int32_t count = static_cast<int32_t>(m_offsets.size()) + 8;
    sdk->CreateControlPoints(array, count);
    for (int32_t c = 0; c < count; ++c) {
        const RVPoint3D& point = c < 8 ? m_corners[size_t(c)] : m_offsets[size_t(c - 8)];
        if (!sdk->SetControlPoint(array, c, point, false, false, c)) break;
    }
}

int32_t RVArrayObj::Update() {
    const RVHandle array = GetHandle();
    if (!array) return RVRecalculateResult::kDone;
    for (size_t axis = 0; axis < 3; ++axis) {
        // A count below 1 is raised to 1 and written back, so zero or negative counts never reach
        // the bounds check or the grid.
        if (m_layout.counts[axis] >= 1) continue;
        m_layout.counts[axis] = 1;
        WriteParameter(ArrayObjectParam::kIterations[axis], 1);
    }
    if (!WithinBounds()) {
        // Refused before anything is drawn or copied: the copies stay as they
        // were until the counts are lowered.
        if (ReadRefusedCounts() != m_layout.counts) {
            ShowBoundsAlert();
            WriteRefusedCounts(m_layout.counts);
        }
        return RVRecalculateResult::kDone;
    }
    // Entered again after an accepted one, a refused count is news again.
    if (ReadRefusedCounts()) WriteRefusedCounts(std::nullopt);
    // A box with a height and more than one layer in Z needs the array to set the copies' heights,
    // so the switch is turned on and stored. Nothing here turns it off again.
    if (m_layout.size[2] != 0 && !m_elevation && m_layout.counts[2] > 1) {
        m_elevation = true;
        WriteParameter(ArrayObjectParam::kControlObjectElevation, true);
    }
    ComputeIterations();
    ApplyCustomLevel(array, SharedParam::kReferenceLevel);
    // The previous drawing is cleared here; Regenerate draws the outline afresh.
    DeleteParametricContents(array, false, false);
    // A reset removes every linked copy, so Regenerate finds no links and duplicates each member
    // anew at every position.
    if (m_reset) {
        m_reset = false;
        WriteParameter(ArrayObjectParam::kResetObjectSettings, false);
        for (const MemberPosition& entry : ReadMemberPositions()) {
            UnlinkArrayCopy(entry.copy, array);
            DeleteArrayCopy(entry.copy);
        }
    }
    UpdateBoundaryBox();
    return Regenerate();
}

void RVArrayObj::DrawOutline() const {
    HostSDK* sdk = gSDK;
    const RVHandle array = GetHandle();
    RVHandle group = sdk->GetParametricStoredGroup(array);
    if (!group) {
        group = sdk->CreateEmptyGroup();
        // Stored so that what the array draws stays in one place; the next
        // recalculation deletes it with the rest of the drawing.
        sdk->SetParametricStoredGroup(array, group);
    }
    const auto add = [&](std::vector<RVPoint3D> vertices, bool closed) {
        const RVFC::RVObjects::RVPolygon3DObj polygon(RVPolygon3D{std::move(vertices), closed});
        if (polygon) sdk->AddObjectToContainer(polygon.GetHandle(), group);
    };
    const auto& c = m_corners;
    add({c[0], c[1], c[2], c[3]}, true);
    if (GetHeight() == 0) return;
    for (size_t top = 4; top < 8; ++top) add({c[top - 4], c[top]}, false);
    add({c[4], c[5], c[6], c[7]}, true);
}

// One pass over the grid by position; the next to split into steps.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
int32_t RVArrayObj::Regenerate() {
    HostSDK* sdk = gSDK;
    const RVHandle array = GetHandle();
    DrawOutline();
    const RVHandle arrayLayer = FindContainingLayer();
    // Copies go onto the layer holding the array, outside its profile group,
    // also when the array itself lies in a group.
    const RVHandle target = IsLayer(sdk->GetParentObject(array)) ? sdk->GetParentObject(array) : arrayLayer;

    const std::vector<RVHandle> members = GetMembers();
    // The copies by grid position: each position's run of `linked`, in the
    // order of the links, and the next copy of it not yet taken. A copy
    // whose position names no grid index serves none.
    std::vector<std::pair<GridIndex, RVHandle>> linked;
    std::vector<RVHandle> surplus;
    for (const MemberPosition& entry : ReadMemberPositions()) {
        if (const std::optional<GridIndex> index = ToGridIndex(entry.position))
            linked.emplace_back(*index, entry.copy);
        else
            surplus.push_back(entry.copy);
    }
    // stable_sort groups copies by grid index and keeps the link order within each group, so the
    // k-th copy of a position keeps serving the k-th member while members and links keep their
    // order.
    std::stable_sort(linked.begin(), linked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    struct Run {
        size_t next = 0;
        size_t end = 0;
    };
    std::unordered_map<GridIndex, Run, GridIndexHash> copies;
    copies.reserve(m_positions.size());
    // Each run [begin, end) covers equal indices; e.g. indices A, A, B give A→{0,2} and B→{2,3}.
    for (size_t begin = 0, end = 0; begin < linked.size(); begin = end) {
        while (end < linked.size() && linked[end].first == linked[begin].first) ++end;
        copies.emplace(linked[begin].first, Run{begin, end});
    }
    // Excluded points become grid indices; points ToGridIndex cannot place are dropped.
    std::unordered_set<GridIndex, GridIndexHash> exceptions;
    for (const RVPoint3D& exception : ReadExceptions())
        if (const std::optional<GridIndex> index = ToGridIndex(exception)) exceptions.insert(*index);

    const UndoScope recording;
    const RVTransformMatrix placement = GetTransformMatrix();
    const double arrayElevation = arrayLayer ? LayerElevation(arrayLayer) : 0;
    std::vector<RVHandle> touched;
    // ComputeIterations lists each position with its offset.
    NK_ASSERT(m_offsets.size() == m_positions.size());
    // With no members nothing is made, and every linked copy stays in its run, so the cleanup
    // below deletes them all.
    for (size_t n = 0; n < m_positions.size() && !members.empty(); ++n) {
        const GridIndex& position = m_positions[n];
        NK_ASSERT(IsInGrid(m_layout.counts, position));
        const bool excepted = exceptions.count(position) != 0;
        auto found = copies.find(position);
        for (RVHandle member : members) {
            RVHandle copy = nullptr;
            // The next unused copy of the position's run goes to this member. At an excluded
            // position that copy is unlinked and deleted instead.
            if (found != copies.end() && found->second.next < found->second.end) {
                copy = linked[found->second.next++].second;
                if (excepted) {
                    UnlinkArrayCopy(copy, array);
                    DeleteArrayCopy(copy);
                    copy = nullptr;
                }
            } else if (!excepted) {
                // A missing copy is made by duplicating the member. It is moved to the target
                // layer, deselected and linked with this position, all recorded in the open step.
                copy = sdk->DuplicateObject(member);
                if (!copy) continue;  // no copy this time
                recording.RecordNewObject(copy);
                recording.RecordBeforeMove(copy);
                if (target) sdk->AddObjectToContainer(copy, target);
                recording.RecordAfterMove(copy);
                sdk->SetObjectSelected(copy, 0);
                LinkArrayCopy(copy, array, ToPoint(position));
            }
            if (!copy) continue;

            touched.push_back(copy);
            sdk->SetObjectPropertyByCode(copy, RVPropertyCode::kCurvePlaneFlag, false);
            RVTransformMatrix memberPlacement, current;
            sdk->GetObjectMatrix(member, memberPlacement);
            sdk->GetObjectMatrix(copy, current);
            RVTransformMatrix wanted = CopyPlacement(placement, m_offsets[n], memberPlacement);
            RVHandle copyLayer = sdk->GetParentObject(copy);
            // A copy directly on a layer uses that layer; a copy one container down uses the
            // container's parent. Deeper or unparented copies get no elevation correction.
            if (!IsLayer(copyLayer)) copyLayer = copyLayer ? sdk->GetParentObject(copyLayer) : nullptr;
            // Makes up for different layer elevations: with the array's layer at 0 and the copy's
            // at 3000, the copy is lowered by 3000 to sit where the array places it.
            if (IsLayer(copyLayer)) wanted.offset.z += arrayElevation - LayerElevation(copyLayer);
            if (SamePlacement(wanted, current)) continue;
            // z was part of the comparison above; with the elevation switch off, z is taken from
            // the copy's present placement, so only plan position and rotation follow the array.
            if (!m_elevation) wanted.offset.z = current.offset.z;
            recording.RecordBeforeModify(copy);
            // Relinking would move the copy to the end of the array's links
            // and hand it to another member next time: the link stays.
            sdk->SetObjectMatrix(copy, wanted);
            sdk->RegenerateObject(copy);
        }
    }
    // The touched copies are selected only while RefreshActiveLayerSelection runs and are
    // deselected right after.
    for (RVHandle copy : touched) sdk->SetObjectSelected(copy, 1);
    RefreshActiveLayerSelection();
    for (RVHandle copy : touched) sdk->SetObjectSelected(copy, 0);

    // Copies of positions that are gone, beyond the members at a position,
    // or holding no position.
    for (const auto& [position, left] : copies)
        for (size_t n = left.next; n < left.end; ++n) surplus.push_back(linked[n].second);
    // What remains of each run is copies no member took this pass, e.g. after the group lost a
    // member or a position went away. They join the copies without a position and are unlinked and
    // deleted.
    for (RVHandle copy : surplus) {
        UnlinkArrayCopy(copy, array);
        DeleteArrayCopy(copy);
    }
    return RVRecalculateResult::kDone;
}

// Reads indices 0, 1, 2 and so on until any of the three coordinates is missing; a null handle or
// a record that fails to load gives an empty list.
std::vector<RVPoint3D> RVArrayObj::ReadExceptions() const {
    std::vector<RVPoint3D> exceptions;
    RVDataSerializerSimple stream(GetHandle(), kArrayTag);
    if (!GetHandle() || !stream.Load()) return exceptions;
    for (uint32_t n = 0;; ++n) {
        RVPoint3D point;
        if (!stream.ReadReal(kItemX, kNoSubItem, n, point.x) || !stream.ReadReal(kItemY, kNoSubItem, n, point.y) ||
            !stream.ReadReal(kItemZ, kNoSubItem, n, point.z))
            break;
        exceptions.push_back(point);
    }
    return exceptions;
}

// The stream is not loaded first, so it holds only the entries written here; writing an empty list
// is how ClearArrayExceptions brings back every position.
void RVArrayObj::WriteExceptions(const std::vector<RVPoint3D>& exceptions) const {
    if (!GetHandle()) return;
    RVDataSerializerSimple stream(GetHandle(), kArrayTag);
    for (uint32_t n = 0; n < exceptions.size(); ++n) WritePosition(stream, n, exceptions[n]);
    SaveRecorded(stream);
}

// Duplicates are not checked: a point added twice is stored twice, and each RemoveException call
// takes out only the first match.
void RVArrayObj::AddException(const RVPoint3D& position) const {
    std::vector<RVPoint3D> exceptions = ReadExceptions();
    exceptions.push_back(position);
    WriteExceptions(exceptions);
}

void RVArrayObj::RemoveException(const RVPoint3D& position) const {
    std::vector<RVPoint3D> exceptions = ReadExceptions();
    for (auto it = exceptions.begin(); it != exceptions.end(); ++it)
        if (SamePosition(*it, position)) {
            exceptions.erase(it);
            break;
        }
    WriteExceptions(exceptions);
}

// Only associations of the linked-copy kind count. A copy whose record fails to load or lacks a
// coordinate keeps kUnset there, and Regenerate sends any copy whose position ToGridIndex cannot
// place to the surplus.
std::vector<RVArrayObj::MemberPosition> RVArrayObj::ReadMemberPositions() const {
    std::vector<MemberPosition> entries;
    HostSDK* sdk = gSDK;
    const RVHandle array = GetHandle();
    if (!array) return entries;
    const int32_t count = sdk->GetAssociationCount(array);
    for (int32_t index = 0; index < count; ++index) {
        RVHandle copy = nullptr;
        int16_t kind = 0;
        if (!sdk->GetAssociation(array, index, copy, kind) || kind != RVLinkKind::kLinkedCopy || !copy) continue;
        MemberPosition entry{copy, {kUnset, kUnset, kUnset}};
        RVDataSerializerSimple stream(copy, kArrayTag);
        if (stream.Load()) {
            stream.ReadReal(kItemX, kNoSubItem, 0, entry.position.x);
            stream.ReadReal(kItemY, kNoSubItem, 0, entry.position.y);
            stream.ReadReal(kItemZ, kNoSubItem, 0, entry.position.z);
        }
        entries.push_back(entry);
    }
    return entries;
}

// Members are the objects directly inside the profile group, excluding kNone and host-internal
// types. No handle, no group, or a profile that is not a group gives an empty list.
std::vector<RVHandle> RVArrayObj::GetMembers() const {
    std::vector<RVHandle> members;
    HostSDK* sdk = gSDK;
    const RVHandle group = GetHandle() ? GetProfileGroup() : nullptr;
    if (!group || sdk->GetObjectTypeCode(group) != RVObjectType::kGroup) return members;
    for (RVHandle member = sdk->GetFirstMemberObject(group); member; member = sdk->GetNextObject(member)) {
        const int16_t type = sdk->GetObjectTypeCode(member);
        if (type != RVObjectType::kNone && type != RVObjectType::kHostInternal) members.push_back(member);
    }
    return members;
}

// Creates the profile group on first use and sets it on the array only after the object is inside;
// the move is recorded as well.
void RVArrayObj::AddMember(RVHandle object) const {
    HostSDK* sdk = gSDK;
    const UndoScope recording;
    RVHandle group = GetProfileGroup();
    bool made = false;
    if (!group) {
        group = sdk->CreateEmptyGroup();
        recording.RecordNewObject(group);
        made = group != nullptr;
    }
    if (!group) return;
    recording.RecordBeforeMove(object);
    sdk->AddObjectToContainer(object, group);
    recording.RecordAfterMove(object);
    if (made) sdk->SetParametricProfileGroup(GetHandle(), group);
}

// A missing handle, a record that fails to load or any of the three counts missing all read as no
// refusal on record.
std::optional<std::array<int32_t, 3>> RVArrayObj::ReadRefusedCounts() const {
    RVDataSerializerSimple stream(GetHandle(), kRefusedCountsTag);
    if (!GetHandle() || !stream.Load()) return std::nullopt;
    std::array<int32_t, 3> counts{};
    for (size_t axis = 0; axis < 3; ++axis)
        if (!stream.ReadInt(static_cast<int16_t>(kItemX + axis), kNoSubItem, 0, counts[axis])) return std::nullopt;
    return counts;
}

// nullopt writes no counts and saves the empty stream, which is how Update forgets a refusal.
void RVArrayObj::WriteRefusedCounts(const std::optional<std::array<int32_t, 3>>& counts) const {
    RVDataSerializerSimple stream(GetHandle(), kRefusedCountsTag);
    if (counts)
        for (size_t axis = 0; axis < 3; ++axis)
            stream.WriteInt(static_cast<int16_t>(kItemX + axis), kNoSubItem, 0, (*counts)[axis]);
    SaveRecorded(stream);
}

void RVArrayObj::ShowBoundsAlert() const {
    const auto text = [](const char* key) { return TXString::LoadLocalized("ArrayObject", key); };
    // The bounds are the code's, so the texts only frame them.
    const TXString advice = text("Alert_TooManyCopies_Positions") + TXString::FromInteger(kMaxArrayPositions) +
                            text("Alert_TooManyCopies_Copies") + TXString::FromInteger(kMaxArrayCopies) +
                            text("Alert_TooManyCopies_End");
    gSDK->ShowErrorAlert(text("Alert_TooManyCopies_Title"), advice);
}

void ClearArrayExceptions(const RVArrayObj& array) { array.WriteExceptions({}); }

// The copy's record holds its grid position at index 0, where ReadMemberPositions looks for it.
void LinkArrayCopy(RVHandle copy, RVHandle array, const RVPoint3D& position) {
    if (!copy || !array) return;
    AddObjectAssociation(copy, array);
    RVDataSerializerSimple stream(copy, kArrayTag);
    WritePosition(stream, 0, position);
    SaveRecorded(stream);
}

// An empty stream is saved over the copy's record, dropping its stored position along with the
// association.
void UnlinkArrayCopy(RVHandle copy, RVHandle array) {
    if (!copy || !array) return;
    RemoveObjectAssociation(copy, array);
    SaveRecorded(RVDataSerializerSimple(copy, kArrayTag));
}

// A null copy does nothing; an electrical device is first taken out of its systems before the
// recorded delete.
void DeleteArrayCopy(RVHandle copy) {
    if (!copy) return;
    // The copy goes, and its systems' lists dropped it before any field was written.
    if (GetElectricalDeviceType(copy) != ElectricalDeviceType::kNone)
        RVFC::IgnoreWriteFailure(RemoveDeviceFromSystems(copy));
    const UndoScope recording;
    recording.RecordBeforeDelete(copy);
    gSDK->DeleteObject(copy, 1);
}

}  // namespace Norvaskel
