#pragma once
// What the five electrical definition dialogs share: their window (title of
// table "MEPSettings", not resizable), captions with a unit mark, a form of
// caption and field pairs one below the other (BuildForm), and the reading
// of a
// pull-down position that may be none or out of its list.
#include <cstdint>
#include <initializer_list>

#include "rvfc/ui/RVDialog.h"
#include "rvfc/ui/RVPullDownMenuCtrl.h"

namespace RVFC::RVUI {

// Creates the window with OK and Cancel and their help texts.
bool CreateDefinitionDialog(RVDialog& dialog, const char* titleKey);
// The localised caption followed by " (", the unit mark and ")".
TXString CaptionWithUnit(const TXString& caption, const TXString& unitMark);
// The chosen position when it names one of `count` entries, else -1.
int32_t ChosenPosition(const RVPullDownMenuCtrl& menu, size_t count);
// False, after its alert, for a name a table cannot hold: an empty one, or
// one with ";" or a line break, which would split its line in the file.
bool AcceptDefinitionName(const TXString& name);

}  // namespace RVFC::RVUI
