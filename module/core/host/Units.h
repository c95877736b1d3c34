#pragma once
// Display units of the module's quantities. Every stored or computed value is
// held in one internal unit per quantity (millimetre, cubic millimetre, second,
// degree Celsius, Pa, volt-ampere, watt, volt, fractions for percent); the
// settings choose display units by index, and these functions name them and
// convert to and from the internal unit.
#include <cstdint>

#include "TXString.h"

namespace Norvaskel {

// Names and marks; empty for an index outside the quantity's table.
TXString GetLengthUnitName(int32_t unit);
TXString GetLengthUnitMark(int32_t unit);
TXString GetVolumeUnitName(int32_t unit);
TXString GetVolumeUnitMark(int32_t unit);
TXString GetTimeUnitName(int32_t unit);
TXString GetTimeUnitMark(int32_t unit);
TXString GetTemperatureUnitMark(int32_t unit);
TXString GetPressureUnitMark(int32_t unit);
TXString GetMassUnitMark(int32_t unit);
TXString GetApparentPowerUnitMark(int32_t unit);
TXString GetCurrentUnitMark(int32_t unit);
TXString GetElectricPowerUnitMark(int32_t unit);
TXString GetVoltageUnitMark(int32_t unit);
TXString GetPercentUnitMark(int32_t unit);
// Display name of a number of decimals, 0 to 10.
TXString GetDecimalRoundingName(int32_t precision);

// Compound marks, each part trimmed of blanks before joining.
TXString GetFlowUnitMark(int32_t volumeUnit, int32_t timeUnit);
TXString GetVelocityUnitMark(int32_t lengthUnit, int32_t timeUnit);
TXString GetDensityUnitMark(int32_t massUnit, int32_t volumeUnit);
TXString GetViscosityUnitMark(int32_t pressureUnit, int32_t timeUnit);
TXString GetPressureGradientUnitMark(int32_t pressureUnit, int32_t lengthUnit);
TXString GetTrimmedTemperatureUnitMark(int32_t unit);

// Internal units in one display unit (toBase) or its reciprocal; 1 for an
// index outside the table, so such a unit behaves as the internal unit.
double LengthUnitFactor(int32_t unit, bool toBase);
double VolumeUnitFactor(int32_t unit, bool toBase);
double TimeUnitFactor(int32_t unit, bool toBase);
double PressureUnitFactor(int32_t unit, bool toBase);

// To-base converters take a display value; from-base converters take an
// internal value and cut the result with TruncateToDecimals (-1: uncut). The
// argument orders differ between quantities.
double ConvertFlowToBase(double value, int32_t volumeUnit, int32_t timeUnit);
double ConvertFlowFromBase(double value, int32_t volumeUnit, int32_t timeUnit, int32_t decimals);
double ConvertVelocityToBase(double value, int32_t lengthUnit, int32_t timeUnit);
double ConvertVelocityFromBase(double value, int32_t lengthUnit, int32_t timeUnit, int32_t decimals);
double ConvertTemperatureToBase(int32_t unit, double value);
double ConvertTemperatureFromBase(int32_t unit, double value, int32_t decimals);
double ConvertPressureToBase(int32_t unit, double value);
double ConvertPressureFromBase(int32_t unit, double value, int32_t decimals);
double ConvertPressureGradientToBase(int32_t pressureUnit, int32_t lengthUnit, double value);
double ConvertPressureGradientFromBase(double value, int32_t pressureUnit, int32_t lengthUnit, int32_t decimals);
// Apparent power, electric power and voltage: each has the one display unit
// 0, its internal unit (volt-ampere, watt, volt).
double ConvertElectricToBase(int32_t unit, double value);
double ConvertElectricFromBase(int32_t unit, double value, int32_t decimals);
double ConvertPercentToBase(int32_t unit, double value);
double ConvertPercentFromBase(int32_t unit, double value, int32_t decimals);

// floor(value * 10^decimals) / 10^decimals: the cut goes towards minus
// infinity, with no allowance for rounding (0.29 to 2 decimals is 0.28).
// A negative count leaves the value unchanged.
double TruncateToDecimals(double value, int32_t decimals);

}  // namespace Norvaskel
