/*
 * Tests HostSDK's number-to-text and text-to-number conversions, which follow the document's
 * decimal separator. It also tests which characters the document accepts as a separator and how
 * the separator is stored in and read back from the document's JSON file. Written numbers must
 * read back to the same double.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DocumentFile.h"
#include "Engine.h"
#include "HostSDK.h"

using namespace StandIn;

TEST(NumbersTest, PlainNumbersUseTheDocumentsDecimalSeparator) {
    Engine engine;
    HostSDK& sdk = engine.SDK();
    struct Case {
        char separator;
        double value;
        const char* text;
    };
    // -0.0 is written as "0", 100/3 gets the digits needed to read back unchanged, and 1e20 is
    // written in full rather than with an exponent.
    for (const Case& c : {Case{'.', 1.2, "1.2"}, Case{'.', 68, "68"}, Case{'.', -0.0, "0"},
                          Case{'.', 100.0 / 3, "33.333333333333336"}, Case{'.', 1e20, "100000000000000000000"},
                          Case{'.', -0.000125, "-0.000125"}, Case{',', 1.5, "1,5"}, Case{',', -230.5, "-230,5"}}) {
        ASSERT_TRUE(engine.GetDocument().SetDecimalSeparator(c.separator));
        TXString text = "previous";
        EXPECT_TRUE(sdk.NumberToText(0, 0, 0, c.value, text));
        EXPECT_EQ(text.str(), c.text);
        double back = -1;
        EXPECT_TRUE(sdk.TextToNumber(0, text, back));
        EXPECT_EQ(back, c.value == 0 ? 0 : c.value) << "written numbers read back unchanged";
    }
    TXString text = "previous";
    // A first argument of 7 is refused, and the output text is cleared rather than left as it was.
    EXPECT_FALSE(sdk.NumberToText(7, 0, 0, 1, text));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(NumbersTest, TextIsANumberOnlyWhenItIsOneWhole) {
    Engine engine;
    HostSDK& sdk = engine.SDK();
    struct Case {
        char separator;
        const char* text;
        bool ok;
        double value;
    };
    // Spaces around the number, a plus sign, an exponent and a leading separator are accepted. The
    // other separator, two signs, trailing units, inf and nan are refused.
    for (const Case& c :
         {Case{'.', " 2.25 ", true, 2.25}, Case{'.', "+3", true, 3}, Case{'.', "1e3", true, 1000},
          Case{'.', "-.5", true, -0.5}, Case{',', "1,5", true, 1.5}, Case{',', "1.5", false, 0},
          Case{'.', "1,5", false, 0}, Case{'.', "+-3", false, 0}, Case{'.', "", false, 0}, Case{'.', "12 mm", false, 0},
          Case{'.', "abc", false, 0}, Case{'.', "inf", false, 0}, Case{'.', "nan", false, 0}}) {
        ASSERT_TRUE(engine.GetDocument().SetDecimalSeparator(c.separator));
        double value = -1;
        EXPECT_EQ(sdk.TextToNumber(0, c.text, value), c.ok) << c.text;
        // A refused text sets the value to 0, replacing the -1 it started with.
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(NumbersTest, OnlyPunctuationSeparatesDecimals) {
    Document doc;
    // Digits, signs, a space, 'e', a letter and NUL are refused, and the default '.' is kept.
    for (char refused : {'5', '-', '+', ' ', 'e', 'a', '\0'}) EXPECT_FALSE(doc.SetDecimalSeparator(refused));
    EXPECT_EQ(doc.DecimalSeparator(), '.');
    EXPECT_TRUE(doc.SetDecimalSeparator(','));
    EXPECT_EQ(doc.DecimalSeparator(), ',');
}

TEST(NumbersTest, TheDocumentKeepsItsSeparatorInItsFile) {
    Document doc;
    ASSERT_TRUE(doc.SetDecimalSeparator(','));
    nlohmann::ordered_json file = DocumentFile::ToJson(doc);
    std::string error;
    const auto reopened = DocumentFile::FromJson(file, error);
    ASSERT_TRUE(reopened) << error;
    EXPECT_EQ(reopened->DecimalSeparator(), ',');

    file["document"].erase("decimalSeparator");
    const auto older = DocumentFile::FromJson(file, error);
    ASSERT_TRUE(older) << error;
    EXPECT_EQ(older->DecimalSeparator(), '.') << "a file without one uses the default";

    // A stored separator that is a digit or not a single character makes the whole file fail to
    // load.
    for (const char* bad : {"5", ",,", ""}) {
        file["document"]["decimalSeparator"] = bad;
        EXPECT_FALSE(DocumentFile::FromJson(file, error)) << bad;
    }
}
