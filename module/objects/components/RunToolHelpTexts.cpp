/*
 * Loads the eight localized mode-bar help texts of the run tools from the Global table, in the
 * bar's order of alignment choices and offsets, and hands the list to the host.
 */
#include "objects/components/RunToolHelpTexts.h"

#include <vector>

#include "HostSDK.h"
#include "TXString.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

void ShowRunToolHelpTexts() {
    std::vector<TXString> help;
    for (const char* key : {"Modebar_HAlignLeft_Help", "Modebar_HAlignCenter_Help", "Modebar_HAlignRight_Help",
                            "Modebar_HOffset_Help", "Modebar_VAlignTop_Help", "Modebar_VAlignCenter_Help",
                            "Modebar_VAlignInvert_Help", "Modebar_VAlignBottom_Help"})
        help.push_back(TXString::LoadLocalized("Global", key));
    gSDK->SetModeBarHelpTexts(help);
}

}  // namespace Norvaskel
