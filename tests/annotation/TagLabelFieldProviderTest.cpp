/*
 * Tests CProviderTagLabel_ParametricNode, which lists a parametric object's shown parameters as
 * tag-label fields and formats their values. For rows in the MEP unit table it converts values
 * into the units held in each discipline's settings record, and it leaves other types to the host.
 * The fallback CProvider_ParametricNode is tested too. The fixture constructor defines four
 * parametric formats, gives Shape a list of choices, and creates the ducting and piping settings
 * records. The expected texts are built from the host's NumberToText and the unit support's marks,
 * not written out as literals.
 */
#include "ModuleFixture.h"
#include "RecordFormats.h"
#include "annotation/tags/CObjTagLabelAssoc.h"
#include "annotation/tags/CProviderTagLabel_ParametricNode.h"
#include "annotation/tags/CProvider_ParametricNode.h"
#include "core/records/SharedParams.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/ICustomUnitsSupport.h"

using Irrigation::Data::CObjTagLabelAssoc;
using RVFC::PluginSupport::CProviderTagLabel_ParametricNode;
using RVFC::RVObjects::RVParametricObj;
using StandIn::ObjectId;

namespace {

class TagLabelFieldProviderTest : public ModuleFixture {
protected:
    TagLabelFieldProviderTest() {
        // Each row gives the name, type code, default and shown name. "__Version" and the
        // empty-named "Comment" are the two of nine that the field list leaves out.
        Type("NK_DuctComponent", {{"Flow", 3, 1000000.0, "Flow"},
                                  {"__Version", 4, TXString("2023.04.01"), "Version"},
                                  {"PressureDrop", 3, 200.0, "Pressure Drop"},
                                  {"Comment", 4, TXString("hidden"), ""},
                                  {"Length", 7, 2500.0, "Length"},
                                  {"Angle", 20, 45.0, "Angle"},
                                  {"Area", 21, 1500000.0, "Area"},
                                  {"Shape", 8, TXString("1"), "Shape"},
                                  {"Count", 1, 7, "Count"}});
        // This runs after Type, which registered Shape with no choices, and adds the two choices
        // the test expects to see.
        engine.Types().SetParameter("NK_DuctComponent", "Shape", {"Shape", {{"0", "Round"}, {"1", "Rectangular"}}});
        Type("NK_PipeConnector", {{"PressureDrop", 3, 100000.0, "Pressure Drop"}});
        Type("NK_DuctConnector", {{"PressureDrop", 3, 100000.0, "Pressure Drop"}});
        Type("NK_LightingFixture", {{"Flow", 3, 12.5, "Flow"}});
        // With these integers, the duct Flow default of 1000000 is expected to read as 1, and the
        // duct PressureDrop of 100000 is expected to stay 100000.
        Settings("DuctSettings", {{"Unit_Flow_Volume", 6},
                                  {"Unit_Flow_Time", 0},
                                  {"UnitPrecision_Flow", 2},
                                  {"Unit_Pressure", 0},
                                  {"UnitPrecision_Pressure", 0}});
        // With these integers, the piping PressureDrop of 100000 is expected to read as 1.
        Settings("PipingSettings", {{"Unit_Pressure", 2}, {"UnitPrecision_Pressure", 3}});
    }

    struct Parameter {
        const char* name;
        int16_t type;
        StandIn::Value value;
        const char* shown;
    };
    void Type(const char* universalName, std::initializer_list<Parameter> parameters) {
        // The format's universal name doubles as its display name.
        const ObjectId format = StandIn::DefineParametricFormat(doc(), universalName, universalName);
        for (const Parameter& p : parameters) {
            StandIn::AddField(doc(), format, p.name, p.type, p.value);
            // The shown name is what GetFieldDisplayName returns, and an empty one keeps the field
            // off the list.
            engine.Types().SetParameter(universalName, p.name, {p.shown, {}});
        }
    }
    void Settings(const char* formatName, std::initializer_list<std::pair<const char*, int32_t>> fields) {
        // Each settings field is an integer whose default is the given value.
        const RVHandle format = gSDK->CreateRecordFormat(formatName);
        for (const auto& [name, value] : fields) gSDK->AddFieldInt(format, name, RVFieldType::kInteger, value);
    }
    RVHandle Object(const char* universalName) {
        return handle(StandIn::CreateParametricObject(doc(), universalName, doc().ActiveLayer()));
    }
    static TXString Number(double value) {
        TXString text;
        // The host's formatter, called with these zero arguments, gives the reference text for a
        // plain number.
        gSDK->NumberToText(0, 0, 0, value, text);
        return text;
    }
    TXString Mark(int32_t discipline, int32_t quantity) {
        // The mark is looked up by a key made from the discipline and quantity numbers.
        return units->GetUnitMark(Norvaskel::MakeCustomUnitKey(discipline, quantity));
    }
    uint8_t MarkSetting() {
        // The start value 9 is left in place if the host writes nothing, so a failed read cannot
        // pass for 0.
        uint8_t value = 9;
        gSDK->GetHostSettingByCode(163, &value, 1);
        return value;
    }

    RVFC::RVCOMPtr<RerureVidez::Objects::ICustomUnitsSupport> units{RerureVidez::Objects::ICustomUnitsSupport::kID};
    // The provider starts with no object attached.
    CProviderTagLabel_ParametricNode provider{nullptr};
};

}  // namespace

TEST_F(TagLabelFieldProviderTest, FieldsAreTheShownParametersInOrder) {
    EXPECT_EQ(provider.GetFieldCount(), 0u);
    EXPECT_EQ(provider.GetObjectName(), TXString());
    // With nothing attached, every query returns empty values.
    EXPECT_EQ(provider.FormatFieldValue("Flow", 1), TXString());
    provider.AttachObject(Object("NK_DuctComponent"));
    EXPECT_EQ(provider.GetObjectType(), 86);
    EXPECT_EQ(provider.GetObjectName(), TXString("NK_DuctComponent"));
    ASSERT_EQ(provider.GetFieldCount(), 7u);
    std::vector<std::string> names;
    for (uint64_t i = 0; i < provider.GetFieldCount(); ++i) names.push_back(provider.GetFieldName(i).str());
    EXPECT_EQ(names, (std::vector<std::string>{"Flow", "PressureDrop", "Length", "Angle", "Area", "Shape", "Count"}));
    EXPECT_EQ(provider.GetFieldDisplayName(1), TXString("Pressure Drop"));
    // Index 7 is one past the last field, so both queries return empty text.
    EXPECT_EQ(provider.GetFieldName(7), TXString());
    EXPECT_EQ(provider.GetFieldDisplayName(7), TXString());

    // Only parametric objects are bound.
    provider.AttachObject(engine.Handle(doc().ActiveLayer()));
    // Attaching a layer is ignored, so the provider keeps its earlier binding.
    EXPECT_EQ(provider.GetObjectName(), TXString("NK_DuctComponent"));
}

TEST_F(TagLabelFieldProviderTest, MepQuantitiesAreWrittenInTheDisciplinesUnits) {
    provider.AttachObject(Object("NK_DuctComponent"));
    EXPECT_EQ(provider.FormatFieldValue("Flow", 1), Number(1) + " " + Mark(2, 2));
    // Lowercase "flow" still matches and converts, and marks 0 omits the unit mark.
    EXPECT_EQ(provider.FormatFieldValue("flow", 0), Number(1));
    provider.AttachObject(Object("NK_PipeConnector"));
    EXPECT_EQ(provider.FormatFieldValue("PressureDrop", 0), Number(1)) << "bar, the piping unit";
    provider.AttachObject(Object("NK_DuctConnector"));
    EXPECT_EQ(provider.FormatFieldValue("PressureDrop", 0), Number(100000)) << "Pa, the ducting unit";
    provider.AttachObject(Object("NK_LightingFixture"));
    // NK_LightingFixture has no row in the unit table.
    EXPECT_EQ(provider.FormatFieldValue("Flow", 1), TXString("12.5")) << "no row: the host's text, unconverted";
}

TEST_F(TagLabelFieldProviderTest, OtherTypesAreWrittenByTheHostAndTheMarkSettingIsKept) {
    provider.AttachObject(Object("NK_DuctComponent"));
    const uint8_t off = 0;
    // The setting is set to 0 first, so the check below shows it is unchanged after each call.
    gSDK->SetHostSettingByCode(163, &off, 1);
    struct Case {
        const char* parameter;
        uint8_t marks;
        const char* text;
    };
    // "Comment" is hidden from the field list but is still formatted by name, and an unknown
    // parameter gives empty text.
    for (const Case& c : {Case{"Length", 1, "2500 mm"}, Case{"Length", 0, "2500"}, Case{"Angle", 1, "45°"},
                          Case{"Area", 1, "1.50 m²"}, Case{"Shape", 1, "Rectangular"}, Case{"Count", 1, "7"},
                          Case{"Comment", 1, "hidden"}, Case{"Missing", 1, ""}}) {
        EXPECT_EQ(provider.FormatFieldValue(c.parameter, c.marks), TXString(c.text)) << c.parameter;
        EXPECT_EQ(MarkSetting(), 0) << c.parameter;
    }
    RVParametricObj odd(Object("NK_DuctComponent"));
    // "5" is not one of Shape's two choices.
    EXPECT_TRUE(odd.Set(Norvaskel::SharedParam::kShape, "5"));
    provider.AttachObject(odd.GetHandle());
    EXPECT_EQ(provider.FormatFieldValue("Shape", 1), TXString("5")) << "a value no choice has shows as it is";
}

TEST_F(TagLabelFieldProviderTest, TheDefaultProviderLeavesIrrigationQuantitiesEmpty) {
    // The fallback starts unbound, with no fields.
    CObjTagLabelAssoc::CProvider_ParametricNode fallback;
    EXPECT_EQ(fallback.GetFieldCount(), 0u);
    EXPECT_EQ(fallback.FormatFieldValue("Flow", 1), TXString());
    const RVHandle fixture = Object("NK_LightingFixture");
    fallback.AttachObject(fixture);
    EXPECT_EQ(fallback.GetFieldCount(), 1u);
    EXPECT_EQ(fallback.FormatFieldValue("Flow", 1), TXString("12.5"));
    // This sets property code 1165 to 531. The irrigation table has a Flow row for object 531, yet
    // the expected value below is empty text.
    gSDK->SetObjectPropertyByCode(fixture, 1165, int32_t(531));
    EXPECT_EQ(fallback.FormatFieldValue("Flow", 1), TXString()) << "an irrigation quantity of object 531";
    const RVHandle duct = Object("NK_DuctComponent");
    fallback.AttachObject(duct);
    // The fallback returns the raw field text of the parameter record, unconverted.
    EXPECT_EQ(fallback.FormatFieldValue("Flow", 1), RVParametricObj(duct).GetParamRecord().GetFieldText("Flow"))
        << "no MEP units here";
    EXPECT_EQ(fallback.FormatFieldValue("Length", 0), TXString("2500"));
    fallback.AttachObject(engine.Handle(doc().ActiveLayer()));
    // Unlike the MEP provider, the fallback binds the layer too, which leaves it with no name.
    EXPECT_EQ(fallback.GetObjectName(), TXString()) << "any handle is bound";
}
