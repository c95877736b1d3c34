/*
 * Draws a run as separate straight segment objects. Regenerate splits the path into pieces, turns
 * each piece into a polygon and builds a segment component on it inside the group. SetLength and
 * ExtendEnd change only the group's path, record it for undo and reset the object.
 */
#include "model/components/RVMEPSegmentGroupObj.h"

#include <cmath>

#include "core/host/UndoScope.h"
#include "core/records/ComponentCodes.h"
#include "model/components/ComponentDrawing.h"
#include "model/components/ComponentFactory.h"
#include "model/components/RunPieces.h"
#include "model/path/RVPathObj.h"
#include "rvfc/RVPolygon3DObj.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::RVObjects {
namespace {

using namespace Norvaskel;

}  // namespace

RVMEPSegmentGroupObj::RVMEPSegmentGroupObj(RVHandle object) : RVMEPComponentObj(object) {
    m_properties.ComponentType = ComponentType::kSegmentGroup;
}

RVMEPSegmentGroupObj::RVMEPSegmentGroupObj(RVHandle object, const std::vector<MaterialRecord>& materials)
    : RVMEPComponentObj(object, materials) {
    m_properties.ComponentType = ComponentType::kSegmentGroup;
    CollectConnectionPoints();
}

int32_t RVMEPSegmentGroupObj::Regenerate() {
    MEPComponentProperties piece = m_properties;
    // Each piece takes the group's properties but is typed as a plain segment, so the factory
    // builds segments rather than nested groups.
    piece.ComponentType = ComponentType::kSegment;
    // The maximum piece length passed is 0 without settings or when Segmentise is off.
    const double maxLength = m_settings && m_settings->Segmentise ? m_properties.StartSection.Width.MaxLength : 0.0;
    for (const RVPolygon3D& path : SplitRunByLength(m_path, maxLength)) {
        const RVPolygon3DObj polygon(path);
        // Pieces that do not become a valid polygon are skipped.
        if (!polygon) continue;
        KeepInside(m_handle, polygon.GetHandle());
        // Made inside the group, the segments go with its next regeneration.
        const RVHandle segment = CreateMEPComponentOnPath(polygon.GetHandle(), m_discipline, piece, 0, m_cableCarrier);
        if (!segment) continue;
        KeepInside(m_handle, segment);
        gSDK->RegenerateObject(segment);
    }
    return 0;
}

void RVMEPSegmentGroupObj::SetLength(double length, const NumberQuestion& question) {
    bool cancelled = false;
    // The question is repeated until it yields a positive length or is cancelled.
    while (length <= 0 && !cancelled) {
        const std::optional<double> answer =
            question.Ask(TXString::LoadLocalized("Global", "dialog_ChooseLength"), kDrawTolerance, NumberKind::kLength);
        if (answer)
            length = *answer;
        else
            cancelled = true;
    }
    // Only a segment group with at least two vertices is resized.
    if (cancelled || length <= 0 || m_properties.ComponentType != ComponentType::kSegmentGroup) return;
    if (m_path.vertices.size() < 2) return;
    UndoScope().RecordBeforeModify(m_handle);
    RewritePath(m_handle, PathOfLength(m_path, length), false);
    m_properties.Length = length;
    ResetObject();
}

bool RVMEPSegmentGroupObj::ExtendEnd(double distance, bool atEnd) {
    auto& v = m_path.vertices;
    if (v.size() < 2) return false;
    RVPoint3D& start = v.front();
    RVPoint3D& end = v.back();
    const RVVector3D run{end.x - start.x, end.y - start.y, end.z - start.z};
    const double length = std::sqrt(run.x * run.x + run.y * run.y + run.z * run.z);
    // Only the straight line from the first vertex to the last counts. A run 1000 long refuses a
    // start moved forward by 1000 or more, or an end pulled back that far. Inner vertices stay
    // where they are.
    if (length <= std::abs(distance) && ((!atEnd && distance > 0) || (atEnd && distance < 0))) return false;
    if (length <= 0) return false;  // no direction to move along
    const RVVector3D step{run.x / length * distance, run.y / length * distance, run.z / length * distance};
    RVPoint3D& moved = atEnd ? end : start;
    moved = {moved.x + step.x, moved.y + step.y, moved.z + step.z};
    UndoScope().RecordBeforeModify(m_handle);
    RewritePath(m_handle, m_path, true);
    ResetObject();
    return true;
}

}  // namespace RVFC::RVObjects
