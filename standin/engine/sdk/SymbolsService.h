#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class SymbolsService : public virtual SDKSymbols {
public:
    explicit SymbolsService(Engine& engine) : m_engine(engine) {}
    RVHandle CreateSymbolFolder(const TXString& name) override;
    RVHandle CreateSymbolInstance(RVHandle definition, const RVPoint3D& at, double rotation) override;
    RVHandle GetSymbolDefinition(RVHandle instance) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
