/*
 * Maps a discipline to the member list holding its last chosen criteria, so callers read and write
 * that list in place; kNone and any other code give null.
 */
#include "model/sizing/IMEPCalculationSupport.h"

#include "core/records/ComponentCodes.h"

namespace RerureVidez::Objects {

std::vector<RVGUID>* IMEPCalculationSupport::CriteriaOf(Norvaskel::Discipline discipline) {
    switch (discipline) {
        case Norvaskel::Discipline::kPiping:
            return &m_pipingCriteria;
        case Norvaskel::Discipline::kDucting:
            return &m_ductingCriteria;
        case Norvaskel::Discipline::kElectrical:
            return &m_electricalCriteria;
        default:
            return nullptr;
    }
}

}  // namespace RerureVidez::Objects
