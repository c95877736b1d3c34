#pragma once
// The declaration tables of the array object ("RV_Array"), whose row order is
// the stored document's, and the names of its parameters.
#include "ParametricTables.h"

namespace Norvaskel {

const RVParametricTables& ArrayObjectTables();

namespace ArrayParam {
inline constexpr const char* kUniversalName = "RV_Array";
inline constexpr const char* kReferenceLevel = "ReferenceLevel";
inline constexpr const char* kBoundary = "Boundary";
inline constexpr const char* kConfiguration = "Configuration";
inline constexpr const char* kControlObjectElevation = "ControlObjectElevation";
inline constexpr const char* kLength = "Length";
inline constexpr const char* kWidth = "Width";
inline constexpr const char* kHeight = "Height";
// Per axis x, y, z.
inline constexpr const char* kSizes[3] = {kLength, kWidth, kHeight};
inline constexpr const char* kDistances[3] = {"IterationDistance_X", "IterationDistance_Y", "IterationDistance_Z"};
inline constexpr const char* kIterations[3] = {"Iterations_X", "Iterations_Y", "Iterations_Z"};
inline constexpr const char* kResetObjectSettings = "__ResetObjectSettings";
inline constexpr const char* kVerifyObjectTypes = "__VerifyObjectTypes";
}  // namespace ArrayParam

}  // namespace Norvaskel
