#pragma once
// The help texts of the mode bars of the tools that draw runs (components and
// placeholders): one per alignment choice and offset, in the bar's order.

namespace Norvaskel {

void ShowRunToolHelpTexts();

}  // namespace Norvaskel
