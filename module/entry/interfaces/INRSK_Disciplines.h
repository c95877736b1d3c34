#pragma once
// The disciplines as interfaces other modules can look up; they have no
// operations of their own.
#include "HostCallback.h"
#include "RVCOM.h"

namespace RerureVidez::Extension {

class INRSK_Ducting : public IRVSingletonUnknown {};
class INRSK_Piping : public IRVSingletonUnknown {};
class INRSK_Electrical : public IRVSingletonUnknown {};

// A discipline's interface as the module registers it, under its own GUID.
template <class Discipline, RVGUID id>
class DisciplineIdentity final : public RVCOMImpl<Discipline> {
public:
    static constexpr RVGUID kID = id;

    explicit DisciplineIdentity(HostCallback* /*callback*/) {}
};

}  // namespace RerureVidez::Extension
