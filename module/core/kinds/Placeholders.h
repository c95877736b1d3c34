/*
 * Declares the duct, pipe and cable-carrier placeholder kinds, each as a type holding its
 * universal name, its extension's GUID and version, and a nested Tool type with the same three
 * members. Each kind and each Tool therefore meet RegisteredKind. Code that handles a placeholder
 * names it by one of these types rather than by its string.
 */
#pragma once
// The placeholders of the three disciplines (see core/kinds/Kind.h).
#include "core/kinds/Kind.h"

namespace Norvaskel::Kinds {

struct DuctPlaceholder {
    // Kind names here start with "NK_", while tool names start with "tz_" and end in " Tool", so a
    // kind's name and its tool's name are never the same string.
    static constexpr char kName[] = "NK_DuctPlaceholder";
    static constexpr RVGUID kID = RVGUID::Parse("{0C37B224-97DF-453C-86C9-A027AC7988A6}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_DuctPlaceholder Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{6439CCEF-2CB1-4716-A58D-489C44997563}");
        static constexpr int32_t kVersion = 1;
    };
};

struct PipePlaceholder {
    static constexpr char kName[] = "NK_PipePlaceholder";
    static constexpr RVGUID kID = RVGUID::Parse("{CAD43811-47DE-4A44-901B-1F431CB721CC}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_PipePlaceholder Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{E0FA8A30-4BB9-4C78-81C1-F70E031D090E}");
        static constexpr int32_t kVersion = 1;
    };
};

// Its name is spelt with a small "c", as documents hold it; its tool's is not.
struct CableCarrierPlaceholder {
    static constexpr char kName[] = "NK_CablecarrierPlaceholder";
    static constexpr RVGUID kID = RVGUID::Parse("{986E9802-C00A-456A-BD3F-49447F0E9D75}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_CableCarrierPlaceholder Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{BBE74B27-9066-46EC-8582-45B758B9C2C1}");
        static constexpr int32_t kVersion = 1;
    };
};

}  // namespace Norvaskel::Kinds
