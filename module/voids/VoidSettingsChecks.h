#pragma once
// What void settings may hold before they are stored: no negative or
// non-numeric length, and a minimum circular diameter not above the maximum.
// A rounding step below 1 is kept (sizing takes 1 in its place).
#include "voids/VoidRecords.h"

namespace Norvaskel {

// The key (table "ProvisionForVoids") of the alert for the first thing the
// settings break; null when they can be stored.
const char* FirstVoidSettingsProblem(const VoidSettingsRecord& settings);

}  // namespace Norvaskel
