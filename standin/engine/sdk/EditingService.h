/*
 * Declares moves, rotation about a plan point, matrix transforms and duplication over the current
 * document, reached through a CurrentDocument held by reference. Rotation can return a handle to a
 * replacement object instead of the one passed in.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;

class EditingService : public virtual SDKEditing {
public:
    explicit EditingService(CurrentDocument& current) : m_current(current) {}
    bool MoveObject3D(RVHandle object, double dx, double dy, double dz, bool flag) override;
    bool MoveObject2D(RVHandle object, double dx, double dy) override;
    RVHandle RotateObjectAboutPoint(RVHandle object, const RVPoint2D& center, double degrees) override;
    bool TransformObject(RVHandle object, const RVTransformMatrix& matrix, bool flag1, bool flag2) override;
    RVHandle DuplicateObject(RVHandle object) override;

private:
    CurrentDocument& m_current;
};

}  // namespace StandIn
