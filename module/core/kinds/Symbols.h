#pragma once
// The symbol-based kinds: the symbol object and the radiator (see
// core/kinds/Kind.h), and the floor-heating object, which the module watches
// but does not register.
#include "core/kinds/Kind.h"

namespace Norvaskel::Kinds {

struct SymbolObject {
    static constexpr char kName[] = "NK_SymbolObject";
    static constexpr RVGUID kID = RVGUID::Parse("{9CC54FE5-67A6-4248-8E2A-5070EB5436BD}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_SymbolObject Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{41131A71-E87D-40FA-A19F-D7E3C7CABA20}");
        static constexpr int32_t kVersion = 1;
    };
};

struct Radiator {
    static constexpr char kName[] = "NK_Radiator";
    static constexpr RVGUID kID = RVGUID::Parse("{DF8D0358-7998-4F26-89E4-DAC521F57527}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_Radiator Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{2927374A-C308-4965-B4FF-D10D37736138}");
        static constexpr int32_t kVersion = 1;
    };
};

struct FloorHeating {
    static constexpr char kName[] = "NK_FloorHeating";
};

}  // namespace Norvaskel::Kinds
