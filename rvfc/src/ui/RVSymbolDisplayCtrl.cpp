/*
 * Creates a symbol display item of the given size, with the margin carried in the item's integer
 * slot.
 */
#include "rvfc/ui/RVSymbolDisplayCtrl.h"

namespace RVFC::RVUI {

bool RVSymbolDisplayCtrl::Create(RVDialog* dialog, int16_t width, int16_t height, int16_t margin) {
    RVDialogItemDesc desc = ItemDesc(RVDialogItemKind::SymbolDisplay);
    desc.width = width;
    desc.height = height;
    desc.integer = margin;
    return CreateItem(dialog, desc);
}

}  // namespace RVFC::RVUI
