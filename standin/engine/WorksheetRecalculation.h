#pragma once
// Working out a worksheet's database rows over the document (the language is
// in SDKWorksheets.h and WorksheetFormulas.h).
//
// Which objects a row can list: those standing on a layer, and those inserted
// in a wall standing there; with INOBJECT also those inside groups, at any
// depth. Never what a parametric object draws, nor a symbol definition's
// contents. They are listed in the order of the layers and of their members.
//
// One recalculation walks the drawing once and indexes its objects by the
// record formats they carry and the symbols they show, so a row that names
// its formats or its symbol looks only at their objects: thirty report rows
// over ten thousand objects cost one walk and the objects each row lists.
//
// A numeric field shows its stored value in the units the document's settings
// choose for it, which only the module's update supports know; the caller
// hands that knowledge in as `FieldUnitsOf`, asked once per field and
// recalculation. Criteria compare numbers as the cells show them.
//
// A pop-up parameter of a parametric object shows its choice's display text,
// as the Object Info pane does; the choices are the type's declaration
// (`FieldChoicesOf`), asked once per column and recalculation. Criteria
// compare its stored value, as the module's own report rows expect
// ('ComponentType'<>'2').
#include <cstdint>
#include <functional>
#include <vector>

#include "Document.h"
#include "sdk/SDKParameters.h"

namespace StandIn {

// How a worksheet shows a numeric field: shown = offset + scale * stored.
// Unit conversions are affine (degrees Fahrenheit move the zero as well as
// the scale), so the shown values of 0 and 1 give the whole map.
struct FieldUnits {
    double scale = 1.0;
    double offset = 0.0;

    double Shown(double stored) const { return offset + scale * stored; }
};

// The units a field of a record format is shown in; identity for a field no
// one converts.
using FieldUnitsOf = std::function<FieldUnits(ObjectId format, const TXString& fieldName)>;
// The choices a pop-up field of a format is shown by; null for none.
using FieldChoicesOf = std::function<const std::vector<RVParameterChoice>*(ObjectId format, const TXString& fieldName)>;

// Lists every database row of the sheet anew and drops what rows that are no
// longer database rows listed.
void RecalculateSheet(const Document& doc, WorksheetData& sheet, const FieldUnitsOf& unitsOf,
                      const FieldChoicesOf& choicesOf = {});
// Lists one database row anew (after its sort or summary changed).
void RecalculateSheetRow(const Document& doc, WorksheetData& sheet, int32_t row, const FieldUnitsOf& unitsOf,
                         const FieldChoicesOf& choicesOf = {});

}  // namespace StandIn
