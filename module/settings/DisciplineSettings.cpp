/*
 * Maps a discipline to a newly allocated settings object of its kind; the caller owns it.
 */
#include "settings/DisciplineSettings.h"

#include "settings/DuctSettings.h"
#include "settings/ElectricalSettings.h"
#include "settings/PipingSettings.h"

namespace Norvaskel {

std::unique_ptr<MEPSettings> CreateDisciplineSettings(Discipline discipline) {
    switch (discipline) {
        case Discipline::kPiping:
            return std::make_unique<PipingSettings>();
        case Discipline::kDucting:
            return std::make_unique<DuctSettings>();
        case Discipline::kCableCarrier:
            return std::make_unique<ElectricalSettings>();
        // Any other discipline gives null, so callers must check the result before use.
        default:
            return nullptr;
    }
}

}  // namespace Norvaskel
