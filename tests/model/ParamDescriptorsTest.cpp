// Every parameter descriptor names a parameter of its family's kinds with the
// value type that parameter's table code stores, and every parameter of every
// kind has a descriptor, so the descriptors and the tables cannot drift.
// scripts/check_param_names.py checks that every descriptor a header declares
// is listed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ParametricTables.h"
#include "annotation/guideline/Guideline_EventSink.h"
#include "annotation/labels/MEPSegmentLabel.h"
#include "annotation/legend/ClassLegend_EventSink.h"
#include "core/records/SharedParams.h"
#include "electrical/circuits/CircuitParameters.h"
#include "electrical/devices/DeviceParameters.h"
#include "electrical/diagrams/DiagramParameters.h"
#include "electrical/panels/PanelParameters.h"
#include "model/annotation/ClassLegendParams.h"
#include "model/annotation/GuidelineParams.h"
#include "model/annotation/SegmentLabelParams.h"
#include "model/array/ArrayParams.h"
#include "model/circuits/CircuitParams.h"
#include "model/components/ComponentParams.h"
#include "model/components/LayerObjectParams.h"
#include "model/connectors/ConnectorParams.h"
#include "model/electrical/DeviceParams.h"
#include "model/electrical/PanelParams.h"
#include "model/equipment/EquipmentParams.h"
#include "model/placeholders/PlaceholderParams.h"
#include "model/radiators/RadiatorParams.h"
#include "model/symbols/SymbolObjectParams.h"
#include "model/voids/VoidParams.h"
#include "objects/array/ArrayParameters.h"
#include "objects/components/ComponentParameters.h"
#include "objects/components/LayerObjectParameters.h"
#include "objects/equipment/ConnectorParameters.h"
#include "objects/equipment/EquipmentParameters.h"
#include "objects/placeholders/PlaceholderParameters.h"
#include "objects/symbols/RadiatorParameters.h"
#include "objects/symbols/SymbolObjectParameters.h"
#include "voids/object/VoidParameters.h"

namespace Norvaskel {
namespace {

// The four value kinds a descriptor can claim. Of derives one from a parameter's C++ type,
// StoredType derives one from a table's field code, and the tests require the two to agree.
enum class ValueType : uint8_t { kInteger, kBoolean, kReal, kText };

// A parameter name with the value kind its C++ descriptor declares. Names are matched
// case-insensitively against the table entries by FindParameter and the matches lambda.
struct Descriptor {
    const char* name;
    ValueType type;
};

// Maps the template argument by exact type: int32_t gives kInteger, bool gives kBoolean, double
// gives kReal, and every other T gives kText. For example, an RVParam<double> becomes {name,
// kReal}. A text parameter therefore needs no branch of its own.
template <typename T>
Descriptor Of(const RVFC::RVParam<T>& param) {
    // The branches are chosen at compile time, so each instantiation of Of compiles to a single
    // return of the matching kind.
    if constexpr (std::is_same_v<T, int32_t>)
        return {param.name, ValueType::kInteger};
    else if constexpr (std::is_same_v<T, bool>)
        return {param.name, ValueType::kBoolean};
    else if constexpr (std::is_same_v<T, double>)
        return {param.name, ValueType::kReal};
    else
        return {param.name, ValueType::kText};
}

// What a parameter of the table's type code stores. A pop-up or radio
// parameter stores the text of its chosen value.
ValueType StoredType(int32_t code) {
    // Groups the host's field codes by how the value is stored. Attribute indices such as class,
    // fill, pen, colour, texture and material are integers, and measures and coordinates are
    // reals. Any code not listed, including pop-up and radio fields, falls to kText. A numeric
    // code missing from these cases is therefore reported as text, and any integer or real
    // descriptor for such a parameter fails the tests.
    switch (code) {
        case RVFieldType::kInteger:
        case RVFieldType::kDimensionStandard:
        case RVFieldType::kPrecision:
        case RVFieldType::kClassIndex:
        case RVFieldType::kBuildingMaterial:
        case RVFieldType::kFill:
        case RVFieldType::kPenStyle:
        case RVFieldType::kPenWeight:
        case RVFieldType::kColour:
        case RVFieldType::kTexture:
            // Every case from kInteger through kTexture lands here, so these attribute-like fields
            // must be described with RVParam<int32_t>.
            return ValueType::kInteger;
        case RVFieldType::kBoolean:
            return ValueType::kBoolean;
        case RVFieldType::kReal:
        case RVFieldType::kLength:
        case RVFieldType::kXCoordinate:
        case RVFieldType::kYCoordinate:
        case RVFieldType::kAngle:
        case RVFieldType::kArea:
        case RVFieldType::kVolume:
        case RVFieldType::k6:
        case RVFieldType::k12:
        case RVFieldType::kControlPoint:
            // Lengths, coordinates, angles, areas, volumes and control points all store doubles,
            // so their descriptors must be RVParam<double>.
            return ValueType::kReal;
        // Also covers a Boolean-looking pop-up: a pop-up stores its chosen text, so its descriptor
        // must be a text parameter even if the choices are numbers.
        default:
            return ValueType::kText;
    }
}

// One descriptor namespace and the table sets it describes. A descriptor only needs to appear in
// at least one of the kinds. Every kind that has a parameter of that name must store the
// descriptor's type.
struct Family {
    const char* name;
    std::vector<const RVParametricTables*> kinds;
    std::vector<Descriptor> descriptors;
};

// Built once, on the first call, as a function-local static. The tests iterate it by reference and
// never copy it. Most kinds are addresses of table references. DeviceTables already yields a
// pointer per device type, which is why the first test asserts each kind is non-null before
// dereferencing it.
const std::vector<Family>& Families() {
    // The "Diagrams" family has kinds but no descriptors of its own. Every parameter of its two
    // tables must therefore match a shared descriptor for the third test to pass. The first test
    // has nothing to check for it beyond the nonempty kinds.
    static const std::vector<Family> families = {
        {"ComponentParam",
         {&DuctComponentTables(), &PipeComponentTables(), &CableCarrierComponentTables()},
         {Of(ComponentParam::kRoundElbow), Of(ComponentParam::kNumElbowSegments), Of(ComponentParam::kEndSize),
          Of(ComponentParam::kEndWidth), Of(ComponentParam::kEndHeight), Of(ComponentParam::kAngle),
          Of(ComponentParam::kTaperAngle), Of(ComponentParam::kLoftSurface), Of(ComponentParam::kLoftRule),
          Of(ComponentParam::kSegmentDistance), Of(ComponentParam::kSegmentDepth), Of(ComponentParam::kFrictionLoss),
          Of(ComponentParam::kRelativeRoughness)}},
        {"LayerObjectParam",
         {&InsulationObjectTables(), &LiningObjectTables()},
         {Of(LayerObjectParam::kMEPCategory), Of(LayerObjectParam::kMaterialID), Of(LayerObjectParam::kStrMaterial),
          Of(LayerObjectParam::kNumSegments), Of(LayerObjectParam::kMaterialThickness), Of(LayerObjectParam::kEndWidth),
          Of(LayerObjectParam::kEndHeight), Of(LayerObjectParam::kIsTransition)}},
        {"ArrayObjectParam",
         {&ArrayObjectTables()},
         {Of(ArrayObjectParam::kBoundary), Of(ArrayObjectParam::kConfiguration),
          Of(ArrayObjectParam::kControlObjectElevation), Of(ArrayObjectParam::kIterationDistanceX),
          Of(ArrayObjectParam::kIterationDistanceY), Of(ArrayObjectParam::kIterationDistanceZ),
          Of(ArrayObjectParam::kIterationsX), Of(ArrayObjectParam::kIterationsY), Of(ArrayObjectParam::kIterationsZ),
          Of(ArrayObjectParam::kResetObjectSettings), Of(ArrayObjectParam::kVerifyObjectTypes),
          // Per axis; the distances and iterations are the ones above.
          Of(ArrayObjectParam::kSizes[0]), Of(ArrayObjectParam::kSizes[1]), Of(ArrayObjectParam::kSizes[2])}},
        {"SymbolObjectParam",
         {&SymbolObjectTables()},
         {Of(SymbolObjectParam::kCustomField1),
          Of(SymbolObjectParam::kCustomField2),
          Of(SymbolObjectParam::kReference),
          Of(SymbolObjectParam::kNumReferencedObjects),
          Of(SymbolObjectParam::kAbsoluteCoordinateX),
          Of(SymbolObjectParam::kAbsoluteCoordinateY),
          Of(SymbolObjectParam::kAbsoluteCoordinateZ),
          Of(SymbolObjectParam::kRelativeCoordinateX),
          Of(SymbolObjectParam::kRelativeCoordinateY),
          Of(SymbolObjectParam::kRelativeCoordinateZ),
          Of(SymbolObjectParam::kReferenceSymbol),
          Of(SymbolObjectParam::kReferenceSymbolScale),
          Of(SymbolObjectParam::kRefSymbolScaleX),
          Of(SymbolObjectParam::kRefSymbolScaleY),
          Of(SymbolObjectParam::kRefSymbolScaleZ),
          Of(SymbolObjectParam::kShowLabelSymbol),
          Of(SymbolObjectParam::kShowLabelSymbolLeader),
          Of(SymbolObjectParam::kShiftLabelSymbol),
          Of(SymbolObjectParam::kSpaceID),
          Of(SymbolObjectParam::kSpaceBuilding),
          Of(SymbolObjectParam::kSpaceRoomName),
          Of(SymbolObjectParam::kSpaceRoomNumber),
          Of(SymbolObjectParam::kPolyName),
          Of(SymbolObjectParam::kTest)}},
        {"RadiatorParam",
         {&RadiatorTables()},
         {Of(RadiatorParam::kNumber),
          Of(RadiatorParam::kBrand),
          Of(RadiatorParam::kModel),
          Of(RadiatorParam::kSubModel),
          Of(RadiatorParam::kModelThermalPower),
          Of(RadiatorParam::kThermalPowerRequest),
          Of(RadiatorParam::kThermalPowerBalance),
          Of(RadiatorParam::kModelShape),
          Of(RadiatorParam::kRectangleRadius),
          Of(RadiatorParam::kModelLength),
          Of(RadiatorParam::kModelWidth),
          Of(RadiatorParam::kModelHeight),
          Of(RadiatorParam::kRelativePosition),
          Of(RadiatorParam::kControlPoint01Z),
          Of(RadiatorParam::kControlPoint03X),
          Of(RadiatorParam::kControlPoint03Y),
          Of(RadiatorParam::kControlPoint04X),
          Of(RadiatorParam::kControlPoint04Y),
          Of(RadiatorParam::kLabelSymbolName),
          Of(RadiatorParam::kLabelApproachAngle),
          Of(RadiatorParam::kLabelShoulderAngle),
          Of(RadiatorParam::kLabelOrientation),
          Of(RadiatorParam::kInSpaceID),
          Of(RadiatorParam::kInSpaceBuilding),
          Of(RadiatorParam::kInSpaceRoomName),
          Of(RadiatorParam::kInSpaceRoomNumber),
          Of(RadiatorParam::kThermostatPosition)}},
        {"PlaceholderParam",
         {&DuctPlaceholderTables(), &PipePlaceholderTables(), &CableCarrierPlaceholderTables()},
         {Of(PlaceholderParam::kConnectionType)}},
        {"ConnectorParam",
         {&DuctConnectorTables(), &PipeConnectorTables(), &ElectricalConnectorTables(), &CableCarrierConnectorTables()},
         {Of(ConnectorParam::kFamily),
          Of(ConnectorParam::kSystemIndex),
          Of(ConnectorParam::kConnectorHeight),
          Of(ConnectorParam::kPrimary),
          Of(ConnectorParam::kFlowFactor),
          Of(ConnectorParam::kFlowConfiguration),
          Of(ConnectorParam::kFlowDirection),
          Of(ConnectorParam::kLossMethod),
          Of(ConnectorParam::kMinFlow),
          Of(ConnectorParam::kMaxFlow),
          Of(ConnectorParam::kApparentLoadBalance),
          Of(ConnectorParam::kApparentLoadPhase1),
          Of(ConnectorParam::kApparentLoadPhase2),
          Of(ConnectorParam::kApparentLoadPhase3),
          Of(ConnectorParam::kRealLoadPhase1),
          Of(ConnectorParam::kRealLoadPhase2),
          Of(ConnectorParam::kRealLoadPhase3),
          Of(ConnectorParam::kLoadCategoryHidden),
          Of(ConnectorParam::kLoadCategory),
          Of(ConnectorParam::kNumPoles),
          Of(ConnectorParam::kPowerFactor),
          Of(ConnectorParam::kVoltage),
          Of(ConnectorParam::kPowerFactorState),
          Of(ConnectorParam::kCircuitTagHAlign),
          Of(ConnectorParam::kCircuitTagVAlign),
          Of(ConnectorParam::kCircuitTagPositionX),
          Of(ConnectorParam::kCircuitTagPositionY)}},
        {"EquipmentParam",
         {&DuctAccessoryTables(), &PipeAccessoryTables(), &MechanicalEquipmentTables(), &PlumbingFixtureTables(),
          &AirTerminalTables()},
         {Of(EquipmentParam::kDuctGroupID), Of(EquipmentParam::kAirFlowType), Of(EquipmentParam::kArrowLeft),
          Of(EquipmentParam::kArrowTop), Of(EquipmentParam::kArrowBottom), Of(EquipmentParam::kArrowRight),
          Of(EquipmentParam::kArrowOffset), Of(EquipmentParam::kArrowLength)}},
        {"PanelParam",
         {&BranchPanelTables(), &SwitchBoardTables(), &DataPanelTables()},
         {Of(PanelParam::kPanelID), Of(PanelParam::kLimitCircuits), Of(PanelParam::kMaxCircuits),
          Of(PanelParam::kPanelName), Of(PanelParam::kDistributionSystem)}},
        {"DeviceParam",
         {DeviceTables(ElectricalDeviceType::kFixture), DeviceTables(ElectricalDeviceType::kLightingFixture),
          DeviceTables(ElectricalDeviceType::kSwitch), DeviceTables(ElectricalDeviceType::kCommunication),
          DeviceTables(ElectricalDeviceType::kData), DeviceTables(ElectricalDeviceType::kFireAlarm),
          DeviceTables(ElectricalDeviceType::kNurseCall), DeviceTables(ElectricalDeviceType::kSecurity),
          DeviceTables(ElectricalDeviceType::kTelephone), DeviceTables(ElectricalDeviceType::kOther),
          DeviceTables(ElectricalDeviceType::kJunctionBox), DeviceTables(ElectricalDeviceType::kDataSwitch),
          DeviceTables(ElectricalDeviceType::kGeneric)},
         {Of(DeviceParam::kSwitchID)}},
        {"CircuitParam",
         {&ElectricalCircuitTables()},
         {Of(CircuitParam::kAutoAlignTag), Of(CircuitParam::kTagAlignment), Of(CircuitParam::kTextHAlign),
          Of(CircuitParam::kTextVAlign), Of(CircuitParam::kSystemID), Of(CircuitParam::kRefreshControlpoints)}},
        {"Diagrams", {&CircuitDiagramTables(), &PanelDiagramTables()}, {}},
        {"VoidParam",
         {&VoidTables()},
         {Of(VoidParam::kStrID), Of(VoidParam::kDiscipline), Of(VoidParam::kCustomSettings), Of(VoidParam::kHost),
          Of(VoidParam::kSource), Of(VoidParam::kClipper), Of(VoidParam::kStatus), Of(VoidParam::kPrevStatus),
          Of(VoidParam::kCustomDimensions), Of(VoidParam::kGrossWidth), Of(VoidParam::kGrossHeight),
          Of(VoidParam::kNetWidth), Of(VoidParam::kNetHeight), Of(VoidParam::kDocumentIdentifier)}},
        {"GuidelineParam",
         {&GuidelineTables()},
         {Of(GuidelineParam::kAxis), Of(GuidelineParam::kAxisLength), Of(GuidelineParam::kXClass),
          Of(GuidelineParam::kYClass), Of(GuidelineParam::kZClass)}},
        {"ClassLegendParam",
         {&ClassLegendTables()},
         {Of(ClassLegendParam::kBarLength), Of(ClassLegendParam::kBarHeight), Of(ClassLegendParam::kRowHeight),
          Of(ClassLegendParam::kMargin), Of(ClassLegendParam::kShowFrame), Of(ClassLegendParam::kUseDescription),
          Of(ClassLegendParam::kFilter), Of(ClassLegendParam::kTextPosition), Of(ClassLegendParam::kManageClasses),
          Of(ClassLegendParam::kControlPoint01X), Of(ClassLegendParam::kControlPoint01Y),
          Of(ClassLegendParam::kControlPoint02X), Of(ClassLegendParam::kControlPoint02Y)}},
        {"SegmentLabelParam",
         {&MEPSegmentLabelTables()},
         {Of(SegmentLabelParam::kDimensionString), Of(SegmentLabelParam::kShowLeader), Of(SegmentLabelParam::kPrefix),
          Of(SegmentLabelParam::kSeparator), Of(SegmentLabelParam::kSuffix)}},
    };
    // Returned by const reference; the static lives for the whole test run.
    return families;
}

// Descriptors not owned by any one family. The second test requires each to appear, with its type,
// in at least two families. The third test accepts them for a parameter of any kind.
const std::vector<Descriptor>& SharedDescriptors() {
    // Entries appear in any order and are compared only by name and type. Adding a parameter that
    // several families share belongs here; a parameter used by a single family belongs in that
    // family's list.
    static const std::vector<Descriptor> shared = {Of(SharedParam::kUID),
                                                   Of(SharedParam::kComponentType),
                                                   Of(SharedParam::kOnPrevious),
                                                   Of(SharedParam::kStartOffset),
                                                   Of(SharedParam::kEndOffset),
                                                   Of(SharedParam::kSlope),
                                                   Of(SharedParam::kTopElevation),
                                                   Of(SharedParam::kBottomElevation),
                                                   Of(SharedParam::kProfileRotation),
                                                   Of(SharedParam::kFamily),
                                                   Of(SharedParam::kStrFamily),
                                                   Of(SharedParam::kFamilyType),
                                                   Of(SharedParam::kStrFamilyType),
                                                   Of(SharedParam::kFamilyTypeAbbreviation),
                                                   Of(SharedParam::kSystem),
                                                   Of(SharedParam::kSystemAbbreviation),
                                                   Of(SharedParam::kEquivalentDiameter),
                                                   Of(SharedParam::kLossCoefficient),
                                                   Of(SharedParam::kHydraulicDiameter),
                                                   Of(SharedParam::kSection),
                                                   Of(SharedParam::kArea),
                                                   Of(SharedParam::kFlowHidden),
                                                   Of(SharedParam::kFlow),
                                                   Of(SharedParam::kAdditionalFlow),
                                                   Of(SharedParam::kVelocity),
                                                   Of(SharedParam::kFriction),
                                                   Of(SharedParam::kFrictionFactor),
                                                   Of(SharedParam::kPressureLoss),
                                                   Of(SharedParam::kPressureDrop),
                                                   Of(SharedParam::kVelocityPressure),
                                                   Of(SharedParam::kReynoldsNumber),
                                                   Of(SharedParam::kFlowState),
                                                   Of(SharedParam::kMaterial),
                                                   Of(SharedParam::kShape),
                                                   Of(SharedParam::kSize),
                                                   Of(SharedParam::kWidthText),
                                                   Of(SharedParam::kLockWidth),
                                                   Of(SharedParam::kHeightText),
                                                   Of(SharedParam::kLockHeight),
                                                   Of(SharedParam::kEndShape),
                                                   Of(SharedParam::kInsulationThicknessByRange),
                                                   Of(SharedParam::kLiningThicknessByRange),
                                                   Of(SharedParam::kInsulationThickness),
                                                   Of(SharedParam::kInsulationID),
                                                   Of(SharedParam::kLiningID),
                                                   Of(SharedParam::kLiningThickness),
                                                   Of(SharedParam::kLength),
                                                   Of(SharedParam::kRadius),
                                                   Of(SharedParam::kClass),
                                                   Of(SharedParam::kDisplay),
                                                   Of(SharedParam::kShowDirection),
                                                   Of(SharedParam::kDirectionIsReversed),
                                                   Of(SharedParam::kVersion),
                                                   Of(SharedParam::kInheritConnectorSettings),
                                                   Of(SharedParam::kConstraintConnectorDirection),
                                                   Of(SharedParam::kType),
                                                   Of(SharedParam::kCableTrayHasCover),
                                                   Of(SharedParam::kNumCompartments),
                                                   Of(SharedParam::kWidth),
                                                   Of(SharedParam::kHeight),
                                                   Of(SharedParam::kReferenceLevel),
                                                   Of(SharedParam::kID),
                                                   Of(SharedParam::kLabelSymbol),
                                                   Of(SharedParam::kLabelSymbolScale),
                                                   Of(SharedParam::kLabelSymbolScaleX),
                                                   Of(SharedParam::kLabelSymbolScaleY),
                                                   Of(SharedParam::kLabelSymbolScaleZ),
                                                   Of(SharedParam::kControlPoint01X),
                                                   Of(SharedParam::kControlPoint01Y),
                                                   Of(SharedParam::kControlPoint02X),
                                                   Of(SharedParam::kControlPoint02Y),
                                                   Of(SharedParam::kDescription),
                                                   Of(SharedParam::kOnID),
                                                   Of(SharedParam::kName),
                                                   Of(SharedParam::kSymbolVAlign),
                                                   Of(SharedParam::kShowConnectors),
                                                   Of(SharedParam::kReloadConnectors),
                                                   Of(SharedParam::kSymbol),
                                                   Of(SharedParam::kNumUnassignedConnectors),
                                                   Of(SharedParam::kCustomType),
                                                   Of(SharedParam::kManageOperatingAreas),
                                                   Of(SharedParam::kShowOperatingareas),
                                                   Of(SharedParam::kSecondarySymbol),
                                                   Of(SharedParam::kRotation)};
    // Like Families, built once and returned by reference, so repeated calls inside the third
    // test's loops cost no rebuild.
    return shared;
}

// The kind's parameter of the descriptor's name, compared as the host
// compares names; null when it has none.
const RVParameterEntry* FindParameter(const RVParametricTables& kind, const char* name) {
    // CountParameters gives the number of entries in the kind's parameter table. The scan is
    // linear and returns the first case-insensitive match. If two entries differ only in case,
    // only the earlier one is ever compared.
    const int32_t count = CountParameters(kind.parameters);
    for (int32_t i = 0; i < count; ++i)
        if (TXString(kind.parameters[i].name).EqualNoCase(name)) return &kind.parameters[i];
    return nullptr;
}

// For each family, its kinds must be nonempty. Each descriptor must be found in at least one kind,
// and every kind that has it must store the same type. For example, a descriptor found in two of
// three kinds gives found == 2, and both entries' types are checked.
TEST(ParameterDescriptors, EachNamesAParameterOfItsFamilyWithTheTypeItStores) {
    for (const Family& family : Families()) {
        // ASSERT stops the whole test here: an empty kind list would make every descriptor of the
        // family trivially unfound.
        ASSERT_FALSE(family.kinds.empty()) << family.name;
        for (const Descriptor& descriptor : family.descriptors) {
            int32_t found = 0;
            for (const RVParametricTables* kind : family.kinds) {
                // Stops before FindParameter dereferences a null kind, naming the family in the
                // failure.
                ASSERT_NE(kind, nullptr) << family.name;
                const RVParameterEntry* parameter = FindParameter(*kind, descriptor.name);
                // Absence from one kind is allowed, because kinds of one family need not share
                // every parameter.
                if (!parameter) continue;
                ++found;
                // A type mismatch is reported per kind, so one wrong kind still counts as found
                // and does not also trigger the not-found failure below.
                EXPECT_EQ(StoredType(parameter->type), descriptor.type) << family.name << " " << descriptor.name;
            }
            // A descriptor that no kind of its family registers fails here with the family and
            // name.
            EXPECT_GT(found, 0) << family.name << " registers no " << descriptor.name;
        }
    }
}

// A name that families register with different types ("Width", a length
// here and a pop-up there) has a shared descriptor for each type; every other
// parameter of that name is described by its twin.
TEST(ParameterDescriptors, SharedOnesNameAParameterOfTwoFamiliesWithTheTypeItStores) {
    // Counts families, not kinds: a family counts once however many of its kinds register the
    // name. The match needs both name and stored type. A same-named parameter of the other type,
    // such as the pop-up "Width", counts only toward its own twin descriptor.
    for (const Descriptor& descriptor : SharedDescriptors()) {
        int32_t families = 0;
        for (const Family& family : Families()) {
            const bool registers = std::any_of(family.kinds.begin(), family.kinds.end(), [&](const auto* kind) {
                const RVParameterEntry* parameter = FindParameter(*kind, descriptor.name);
                return parameter && StoredType(parameter->type) == descriptor.type;
            });
            // The lambda short-circuits on the first matching kind, so the remaining kinds of that
            // family are not searched.
            families += registers ? 1 : 0;
        }
        // A shared descriptor used by fewer than two families fails. It should move to the one
        // family that registers it, or have its type corrected.
        EXPECT_GE(families, 2) << descriptor.name;
    }
}

// The reverse direction of the first test: each table entry of each kind must be matched by a
// descriptor of its own family or by a shared one. A table parameter added without any descriptor
// fails here with the family and parameter name.
TEST(ParameterDescriptors, EveryParameterOfEveryKindHasOne) {
    for (const Family& family : Families()) {
        for (const RVParametricTables* kind : family.kinds) {
            const int32_t count = CountParameters(kind->parameters);
            for (int32_t i = 0; i < count; ++i) {
                const RVParameterEntry& parameter = kind->parameters[i];
                // Both name and stored type must agree, so an entry whose name is described but
                // whose type differs still counts as undescribed.
                const auto matches = [&](const Descriptor& d) {
                    return TXString(parameter.name).EqualNoCase(d.name) && StoredType(parameter.type) == d.type;
                };
                // The shared list is searched only when the family's own descriptors have no
                // match.
                const bool described = std::any_of(family.descriptors.begin(), family.descriptors.end(), matches) ||
                                       std::any_of(SharedDescriptors().begin(), SharedDescriptors().end(), matches);
                EXPECT_TRUE(described) << family.name << " " << parameter.name;
            }
        }
    }
}

}  // namespace
}  // namespace Norvaskel
