#pragma once
// The void (see core/kinds/Kind.h): provisions are made by a command, so it
// has no tool of its own.
#include "core/kinds/Kind.h"

namespace Norvaskel::Kinds {

struct Void {
    static constexpr char kName[] = "NK_Void";
    static constexpr RVGUID kID = RVGUID::Parse("{7FDD5002-299A-4113-82C6-AD4161CBAFB6}");
    static constexpr int32_t kVersion = 1;
};

}  // namespace Norvaskel::Kinds
