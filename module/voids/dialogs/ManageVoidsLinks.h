#pragma once
// What the manage-voids dialog reaches in the other parts of the void
// workflow: the void settings dialog, a void's comments, the void exchange
// file and fitting the view to a void's host. Each is one function here, so
// that the dialog does not depend on how those parts are built; until a part
// is joined in, its function tells the user so and changes nothing.
#include <vector>

#include "sdk/SDKTypes.h"
#include "voids/VoidProperties.h"

namespace Norvaskel {

// Runs the void settings dialog for the document's settings; true after OK.
bool RunDocumentVoidSettings();
// Runs the comments dialog of one void; true after OK.
bool RunVoidComments(RVHandle voidObject);
// Writes the void exchange file of the voids.
void ExportVoidExchangeFile(const std::vector<VoidProperties>& voids);
// Reads a void exchange file into the document; true when it changed voids.
// A file that is refused is named to the user with the reason.
bool ImportVoidExchangeFile();
// Fits the view to the object alone (the host's "Fit To Objects"), leaving
// nothing selected.
void FitViewToObject(RVHandle object);

}  // namespace Norvaskel
