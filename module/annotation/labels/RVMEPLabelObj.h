#pragma once
// A segment label and the object it labels, read for one piece of work: the
// label knows its object by the object's name, kept in "__OnID".
#include <cstdint>

#include "TXString.h"
#include "annotation/labels/MEPLabelTexts.h"
#include "core/records/ComponentCodes.h"
#include "core/records/DimensionRecord.h"
#include "rvfc/RVParametricObj.h"
#include "settings/MaterialRecord.h"

namespace Norvaskel {
class MEPLabelSettings;
}

namespace RVFC::RVObjects {

class RVMEPLabelObj : public RVParametricObj {
public:
    // Reads the label and its object; the material comes from the shared
    // reading of an open MEPLabelSettingsScope, else from a reading of its own.
    explicit RVMEPLabelObj(RVHandle label);

    // Rebuilds the label's contents: the label symbol with its fields filled,
    // the leader to the labelled object's path and the locus at its end; a
    // locus and "UNREFERENCED" when the labelled object is gone.
    void Regenerate();

    RVHandle LabelledObject() const { return m_labelled; }
    Norvaskel::Discipline Discipline() const { return m_discipline; }
    Norvaskel::ComponentType ComponentType() const { return m_componentType; }

    // A size as the label's "DimensionString" asks: 0 the catalogue's nominal
    // text, 1 the inner (outer) size as a document length, any other value
    // nothing.
    TXString FormatInnerSize(const Norvaskel::DimensionRecord& size) const;
    TXString FormatOuterSize(const Norvaskel::DimensionRecord& size) const;
    // The texts of the symbol's fields, with the discipline's settings.
    Norvaskel::LabelFieldTexts FieldTexts(const Norvaskel::MEPSettings& settings) const;

private:
    void ReadLabelledObject();
    void ReadMaterial(const Norvaskel::MEPLabelSettings& settings);
    // The label stands at the height of the top of its object.
    void FollowHeight() const;
    void PlaceSymbol(const Norvaskel::MEPLabelSettings* settings) const;
    void FillFields(RVHandle record, const Norvaskel::MEPLabelSettings* settings) const;
    void DrawLeader() const;
    bool IsRound() const { return m_shape == 0; }

    TXString m_labelledName;
    RVHandle m_labelled = nullptr;
    Norvaskel::Discipline m_discipline = Norvaskel::Discipline::kNone;
    Norvaskel::ComponentType m_componentType = Norvaskel::ComponentType::kUnknown;
    int32_t m_dimensionString = 0;
    bool m_showLeader = true;
    TXString m_className;
    TXString m_symbol;
    int32_t m_scaleMode = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_scaleZ = 1;
    Norvaskel::LabelSizeAffixes m_affixes;

    int32_t m_shape = -1;  // 0 round
    TXString m_family;
    TXString m_familyType;
    TXString m_familyName;
    TXString m_familyTypeName;
    TXString m_materialName;
    TXString m_width;
    TXString m_height;
    TXString m_endWidth;
    TXString m_endHeight;
    Norvaskel::MaterialRecord m_material;
    Norvaskel::DimensionRecord m_startWidth;
    Norvaskel::DimensionRecord m_startHeight;
    Norvaskel::DimensionRecord m_endWidthSize;
    Norvaskel::DimensionRecord m_endHeightSize;
    double m_flow = 0;
    double m_velocity = 0;
    double m_pressureDrop = 0;
    double m_slope = 0;
    double m_topElevation = 0;
    double m_bottomElevation = 0;
    double m_length = 0;
};

}  // namespace RVFC::RVObjects
