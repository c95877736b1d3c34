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
#include <cstdint>

#include "Document.h"

namespace StandIn {

// Lists every database row of the sheet anew and drops what rows that are no
// longer database rows listed.
void RecalculateSheet(const Document& doc, WorksheetData& sheet);
// Lists one database row anew (after its sort or summary changed).
void RecalculateSheetRow(const Document& doc, WorksheetData& sheet, int32_t row);

}  // namespace StandIn
