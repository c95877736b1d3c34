#pragma once
// A module header that names a step of its own, equal to a platform event
// code, for files elsewhere to pass.
#include <cstdint>

namespace Steps {
constexpr int16_t kSaveStep = 16;
}  // namespace Steps
