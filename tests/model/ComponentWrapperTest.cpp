/*
 * Exercises the component wrapper and what surrounds it against the fixture's engine: identifying
 * and creating component objects, size texts from the discipline settings, insulation and lining
 * checks, catalogue sections, collection by discipline, hydraulic results, dimensioning criteria,
 * the event sink's guarded parameters and the parametric type's declarations. Helpers create
 * components through the host SDK and set shared parameters on them. Most tests then read the
 * outcome back from the object's parameters, so they check what the wrapper writes to the object
 * and not only what it holds in memory.
 */
#include <gtest/gtest.h>

#include "ModuleFixture.h"
#include "core/records/SharedParams.h"
#include "model/components/ComponentFactory.h"
#include "model/components/RVMEPComponentObj.h"
#include "model/sizing/ComputeHydraulicResults.h"
#include "model/sizing/IDuctSizingSupport_AltshulTsal.h"
#include "model/sizing/INRSK_Dimensioning_Friction.h"
#include "model/sizing/INRSK_Dimensioning_Velocity.h"
#include "objects/components/MEPComponent_EventSink.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/DuctSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/PipingSettings.h"

using namespace Norvaskel;
using RVFC::RVObjects::RVParametricObj;

namespace {

class ComponentWrapperTest : public ModuleFixture {
protected:
    // Creates the discipline's component object at the origin and sets its component type text,
    // "1" unless another is given; a failed Set is reported but the handle is still returned.
    RVHandle Make(Discipline discipline, const char* type = "1") {
        const RVHandle object = engine.SDK().CreateParametricAtPoint(GetMEPComponentObjectName(discipline), 0, 0, 0, 0);
        EXPECT_TRUE(RVParametricObj(object).Set(SharedParam::kComponentType, type));
        return object;
    }

    // One material whose sizes are 200, 400 and 50 (outer), 2 thinner inside.
    static std::vector<MaterialRecord> Catalogue() {
        MaterialRecord steel;
        steel.Name = "Steel";
        steel.Roughness = 0.15;
        for (const char* nominal : {"200", "400", "50"}) {
            DimensionRecord size;
            size.Nominal = nominal;
            // The outer size is parsed from the nominal text, so "400" gives outer 400 and inner
            // 398, the values the section tests below expect.
            size.Outer = TXString(nominal).ToReal();
            size.Inner = size.Outer - 2;
            size.Thickness = 1;
            steel.Dimensions.push_back(size);
        }
        return {steel};
    }

    // A rectangular duct of 400 x 200 of the first ducting family type,
    // calculated by Altshul-Tsal.
    RVHandle Duct() {
        FamilyTypeRecord type;
        type.Family = 0;
        type.Name = "Supply";
        type.Abbreviation = "SA";
        // The family type names its calculation method by the interface's ID text; the flow test
        // later builds the same method from that ID to get the expected results.
        type.CalculationMethod = RerureVidez::Math::IDuctSizingSupport_AltshulTsal::kID.ToString();
        AddFamilyType(Discipline::kDucting, type);
        const RVHandle duct = Make(Discipline::kDucting);
        RVParametricObj object(duct);
        EXPECT_TRUE(object.Set(SharedParam::kShape, "1"));
        EXPECT_TRUE(object.Set(SharedParam::kWidthText, "400"));
        EXPECT_TRUE(object.Set(SharedParam::kHeightText, "200"));
        EXPECT_TRUE(object.Set(SharedParam::kMaterial, "Steel"));
        EXPECT_TRUE(object.Set(SharedParam::kFamily, "0"));
        // The object refers to its family type by the type's Id written as text.
        EXPECT_TRUE(object.Set(SharedParam::kFamilyType, TXString::FromInteger(type.Id)));
        return duct;
    }
};

TEST_F(ComponentWrapperTest, OnlyParametricObjectsAreIdentifiedAsComponents) {
    // Type text "4" is reported as an elbow.
    const RVHandle duct = Make(Discipline::kDucting, "4");
    Discipline discipline = Discipline::kNone;
    ComponentType type = StoredComponentType(-1);
    EXPECT_TRUE(IdentifyMEPComponent(duct, discipline, type));
    EXPECT_EQ(discipline, Discipline::kDucting);
    EXPECT_EQ(type, ComponentType::kElbow);
    // The type's definition carries the same name but is no component.
    const RVHandle definition = engine.SDK().GetParametricDefinition("NK_DuctComponent", 0);
    discipline = Discipline::kNone;
    // A definition fails identification and resets the outputs: discipline stays none and type
    // becomes unknown, though it held an elbow before.
    EXPECT_FALSE(IdentifyMEPComponent(definition, discipline, type));
    EXPECT_EQ(discipline, Discipline::kNone);
    EXPECT_EQ(type, ComponentType::kUnknown);
    EXPECT_FALSE(CreateMEPComponentObj(definition, discipline, type));
    // An empty group is no parametric object at all and is refused too.
    EXPECT_FALSE(IdentifyMEPComponent(engine.SDK().CreateEmptyGroup(), discipline, type));
}

TEST_F(ComponentWrapperTest, TheFactoryMakesKindZeroASegmentAndRefusesUnknownKinds) {
    struct Case {
        Discipline discipline;
        const char* type;
        bool made;
        ComponentType reported;
    };
    // Type "0" and the unparsable "abc" both give a segment; "3" is a flexible for piping, while
    // the cable carrier makes no object for it yet still reports the type; an unknown 7 makes no
    // object and comes back as stored type 7.
    for (const Case& c : {Case{Discipline::kDucting, "0", true, ComponentType::kSegment},
                          Case{Discipline::kPiping, "abc", true, ComponentType::kSegment},
                          Case{Discipline::kCableCarrier, "3", false, ComponentType::kFlexible},
                          Case{Discipline::kPiping, "3", true, ComponentType::kFlexible},
                          Case{Discipline::kDucting, "7", false, StoredComponentType(7)}}) {
        Discipline discipline = Discipline::kNone;
        ComponentType type = ComponentType::kUnknown;
        EXPECT_EQ(CreateMEPComponentObj(Make(c.discipline, c.type), discipline, type) != nullptr, c.made) << c.type;
        EXPECT_EQ(type, c.reported) << c.type;
    }
}

TEST_F(ComponentWrapperTest, TheSizeTextFollowsTheDisciplineSettings) {
    VerifyDocumentSettings();  // as on opening: the formats get their fields
    // An empty prefix and suffix with separator "x" give the rectangular text "400x200"; for the
    // round pipe the diameter symbol gives "Ø50".
    DuctSettings duct;
    duct.RectDuctSizePrefix = "";
    duct.RectDuctSizeSeparator = "x";
    duct.RectDuctSizeSuffix = "";
    duct.Save();
    PipingSettings piping;
    piping.ShowDiameterSymbol = true;
    piping.RoundPipeSizePrefix = "";
    piping.RoundPipeSizeSuffix = "";
    piping.Save();
    const RVHandle rect = Make(Discipline::kDucting);
    EXPECT_TRUE(RVParametricObj(rect).Set(SharedParam::kShape, "1"));
    EXPECT_TRUE(RVParametricObj(rect).Set(SharedParam::kWidthText, "400"));
    EXPECT_TRUE(RVParametricObj(rect).Set(SharedParam::kHeightText, "200"));
    const RVHandle pipe = Make(Discipline::kPiping);
    EXPECT_TRUE(RVParametricObj(pipe).Set(SharedParam::kShape, "0"));
    EXPECT_TRUE(RVParametricObj(pipe).Set(SharedParam::kWidthText, "50"));
    // The wrappers are made after both Save calls, so their size texts use the saved settings.
    EXPECT_EQ(RVMEPComponentObj(rect).Properties().Size, TXString("400x200"));
    EXPECT_EQ(RVMEPComponentObj(pipe).Properties().Size, TXString("Ø50"));
}

TEST_F(ComponentWrapperTest, InsulationAndLiningTheDocumentLacksAreClearedAndWrittenBack) {
    const RVHandle duct = Make(Discipline::kDucting);
    // IDs 5 and 3 name no insulation or lining in the document, so the wrapper reads both as -1,
    // and Update(false) then writes the -1s back to the object.
    EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kInsulationID, 5));
    EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kLiningID, 3));
    RVMEPComponentObj wrapper(duct);
    EXPECT_EQ(wrapper.Properties().Insulation.ID, -1);
    EXPECT_EQ(wrapper.Properties().Lining.ID, -1);
    wrapper.Update(false);
    EXPECT_EQ(RVParametricObj(duct).Get(SharedParam::kInsulationID), -1);
    EXPECT_EQ(RVParametricObj(duct).Get(SharedParam::kLiningID), -1);
}

TEST_F(ComponentWrapperTest, SectionsCarryCatalogueSizesOnlyOnceACatalogueIsGiven) {
    RVMEPComponentObj wrapper(Duct());
    SectionSize section;
    // Without a catalogue the section can't be filled and GetSection fails; once the catalogue is
    // set, the 400 x 200 steel duct finds outer 400 for width, inner 198 for height and the
    // material's roughness 0.15.
    EXPECT_FALSE(wrapper.GetSection(section, false));
    wrapper.SetMaterialCatalogue(Catalogue());
    ASSERT_TRUE(wrapper.GetSection(section, false));
    EXPECT_EQ(section.Width.Outer, 400);
    EXPECT_EQ(section.Height.Inner, 198);
    EXPECT_EQ(wrapper.Properties().Roughness, 0.15);
}

TEST_F(ComponentWrapperTest, ComponentsOfEveryDisciplineAreCollectedForDisciplineZero) {
    const RVHandle duct = Make(Discipline::kDucting);
    const RVHandle pipe = Make(Discipline::kPiping);
    const RVHandle tray = Make(Discipline::kCableCarrier);
    // The group is no component and must not appear; components come back in creation order, and
    // kNone collects all three disciplines.
    engine.SDK().CreateEmptyGroup();
    std::vector<RVHandle> found;
    EXPECT_EQ(CollectMEPComponentHandles(found, Discipline::kNone), (std::vector<RVHandle>{duct, pipe, tray}));
    EXPECT_EQ(CollectMEPComponentHandles(found, Discipline::kPiping), std::vector<RVHandle>{pipe});
}

TEST_F(ComponentWrapperTest, WithoutFlowTheFlowResultsAreZeroAndTheSizeResultsStay) {
    const RVHandle duct = Duct();
    RVMEPComponentObj wrapper(duct, Catalogue());
    // With no flow set, every flow-based result is zero and the flow state text is "0", while the
    // section-based values are still written.
    EXPECT_TRUE(wrapper.UpdateHydraulicResults());
    RVParametricObj object(duct);
    for (const RVFC::RVParam<double>& param :
         {SharedParam::kVelocity, SharedParam::kReynoldsNumber, SharedParam::kFrictionFactor,
          SharedParam::kPressureDrop, SharedParam::kVelocityPressure})
        EXPECT_EQ(object.Get(param), 0.0) << param.name;
    EXPECT_EQ(object.Get(SharedParam::kFlowState), TXString("0"));
    // The section is inner width times inner height: 398 x 198 = 78804.
    EXPECT_DOUBLE_EQ(object.Get(SharedParam::kSection), 398.0 * 198.0);
    EXPECT_GT(object.Get(SharedParam::kHydraulicDiameter), 0.0);
    // The abbreviation is copied from the family type that Duct() added.
    EXPECT_EQ(object.Get(SharedParam::kFamilyTypeAbbreviation), TXString("SA"));
}

TEST_F(ComponentWrapperTest, AFlowGivesTheResultsOfTheFamilyTypesMethod) {
    const RVHandle duct = Duct();
    // The written flow is the hidden flow plus the additional flow: 2e8 + 1e8 = 3e8.
    EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kFlowHidden, 2.0e8));
    EXPECT_TRUE(RVParametricObj(duct).Set(SharedParam::kAdditionalFlow, 1.0e8));
    RVMEPComponentObj wrapper(duct, Catalogue());
    EXPECT_TRUE(wrapper.UpdateHydraulicResults());
    RVParametricObj object(duct);
    EXPECT_EQ(object.Get(SharedParam::kFlow), 3.0e8);
    // What the method itself gives for the same section, medium and flow.
    const DimensioningSubject subject = wrapper.AsDimensioningSubject();
    HydraulicResults expected;
    const RVFC::RVCOMPtr<RerureVidez::Math::IMEPSizingSupport_Abstract> method(
        RerureVidez::Math::IDuctSizingSupport_AltshulTsal::kID);
    const double full = 1.0;
    // Passing the same 3e8 flow, start section, viscosity, density and roughness 0.15 computes
    // independently what the wrapper should have written.
    ComputeHydraulicResults(expected, method.get(), 3.0e8, subject.Properties.StartSection, subject.DynamicViscosity,
                            subject.Density, 0.15, 0, &full);
    // A positive velocity keeps both sides from agreeing merely on a zero result.
    EXPECT_GT(expected.Velocity, 0.0);
    EXPECT_DOUBLE_EQ(object.Get(SharedParam::kVelocity), expected.Velocity);
    EXPECT_DOUBLE_EQ(object.Get(SharedParam::kReynoldsNumber), expected.ReynoldsNumber);
    EXPECT_DOUBLE_EQ(object.Get(SharedParam::kFrictionFactor), expected.FrictionFactor);
    EXPECT_EQ(object.Get(SharedParam::kFlowState), TXString::FromInteger(expected.FlowState));
}

TEST_F(ComponentWrapperTest, TheCriteriaJudgeTheComponentTheWrapperDescribes) {
    const RVMEPComponentObj wrapper(Duct(), Catalogue());
    // The method and both criteria are built with nullptr; the criteria get the method and the
    // wrapper as arguments.
    RerureVidez::Math::IDuctSizingSupport_AltshulTsal method(nullptr);
    RerureVidez::Extension::INRSK_Dimensioning_Velocity velocity(nullptr);
    RerureVidez::Extension::INRSK_Dimensioning_Friction friction(nullptr);
    SectionSize candidate;
    wrapper.GetSection(candidate, false);
    const double flow = 1e7;
    const double maxVelocity = 1e6;
    const double maxDrop = 1e9;
    const double full = 1.0;
    // The limits far exceed what a flow of 1e7 needs, so the velocity criterion accepts the duct's
    // own section.
    EXPECT_EQ(velocity.CheckSize(&method, &wrapper, candidate, &flow, &maxVelocity, &maxDrop, &full),
              SizeVerdict::kAccepted);
    // The duct has no path, so no length to share a drop over.
    EXPECT_EQ(friction.CheckSize(&method, &wrapper, candidate, &flow, &maxVelocity, &maxDrop, &full),
              SizeVerdict::kRejected);
}

TEST_F(ComponentWrapperTest, TheSinkGuardsTheParametersTheModuleWrites) {
    MEPComponent_EventSink sink(engine.Callback(), Discipline::kDucting);
    // Names are matched without regard to case, as "MATERIAL" and "flow" show.
    for (const char* name : {"Material", "MATERIAL", "flow", "ComponentType", "strFamilyType"})
        EXPECT_FALSE(sink.AllowWorksheetEdit(name)) << name;
    EXPECT_TRUE(sink.AllowWorksheetEdit("Width"));
    // Each discipline has its own tool name; discipline 4 has none, so the name is empty.
    EXPECT_EQ(MEPComponent_EventSink(engine.Callback(), Discipline::kCableCarrier).GetToolUniversalName(),
              TXString("tz_Cable Carrier Tool"));
    EXPECT_TRUE(MEPComponent_EventSink(engine.Callback(), static_cast<Discipline>(4)).GetToolUniversalName().IsEmpty());
}

TEST_F(ComponentWrapperTest, TheComponentTypesDeclareTheirExtendedProperties) {
    const StandIn::ParametricType* duct = engine.Parametrics().FindType("NK_DuctComponent");
    ASSERT_NE(duct, nullptr);
    EXPECT_EQ(duct->extendedBytes.size(), 6u);
    EXPECT_EQ(duct->extendedFlags.size(), 34u);
    EXPECT_TRUE(duct->extendedFlags.at(20));
    // Index 57 is read from a container of 34 entries, so the flags are looked up by key, not by
    // position.
    EXPECT_TRUE(duct->extendedFlags.at(57));
    EXPECT_FALSE(duct->extendedFlags.at(2));
}

TEST_F(ComponentWrapperTest, EveryObjectOfATypeIsServedByOneSinkThatRecalculatesIt) {
    const RVHandle first = Make(Discipline::kDucting);
    const RVHandle second = Make(Discipline::kDucting);
    IParametricEventSink* sink = engine.Parametrics().SinkOf(engine.Resolve(first));
    ASSERT_NE(sink, nullptr);
    // Both objects resolve to the same sink, so one sink serves the whole type.
    EXPECT_EQ(engine.Parametrics().SinkOf(engine.Resolve(second)), sink);
    EXPECT_TRUE(RVParametricObj(first).Set(SharedParam::kLiningID, 7));
    {
        // The reset runs within a host-call scope that ends with the block; the sink recalculates
        // the object, clearing lining 7, which the document lacks, to -1 and giving it a name.
        StandIn::HostCall call(engine.Parametrics());
        engine.SDK().ResetObject(first);
    }
    EXPECT_EQ(RVParametricObj(first).Get(SharedParam::kLiningID), -1);
    EXPECT_FALSE(engine.SDK().GetObjectName(first).IsEmpty());
    // The parametric registry passes worksheet-edit checks to the sink: Width is allowed, Flow
    // refused.
    EXPECT_TRUE(engine.Parametrics().AllowsWorksheetEdit(engine.Resolve(first), "Width"));
    EXPECT_FALSE(engine.Parametrics().AllowsWorksheetEdit(engine.Resolve(first), "Flow"));
}

}  // namespace
