#pragma once
// The settings of one discipline, read from the active document.
#include <memory>

#include "core/records/ComponentCodes.h"
#include "settings/MEPSettings.h"

namespace Norvaskel {

// Piping, ducting or cable-carrier settings; none for another discipline.
std::unique_ptr<MEPSettings> CreateDisciplineSettings(Discipline discipline);

}  // namespace Norvaskel
