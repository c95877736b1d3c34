#pragma once
// The piping discipline's document-wide settings, kept in the record format
// "PipingSettings": pipe size texts, units, symbols, angles and fitting
// lines.
#include "settings/StoredSettings.h"

namespace Norvaskel {

class PipingSettings final : public StoredSettings {
public:
    // Reads the format, creating it when missing.
    PipingSettings();
};

}  // namespace Norvaskel
