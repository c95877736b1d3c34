#pragma once
#include <vector>

#include "HostCallback.h"
#include "RVCOM.h"
#include "core/records/ComponentCodes.h"
#include "core/records/SizingChoice.h"

namespace RerureVidez::Objects {

// The last choice of the sizing method dialog, which the dialog reads when it
// opens and writes on OK; it lasts as long as the host keeps the one instance.
class IMEPCalculationSupport : public RVCOMImpl<IRVSingletonUnknown> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{A035C004-D645-4925-87F2-92C729785A03}");

    explicit IMEPCalculationSupport(HostCallback*) {}

    // The criteria (identifiers of the dimensioning-criteria group) last chosen
    // for piping, ducting or electrical; null for kNone.
    std::vector<RVGUID>* CriteriaOf(Norvaskel::Discipline discipline);

    Norvaskel::SizingChoice m_lastChoice;
    std::vector<RVGUID> m_electricalCriteria;
    std::vector<RVGUID> m_ductingCriteria;
    std::vector<RVGUID> m_pipingCriteria;
};

}  // namespace RerureVidez::Objects
