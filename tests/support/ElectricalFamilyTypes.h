#pragma once
#include <cstdint>

// The seeded electrical family types: 0 power (curved circuits, created),
// 1 data (straight, created), 8 other (no circuit objects).
constexpr int32_t kPowerType = 0, kDataType = 1, kOtherType = 8;
