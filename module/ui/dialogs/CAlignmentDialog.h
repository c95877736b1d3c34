#pragma once
// Asks for one of nine alignment positions, a 3 x 3 grid of radio buttons.
// The code is ten times the row plus the column, both counted 1 to 3 from
// the top left (11 ... 33).
#include <array>

#include "rvfc/ui/RVButtonControls.h"
#include "rvfc/ui/RVDialog.h"
#include "rvfc/ui/RVGroupControls.h"

namespace RVFC::RVUI {

class CAlignmentDialog : public RVDialog {
public:
    explicit CAlignmentDialog(int32_t alignment);

    int32_t GetAlignment() const { return m_alignment; }

    bool CreateDialogLayout() override;
    void OnSetup() override;
    void OnDefineDataExchange() override {}
    void OnDefaultButton() override;
    // Its position is not remembered.
    void OnClose() override {}

    static constexpr int32_t kFirstButton = 3;
    // The alignment code of the button with this item id (3 to 11).
    static int32_t CodeOfItem(int32_t itemId) {
        return 10 * ((itemId - kFirstButton) / 3 + 1) + (itemId - kFirstButton) % 3 + 1;
    }

private:
    RVGroupBoxCtrl m_frame{12};
    std::array<RVRadioButtonCtrl, 9> m_buttons{RVRadioButtonCtrl{3}, RVRadioButtonCtrl{4},  RVRadioButtonCtrl{5},
                                               RVRadioButtonCtrl{6}, RVRadioButtonCtrl{7},  RVRadioButtonCtrl{8},
                                               RVRadioButtonCtrl{9}, RVRadioButtonCtrl{10}, RVRadioButtonCtrl{11}};
    int32_t m_alignment;
};

}  // namespace RVFC::RVUI
