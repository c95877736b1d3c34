// The settings and catalogues the module reads from a document's formats and
// data chunks (fluids, family types, insulations and linings, levels,
// systems, the three disciplines' settings), read from a document opened from
// any bytes. Seeds are documents with these stored.
#include <cstdint>
#include <string>

#include "FuzzHost.h"
#include "settings/CustomLevels.h"
#include "settings/DuctSettings.h"
#include "settings/ElectricalSettings.h"
#include "settings/FamilyTypes.h"
#include "settings/Fluids.h"
#include "settings/InsulationTypes.h"
#include "settings/MEPSystems.h"
#include "settings/PipingSettings.h"

using namespace Norvaskel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost& host = FuzzHost::Get();
    StandIn::Engine& engine = host.engine();
    {
        const InputFile input(host.user(), "Document/fuzz.rvd", data, size);
        std::string error;
        if (!engine.OpenDocument(input.path(), error)) return 0;
    }
    (void)LoadFluids();
    (void)LoadCustomLevels();
    for (Discipline discipline : {Discipline::kPiping, Discipline::kDucting, Discipline::kCableCarrier}) {
        (void)LoadFamilyTypes(discipline);
        (void)LoadInsulations(discipline);
        (void)LoadLinings(discipline);
        (void)GetSystems(discipline);
    }
    {
        DuctSettings duct;
        PipingSettings piping;
        ElectricalSettings electrical;
    }
    engine.NewDocument();
    host.Settle();
    return 0;
}
