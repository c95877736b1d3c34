#pragma once
// The routed components, their flexible segments and the insulation and
// lining drawn along them (see core/kinds/Kind.h).
#include "core/kinds/Kind.h"

namespace Norvaskel::Kinds {

struct DuctComponent {
    static constexpr char kName[] = "NK_DuctComponent";
    static constexpr RVGUID kID = RVGUID::Parse("{D53E89DB-EAA0-45F5-BA41-0899779E4843}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_DuctComponent Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{98DD55BD-9362-42BD-BAB1-CF3AEC610608}");
        static constexpr int32_t kVersion = 1;
    };
};

struct PipeComponent {
    static constexpr char kName[] = "NK_PipeComponent";
    static constexpr RVGUID kID = RVGUID::Parse("{B8B970A1-5E3B-482C-B7E0-689CE9D22F00}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_PipeComponent Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{CEC0F82B-1BDB-41AB-A0DB-C76BDC883FCF}");
        static constexpr int32_t kVersion = 1;
    };
};

// Its name is spelt with a small "c", as documents hold it.
struct CableCarrierComponent {
    static constexpr char kName[] = "NK_CablecarrierComponent";
    static constexpr RVGUID kID = RVGUID::Parse("{91B3538A-5580-4CE7-BE2B-4BA39CF86D0C}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_Cable Carrier Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{19C3D055-C9B5-4190-BAF6-7E08F064C951}");
        static constexpr int32_t kVersion = 1;
    };
};

// The flexible segments: objects of the host's that the module's tools draw.
struct DuctFlexibleSegment {
    static constexpr char kName[] = "Duct Flexible Segment";
    struct Tool {
        static constexpr char kName[] = "tz_Duct Flexible Segment Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{237360BF-8597-4370-97E2-677665BC2485}");
        static constexpr int32_t kVersion = 1;
    };
};

struct PipeFlexibleSegment {
    static constexpr char kName[] = "Pipe Flexible Segment";
    struct Tool {
        static constexpr char kName[] = "tz_Pipe Flexible Segment Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{3BFB4DE4-32A3-461E-BFFA-CE47C540F29E}");
        static constexpr int32_t kVersion = 1;
    };
};

// Drawn by the components themselves; no tool places them.
struct Insulation {
    static constexpr char kName[] = "NK_Insulation";
    static constexpr RVGUID kID = RVGUID::Parse("{FFAD6B5F-9C9C-4956-A0B1-56A1FCFF0A1A}");
    static constexpr int32_t kVersion = 0;
};

struct Lining {
    static constexpr char kName[] = "NK_Lining";
    static constexpr RVGUID kID = RVGUID::Parse("{F55AEADC-5C6A-4243-AFC8-8407009A07CD}");
    static constexpr int32_t kVersion = 0;
};

}  // namespace Norvaskel::Kinds
