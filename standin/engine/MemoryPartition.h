#pragma once
// A host memory partition: allocations are counted so leaks show.
//
// The module's partition is "RVMainPartition".
#include <cstdlib>
#include <string>

#include "RVMM.h"

namespace StandIn {

class MemoryPartition final : public RVMM::Partition {
public:
    explicit MemoryPartition(std::string identifier) : m_identifier(std::move(identifier)) {}
    const char* GetIdentifier() const override { return m_identifier.c_str(); }
    void* Allocate(uint64_t size) override {
        void* memory = std::malloc(size ? size : 1);
        if (memory) ++m_live;
        return memory;
    }
    void Free(void* memory) override {
        if (!memory) return;
        std::free(memory);
        --m_live;
    }
    int64_t LiveAllocations() const { return m_live; }

private:
    std::string m_identifier;
    int64_t m_live = 0;
};

}  // namespace StandIn
