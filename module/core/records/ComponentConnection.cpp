/*
 * Derives a straight run from the other component's path, using only its first and last vertices.
 */
#include "core/records/ComponentConnection.h"

#include <cmath>

namespace Norvaskel {

bool ComponentConnection::GetRunVector(RVPoint3D& start, RVPoint3D& end, RVVector3D& vector,
                                       RVVector3D& direction) const {
    if (Path.vertices.size() < 2) return false;
    start = Path.vertices.front();
    end = Path.vertices.back();
    // Vertices (0,0,0), (1,1,0), (3,4,0) give vector (3,4,0), length 5 and direction (0.6,0.8,0),
    // because the middle vertex is ignored.
    vector = {end.x - start.x, end.y - start.y, end.z - start.z};
    const double length = std::sqrt(vector.x * vector.x + vector.y * vector.y + vector.z * vector.z);
    // A run that ends where it starts has no direction.
    direction = length > 0 ? RVVector3D{vector.x / length, vector.y / length, vector.z / length} : RVVector3D{};
    return true;
}

}  // namespace Norvaskel
