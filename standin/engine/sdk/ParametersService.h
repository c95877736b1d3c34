#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class ParametersService : public virtual SDKParameters {
public:
    explicit ParametersService(Engine& engine) : m_engine(engine) {}
    TXString GetParameterDisplayName(RVHandle object, int32_t index) override;
    std::vector<RVParameterChoice> GetParameterChoices(RVHandle object, const TXString& parameter) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
