#pragma once
// A stepper widget's walk over the positions a pane lists (connectors, the
// tags of a circuit's members).
#include <cstdint>

#include "IProviderShapePane.h"

namespace RVFC::PluginSupport {

// Moves `index` by the stepper step of `event` through `count` positions,
// wrapping at both ends; the position shown is `index % count`, so that an
// index of all ones (a walk not started) shows its remainder and steps
// forward to the first position. Closing, cancelling or finishing ends the
// stepping and clears the widget's switch. Returns whether the caller is to
// show the position; without positions or a stepper nothing moves.
bool StepThroughPositions(const WidgetEventMessage& event, uint64_t count, uint64_t& index);

}  // namespace RVFC::PluginSupport
