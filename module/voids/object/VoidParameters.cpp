/*
 * Builds the void object's parametric tables: one definition record, a parameter list turned into
 * the entry table at compile time, and a choice list that popup parameters refer to by group
 * number. VoidTables hands all three to the extension through one static record, so every caller
 * gets the same tables.
 */
#include "voids/object/VoidParameters.h"

#include "core/records/SharedParams.h"
#include "model/voids/VoidParams.h"
#include "shared/ParameterRows.h"

namespace Norvaskel {
namespace {

using namespace RVParameterType;
using ParameterTables::Parameter;

constexpr RVParametricDefinition kDefinition{
    "ProvisionForVoids", "localized_name", RVObjectKind::kPathBased, {1, 1, 0, 0, 0, 0}};

// Each row gives the parameter, the string table and key of its localized text, its default as
// text and its type; popups add the choice group they draw on. Keys may repeat: kStrID shares
// param_ID with kID, status and previous status share param_Status, and gross and net sizes share
// the width and height keys. Ids and links default to -1, while toggles and sizes default to 0.
constexpr Parameter kParameters[] = {
    {SharedParam::kClass, "Global", "param_Class", "", kClass},
    {SharedParam::kID, "Global", "param_ID", "-1", kInteger},
    {VoidParam::kStrID, "Global", "param_ID", "-1", kText},
    {VoidParam::kDiscipline, "Global", "param_Discipline", "0", kPopup, 130},
    {VoidParam::kCustomSettings, "Global", "param_CustomSettings", "0", kBoolean},
    {VoidParam::kHost, "Global", "param_Host", "-1", kInteger},
    {VoidParam::kSource, "Global", "param_Source", "-1", kInteger},
    {VoidParam::kClipper, "Global", "param_Clip", "-1", kInteger},
    {VoidParam::kStatus, "Global", "param_Status", "0", kPopup, 129},
    {VoidParam::kPrevStatus, "Global", "param_Status", "0", kPopup, 129},
    {SharedParam::kLength, "Global", "param_Length", "0", kLength},
    {VoidParam::kCustomDimensions, "Global", "param_CustomDimensions", "0", kBoolean},
    {SharedParam::kShape, "Global", "param_Shape", "-1", kPopup, 128},
    {VoidParam::kGrossWidth, "Global", "param_Width", "0", kLength},
    {VoidParam::kGrossHeight, "Global", "param_Height", "0", kLength},
    {VoidParam::kNetWidth, "Global", "param_Width", "0", kLength},
    {VoidParam::kNetHeight, "Global", "param_Height", "0", kLength},
    {VoidParam::kDocumentIdentifier, "Global", "param_DoNotChange", "2023.04.01", kText},
    {SharedParam::kVersion, "Global", "param_DoNotChange", "2023.04.01", kText},
};
// TableOf turns the array into the entry array at compile time. Its data() is what the tables
// record points to, so it needs static storage, which this namespace-scope constexpr has.
constexpr auto kEntries = ParameterTables::TableOf<kParameters>();

// Choices are grouped by their first number, which matches the last column of a popup parameter:
// 128 for shape, 129 for status and previous status, 130 for discipline. The second field is the
// stored value; for example, a status of 1 shows param_Status_Accepted. The table goes to the
// tables record as a bare pointer with no count, and the all-empty row with group 0 follows every
// real choice.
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
    // The record is built once as a function-local static constant, and each call returns a
    // reference to that same record.
    static constexpr RVParametricTables kTables{&kDefinition, kEntries.data(), kChoices};
    return kTables;
}

}  // namespace Norvaskel
