#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/sizing/FrictionFactors.h"

using namespace Norvaskel;

namespace {

// The root of the Colebrook equation, 1/√f + 2 log10(r/3.7 + 2.51/(Re √f))
// = 0, by bisection on 1/√f in long double.
long double ColebrookRoot(long double r, long double reynolds) {
    const auto g = [&](long double x) { return x + 2 * std::log10(r / 3.7L + 2.51L * x / reynolds); };
    long double lo = 0.5L, hi = 50.0L;
    EXPECT_LT(g(lo), 0);
    EXPECT_GT(g(hi), 0);
    for (int i = 0; i < 200 && hi - lo > 0; ++i) {
        const long double mid = (lo + hi) / 2;
        if (mid == lo || mid == hi) break;
        (g(mid) < 0 ? lo : hi) = mid;
    }
    const long double x = (lo + hi) / 2;
    return 1 / (x * x);
}

// Reynolds numbers from 2300 to 1e8 and relative roughness from 0 to 0.05,
// both ends included, spaced evenly on a log scale.
std::vector<double> LogSpaced(double from, double to, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(from * std::pow(to / from, double(i) / (count - 1)));
    values.front() = from;
    values.back() = to;
    return values;
}

std::vector<double> TurbulentReynoldsNumbers() { return LogSpaced(2300, 1e8, 181); }

std::vector<double> RelativeRoughnesses() {
    std::vector<double> values = LogSpaced(1e-8, 0.05, 41);
    values.insert(values.begin(), 0.0);
    for (double r : {0.001, 0.01, 0.02, 0.03, 0.04}) values.push_back(r);
    return values;
}

using Method = double (*)(double, double);

}  // namespace

TEST(FrictionFactorsTest, ColebrookWhiteSolvesTheColebrookEquationToRounding) {
    double worst = 0;
    for (double reynolds : TurbulentReynoldsNumbers()) {
        for (double r : RelativeRoughnesses()) {
            const long double exact = ColebrookRoot(r, reynolds);
            const double error = double(std::fabs((FrictionFactors::ColebrookWhite(r, reynolds) - exact) / exact));
            worst = std::max(worst, error);
            ASSERT_LT(error, 1e-12) << "r " << r << " Re " << reynolds;
        }
    }
    RecordProperty("worst_relative_error", std::to_string(worst));
}

TEST(FrictionFactorsTest, ExplicitMethodsStayWithinTheirKnownAccuracyOfColebrook) {
    struct Case {
        const char* name;
        Method method;
        double tolerance;
    };
    const Case cases[] = {
        {"Haaland", FrictionFactors::Haaland, 0.03},
        {"Serghide", FrictionFactors::Serghide, 1e-4},
        {"Zigrang", FrictionFactors::Zigrang, 3e-3},
    };
    for (const Case& c : cases) {
        for (double reynolds : LogSpaced(2300, 1e8, 31)) {
            for (double r : {0.0, 1e-5, 1e-3, 0.01, 0.05}) {
                const double exact = double(ColebrookRoot(r, reynolds));
                EXPECT_NEAR(c.method(r, reynolds), exact, exact * c.tolerance)
                    << c.name << " r " << r << " Re " << reynolds;
            }
        }
    }
}

TEST(FrictionFactorsTest, LaminarFlowGivesSixtyFourOverReynoldsWhereAMethodHasThatBranch) {
    EXPECT_DOUBLE_EQ(FrictionFactors::Haaland(0.001, 1000), 64.0 / 1000);
    EXPECT_DOUBLE_EQ(FrictionFactors::ColebrookWhite(0.001, 1000), 64.0 / 1000);
    EXPECT_DOUBLE_EQ(FrictionFactors::ColebrookWhite(0.001, 2299.5), 64.0 / 2299.5);
    // From 2300 up the turbulent value, with no transitional formula.
    EXPECT_NEAR(FrictionFactors::ColebrookWhite(0.001, 2300), double(ColebrookRoot(0.001, 2300)), 1e-15);
    for (Method method : {FrictionFactors::AltshulTsal, FrictionFactors::Zigrang, FrictionFactors::Serghide}) {
        const double f = method(0.001, 1000);
        EXPECT_GT(f, 0);
        EXPECT_NE(f, 64.0 / 1000);
    }
}

TEST(FrictionFactorsTest, AltshulTsalLowersSmallFactors) {
    // f' = 0.11 × (68 / Re)^0.25 = 0.11 / 11 = 0.01 at Re = 68 × 11^4.
    EXPECT_NEAR(FrictionFactors::AltshulTsal(0, 68.0 * 14641), 0.85 * 0.01 + 0.0028, 1e-15);
    // At and just above 0.018 the factor stands; just below it is lowered,
    // which lifts it by about 0.0001.
    const double atLimit = std::pow(0.018 / 0.11, 4);
    const double huge = 1e30;  // leaves only the roughness term
    EXPECT_NEAR(FrictionFactors::AltshulTsal(atLimit * (1 + 1e-9), huge), 0.018, 1e-11);
    EXPECT_NEAR(FrictionFactors::AltshulTsal(atLimit * (1 - 1e-9), huge), 0.85 * 0.018 + 0.0028, 1e-11);
}

TEST(FrictionFactorsTest, ZigrangNestsTheDivisorsThreePointSevenThreePointSevenOneAndThreePointSevenSeven) {
    // With 3.7 three times the value would be 0.0385035441004723.
    EXPECT_NEAR(FrictionFactors::Zigrang(0.01, 1e5), 0.038503790647141441, 1e-15);
    EXPECT_NEAR(FrictionFactors::Zigrang(0.001, 1e6), 0.019943549898572083, 1e-15);
}

TEST(FrictionFactorsTest, NoMethodAnswersWithoutAPositiveReynoldsNumber) {
    for (Method method : {FrictionFactors::AltshulTsal, FrictionFactors::Zigrang, FrictionFactors::ColebrookWhite,
                          FrictionFactors::Haaland, FrictionFactors::Serghide}) {
        EXPECT_EQ(method(0.001, 0), 0);
        EXPECT_EQ(method(0.001, -1), 0);
    }
}

TEST(FrictionFactorsTest, EveryMethodGivesAFiniteFactorForAnyInput) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (Method method : {FrictionFactors::AltshulTsal, FrictionFactors::Zigrang, FrictionFactors::ColebrookWhite,
                          FrictionFactors::Haaland, FrictionFactors::Serghide}) {
        for (double reynolds : {-1.0, 0.0, 1e-300, 1.0, 5.0, 10.0, 50.0, 2299.0, 2300.0, 1e8, 1e300, inf, nan}) {
            for (double r : {-0.1, 0.0, 0.05, 1.0, 10.0, inf, nan}) {
                EXPECT_TRUE(std::isfinite(method(r, reynolds))) << "r " << r << " Re " << reynolds;
            }
        }
    }
}
