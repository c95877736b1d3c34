/*
 * Drives the array's cursor handles: indices 0 to 7 are the box corners, and each higher index
 * names a grid position by its number in position order. Clicking a position handle toggles it in
 * the exception list inside an undo command of its own. Dragging a corner resizes the box, and
 * also moves the origin when the corner lies at 0 on an axis. CurrentResize turns the cursor into
 * a resize, which OnHandleDrag applies and OnHandleDragEnd only draws as preview lines. Corner
 * drags are refused for arrays given by distance and for corners a standard view hides.
 */
#include "objects/array/ArrayObject_ProviderCursorHandles.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/host/UndoScope.h"
#include "objects/array/RVArrayObj.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// Handles below this index are corners; position handles follow, so handle 8 is position 0.
constexpr int32_t kCorners = 8;
constexpr const char* kMinusImage = "Norvaskel/Images/Controlpoints/ControlPoint_MinusSign.png";
constexpr const char* kPlusImage = "Norvaskel/Images/Controlpoints/ControlPoint_PlusSign.png";

// The standard views: 1 to 8. In 7 and 8 z is not seen, in 3 and 4 y, in 5
// and 6 x.
bool IsStandardView(int16_t view) { return view >= 1 && view <= 8; }

// The two standard views in which each bottom corner lies behind the box.
constexpr std::array<std::pair<int16_t, int16_t>, 4> kHiddenIn{{{4, 6}, {3, 6}, {3, 5}, {4, 5}}};

bool IsCorner(int32_t index) { return index >= 0 && index < kCorners; }

RVVector3D Minus(const RVPoint3D& a, const RVPoint3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// A vector of the array's frame in the drawing's, and back.
RVVector3D ToDrawing(const RVTransformMatrix& m, const RVVector3D& v) {
    const RVPoint3D p = m.TransformPoint({v.x, v.y, v.z});
    return Minus(p, m.offset);
}
RVVector3D ToLocal(const RVTransformMatrix& m, const RVVector3D& v) {
    const RVPoint3D p = m.InverseTransformPoint({m.offset.x + v.x, m.offset.y + v.y, m.offset.z + v.z});
    return {p.x, p.y, p.z};
}

}  // namespace

bool CanDragArrayCorner(int32_t corner, int16_t view, double height, bool byDistance) {
    if (byDistance || !IsCorner(corner)) return false;
    const bool top = corner >= 4;
    // In view 7 a box with height offers only its top corners. A flat box offers only its bottom
    // ones, and view 8 never offers the top ones.
    if (!top && height != 0 && view == 7) return false;
    if (top && (height == 0 || view == 8)) return false;
    // corner % 4 maps a top corner to the bottom one below it, so both share the views that hide
    // them; corner 6 is hidden in views 3 and 5.
    const auto [first, second] = kHiddenIn[static_cast<size_t>(corner % 4)];
    return !(IsStandardView(view) && (view == first || view == second));
}

ArrayResize ResizeArrayBox(int32_t corner, const RVVector3D& delta, double length, double width, double height) {
    ArrayResize resize{length, width, height, {0, 0, 0}, false};
    // Corners at x = 0: 0, 1, 4, 5; at y = 0: 0, 3, 4, 7; at z = 0: 0 to 3. A
    // corner at 0 on an axis moves the origin there and shortens the box.
    const bool atX0 = corner == 0 || corner == 1 || corner == 4 || corner == 5;
    const bool atY0 = corner == 0 || corner == 3 || corner == 4 || corner == 7;
    const bool atZ0 = corner < 4;
    // Dragging corner 0 by x = 1 on a box of length 5 gives length 4 and an origin move of 1.
    // Dragging corner 2 by x = 1 gives length 6 and no move.
    const auto axis = [&](bool atOrigin, double d, double& size, double& move) {
        // A zero delta on an origin axis leaves moves false, so only a real shift on such an axis
        // moves the origin.
        if (atOrigin && d != 0) {
            size -= d;
            move = d;
            resize.moves = true;
        } else {
            size += d;
        }
    };
    axis(atX0, delta.x, resize.length, resize.move.x);
    axis(atY0, delta.y, resize.width, resize.move.y);
    axis(atZ0, delta.z, resize.height, resize.move.z);
    return resize;
}

int32_t ArrayObject_ProviderCursorHandles::GetHandleMode(const RVHandleContext& context) {
    // Corners get mode 0 and position handles mode 1.
    return IsCorner(context.index) ? 0 : 1;
}

TXString ArrayObject_ProviderCursorHandles::GetHandleCursor(const RVHandleContext& context, RVCursorHotSpot& hotSpot) {
    // Negative indices get no image and leave the hot spot as it was. Corners, and position
    // handles without an object, get no image with hot spot (10, 13).
    if (context.index < 0) return {};
    hotSpot = {10, 13};
    if (IsCorner(context.index) || !context.object) return {};
    hotSpot = {4, 4};
    const RVArrayObj array(context.object);
    const std::optional<GridIndex> position = array.PositionAt(context.index - kCorners);
    if (!position) return {};
    const std::vector<RVPoint3D> exceptions = array.ReadExceptions();
    // Stored exceptions are compared as grid indices, so a stored point off by rounding still
    // matches its position.
    const bool excepted = std::any_of(exceptions.begin(), exceptions.end(),
                                      [&](const RVPoint3D& e) { return ToGridIndex(e) == position; });
    // The image shows which way a click will toggle the position: plus when it is already in the
    // exception list, minus otherwise.
    return excepted ? kPlusImage : kMinusImage;
}

bool ArrayObject_ProviderCursorHandles::CanStartHandleDrag(const RVHandleContext& context) {
    // Only corner handles can be refused; position handles, negative indices and calls without an
    // object may always start.
    if (context.index < 0 || !context.object || !IsCorner(context.index)) return true;
    const RVArrayObj array(context.object);
    return CanDragArrayCorner(context.index, gSDK->GetCurrentViewCode(), array.GetHeight(),
                              array.GetConfiguration() == static_cast<int32_t>(ArrayConfiguration::kByDistance));
}

bool ArrayObject_ProviderCursorHandles::OnHandleDragStart(const RVHandleContext& context) {
    if (context.index < 0 || IsCorner(context.index) || !context.object) return true;
    const RVArrayObj array(context.object);
    const std::optional<GridIndex> position = array.PositionAt(context.index - kCorners);
    // A handle past the last position changes nothing.
    if (!position) return false;
    // The click is a command of its own: the exceptions and what the
    // recalculation does to the copies are undone together.
    const UndoScope step =
        UndoScope::Begin(RVUndoEvent::kCommand, TXString::LoadLocalized("ArrayObject", "undo_TogglePosition"));
    step.RecordBeforeModify(context.object);
    const RVPoint3D point = ToPoint(*position);
    const std::vector<RVPoint3D> exceptions = array.ReadExceptions();
    const bool excepted = std::any_of(exceptions.begin(), exceptions.end(),
                                      [&](const RVPoint3D& e) { return ToGridIndex(e) == position; });
    // Clicking the same handle twice adds the point and then removes it, so the exception list is
    // back as it was.
    if (excepted)
        array.RemoveException(point);
    else
        array.AddException(point);
    array.ResetObject();
    return false;
}

std::optional<ArrayResize> ArrayObject_ProviderCursorHandles::CurrentResize(const RVHandleContext& context,
                                                                            RVVector3D& cursorMove) const {
    if (!IsCorner(context.index) || !context.object) return std::nullopt;
    HostSDK* sdk = gSDK;
    RVPoint3D cursor, corner;
    // Without a cursor point or the corner's control point there is no resize, and both drag
    // handlers return true without changing anything.
    if (!sdk->GetToolCursorPoint3D(cursor) || !sdk->GetControlPoint(context.object, context.index, corner))
        return std::nullopt;
    const RVArrayObj array(context.object);
    const RVTransformMatrix placement = array.GetTransformMatrix();
    // The control point is in the array's frame, so it is placed in the drawing before the cursor
    // is compared with it.
    const RVPoint3D cornerInDrawing = placement.TransformPoint(corner);
    const int16_t view = sdk->GetCurrentViewCode();
    // The top corners are not dragged vertically in a view of no standard.
    if (!IsStandardView(view) && context.index >= 4) cursor.z = cornerInDrawing.z;
    RVVector3D d = Minus(cursor, cornerInDrawing);
    // The axis a standard view does not show is dropped from the move, so the drag never changes
    // that depth.
    if (view == 7 || view == 8) d.z = 0;
    if (view == 3 || view == 4) d.y = 0;
    if (view == 5 || view == 6) d.x = 0;
    // cursorMove keeps the move in drawing terms, so OnHandleDragEnd can tell when a flat box is
    // being lifted.
    cursorMove = d;
    double length = 0, width = 0, height = 0;
    array.GetBoxSize(length, width, height);
    // The move is converted to the array's frame first, because ResizeArrayBox's corner rules are
    // in local axes.
    return ResizeArrayBox(context.index, ToLocal(placement, d), length, width, height);
}

bool ArrayObject_ProviderCursorHandles::OnHandleDrag(const RVHandleContext& context) {
    if (context.index < 0) return false;
    RVVector3D cursorMove;
    const std::optional<ArrayResize> resize = CurrentResize(context, cursorMove);
    if (!resize) return true;
    RVArrayObj array(context.object);
    // Recorded under the host's current undo event, not a command of its own as a position click
    // is.
    const UndoScope recording;
    recording.RecordBeforeModify(context.object);
    array.SetBoxSize(resize->length, resize->width, resize->height);
    if (resize->moves) {
        // The origin shift is in the array's frame and is converted to the drawing's with the
        // matrix read after SetBoxSize.
        const RVVector3D move = ToDrawing(array.GetTransformMatrix(), resize->move);
        array.MoveBy(move.x, move.y, move.z);
    }
    // The new size, moved or not, is drawn by the recalculation.
    array.ResetObject();
    return true;
}

bool ArrayObject_ProviderCursorHandles::OnHandleDragEnd(const RVHandleContext& context) {
    if (context.index < 0) return false;
    RVVector3D cursorMove;
    const std::optional<ArrayResize> resize = CurrentResize(context, cursorMove);
    if (!resize) return true;
    const RVTransformMatrix placement = RVArrayObj(context.object).GetTransformMatrix();
    // The preview preferences are set before the lines are drawn and restored afterwards, so the
    // user's settings are left as they were.
    m_preferences.SetTwoBytePreferences(3, 2, 2, 11, 11);
    std::array<RVPoint3D, 8> corners = BoxCorners(resize->length, resize->width, resize->height);
    // Each corner is shifted by the origin move in the array's frame before placement, so the
    // preview shows the box where the drag would leave it.
    for (RVPoint3D& c : corners)
        c = placement.TransformPoint({c.x + resize->move.x, c.y + resize->move.y, c.z + resize->move.z});
    HostSDK* sdk = gSDK;
    const auto line = [&](size_t a, size_t b) { sdk->DrawHandlePreviewLine3D(corners[a], corners[b]); };
    // The bottom rectangle is always drawn.
    line(0, 1);
    line(1, 2);
    line(2, 3);
    line(0, 3);
    // The top and vertical edges are added only when the box has height or the drag lifts it.
    if (resize->height != 0 || cursorMove.z != 0) {
        constexpr std::pair<size_t, size_t> kUpper[] = {{4, 5}, {4, 0}, {5, 6}, {5, 1}, {6, 7}, {6, 2}, {3, 7}, {4, 7}};
        for (const auto& [a, b] : kUpper) line(a, b);
    }
    m_preferences.RestoreTwoBytePreferences();
    return true;
}

}  // namespace Norvaskel
