#pragma once
// Menu command "CreateSystem", one item per discipline: defines a new system
// in the new-system dialog, puts the selected equipment into it and makes it
// the discipline's active system, in one undo step.
#include <cstdint>

#include "IMenuChunkProvider.h"
#include "ui/dialogs/MenuCommand.h"

namespace Norvaskel {

// The item's number is the discipline: 1 piping, 2 ducting, 3 electrical.
void CreateSystemForItem(int32_t item);

class CMenu_CreateSystem final : public MenuCommand<RVGUID::Parse("{061F3D43-3CC5-431C-AFF8-470F24B7A4C0}"),
                                                    "CreateSystem", 0, CreateSystemForItem>,
                                 public IMenuChunkProvider {
public:
    using MenuCommandWithSink::kID;  // the command's, not the chunk interface's
    using MenuCommandWithSink::MenuCommandWithSink;

    // One item per discipline, in the order of their numbers.
    int32_t GetChunkCount() override { return 3; }
    TXString GetChunkText(int32_t index) override {
        static const char* const kKeys[] = {"menu1", "menu2", "menu3"};
        return index >= 0 && index < 3 ? TXString::LoadLocalized("CreateSystem", kKeys[index]) : TXString();
    }
};

}  // namespace Norvaskel
