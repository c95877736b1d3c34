#include "objects/components/LayerObjectParameters.h"

#include "core/records/ComponentCodes.h"
#include "shared/ParameterTables.h"

namespace Norvaskel {
namespace {

namespace Type = RVParameterType;
using ParameterTables::JoinChoiceSets;
using ParameterTables::kShapeChoices;
using ParameterTables::PathObjectDefinition;

// Widths and heights: the inner size of an insulation, the outer size of a
// lining. The end section is read only for a transition.
constexpr RVParameterEntry kParameters[] = {
    {"UID", "Global", "param_UID", "-1", "-1", Type::kInteger, 0},
    {"MEPCategory", "Global", "param_MEPCategory", "-1", "-1", Type::kPopup, 0},
    {"MaterialID", "Global", "param_Material", "-1", "-1", Type::kInteger, 0},
    {"strMaterial", "Global", "param_Material", "", "", Type::kText, 0},
    {"NumSegments", "Global", "param_NumSegments", "1", "1", Type::kInteger, 0},
    {"MaterialThickness", "Global", "param_Thickness", "0", "0", Type::kLength, 0},
    {"Shape", "Global", "param_Shape", "0", "0", Type::kPopup, ToCode(ChoiceSet::kSectionShape)},
    {"EndShape", "Global", "param_Shape", "0", "0", Type::kPopup, ToCode(ChoiceSet::kSectionShape)},
    {"Width", "Global", "param_Width", "0", "0", Type::kLength, 0},
    {"EndWidth", "Global", "param_Width", "0", "0", Type::kLength, 0},
    {"Height", "Global", "param_Height", "0", "0", Type::kLength, 0},
    {"EndHeight", "Global", "param_Height", "0", "0", Type::kLength, 0},
    {"IsTransition", "Global", "param_DoNotChange", "False", "False", Type::kBoolean, 0},
    {"__Version", "Global", "param_DoNotChange", "2023.04.01", "2023.04.01", Type::kText, 0},
    {"", "", "", "", "", 0, 0},
};

constexpr auto kChoices = JoinChoiceSets(kShapeChoices);

constexpr RVParametricDefinition kInsulationDefinition = PathObjectDefinition("InsulationObject");
constexpr RVParametricDefinition kLiningDefinition = PathObjectDefinition("LiningObject");

constexpr RVParametricTables kInsulationTables{&kInsulationDefinition, kParameters, kChoices.data()};
constexpr RVParametricTables kLiningTables{&kLiningDefinition, kParameters, kChoices.data()};

}  // namespace

const RVParametricTables& InsulationObjectTables() { return kInsulationTables; }
const RVParametricTables& LiningObjectTables() { return kLiningTables; }

}  // namespace Norvaskel
