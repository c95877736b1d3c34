#pragma once
// The reference levels of the document drawn as a stacked elevation: one
// row per level, highest first, with the pseudo-level "ReferenceLayer" at
// height 0 among them. The level the dialog highlights gets a taller row, a
// grey box and the bright level image. The mouse wheel scrolls.
//
// The control paints from a copy of the levels and of the images' sizes
// taken by Reload, which the dialog calls whenever it refills its level
// list; painting itself reads nothing from the document (it runs on every
// mouse move).
#include <vector>

#include "RVColor.h"
#include "rvfc/ui/RVCustomCtrl.h"
#include "settings/CustomLevels.h"

namespace RVFC::RVUI {

class RVLevelsPreviewCtrl : public RVCustomCtrl {
public:
    // Control pixels, x to the right, y downwards.
    static constexpr int32_t kLineStartX = 5;
    static constexpr int32_t kNameX = 15;
    static constexpr int32_t kLineEndX = 500;
    static constexpr int32_t kTextLift = 3;
    static constexpr int32_t kRowHeight = 40;
    static constexpr int32_t kHighlightedRowHeight = 75;
    static constexpr int32_t kBottomMargin = 25;
    static constexpr int32_t kReferenceIndex = -2;  // the pseudo-level's index
    static constexpr RVRGBColor kHighlightColor{13, 158, 204};
    static constexpr RVRGBColor kReferenceColor{255, 187, 184};
    static constexpr RVRGBColor kLevelColor{164, 193, 204};
    static constexpr RVRGBColor kBoxColor{239, 239, 239};
    static constexpr const char* kBrightImage = "Rerurevidez/Images/NavOrgWindow/StoryPreview/MetricStory.png";
    static constexpr const char* kDimImage = "Rerurevidez/Images/NavOrgWindow/StoryPreview/MetricStoryD.png";

    using RVCustomCtrl::RVCustomCtrl;

    void OnAttached() override;
    void OnPaint(RVDrawContext& context) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    // The base would pass clicks to the dialog; the preview takes none.
    void OnLeftButtonDown(int32_t /*x*/, int32_t /*y*/) override {}
    void OnLeftButtonUp(int32_t /*x*/, int32_t /*y*/) override {}
    void OnLeftButtonDoubleClick(int32_t /*x*/, int32_t /*y*/) override {}
    void OnMouseWheel(int32_t x, int32_t y, int32_t flags, int32_t steps) override;

    // Stores the index (-1 none); the caller refreshes.
    void SetHighlightedLevel(int32_t index) { m_highlighted = index; }
    int32_t GetHighlightedLevel() const { return m_highlighted; }
    // Takes a new copy of the document's levels and measures the images.
    void Reload();

private:
    struct ImageSize {
        bool available = false;
        int32_t width = 0;
        int32_t height = 0;
    };
    static ImageSize MeasureImage(const char* path);

    int32_t m_highlighted = -1;
    int32_t m_wheelSteps = 0;
    bool m_loaded = false;
    // The levels with the pseudo-level, highest first.
    std::vector<Norvaskel::CustomLevel> m_levels;
    ImageSize m_bright;
    ImageSize m_dim;
};

}  // namespace RVFC::RVUI
