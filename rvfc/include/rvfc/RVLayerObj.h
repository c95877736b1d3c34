#pragma once
// A layer of the active document, found by handle or by name. A handle names
// a layer or nothing; a name that names no layer gives no object.
#include "rvfc/RVObject.h"

namespace RVFC::RVObjects {

class RVLayerObj : public RVObject {
public:
    explicit RVLayerObj(RVHandle layer);
    explicit RVLayerObj(const TXString& name);

    // 0 without a layer.
    int16_t GetLayerType() const;
    // 0 without a layer.
    int32_t GetInternalIndex() const;
    // The height of the layer's ground; 0 without a layer.
    double GetElevation() const;
    bool SetElevation(double elevation) const;
};

}  // namespace RVFC::RVObjects
