/*
 * Tests CDocumentTagLabelFormat, which for a tag kind looks up or creates a record format named by
 * a fixed prefix plus that kind, then reads label defaults from it and copies them onto a tag. The
 * first test shows that a missing format is created with fifteen fields in a fixed order and
 * reused for the same kind. The second shows that a format already present is used without adding
 * or writing fields. The third shows that another kind of object holding the name gives a null
 * format and empty defaults. The last shows that applying copies only fields named like tag
 * parameters.
 */
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "annotation/tags/CDocumentTagLabelFormat.h"
#include "model/annotation/TagLabelParams.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"

using Irrigation::Data::CDocumentTagLabelFormat;
using RVFC::RVObjects::RVParametricObj;
using RVFC::RVObjects::RVRecordFormatObj;

class DocumentTagLabelFormatTest : public ModuleFixture {
protected:
    // Loads the "Tag Label" definition through the engine callback, then places an instance at the
    // origin; tests read its parameters as the tag's own values.
    RVParametricObj NewTag() {
        HostCallback::NamedDefinitionBlock load{"Tag Label", false};
        engine.Callback()->Call(HostCallback::kLoadHostDefinition, &load);
        return RVParametricObj(gSDK->CreateParametricAtPoint("Tag Label", 0, 0, 0, 0));
    }
};

TEST_F(DocumentTagLabelFormatTest, TheFirstTagOfAKindCreatesItsHiddenFormat) {
    const CDocumentTagLabelFormat defaults("NK_DuctConnector");
    // The kind is appended with no separator, so "NK_DuctConnector" gives
    // "__RUZ_Document_TagLabel_FormatNK_DuctConnector".
    EXPECT_EQ(defaults.GetName(), TXString("__RUZ_Document_TagLabel_FormatNK_DuctConnector"));
    const RVRecordFormatObj format(defaults.GetFormat());
    ASSERT_TRUE(format);
    struct Field {
        const char* name;
        int16_t type;
        const char* text;
    };
    // Each entry gives the expected name, type code and default text; the loop compares by index,
    // so creation order is checked as well.
    const std::vector<Field> fields = {
        {"Horizontal Position", 4, "Auto"}, {"Leader Type", 4, "Line"},    {"Custom Leader Length", 2, "False"},
        {"Leader Length", 3, "0"},          {"Leader Radius", 3, "0"},     {"AssociationOffX", 7, "0"},
        {"AssociationOffY", 7, "0"},        {"BezierLenFactor1", 3, "-1"}, {"BezierLenFactor2", 3, "-1"},
        {"BezierOffset1", 7, "0"},          {"BezierOffset2", 7, "0"},     {"ShoulderOffX", 7, "0"},
        {"ShoulderOffY", 7, "0"},           {"IsForUpdate", 2, "True"},    {"SymbolName", 4, ""}};
    // An exact count is needed first, or a longer format would read past the end of fields in the
    // loop.
    ASSERT_EQ(format.GetFieldCount(), static_cast<int32_t>(fields.size()));
    for (int32_t i = 0; i < format.GetFieldCount(); ++i) {
        EXPECT_EQ(format.GetFieldName(i), TXString(fields[i].name));
        EXPECT_EQ(format.GetFieldType(i), fields[i].type) << fields[i].name;
        EXPECT_EQ(format.GetFieldText(i), TXString(fields[i].text)) << fields[i].name;
    }
    EXPECT_FALSE(format.IsParametricFormat());
    // Starts as true, so a read that leaves it untouched cannot pass as hidden.
    bool shown = true;
    ASSERT_TRUE(gSDK->GetObjectPropertyByCode(format.GetHandle(), 900, shown));
    EXPECT_FALSE(shown);
    // A fresh format gives a zero shoulder offset from its "0" ShoulderOffX/Y fields and an empty
    // symbol name.
    EXPECT_EQ(defaults.GetShoulderOffset(), (RVVector2D{0, 0}));
    EXPECT_EQ(defaults.GetSymbolName(), TXString());

    // The same kind resolves to the same format handle, and a different kind gets its own format.
    const CDocumentTagLabelFormat again("NK_DuctConnector");
    EXPECT_EQ(again.GetFormat(), defaults.GetFormat());
    const CDocumentTagLabelFormat pipes("NK_PipeConnector");
    EXPECT_NE(pipes.GetFormat(), defaults.GetFormat());
}

TEST_F(DocumentTagLabelFormatTest, AnExistingFormatIsUsedAsItIs) {
    // A format holding only two fields, with ShoulderOffX set to 150 as a length.
    RVRecordFormatObj own = RVRecordFormatObj::Create("__RUZ_Document_TagLabel_FormatNK_AirTerminal");
    ASSERT_GE(own.AddRealField("ShoulderOffX", 150, RVFieldType::kLength), 0);
    ASSERT_GE(own.AddTextField("Leader Type", "Bezier"), 0);
    const CDocumentTagLabelFormat defaults("NK_AirTerminal");
    EXPECT_EQ(defaults.GetFormat(), own.GetHandle());
    EXPECT_EQ(own.GetFieldCount(), 2) << "no field is added";
    // X comes from the format's 150; Y reads 0 because ShoulderOffY is absent.
    EXPECT_EQ(defaults.GetShoulderOffset(), (RVVector2D{150, 0}));
    defaults.SetIsForUpdate(false);
    // Writing a field the format lacks does not create it.
    EXPECT_EQ(own.GetFieldIndex("IsForUpdate"), -1);
}

// Names are shared by every kind: an object of another kind holding the
// name gives no defaults, and nothing is made or written.
TEST_F(DocumentTagLabelFormatTest, ANameHeldByAnotherKindGivesNoDefaults) {
    const RVHandle group = gSDK->CreateEmptyGroup();
    // The group takes the name before the constructor runs, so the lookup finds an object that is
    // not a record format.
    gSDK->SetObjectName(group, "__RUZ_Document_TagLabel_FormatNK_AirTerminal");
    const CDocumentTagLabelFormat defaults("NK_AirTerminal");
    EXPECT_EQ(defaults.GetFormat(), nullptr);
    EXPECT_EQ(defaults.GetShoulderOffset(), (RVVector2D{0, 0}));
    EXPECT_EQ(defaults.GetSymbolName(), TXString());
    // With no format, SetIsForUpdate reports failure, yet ApplyToParametric still returns true and
    // leaves the tag's own "Line" leader type.
    EXPECT_FALSE(defaults.SetIsForUpdate(false));
    RVParametricObj tag = NewTag();
    EXPECT_TRUE(defaults.ApplyToParametric(tag));
    EXPECT_EQ(tag.Get(Norvaskel::TagLabelParam::kLeaderType), TXString("Line"));
    // The group still holds the name afterwards, so no format was created under it.
    EXPECT_EQ(gSDK->GetObjectTypeCode(gSDK->FindObjectByName(defaults.GetName())), RVObjectType::kGroup);
}

TEST_F(DocumentTagLabelFormatTest, ApplyingCopiesFieldsOfTheSameNameOnly) {
    // Fields of text, real and bool kinds, one of them holding text that is not a number.
    RVRecordFormatObj own = RVRecordFormatObj::Create("__RUZ_Document_TagLabel_FormatNK_AirTerminal");
    ASSERT_GE(own.AddTextField("Leader Type", "Bezier"), 0);
    ASSERT_GE(own.AddTextField("Leader Length", "long"), 0);  // no number: a real parameter cannot take it
    ASSERT_GE(own.AddRealField("BezierLenFactor1", 0.5), 0);
    ASSERT_GE(own.AddBoolField("Custom Leader Length", true), 0);
    RVParametricObj tag = NewTag();
    // "Bezier", 0.5 and true are copied to the matching parameters, while "long" cannot become a
    // real, so Leader Length reads 0.0.
    EXPECT_TRUE(CDocumentTagLabelFormat("NK_AirTerminal").ApplyToParametric(tag));
    EXPECT_EQ(tag.Get(Norvaskel::TagLabelParam::kLeaderType), TXString("Bezier"));
    EXPECT_EQ(tag.Get(Norvaskel::TagLabelParam::kBezierLenFactor1), 0.5);
    EXPECT_TRUE(tag.Get(Norvaskel::TagLabelParam::kCustomLeaderLength));
    EXPECT_EQ(tag.Get(Norvaskel::TagLabelParam::kLeaderLength), 0.0);
    // Parameters the defaults do not name keep the tag's own values.
    EXPECT_EQ(tag.Get(Norvaskel::TagLabelParam::kHorizontalPosition), TXString("Auto"));
    EXPECT_EQ(tag.Get(Norvaskel::TagLabelParam::kBezierLenFactor2), -1.0);
    EXPECT_TRUE(tag.Get(Norvaskel::TagLabelParam::kIsForUpdate));
}
