#pragma once
// The ducting discipline's document-wide settings, kept in the record format
// "DuctSettings": air data, size texts, units, symbols, angles and fitting
// lines.
#include "settings/StoredSettings.h"

namespace Norvaskel {

class DuctSettings final : public StoredSettings {
public:
    // Reads the format, creating it when missing.
    DuctSettings();
};

}  // namespace Norvaskel
