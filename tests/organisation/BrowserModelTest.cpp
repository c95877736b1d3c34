/*
 * Exercises the helpers behind the record browser, with no engine, by feeding values straight into
 * the functions. Covered are field-kind names and editors, and recognition of IFC record names.
 * Also covered are the settings keys for column visibility and width, and the red and orange
 * marking of fields. The rest check the record and field filters, the text shown in a pop-up cell,
 * and the running numbers that fields get across records.
 */
#include <gtest/gtest.h>

#include "organisation/browser/BrowserModel.h"

using namespace Norvaskel;

namespace browser_model_tests {

// Kinds 5, 6, 12, 13 and anything outside 1 to 22 fall back to the unknown name; a known name does
// not imply an editor, as kinds 15, 16, 17 and 19 show.
TEST(BrowserModel, FieldKindsHaveTheirNamesAndOnlyKindsWithAValueHaveAnEditor) {
    const struct {
        int32_t kind;
        const char* name;
        bool editor;
    } cases[] = {
        {1, "kFieldLongInt", true},
        {2, "kFieldBoolean", true},
        {3, "kFieldReal", true},
        {4, "kFieldText", true},
        {5, "kFieldUnknown", false},
        {6, "kFieldUnknown", false},
        {7, "kFieldCoordDisp", true},
        {8, "kFieldPopUp", true},
        {9, "kFieldRadio", true},
        {10, "kFieldCoordLocX", true},
        {11, "kFieldCoordLocY", true},
        {12, "kFieldUnknown", false},
        {13, "kFieldUnknown", false},
        {14, "kFieldStaticText", true},
        {15, "kFieldControlPoint", false},
        {16, "kFieldDimStdPopUp", false},
        {17, "kFieldPrecisionPopUp", false},
        {18, "kFieldClassesPopup", true},
        {19, "kFieldLayersPopup", false},
        {20, "kFieldAngle", true},
        {21, "kFieldArea", true},
        {22, "kFieldVolume", true},
        {0, "kFieldUnknown", false},
        {23, "kFieldUnknown", false},
        {-1, "kFieldUnknown", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(GetFieldTypeName(c.kind), c.name);
        EXPECT_EQ(HasFieldEditor(c.kind), c.editor);
    }
}

// The match is case-sensitive, and a name that begins with "_Ifc" is not counted although
// "X_IfcWall" is.
TEST(BrowserModel, AnIfcRecordNamesIfcAfterItsFirstCharacter) {
    EXPECT_TRUE(IsIfcRecordName("Pset_Ifc"));
    EXPECT_TRUE(IsIfcRecordName("X_IfcWall"));
    EXPECT_FALSE(IsIfcRecordName("_IfcWall"));
    EXPECT_FALSE(IsIfcRecordName("Pset_ifc"));
    EXPECT_FALSE(IsIfcRecordName(""));
}

TEST(BrowserModel, ColumnSettingsNameBlanksAfterTheFirstCharacterAsUnderscores) {
    // Blanks in both the record name and the field name become underscores under the fixed prefix.
    EXPECT_EQ(ColumnVisibilityCategory("Cost Data", "Unit Price"), "AOE/AOE/ColumnData/Cost_Data/Unit_Price");
    // A name whose only blank is its first character keeps it.
    EXPECT_EQ(ColumnVisibilityCategory(" Lead", "Width"), "AOE/AOE/ColumnData/ Lead/Width");
    // With a further blank present, the leading blank is replaced too, unlike the single leading
    // blank in the case above.
    EXPECT_EQ(ColumnVisibilityCategory(" Lead Time", "W"), "AOE/AOE/ColumnData/_Lead_Time/W");
    // The width key holds the field's name twice, so like-named fields share it.
    EXPECT_EQ(ColumnWidthKey("Unit Price"), "ColumnData/Unit_Price/Unit_Price");
}

TEST(BrowserModel, AFieldIsRedForADoubleUnderscoreAndOrangeForStaticOrCoordinateKinds) {
    const struct {
        const char* what;
        const char* name;
        const char* localized;
        int32_t type;
        const char* display;
        bool red;
        bool orange;
    } cases[] = {
        {"plain", "Width", "Breite", 3, "Breite", false, false},
        {"no localized name", "Width", "", 3, "Width", false, false},
        {"do-not-change marker", "Width", "__RUZ_DO_NOT_CHANGE", 3, "Width", true, false},
        {"hidden name", "__Version", "", 14, "__Version", true, false},
        {"coordinate with hidden name is red, not orange", "__X", "", 10, "__X", true, false},
        {"static text", "Note", "", 14, "Note", false, true},
        {"y coordinate", "Y", "", 11, "Y", false, true},
    };
    // The last argument is false throughout. The marker localized name is never shown, so the
    // display falls back to the field name. Red wins over orange, as the hidden static-text case
    // and the hidden coordinate case show.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AOE_FieldInfo field = MakeFieldInfo(c.name, c.localized, c.type, false);
        EXPECT_EQ(field.displayName, c.display);
        EXPECT_EQ(field.isRedField, c.red);
        EXPECT_EQ(field.isOrangeField, c.orange);
    }
}

TEST(BrowserModel, FiltersShowHiddenRecordsAndColouredFieldsOnlyWhenAsked) {
    AOE_RecordInfo plain{"Costs", 2, -1, false, false};
    AOE_RecordInfo hidden{"Internal", 2, -1, true, false};
    AOE_RecordInfo hiddenIfc{"Pset_IfcWall", 2, -1, true, true};
    AOE_RecordInfo shownIfc{"Pset_IfcDoor", 2, -1, false, true};
    // Each row is one combination of the two flags: a hidden IFC record needs both flags, while a
    // visible IFC record is shown even when IFC records are not asked for.
    const struct {
        bool hidden, ifc;
        bool plain, hiddenShown, hiddenIfcShown, shownIfcShown;
    } recordCases[] = {
        {false, false, true, false, false, true},
        {true, false, true, true, false, true},
        {false, true, true, false, false, true},
        {true, true, true, true, true, true},
    };
    for (const auto& c : recordCases) {
        BrowserFilters filters;
        filters.showHiddenRecords = c.hidden;
        filters.showIfcRecords = c.ifc;
        SCOPED_TRACE(std::to_string(c.hidden) + std::to_string(c.ifc));
        EXPECT_EQ(IsRecordShown(plain, filters), c.plain);
        EXPECT_EQ(IsRecordShown(hidden, filters), c.hiddenShown);
        EXPECT_EQ(IsRecordShown(hiddenIfc, filters), c.hiddenIfcShown);
        EXPECT_EQ(IsRecordShown(shownIfc, filters), c.shownIfcShown);
    }

    const AOE_FieldInfo temperature = MakeFieldInfo("Temperature", "", 3, false);
    const AOE_FieldInfo localizedTemp = MakeFieldInfo("T1", "Supply temp", 3, false);
    const AOE_FieldInfo width = MakeFieldInfo("Width", "", 3, false);
    const AOE_FieldInfo red = MakeFieldInfo("__Host", "", 1, false);
    const AOE_FieldInfo orange = MakeFieldInfo("Label", "", 14, false);
    BrowserFilters filters;
    // The text filter ignores case and also matches the localized name, as "Supply temp" for field
    // T1 shows.
    filters.text = "TEMP";
    EXPECT_TRUE(IsFieldShown(temperature, filters));
    EXPECT_TRUE(IsFieldShown(localizedTemp, filters));
    EXPECT_FALSE(IsFieldShown(width, filters));
    filters.text.Clear();
    EXPECT_TRUE(IsFieldShown(width, filters));
    // Red and orange fields stay out until their own flags are set, even with no text filter.
    EXPECT_FALSE(IsFieldShown(red, filters));
    EXPECT_FALSE(IsFieldShown(orange, filters));
    filters.showRedFields = true;
    filters.showOrangeFields = true;
    EXPECT_TRUE(IsFieldShown(red, filters));
    EXPECT_TRUE(IsFieldShown(orange, filters));
}

TEST(BrowserModel, APopUpCellShowsItsChoiceTextOrAChoiceByAValidIndexOnly) {
    const std::vector<RVParameterChoice> choices{{"0", "Round"}, {"1", ""}, {"5", "Oval"}, {"0", "Again"}};
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {
        {"0", "Round"},  // the first pair of a value counts
        {"5", "Oval"},
        {"1", "1"},  // a value without text is read as an index: choice 1's value
        {"2", "5"},  // a value that is no choice value picks the third choice value
        {"3", "0"},
        {"4", "4"},  // an index beyond the choices shows the value itself
        {"99999999999", "99999999999"},
        {"-1", "-1"},
        {"abc", "abc"},  // no number: never the first choice
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ChoiceCellText(choices, c.value), c.shown);
    }
    // With no choices every index is out of range, so the value itself is shown.
    EXPECT_EQ(ChoiceCellText({}, "2"), "2");
}

TEST(BrowserModel, RunningNumbersCountEveryFieldOfEveryRecord) {
    AOE_RecordList records(2);
    AOE_FieldLists fields(2);
    fields[0] = {MakeFieldInfo("A", "", 1, false), MakeFieldInfo("B", "", 1, true), MakeFieldInfo("C", "", 1, false)};
    fields[1] = {MakeFieldInfo("D", "", 1, true)};
    std::vector<int32_t> numbers;
    // Numbers start at 1 and run on across records, counting each field whatever its last
    // MakeFieldInfo flag.
    ForEachField(records, fields, [&](size_t, size_t, int32_t number) { numbers.push_back(number); });
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3, 4}));
    ASSERT_NE(FieldByNumber(fields, 4), nullptr);
    EXPECT_EQ(FieldByNumber(fields, 4)->name, "D");
    EXPECT_EQ(FieldByNumber(fields, 0), nullptr);
    // Valid numbers are 1 to 4 here; zero, negatives and numbers past the last field give null.
    EXPECT_EQ(FieldByNumber(fields, 5), nullptr);
    EXPECT_EQ(FieldByNumber(fields, -3), nullptr);
    // Only two of the four fields count as visible; the fields differ just in name and that flag,
    // so the flag decides.
    EXPECT_EQ(VisibleFieldCount(fields), 2);
}

}  // namespace browser_model_tests
