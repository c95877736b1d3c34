/*
 * Checks GetFieldUnitFactor, which converts a field value between the units it is stored in and
 * the units shown for that field, and FieldUnitConversions, which caches one conversion per format
 * and field for an import. The fixture saves piping settings and defines the two formats before
 * any test runs, so the pipe format's Temperature field and the lighting format's Slope field both
 * have a conversion to find. The tests check that both directions round-trip, that pairs with no
 * conversion pass values through exactly, that asking adds no update subscriptions, and that the
 * cache hands back the same entry for a repeated key.
 */
#include <cmath>

#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "organisation/worksheets/FieldUnitFactor.h"
#include "settings/DefaultProfile.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/PipingSettings.h"

using namespace Norvaskel;

namespace field_unit_factor_tests {

// The settings formats with metric defaults, piping temperatures in degrees
// Fahrenheit, and the formats of two object types.
class FieldUnitFactorTest : public ModuleFixture {
protected:
    // The profile and settings check run first so that the piping settings saved next are what the
    // temperature cases read. Save must succeed, or every temperature case would compare against
    // the default unit.
    FieldUnitFactorTest() {
        WriteDefaultProfile(0);
        VerifyDocumentSettings();
        PipingSettings piping;
        piping.Unit_Temperature = 1;
        EXPECT_TRUE(piping.Save());
        engine.Updates().Start();
        // Each format is defined with its own name as both arguments, so the names the tests pass
        // match what the document holds.
        for (const char* name : {"NK_PipeComponent", "NK_LightingFixture"})
            StandIn::DefineParametricFormat(doc(), name, name);
    }
};

TEST_F(FieldUnitFactorTest, ConvertsToShownUnitsForComparingAndBackForWriting) {
    struct Case {
        const char* format;
        const char* field;
        double stored;
        double shown;
    };
    // Worked example for 20 stored: 20 * 9 / 5 + 32 = 68. The -40 case catches a conversion that
    // applies only half the formula, since the factor alone would give -72 and the offset alone
    // -8.
    const Case cases[] = {
        {"NK_LightingFixture", "Slope", 0.02, 2.0},       // a factor of 100
        {"NK_PipeComponent", "Temperature", 20.0, 68.0},  // a factor and a moved zero
        {"NK_PipeComponent", "Temperature", -40.0, -40.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + "." + c.field);
        // Passing false converts from stored to shown units, and passing true converts back. The
        // 1e-9 tolerance absorbs rounding in the scale-and-offset arithmetic.
        EXPECT_NEAR(GetFieldUnitFactor(c.stored, c.format, c.field, false), c.shown, 1e-9);
        EXPECT_NEAR(GetFieldUnitFactor(c.shown, c.format, c.field, true), c.stored, 1e-9);
    }
}

TEST_F(FieldUnitFactorTest, FieldsNoSupportConvertsPassUnchanged) {
    struct Case {
        const char* format;
        const char* field;
    };
    const Case cases[] = {
        {"", "Slope"},                    // a function column names no format
        {"NK_LightingFixture", ""},       // nor a field
        {"NK_LightingFixture", "Width"},  // a field no support converts
        {"NK_NoSuchFormat", "Slope"},     // a format the document lacks
        {"NK_LightingFixture", "slope"},  // field names compare exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + "." + c.field);
        // Both directions are checked, and with EXPECT_EQ rather than a tolerance, so a
        // pass-through must return exactly the input.
        for (const bool toStored : {false, true})
            EXPECT_EQ(GetFieldUnitFactor(12.5, c.format, c.field, toStored), 12.5);
        // The lookup used by GetFieldUnitFactor must report an identity conversion for the same
        // pair.
        EXPECT_TRUE(LookUpFieldUnitConversion(c.format, c.field).IsIdentity());
    }
}

TEST_F(FieldUnitFactorTest, AskingSubscribesTheSupportsToNothingMore) {
    // Counts every tag and watch across all supports of the update engine, so any added
    // subscription changes the total.
    auto subscriptions = [&] {
        size_t count = 0;
        for (const auto& support : engine.Updates().Supports()) count += support.tags.size() + support.watches.size();
        return count;
    };
    const size_t before = subscriptions();
    // Asking three times guards against a lookup that subscribes once on each call.
    for (int i = 0; i < 3; ++i) GetFieldUnitFactor(1.0, "NK_LightingFixture", "Slope", false);
    EXPECT_EQ(subscriptions(), before);
}

TEST_F(FieldUnitFactorTest, OneImportAsksEachFieldOnceAndKeepsTheAnswer) {
    FieldUnitConversions conversions;
    // Holding a reference relies on the cache keeping its entries at stable addresses. Worked
    // example: 0.5 * 100 = 50 for the slope.
    const FieldUnitConversion& slope = conversions.Get("NK_LightingFixture", "Slope");
    EXPECT_DOUBLE_EQ(slope.ToShown(0.5), 50.0);
    // The same answer, not asked again.
    EXPECT_EQ(&conversions.Get("NK_LightingFixture", "Slope"), &slope);
    // A field with no conversion still yields a cached entry, and that entry is an identity one.
    EXPECT_TRUE(conversions.Get("NK_LightingFixture", "Width").IsIdentity());
}

}  // namespace field_unit_factor_tests
