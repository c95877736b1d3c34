/*
 * Checks the unit helpers: converters between each quantity's base unit and a chosen unit, the
 * per-index factor tables, truncation to a number of decimals, and unit names and marks read from
 * resource files. The pure functions run without an engine. The name tests use ModuleFixture's
 * default resources. PaddedMarksTest points both resource roots at a temporary folder holding
 * padded marks and a missing key, to check how compound marks are trimmed and joined.
 */
#include "ModuleFixture.h"
#include "TempFolder.h"
#include "core/host/Units.h"

using namespace Norvaskel;

namespace {

TEST(UnitConversionTest, ConvertersAgreeWithTheFactorTables) {
    struct Case {
        const char* what;
        double got;
        double expected;
    };
    // The last argument of a FromBase call is the decimal count, and -1 keeps every digit. For
    // example, flow 1e6 divided by the 1e9 factor of volume unit 7 gives 0.001 per second, and
    // 3600 seconds (time unit 2) make 3.6. Volt-ampere truncates 1234.56 to one decimal, 1234.5.
    // Indices 5, 42 and -3 lie outside the tables, so their factor is 1 and the value passes
    // through.
    const Case cases[] = {
        {"bar", ConvertPressureFromBase(2, 100000, -1), 1},
        {"psi", ConvertPressureFromBase(3, 6.8948e3, -1), 1},
        {"atmosphere", ConvertPressureFromBase(1, 101325, -1), 1},
        {"Pa to base", ConvertPressureToBase(2, 1.5), 150000},
        {"Fahrenheit from base", ConvertTemperatureFromBase(1, 100, -1), 212},
        {"Fahrenheit to base", ConvertTemperatureToBase(1, 212), 100},
        {"Celsius", ConvertTemperatureFromBase(0, 21.5, -1), 21.5},
        {"no temperature unit 2 from base", ConvertTemperatureFromBase(2, 100, -1), 0},
        {"no temperature unit 2 to base", ConvertTemperatureToBase(2, 100), 0},
        {"metre per second", ConvertVelocityToBase(1, 8, 0), 1000},
        {"metre per second back", ConvertVelocityFromBase(2500, 8, 0, 1), 2.5},
        {"litre per second", ConvertFlowToBase(1, 6, 0), 1000000},
        {"cubic metre per hour", ConvertFlowFromBase(1000000, 7, 2, 2), 3.6},
        {"Pa per metre", ConvertPressureGradientToBase(0, 8, 1), 0.001},
        {"Pa per metre back", ConvertPressureGradientFromBase(0.001, 0, 8, -1), 1},
        {"percent from base", ConvertPercentFromBase(0, 0.125, 1), 12.5},
        {"percent to base", ConvertPercentToBase(0, 50), 0.5},
        {"no percent unit 1", ConvertPercentToBase(1, 50), 0},
        {"volt-ampere", ConvertElectricFromBase(0, 1234.56, 1), 1234.5},
        {"no watt unit 1", ConvertElectricToBase(1, 10), 0},
        {"volt", ConvertElectricToBase(0, 230), 230},
        {"an unknown unit is the internal unit", ConvertFlowToBase(5, 42, -3), 5},
    };
    // The streamed text names the failing case.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.got, c.expected) << c.what;
}

// Exact equality, not DOUBLE_EQ: each factor is a product taken in a fixed order, so unit 0 gives
// 304.79999999999995 rather than 304.8. Reordering the multiplication would change the last bit
// and fail these checks.
TEST(UnitConversionTest, FactorsAreComputedInTheOrderWritten) {
    EXPECT_EQ(LengthUnitFactor(0, true), 304.79999999999995);
    // Length units 0 and 2 share one factor.
    EXPECT_EQ(LengthUnitFactor(2, true), LengthUnitFactor(0, true));
    EXPECT_EQ(LengthUnitFactor(5, true), 0.001) << "1000 microns are a millimetre";
    EXPECT_EQ(LengthUnitFactor(9, true), 1000000);
    EXPECT_EQ(LengthUnitFactor(8, false), 1.0 / 1000);
    EXPECT_EQ(VolumeUnitFactor(0, true), 16387.064);
    EXPECT_EQ(VolumeUnitFactor(3, true), 3785411.7839999995);
    EXPECT_EQ(VolumeUnitFactor(7, true), 1e9);
    EXPECT_EQ(TimeUnitFactor(2, false), 1.0 / 3600);
    // Any index outside a table, whether negative, just past the end or far past it, gives a
    // factor of 1 in both directions.
    for (int32_t outside : {-1, 10, 1000}) {
        EXPECT_EQ(LengthUnitFactor(outside, true), 1);
        EXPECT_EQ(LengthUnitFactor(outside, false), 1);
        EXPECT_EQ(PressureUnitFactor(outside, false), 1);
    }
}

// Truncation takes the floor at the given decimal place, so negative values move away from zero.
TEST(UnitConversionTest, TruncationCutsTowardsMinusInfinity) {
    EXPECT_EQ(TruncateToDecimals(2.96, 0), 2);
    // -1.25 times 10 is -12.5, whose floor is -13, giving -1.3.
    EXPECT_EQ(TruncateToDecimals(-1.25, 1), -1.3);
    // 0.29 times 100 lands just below 29 in binary, so the floor is 28 and the result is 0.28.
    EXPECT_EQ(TruncateToDecimals(0.29, 2), 0.28) << "no allowance for rounding";
    EXPECT_EQ(TruncateToDecimals(1.5, 10), 1.5);
    // A negative decimal count returns the value untouched.
    EXPECT_EQ(TruncateToDecimals(0.1 + 0.2, -1), 0.1 + 0.2);
    EXPECT_EQ(TruncateToDecimals(-2.75, -3), -2.75);
    EXPECT_EQ(TruncateToDecimals(1e10, 400), 1e10) << "beyond the range of doubles nothing is cut";
}

// Uses the fixture's default host and module resources.
class UnitNamesTest : public ModuleFixture {};

TEST_F(UnitNamesTest, NamesComeFromTheHostsUnitFilesAndTheModulesTables) {
    EXPECT_EQ(GetLengthUnitName(6), TXString("Millimeters"));
    EXPECT_EQ(GetLengthUnitMark(8), TXString("m"));
    EXPECT_EQ(GetVolumeUnitName(7), TXString("Cubic Meters"));
    EXPECT_EQ(GetVolumeUnitName(6), TXString::LoadLocalized("Units", "Liters_name"));
    EXPECT_EQ(GetVolumeUnitName(6), TXString("Liters"));
    EXPECT_EQ(GetTimeUnitName(1), TXString("Minute"));
    EXPECT_EQ(GetPressureUnitMark(2), TXString("bar"));
    EXPECT_EQ(GetFlowUnitMark(6, 1), TXString("l/min"));
    // Time unit 5 has no mark, so only the volume mark and the separator remain.
    EXPECT_EQ(GetFlowUnitMark(6, 5), TXString("l/"));
    EXPECT_EQ(GetVelocityUnitMark(8, 0), TXString("m/s"));
    EXPECT_EQ(GetDensityUnitMark(0, 7), TXString("kg/m³"));
    EXPECT_EQ(GetViscosityUnitMark(0, 0), TXString("Pa.s"));
    EXPECT_EQ(GetPressureGradientUnitMark(0, 8), TXString("Pa/m"));
    EXPECT_EQ(GetDecimalRoundingName(0), TXString("1"));
    EXPECT_EQ(GetDecimalRoundingName(2), TXString("0.01"));
    EXPECT_EQ(GetDecimalRoundingName(10), TXString("0.0000000001"));

    // Each index lies outside its table, including 11 and -1 for decimal rounding, and each must
    // give empty text.
    const TXString outside[] = {GetLengthUnitName(10),      GetLengthUnitMark(-1),     GetVolumeUnitMark(8),
                                GetTimeUnitMark(3),         GetTemperatureUnitMark(2), GetPressureUnitMark(4),
                                GetMassUnitMark(1),         GetVoltageUnitMark(1),     GetPercentUnitMark(-1),
                                GetDecimalRoundingName(11), GetDecimalRoundingName(-1)};
    // The streamed text shows whatever non-empty text came back.
    for (const TXString& text : outside) EXPECT_TRUE(text.IsEmpty()) << text.str();
}

// Resource files of our own, with blanks round the marks and one key missing.
struct PaddedResources {
    // In these C++ literals "\\s" writes a backslash and s into the file. The expected " °C" shows
    // the reader turns it into a blank.
    PaddedResources() {
        temp.Write("Norvaskel/Strings/Units.rvstrings",
                   "Liters_unitMark = \\s l\\s\nDegrees_unitMark = \\s°C\nPa_unitMark = Pa\\s\n");
        // The time file holds only the minute mark, so the hour mark is the missing key.
        temp.Write("Norvaskel/Strings/Time.rvstrings", "Minute_UnitMark = \\smin\n");
        temp.Write("Rerurevidez/Units/1-Length/137 Meters.txt", "unitMark = \\sm\n");
    }
    TempFolder temp;
};

// PaddedResources is the first base, so temp is built and the files are written before
// ModuleFixture's constructor reads them through Config(temp).
class PaddedMarksTest : public PaddedResources, public ModuleFixture {
protected:
    PaddedMarksTest() : ModuleFixture(Config(temp)) {}
    // Both the host and module resource roots point at the temporary folder, so none of the
    // default resource files are read.
    static StandIn::Engine::Config Config(const TempFolder& temp) {
        StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
        config.hostResources = temp.path();
        config.moduleResources = temp.path();
        return config;
    }
};

TEST_F(PaddedMarksTest, CompoundMarksTrimTheirPartsAndKeepTheSeparator) {
    EXPECT_EQ(GetFlowUnitMark(6, 1), TXString("l/min"));
    EXPECT_EQ(GetFlowUnitMark(6, 2), TXString("l/")) << "the hour mark is missing from the table";
    EXPECT_EQ(GetPressureGradientUnitMark(0, 8), TXString("Pa/m"));
    // Pressure unit 1 has no mark in these files, so only the separator and "min" remain.
    EXPECT_EQ(GetViscosityUnitMark(1, 1), TXString(".min"));
    // The plain getter keeps the leading blank from the file, and the trimmed getter drops it.
    EXPECT_EQ(GetTemperatureUnitMark(0), TXString(" °C"));
    EXPECT_EQ(GetTrimmedTemperatureUnitMark(0), TXString("°C"));
}

}  // namespace
