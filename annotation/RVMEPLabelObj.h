#pragma once
// A segment label and the object it labels, read for one piece of work: the
// label knows its object by the object's name, kept in "__OnID".
#include <cstdint>

#include "TXString.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/RVParametricObj.h"

namespace RVFC::RVObjects {

class RVMEPLabelObj : public RVParametricObj {
public:
    explicit RVMEPLabelObj(RVHandle label);

    // Rebuilds the label's contents: the label symbol, the leader to the
    // labelled object's path and the locus at its end; a locus alone when the
    // labelled object is gone.
    void Regenerate();

    RVHandle LabelledObject() const { return m_labelled; }
    Norvaskel::Discipline Discipline() const { return m_discipline; }
    Norvaskel::ComponentType ComponentType() const { return m_componentType; }

private:
    // The label stands at the height of the top of its object.
    void FollowHeight() const;
    void PlaceSymbol() const;
    void DrawLeader() const;

    TXString m_labelledName;
    RVHandle m_labelled = nullptr;
    Norvaskel::Discipline m_discipline = Norvaskel::Discipline::kNone;
    Norvaskel::ComponentType m_componentType = Norvaskel::ComponentType::kUnknown;
    bool m_showLeader = true;
    TXString m_className;
    TXString m_symbol;
    int32_t m_scaleMode = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_scaleZ = 1;
};

}  // namespace RVFC::RVObjects
