#pragma once
// Wrapper of a document object handle. The host validates the handle on
// every call, so a wrapper of a stale handle answers as "no object".
#include <initializer_list>

#include "HostSDK.h"

namespace RVFC::RVObjects {

class RVObject {
public:
    RVObject() = default;
    explicit RVObject(RVHandle object) : m_handle(object) {}

    RVHandle GetHandle() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    // The host type code; 0 for no object.
    int16_t GetType() const;
    // True for no object (null or gone) or one of that type: a wrapper that
    // takes any handle asserts its kind with it.
    static bool IsNoneOrOfType(RVHandle object, std::initializer_list<int16_t> types);

    TXString GetName() const;
    bool SetName(const TXString& name) const;
    RVHandle GetParent() const;
    RVHandle GetFirstAuxObject() const;
    // The first record attached to the object whose format has that name
    // (ASCII case ignored); null when none.
    RVHandle FindAttachedRecord(const TXString& formatName) const;
    // userVisible: an undoable deletion the user sees; false for scratch objects.
    bool DeleteObject(bool userVisible) const;
    // Asks the host to recalculate and redraw the object; false for no object.
    bool ResetObject() const;

    // The object's placement; the identity for no object.
    RVTransformMatrix GetTransformMatrix() const;
    bool SetTransformMatrix(const RVTransformMatrix& matrix) const;
    // Applies the matrix after what the object has (the host's transform of
    // an object by a matrix).
    bool TransformBy(const RVTransformMatrix& matrix) const;
    bool MoveBy(double dx, double dy, double dz) const;
    // The layer that holds the object, climbing its containers; null when
    // there is none.
    RVHandle FindContainingLayer() const;
    bool SetSelected(bool selected) const;
    bool IsSelected() const;

protected:
    RVHandle m_handle = nullptr;
};

}  // namespace RVFC::RVObjects
