#pragma once
// A layer of the active document, found by handle or by name. A handle or
// name that names no layer gives a wrapper without a layer.
#include "HostSDK.h"

namespace RVFC {

class RVLayerObj {
public:
    explicit RVLayerObj(RVHandle layer);
    explicit RVLayerObj(const TXString& name);

    bool IsValid() const { return m_layer != nullptr; }
    RVHandle GetHandle() const { return m_layer; }
    // 0 without a layer.
    int16_t GetLayerType() const;
    TXString GetName() const;
    // 0 without a layer.
    int32_t GetInternalIndex() const;

private:
    RVHandle m_layer = nullptr;
};

}  // namespace RVFC
