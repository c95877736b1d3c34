#pragma once
// What each default report holds: the criteria of its database row and its
// columns. Like object types share one column set, with a few columns that
// depend on the type; the void, symbol-object and radiator reports have a
// set of their own.
//
// Every report starts with the column "Internal Index". A column's title is
// a fixed text; its formula reads the field from the record named after the
// object type's universal name, exactly as passed in. A column that depends
// on the type compares that name with fixed names, ignoring case.
#include <vector>

#include "TXString.h"
#include "organisation/reports/ReportDefinition.h"

namespace Norvaskel {

using ReportList = std::vector<ReportDefinition>;

// "Norvaskel_" + the localised type name + " Report".
TXString MakeReportName(const TXString& localizedName);

// The three criteria forms, over the type's universal name: routed runs
// inside groups too, with no segment group; insulation inside groups too;
// every other type as placed.
TXString RoutedComponentCriteria(const TXString& universalName);
TXString InsulationCriteria(const TXString& universalName);
TXString PlacedObjectCriteria(const TXString& universalName);

void AddRoutedComponentReport(ReportList& reports, const TXString& localizedName, const TXString& universalName);
void AddElectricalDeviceReport(ReportList& reports, const TXString& localizedName, const TXString& universalName);
void AddEquipmentReport(ReportList& reports, const TXString& localizedName, const TXString& universalName);
void AddInsulationReport(ReportList& reports, const TXString& localizedName, const TXString& universalName);
// The void ("NK_Void"), symbol-object ("NK_SymbolObject") and radiator
// ("NK_Radiator") reports; any other name adds nothing.
void AddOwnColumnsReport(ReportList& reports, const TXString& localizedName, const TXString& universalName);

}  // namespace Norvaskel
