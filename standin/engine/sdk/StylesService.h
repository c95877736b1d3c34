#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;

class StylesService : public virtual SDKStyles {
public:
    explicit StylesService(CurrentDocument& current) : m_current(current) {}
    // The reference is the style definition's internal index.
    bool GetObjectStyle(RVHandle object, int32_t& style) override;
    RVHandle GetObjectStyleDefinition(RVHandle object) override;
    bool SetObjectStyle(RVHandle object, RVHandle styleDefinition) override;
    // False for a parameter the definition's format does not have.
    bool SetParameterStyleMode(RVHandle definition, const TXString& parameter, int16_t mode) override;
    int16_t GetParameterStyleMode(RVHandle object, const TXString& parameter) override;

private:
    CurrentDocument& m_current;
};

}  // namespace StandIn
