/*
 * Builds the report definitions that the default report builder writes. Each Add…Report function
 * starts a report with its name, one of three criteria texts and the Internal Index column. It
 * then appends the columns its family of types needs, some chosen by comparing the universal name,
 * and pushes the report onto the list. Column titles come from MakeHeaderFormula. Column formulas
 * come from MakeFieldFormula over the universal name and the field.
 */
#include "organisation/reports/ReportColumnSets.h"

#include <initializer_list>

#include "core/kinds/Components.h"
#include "core/kinds/Electrical.h"
#include "core/kinds/Equipment.h"
#include "core/kinds/Placeholders.h"
#include "core/kinds/Symbols.h"
#include "core/kinds/Voids.h"

namespace Norvaskel {
namespace {

// One column: its title and the field it reads.
struct ColumnSpec {
    const char* title;
    const char* field;
};

// Compares the universal name with each fixed name, ignoring case. An empty list gives false.
bool IsOneOf(const TXString& universalName, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (universalName.EqualNoCase(name)) return true;
    return false;
}

// A report with the internal index as its first column.
ReportDefinition StartReport(const TXString& localizedName, TXString criteria) {
    // Internal Index comes first in every report, so the type's own columns start at worksheet
    // column 2.
    ReportDefinition report;
    report.name = MakeReportName(localizedName);
    report.criteria = std::move(criteria);
    report.columns.push_back({MakeHeaderFormula("Internal Index"), TXString(kInternalIndexFormula)});
    return report;
}

void AddColumn(ReportDefinition& report, const TXString& universalName, const ColumnSpec& column) {
    report.columns.push_back({MakeHeaderFormula(column.title), MakeFieldFormula(universalName, column.field)});
}

// Columns whose title is their field.
void AddColumns(ReportDefinition& report, const TXString& universalName, std::initializer_list<const char*> fields) {
    // Title and field are the same text: "Shape" gives the title Shape reading the field Shape.
    for (const char* field : fields) AddColumn(report, universalName, {field, field});
}

}  // namespace

// Example: the localised name Pipe Component gives "Norvaskel_Pipe Component Report".
TXString MakeReportName(const TXString& localizedName) { return TXString("Norvaskel_") + localizedName + " Report"; }

TXString RoutedComponentCriteria(const TXString& universalName) {
    // The quoted name is used twice: in the record test and to read ComponentType. Objects whose
    // ComponentType is '2' are left out.
    const TXString q = QuoteName(universalName);
    return TXString("=DATABASE((INOBJECT & NOTINREFDLVP & (R IN[") + q + "]) & (" + q + ".'ComponentType'<>'2')))";
}

TXString InsulationCriteria(const TXString& universalName) {
    // This is the routed form without the ComponentType test.
    return TXString("=DATABASE((INOBJECT & NOTINREFDLVP & (R IN[") + QuoteName(universalName) + "])))";
}

TXString PlacedObjectCriteria(const TXString& universalName) {
    // This lacks INOBJECT, which is the only difference from the insulation form.
    return TXString("=DATABASE((NOTINREFDLVP & (R IN[") + QuoteName(universalName) + "])))";
}

// Example for a cable carrier component: Internal Index, Material, Type, Component, Family,
// FamilyType, Shape, Size and Length, nine columns. Pipe and duct components have no Type column,
// so they have eight.
void AddRoutedComponentReport(ReportList& reports, const TXString& localizedName, const TXString& universalName) {
    ReportDefinition report = StartReport(localizedName, RoutedComponentCriteria(universalName));
    AddColumn(report, universalName, {"Material", "Material"});
    if (IsOneOf(universalName, {Kinds::CableCarrierComponent::kName, Kinds::CableCarrierPlaceholder::kName}))
        AddColumn(report, universalName, {"Type", "Type"});
    for (const ColumnSpec& column : {ColumnSpec{"Component", "ComponentType"}, ColumnSpec{"Family", "strFamily"},
                                     ColumnSpec{"FamilyType", "strFamilyType"}, ColumnSpec{"Shape", "Shape"},
                                     ColumnSpec{"Size", "Size"}, ColumnSpec{"Length", "Length"}})
        AddColumn(report, universalName, column);
    reports.push_back(std::move(report));
}

// Example for a switch board: Internal Index, Distribution System, Name, Description, Symbol
// (primary) and Symbol (secondary), six columns. An electrical switch has Type and User defined
// type in place of Distribution System, seven columns.
void AddElectricalDeviceReport(ReportList& reports, const TXString& localizedName, const TXString& universalName) {
    ReportDefinition report = StartReport(localizedName, PlacedObjectCriteria(universalName));
    if (IsOneOf(universalName, {Kinds::ElectricalSwitch::kName})) {
        AddColumn(report, universalName, {"Type", "Type"});
        AddColumn(report, universalName, {"User defined type", "CustomType"});
    }
    if (IsOneOf(universalName, {Kinds::SwitchBoard::kName, Kinds::BranchPanel::kName}))
        AddColumn(report, universalName, {"Distribution System", "DistributionSystem"});
    for (const ColumnSpec& column :
         {ColumnSpec{"Name", "Name"}, ColumnSpec{"Description", "Description"},
          ColumnSpec{"Symbol (primary)", "Symbol"}, ColumnSpec{"Symbol (secondary)", "SecondarySymbol"}})
        AddColumn(report, universalName, column);
    reports.push_back(std::move(report));
}

void AddEquipmentReport(ReportList& reports, const TXString& localizedName, const TXString& universalName) {
    ReportDefinition report = StartReport(localizedName, PlacedObjectCriteria(universalName));
    // A plumbing fixture gets Type and User defined type, and mechanical equipment gets only User
    // defined type. Duct and pipe accessories get neither, and all of them end with Name,
    // Description and Symbol.
    if (IsOneOf(universalName, {Kinds::PlumbingFixture::kName})) AddColumn(report, universalName, {"Type", "Type"});
    if (IsOneOf(universalName, {Kinds::PlumbingFixture::kName, Kinds::MechanicalEquipment::kName}))
        AddColumn(report, universalName, {"User defined type", "CustomType"});
    AddColumns(report, universalName, {"Name", "Description", "Symbol"});
    reports.push_back(std::move(report));
}

void AddInsulationReport(ReportList& reports, const TXString& localizedName, const TXString& universalName) {
    ReportDefinition report = StartReport(localizedName, InsulationCriteria(universalName));
    // Titles are the raw field names here, so a column is titled strMaterial as it stands.
    AddColumns(report, universalName,
               {"MEPCategory", "strMaterial", "MaterialThickness", "Shape", "EndShape", "Width", "EndWidth", "Height",
                "EndHeight"});
    reports.push_back(std::move(report));
}

void AddOwnColumnsReport(ReportList& reports, const TXString& localizedName, const TXString& universalName) {
    ReportDefinition report = StartReport(localizedName, PlacedObjectCriteria(universalName));
    // Each branch picks its own column set. Any other name returns before push_back, so the list
    // does not grow.
    if (universalName == Kinds::Void::kName) {
        // ID reads strID; it is the only column in this report whose title differs from its field.
        AddColumn(report, universalName, {"ID", "strID"});
        AddColumns(report, universalName,
                   {"Discipline", "Status", "Length", "Shape", "GrossWidth", "GrossHeight", "NetWidth", "NetHeight"});
    } else if (universalName == Kinds::SymbolObject::kName) {
        AddColumns(report, universalName,
                   {"CustomField1", "CustomField2", "Reference", "ReferenceSymbol", "LabelSymbol", "Space_Building",
                    "Space_RoomName", "Space_RoomNumber", "Poly_Name"});
    } else if (universalName == Kinds::Radiator::kName) {
        // Fifteen columns after Internal Index, in this fixed order.
        AddColumns(report, universalName,
                   {"Number", "Type", "Brand", "Model", "SubModel", "ModelThermalPower", "ThermalPower_Request",
                    "ThermalPower_Balance", "ModelLength", "ModelWidth", "ModelHeight", "InSpace_Building",
                    "InSpace_RoomName", "InSpace_RoomNumber", "Thermostat_Position"});
    } else {
        return;
    }
    reports.push_back(std::move(report));
}

}  // namespace Norvaskel
