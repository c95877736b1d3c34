#pragma once
// Host memory partitions.
#include <cstdint>

namespace RVMM {

class Partition {
public:
    virtual const char* GetIdentifier() const = 0;
    virtual void* Allocate(uint64_t size) = 0;
    virtual void Free(void* memory) = 0;

    // The host's partition of that identifier, made when `create` is set and it
    // does not exist; null when the host has none. Defined by the SDK layer.
    static Partition* GetPartitionByIdentifier(const char* identifier, bool create);

protected:
    ~Partition() = default;
};

}  // namespace RVMM
