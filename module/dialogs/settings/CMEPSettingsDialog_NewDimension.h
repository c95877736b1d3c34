#pragma once
// Edits one size of a material: article, nominal size, outer and inner size,
// wall thickness and largest length. Outer, inner and thickness are kept
// consistent as the user types (inner = outer - 2 x thickness); the usage
// flags are not shown and come back unchanged. The caller inserts the result
// into the material's sizes.
#include <cstdint>

#include "core/records/DimensionRecord.h"
#include "rvfc/ui/RVHandlerTableDialog.h"
#include "rvfc/ui/RVTextControls.h"
#include "ui/controls/RVRightStaticTextCtrl.h"

namespace RVFC::RVUI {

class CMEPSettingsDialog_NewDimension : public RVHandlerTableDialog<CMEPSettingsDialog_NewDimension> {
public:
    // A new size: empty texts, sizes 0, every usage flag on.
    CMEPSettingsDialog_NewDimension();

    // Before the run: the size to edit.
    void SetDimension(const Norvaskel::DimensionRecord& dimension) { m_dimension = dimension; }
    // Valid after OK.
    Norvaskel::DimensionRecord GetDimension() const { return m_dimension; }

    bool CreateDialogLayout() override;
    void OnDefineDataExchange() override;
    void OnDefaultButton() override;

    static void BuildEventHandlers(CDialogEventHandlerTable<CMEPSettingsDialog_NewDimension>& table);

    enum Item : int32_t {
        kArticleLabel = 3,
        kArticle = 4,
        kNominalLabel = 5,
        kNominal = 6,
        kOuterLabel = 7,
        kOuter = 8,
        kInnerLabel = 9,
        kInner = 10,
        kThicknessLabel = 11,
        kThickness = 12,
        kMaxLengthLabel = 13,
        kMaxLength = 14,
    };

private:
    // The record already holds the value typed into `item`.
    void OnSizeEdited(int32_t item);

    Norvaskel::DimensionRecord m_dimension;
    bool m_bound = false;

    RVRightStaticTextCtrl m_articleLabel{kArticleLabel};
    RVEditTextCtrl m_article{kArticle};
    RVRightStaticTextCtrl m_nominalLabel{kNominalLabel};
    RVEditTextCtrl m_nominal{kNominal};
    RVRightStaticTextCtrl m_outerLabel{kOuterLabel};
    RVEditRealCtrl m_outer{kOuter};
    RVRightStaticTextCtrl m_innerLabel{kInnerLabel};
    RVEditRealCtrl m_inner{kInner};
    RVRightStaticTextCtrl m_thicknessLabel{kThicknessLabel};
    RVEditRealCtrl m_thickness{kThickness};
    RVRightStaticTextCtrl m_maxLengthLabel{kMaxLengthLabel};
    RVEditRealCtrl m_maxLength{kMaxLength};
};

}  // namespace RVFC::RVUI
