#pragma once
// The wrapper of an array object ("RV_Array"): it reads the grid from the
// parameters, computes the distances or the box size, the positions and the
// box corners, keeps one copy of every member at every position that is not
// an exception, and draws the box outline.
//
// Members are the objects directly inside the array's profile group. Copies
// are duplicates of the members on the array's layer, linked to the array
// (link kind 6) and carrying their position in the attached data 'NKAR'; the
// array's own 'NKAR' holds its exceptions, exception n as three doubles at
// index n under items 1, 2 and 3 (x, y and z index), the list ending at the
// first gap. A copy's position is the same three doubles at index 0. The
// array's 'NKAQ' holds the counts its last recalculation refused, as three
// integers at index 0 under items 1, 2 and 3; an empty chunk when none.
//
// Every change to the document is recorded with the host's open step (the
// command's, the handle's, the palette's or the recalculation's), so that
// undoing that step leaves no copy behind and no exception out of step.
// Regeneration keys copies and exceptions by their grid position, so its cost
// grows with the number of copies, not with its square.
#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "objects/array/ArrayGrid.h"
#include "rvfc/RVParametricObj.h"

namespace Norvaskel {

class RVArrayObj : public RVFC::RVObjects::RVParametricObj {
public:
    // A handle that is no parametric object gives counts 1, sizes 0,
    // distances 1, by distance, the inner boundary and both flags off.
    explicit RVArrayObj(RVHandle object);
    virtual ~RVArrayObj() = default;

    // The recalculation; answers 0.
    virtual int32_t Update();
    // Places the copies and draws the box outline; needs the positions and
    // corners of ComputeIterations and UpdateBoundaryBox. Answers 0.
    virtual int32_t Regenerate();
    // The box corners, and the control points: the corners, then one per
    // position at its offset.
    virtual void UpdateBoundaryBox();
    // Writes the distances (by distribution) or the box size (by distance)
    // and lists the positions with their offsets; no positions when the
    // counts exceed the bounds (WithinBounds).
    void ComputeIterations();

    void GetBoxSize(double& length, double& width, double& height) const;
    void SetBoxSize(double length, double width, double height);
    void GetIterationCounts(int64_t& x, int64_t& y, int64_t& z) const;
    std::vector<RVPoint3D> GetIterationPositions() const;
    const std::vector<RVPoint3D>& GetPositionOffsets() const { return m_offsets; }
    const std::array<RVPoint3D, 8>& GetCorners() const { return m_corners; }
    int32_t GetConfiguration() const { return static_cast<int32_t>(m_layout.configuration); }
    double GetHeight() const { return m_layout.size[2]; }
    const ArrayLayout& GetLayout() const { return m_layout; }
    bool GetElevationFlag() const { return m_elevation; }
    // Whether the counts and members stay within the bounds of ArrayGrid.h.
    bool WithinBounds() const;
    // The m-th position (from 0) of the counts; nullopt past the last.
    std::optional<GridIndex> PositionAt(int64_t m) const { return Norvaskel::PositionAt(m_layout.counts, m); }

    void SetResetObjectSettings();

    std::vector<RVPoint3D> ReadExceptions() const;
    void WriteExceptions(const std::vector<RVPoint3D>& exceptions) const;
    // Appends the position (no test for a duplicate).
    void AddException(const RVPoint3D& position) const;
    // Removes the first entry equal to the position, if any.
    void RemoveException(const RVPoint3D& position) const;

    struct MemberPosition {
        RVHandle copy = nullptr;
        RVPoint3D position;  // 1e100 where the copy holds no value
    };
    // The linked copies in the order of the array's links.
    std::vector<MemberPosition> ReadMemberPositions() const;
    std::vector<RVHandle> GetMembers() const;
    // Moves the object into the array's profile group, made when missing.
    void AddMember(RVHandle object) const;

private:
    void ReadParameters();
    // The array's own table registers every parameter it writes, so a write
    // fails only on a handle that is no array, which has nothing to keep.
    template <typename T>
    void WriteParameter(const RVFC::RVParam<T>& param, const std::type_identity_t<T>& value) {
        RVFC::IgnoreWriteFailure(Set(param, value));
    }
    void DrawOutline() const;
    // Alerts the user that the counts exceed the bounds.
    void ShowBoundsAlert() const;
    // The counts the last recalculation refused ('NKAQ'); none once a
    // recalculation accepted its counts.
    std::optional<std::array<int32_t, 3>> ReadRefusedCounts() const;
    void WriteRefusedCounts(const std::optional<std::array<int32_t, 3>>& counts) const;

    ArrayLayout m_layout;
    std::vector<GridIndex> m_positions;
    std::vector<RVPoint3D> m_offsets;
    std::array<RVPoint3D, 8> m_corners{};
    bool m_reset = false;
    bool m_elevation = false;
};

// Empties the array's exceptions.
void ClearArrayExceptions(const RVArrayObj& array);
// Links the copy to the array and writes its position.
void LinkArrayCopy(RVHandle copy, RVHandle array, const RVPoint3D& position);
// Takes the link away and empties the copy's position.
void UnlinkArrayCopy(RVHandle copy, RVHandle array);
// Deletes a copy, an electrical device leaving its systems first.
void DeleteArrayCopy(RVHandle copy);

}  // namespace Norvaskel
