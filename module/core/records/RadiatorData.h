#pragma once
// The values of one radiator, copied by value between the radiator's
// wrapper, its selection dialog and its Object Info pane.
#include <array>
#include <cstdint>
#include <limits>

#include "RVGeometry.h"
#include "TXString.h"

namespace Norvaskel {

struct RadiatorData {
    // The host's unset coordinate.
    static constexpr double kUnset = 1e100;

    int32_t number = 0;
    TXString objectName;
    TXString dimensions;  // length "x" width "x" height, whole numbers
    TXString roomName;
    TXString roomNumber;
    TXString building;
    TXString spaceID;
    // The catalogue product: type, brand and model folders, and the table's
    // file name without ".csv".
    TXString type;
    TXString brand;
    TXString model;
    TXString subModel;
    double length = 0;
    double width = 0;
    double height = 0;
    double modelPower = 0;     // W
    double requiredPower = 0;  // W
    double powerBalance = 0;   // model power minus required power
    double offsetX = 0;
    double offsetY = 0;
    double offsetZ = 0;
    // Top-left, top-right, bottom-right, bottom-left.
    std::array<RVPoint2D, 4> corners{{{kUnset, kUnset}, {kUnset, kUnset}, {kUnset, kUnset}, {kUnset, kUnset}}};
    // Empty until computed: every side beyond the opposite one.
    RVRect2D bounds{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    int32_t thermostatPosition = 3;
};

}  // namespace Norvaskel
