/*
 * Builds the declaration tables of the insulation and lining objects at compile time. One
 * parameter array becomes one entry table, and that table is paired with the section shape
 * choices. The two definition records differ only in the name given to PathObjectDefinition, and
 * each is bundled with the same entry and choice data. The accessors return references to these
 * static tables, so both kinds declare exactly the same parameters.
 */
#include "objects/components/LayerObjectParameters.h"

#include "core/records/ComponentCodes.h"
#include "core/records/SharedParams.h"
#include "model/components/LayerObjectParams.h"
#include "shared/ParameterRows.h"
#include "shared/ParameterTables.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;
using ParameterTables::JoinChoiceSets;
using ParameterTables::kShapeChoices;
using ParameterTables::Parameter;
using ParameterTables::PathObjectDefinition;

// Widths and heights: the inner size of an insulation, the outer size of a
// lining. The end section is read only for a transition.
constexpr Parameter kParameters[] = {
    {SharedParam::kUID, "Global", "param_UID", "-1", Type::kInteger},
    {LayerObjectParam::kMEPCategory, "Global", "param_MEPCategory", "-1", Type::kPopup},
    {LayerObjectParam::kMaterialID, "Global", "param_Material", "-1", Type::kInteger},
    {LayerObjectParam::kStrMaterial, "Global", "param_Material", "", Type::kText},
    {LayerObjectParam::kNumSegments, "Global", "param_NumSegments", "1", Type::kInteger},
    {LayerObjectParam::kMaterialThickness, "Global", "param_Thickness", "0", Type::kLength},
    {SharedParam::kShape, "Global", "param_Shape", "0", Type::kPopup, ToCode(ChoiceSet::kSectionShape)},
    {SharedParam::kEndShape, "Global", "param_Shape", "0", Type::kPopup, ToCode(ChoiceSet::kSectionShape)},
    {SharedParam::kWidth, "Global", "param_Width", "0", Type::kLength},
    {LayerObjectParam::kEndWidth, "Global", "param_Width", "0", Type::kLength},
    {SharedParam::kHeight, "Global", "param_Height", "0", Type::kLength},
    {LayerObjectParam::kEndHeight, "Global", "param_Height", "0", Type::kLength},
    {LayerObjectParam::kIsTransition, "Global", "param_DoNotChange", "False", Type::kBoolean},
    {SharedParam::kVersion, "Global", "param_DoNotChange", "2023.04.01", Type::kText},
};
// The entry table is derived from kParameters at compile time. Both tables records point into its
// data, so a row added to kParameters appears on both kinds.
constexpr auto kEntries = ParameterTables::TableOf<kParameters>();

// kShape and kEndShape name the section shape choice set, which this join supplies. No other
// choice set is joined here.
constexpr auto kChoices = JoinChoiceSets(kShapeChoices);

// The two definitions differ only in the name passed here; everything else they declare comes from
// the shared entries and choices.
constexpr RVParametricDefinition kInsulationDefinition = PathObjectDefinition("InsulationObject");
constexpr RVParametricDefinition kLiningDefinition = PathObjectDefinition("LiningObject");

// Each record holds pointers into the namespace-scope constexpr arrays above. That is why the
// arrays must outlive every caller of the accessors.
constexpr RVParametricTables kInsulationTables{&kInsulationDefinition, kEntries.data(), kChoices.data()};
constexpr RVParametricTables kLiningTables{&kLiningDefinition, kEntries.data(), kChoices.data()};

}  // namespace

// Returns a reference to static storage, so a caller may keep it for as long as the program runs.
const RVParametricTables& InsulationObjectTables() { return kInsulationTables; }
const RVParametricTables& LiningObjectTables() { return kLiningTables; }

}  // namespace Norvaskel
