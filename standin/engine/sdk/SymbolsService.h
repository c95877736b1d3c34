/*
 * Declares the SDKSymbols implementation, which works on the document CurrentDocument gives; that
 * reference must outlive the service.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;

class SymbolsService : public virtual SDKSymbols {
public:
    explicit SymbolsService(CurrentDocument& current) : m_current(current) {}
    RVHandle CreateSymbolFolder(const TXString& name) override;
    RVHandle CreateSymbolInstance(RVHandle definition, const RVPoint3D& at, double rotation) override;
    RVHandle GetSymbolDefinition(RVHandle instance) override;

private:
    CurrentDocument& m_current;
};

}  // namespace StandIn
