#include "ModuleFixture.h"
#include "rvfc/ui/RVDialog.h"
#include "rvfc/ui/RVTextControls.h"
#include "ui/controls/RVRightStaticTextCtrl.h"

using namespace RVFC::RVUI;
using StandIn::DialogScript;

namespace {

// A caption to the left of an edit field, as the settings dialogs place them.
class CaptionDialog : public RVDialog {
public:
    bool CreateDialogLayout() override {
        return CreateDialog("Caption", "OK", "Cancel", false, false, false) &&
               m_caption.Create(this, "Air density", 20) && m_field.Create(this, 1.2, 10, 1) && PlaceFirst(m_caption) &&
               PlaceRight(m_caption, m_field, 0, 0);
    }
    void OnDefineDataExchange() override {}

    RVRightStaticTextCtrl m_caption{3};
    RVEditRealCtrl m_field{4};
};

using CustomControlsTest = ModuleFixture;

}  // namespace

TEST_F(CustomControlsTest, RightStaticTextIsMadeThroughTheHostCallback) {
    CaptionDialog dialog;
    EXPECT_FALSE(dialog.m_caption.Create(nullptr, "Air density", 20));
    EXPECT_EQ(dialog.m_caption.GetDialog(), nullptr);

    engine.Dialogs().Script(DialogScript().OK());
    ASSERT_EQ(dialog.RunDialog({}), 1);
    const StandIn::DialogItem& caption = *engine.Dialogs().LastRun()->shown.Find(3);
    EXPECT_EQ(caption.kind, RVDialogItemKind::StaticText);
    EXPECT_TRUE(caption.flag);
    EXPECT_EQ(caption.text, TXString("Air density"));
    EXPECT_EQ(caption.width, 20);
    EXPECT_EQ(dialog.m_caption.GetDialog(), &dialog);
    EXPECT_EQ(engine.Dialogs().LastRun()->shown.Find(4)->reference, 3);
}
