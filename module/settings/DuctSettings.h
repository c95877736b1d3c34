#pragma once
// The ducting discipline's document-wide settings, kept in the record format
// "DuctSettings": air data, size texts, units, symbols, angles and fitting
// lines.
#include "sdk/SDKTypes.h"
#include "settings/MEPSettings.h"

namespace Norvaskel {

class DuctSettings final : public MEPSettings {
public:
    // Reads the format, creating it when missing.
    DuctSettings();

    bool Save() override;
    void Verify(int32_t profile) override;
    virtual void Load();

    RVHandle GetOrCreateFormat();
};

}  // namespace Norvaskel
