/*
 * Implements the host's attached-data interface over the current document, which it reaches
 * through a CurrentDocument held by reference.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;

class AttachedDataService : public virtual SDKAttachedData {
public:
    explicit AttachedDataService(CurrentDocument& current) : m_current(current) {}
    bool LoadAttachedData(RVHandle object, uint32_t tag, std::vector<uint8_t>& data) override;
    bool StoreAttachedData(RVHandle object, uint32_t tag, const std::vector<uint8_t>& data) override;
    bool RemoveAttachedData(RVHandle object, uint32_t tag) override;

private:
    CurrentDocument& m_current;
};

}  // namespace StandIn
