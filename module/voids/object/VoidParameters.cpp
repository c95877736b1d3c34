#include "voids/object/VoidParameters.h"

namespace Norvaskel {
namespace {

using namespace RVParameterType;

constexpr RVParametricDefinition kDefinition{
    "ProvisionForVoids", "localized_name", RVObjectKind::kPathBased, {1, 1, 0, 0, 0, 0}};

constexpr RVParameterEntry kParameters[] = {
    {"Class", "Global", "param_Class", "", "", kClass, 0},
    {"ID", "Global", "param_ID", "-1", "-1", kInteger, 0},
    {"strID", "Global", "param_ID", "-1", "-1", kText, 0},
    {"Discipline", "Global", "param_Discipline", "0", "0", kPopup, 130},
    {"CustomSettings", "Global", "param_CustomSettings", "0", "0", kBoolean, 0},
    {"__Host", "Global", "param_Host", "-1", "-1", kInteger, 0},
    {"__Source", "Global", "param_Source", "-1", "-1", kInteger, 0},
    {"__Clipper", "Global", "param_Clip", "-1", "-1", kInteger, 0},
    {"Status", "Global", "param_Status", "0", "0", kPopup, 129},
    {"__PrevStatus", "Global", "param_Status", "0", "0", kPopup, 129},
    {"Length", "Global", "param_Length", "0", "0", kLength, 0},
    {"CustomDimensions", "Global", "param_CustomDimensions", "0", "0", kBoolean, 0},
    {"Shape", "Global", "param_Shape", "-1", "-1", kPopup, 128},
    {"GrossWidth", "Global", "param_Width", "0", "0", kLength, 0},
    {"GrossHeight", "Global", "param_Height", "0", "0", kLength, 0},
    {"NetWidth", "Global", "param_Width", "0", "0", kLength, 0},
    {"NetHeight", "Global", "param_Height", "0", "0", kLength, 0},
    {"__DocumentIdentifier", "Global", "param_DoNotChange", "2023.04.01", "2023.04.01", kText, 0},
    {"__Version", "Global", "param_DoNotChange", "2023.04.01", "2023.04.01", kText, 0},
    {"", "", "", "", "", 0, 0},
};

constexpr RVChoiceEntry kChoices[] = {
    {128, "0", "Global", "choice_Round"},
    {128, "1", "Global", "param_Rectangular"},
    {128, "2", "Global", "choice_Oval"},
    {129, "0", "Global", "param_Status_Pending"},
    {129, "1", "Global", "param_Status_Accepted"},
    {129, "2", "Global", "param_Status_Rejected"},
    {130, "0", "ProvisionForVoids", "Discipline_Other"},
    {130, "1", "ProvisionForVoids", "Discipline_Plumbing"},
    {130, "2", "ProvisionForVoids", "Discipline_Mechanical"},
    {130, "3", "ProvisionForVoids", "Discipline_Electrical"},
    {0, "", "", ""},
};

}  // namespace

const RVParametricTables& VoidTables() {
    static constexpr RVParametricTables kTables{&kDefinition, kParameters, kChoices};
    return kTables;
}

}  // namespace Norvaskel
