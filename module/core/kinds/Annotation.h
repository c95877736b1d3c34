/*
 * Each struct holds one kind's constants: its object name, ID and version, and a nested Tool with
 * the name, ID and version of its tool. The members are only static constexpr, so code reads them
 * through the type, as Guideline::Tool::kName, and never needs an object.
 */
#pragma once
// The annotation kinds: the class legend, the segment label and the
// guideline (see core/kinds/Kind.h).
#include "core/kinds/Kind.h"

namespace Norvaskel::Kinds {

struct ClassLegend {
    static constexpr char kName[] = "NK_ClassLegend";
    // kID is a constexpr initializer, so RVGUID::Parse is evaluated while compiling; each kind and
    // its Tool carry different IDs.
    static constexpr RVGUID kID = RVGUID::Parse("{0A68164D-970B-4060-BA2D-28291A257245}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_ClassLegend Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{7EFC1787-4343-4CED-B92A-0DD738C85235}");
        static constexpr int32_t kVersion = 1;
    };
};

struct MEPLabel {
    static constexpr char kName[] = "NK_MEPLabel";
    static constexpr RVGUID kID = RVGUID::Parse("{825BBA02-DE64-4B80-85D5-414EF37D83DA}");
    // The object is at version 2 while its tool stays at 1, so the kind's version and the tool's
    // version are kept apart.
    static constexpr int32_t kVersion = 2;
    struct Tool {
        static constexpr char kName[] = "tz_MEP Segment Label Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{4B70C9FF-E795-41D2-B00D-25CA89E83970}");
        static constexpr int32_t kVersion = 1;
    };
};

struct Guideline {
    static constexpr char kName[] = "NK_Guideline";
    static constexpr RVGUID kID = RVGUID::Parse("{335F507B-61E7-4822-B960-820FC857947C}");
    static constexpr int32_t kVersion = 1;
    struct Tool {
        static constexpr char kName[] = "tz_Guideline Tool";
        static constexpr RVGUID kID = RVGUID::Parse("{858AF12B-0A62-487F-89E2-6942576E2889}");
        static constexpr int32_t kVersion = 1;
    };
};

}  // namespace Norvaskel::Kinds
