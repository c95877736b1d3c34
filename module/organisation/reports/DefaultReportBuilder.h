#pragma once
// The module's default report worksheets: one per object type it adds, each
// listing every object of its type, built in the report template document
// "Norvaskel Reports.rvx" of the user's template folder.
//
// On request (`interactive`) the reports are built, or rebuilt in the
// existing template, every time; otherwise only when the template is
// missing. A rebuild replaces the template's worksheets of the reports'
// names, and the closing alert names those that held something else (a
// user's edits), since they are gone with the template's undo history. When
// the template cannot be written, an error alert says so in place of the
// closing alert; where no template can be named at all, nothing is built and
// only a request says so.
#include "TXString.h"
#include "organisation/reports/ReportColumnSets.h"

namespace Norvaskel {

class DefaultReportBuilder {
public:
    void CreateDefaultReports(bool interactive);
};

// The 30 default reports, in the order they are made, each named after its
// type's localised name.
ReportList DefaultReportList();

// The template's file name, in the user side of the template folder.
inline constexpr const char* kReportTemplateName = "Norvaskel Reports.rvx";

}  // namespace Norvaskel
