#pragma once
#include "HostSDK.h"

namespace StandIn {

class Engine;

class NumbersService : public virtual SDKNumbers {
public:
    explicit NumbersService(Engine& engine) : m_engine(engine) {}
    bool NumberToText(int16_t format, uint8_t option1, uint8_t option2, double value, TXString& out) override;
    bool TextToNumber(int16_t format, const TXString& text, double& out) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
