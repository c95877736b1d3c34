/*
 * Holds the constants of five equipment kinds, one struct each: object name, ID and version, with
 * a nested Tool giving the same three for its tool. The members are only static constexpr, so code
 * reads them through the type, as PlumbingFixture::Tool::kID, with no object. Every object and
 * tool here is at version 1.
 */
#pragma once
// The duct and pipe equipment (see core/kinds/Kind.h).
#include "core/kinds/Kind.h"

namespace Norvaskel::Kinds {

struct AirTerminal {
    static constexpr char kName[] = "NK_AirTerminal";
    // kID is a constexpr initializer, so RVGUID::Parse is evaluated while compiling; in each
    // struct the kind's ID and its tool's ID differ.
    static constexpr RVGUID kID = RVGUID::Parse("{1AE0940E-A32A-4E7A-9685-452EACF37C92}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        // Unlike the four tools below, this tool's name has blanks between its words and ends in
        // "Tool", not "TOOL".
        static constexpr char kName[] = "tz_Air Terminal Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{7D6FB0EB-C532-4071-BF18-B86CB284F242}");
        static constexpr int32_t kVersion = 1;
    };
};

// The equipment tools' names end in "TOOL", as the host knows them.
struct DuctAccessory {
    static constexpr char kName[] = "NK_DuctAccessory";
    static constexpr RVGUID kID = RVGUID::Parse("{71EFDB05-6149-49CD-893A-ACB64E6E13B7}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        // Duct and pipe accessories are two kinds with two tools, each with its own IDs, not one
        // kind told apart by a setting.
        static constexpr char kName[] = "tz_DuctAccessory TOOL";
        static constexpr RVGUID kID = RVGUID::Parse("{12A8FBDC-97F0-4B77-AE8D-C2D6BFDF67EC}");
        static constexpr int32_t kVersion = 1;
    };
};

struct PipeAccessory {
    static constexpr char kName[] = "NK_PipeAccessory";
    static constexpr RVGUID kID = RVGUID::Parse("{A60EFB88-307E-4601-AC6B-D7DDFB05C2CB}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_PipeAccessory TOOL";
        static constexpr RVGUID kID = RVGUID::Parse("{B6C7099C-293D-406F-AEFF-0800939AE943}");
        static constexpr int32_t kVersion = 1;
    };
};

struct PlumbingFixture {
    static constexpr char kName[] = "NK_PlumbingFixture";
    static constexpr RVGUID kID = RVGUID::Parse("{882701E3-A24D-411A-9F7E-CB87E7F94F22}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_PlumbingFixture TOOL";
        static constexpr RVGUID kID = RVGUID::Parse("{D5006FA4-7877-42EA-97C2-7C079064EB33}");
        static constexpr int32_t kVersion = 1;
    };
};

struct MechanicalEquipment {
    static constexpr char kName[] = "NK_MechanicalEquipment";
    static constexpr RVGUID kID = RVGUID::Parse("{AD84446F-1CE4-4E90-B8F1-CFF8B64425C7}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_MechanicalEquipment TOOL";
        static constexpr RVGUID kID = RVGUID::Parse("{C308D815-9330-441D-A97D-573A24DA6FE0}");
        static constexpr int32_t kVersion = 1;
    };
};

}  // namespace Norvaskel::Kinds
