/*
 * Each of the four connector kinds holds its object name, ID and version, and a nested Tool with
 * its own name, ID and version. A Tool's ID and version are given even though no event sink
 * handles it. All members are static constexpr, so code reads them through the type with no
 * object.
 */
#pragma once
// The connector objects (see core/kinds/Kind.h). Their tools have no event
// sink: the host's own tool places them.
#include "core/kinds/Kind.h"

namespace Norvaskel::Kinds {

struct DuctConnector {
    static constexpr char kName[] = "NK_DuctConnector";
    static constexpr RVGUID kID = RVGUID::Parse("{859B674A-959D-4A08-8F06-B3FF28F97336}");
    // DuctConnector is at object version 3 and PipeConnector at 2; the other two objects, and all
    // four tools, are at version 1.
    static constexpr int32_t kVersion = 3;
    struct Tool {
        static constexpr char kName[] = "tz_DuctConnector Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{67C6B128-5CF8-4CAB-AC5C-5B45E010B5A5}");
        static constexpr int32_t kVersion = 1;
    };
};

struct PipeConnector {
    static constexpr char kName[] = "NK_PipeConnector";
    static constexpr RVGUID kID = RVGUID::Parse("{15AC2763-746E-4DB7-BFE5-0273D3551182}");
    static constexpr int32_t kVersion = 2;
    struct Tool {
        static constexpr char kName[] = "tz_PipeConnector Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{19EFA944-4981-441C-A826-B0D0E9341E04}");
        static constexpr int32_t kVersion = 1;
    };
};

// The electrical connector sits with the duct, pipe and cable carrier connectors, not in
// core/kinds/Electrical.h.
struct ElectricalConnector {
    static constexpr char kName[] = "NK_ElectricalConnector";
    static constexpr RVGUID kID = RVGUID::Parse("{A82378C3-32CA-4FE0-8D2C-8091DCAAD5B0}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_ElectricalConnector Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{861AAB82-5EB9-449B-B57D-BD087E0642CE}");
        static constexpr int32_t kVersion = 1;
    };
};

struct CableCarrierConnector {
    // Here "CableCarrier" has a capital second C, unlike the name of the component kind in
    // core/kinds/Components.h; the two spellings are separate strings and neither follows the
    // other.
    static constexpr char kName[] = "NK_CableCarrierConnector";
    static constexpr RVGUID kID = RVGUID::Parse("{FC8F1CE3-3895-4470-81EC-A06ED3AE301D}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_CableCarrierConnector Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{5BD5EDC9-1E00-474A-B76E-E081DC8F3E41}");
        static constexpr int32_t kVersion = 1;
    };
};

}  // namespace Norvaskel::Kinds
