/*
 * Passes requests to the host. Object links go through the host callback as a message block whose
 * first argument is the object and whose second is the linked object or a value. Resource import
 * walks a host resource list, and tools run through a named host routine.
 */
#include "core/host/HostRoutines.h"

#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

using Block = HostCallback::MessageBlock;

void CallAssociation(int16_t operation, RVHandle object, const Block::Argument& second) {
    HostCallback* callback = RVFC::GetHostCallback();
    // Without a host callback the request is dropped and the caller is not told.
    if (!callback) return;
    Block block;
    block.operation = operation;
    block.arguments[0] = {Block::kArgObject, 0, 0, object, nullptr};
    block.arguments[1] = second;
    callback->Call(HostCallback::kObjectAssociation, &block);
}

}  // namespace

void AddObjectAssociation(RVHandle object, RVHandle associated) {
    CallAssociation(HostCallback::kAddLink, object, {Block::kArgObject, 0, 0, associated, nullptr});
}

void RemoveObjectAssociation(RVHandle object, RVHandle associated) {
    CallAssociation(HostCallback::kRemoveLink, object, {Block::kArgObject, 0, 0, associated, nullptr});
}

void AddObjectAssociationValue(RVHandle object, int64_t value) {
    CallAssociation(HostCallback::kAddLink, object, {Block::kArgValue, 0, value, nullptr, nullptr});
}

void ImportResourceByName(int16_t resourceType, int32_t folder, const TXString& filter, const TXString& name) {
    HostSDK* sdk = gSDK;
    int32_t count = 0;
    const int32_t list = sdk->BuildResourceList(resourceType, folder, filter, count);
    if (!list) return;
    // Resource list items are numbered from 1 through count inclusive.
    for (int32_t item = 1; item <= count; ++item) {
        TXString itemName;
        // An item whose name cannot be read is skipped, just like a name that does not match.
        if (!sdk->GetResourceListItemFullName(list, item, itemName) || !itemName.EqualNoCase(name)) continue;
        sdk->ImportResourceListItem(list, item);
        break;
    }
    // The list is disposed once it was built, including when no name matched.
    sdk->DisposeResourceList(list);
}

bool RunToolByName(const TXString& toolName) {
    Block block;
    block.arguments[0] = {Block::kArgText, 0, 0, nullptr, toolName.c_str()};
    return gSDK->CallNamedHostRoutine(RVHostRoutine::kCallToolByName, block, 1);
}

void SetWorksheetRowText(RVHandle worksheet, int32_t row, const TXString& text) {
    // The range {row, 0, row, 0} covers the single cell at column 0 of that row; a null worksheet
    // is skipped.
    if (worksheet) gSDK->SetWorksheetCellsFormula(worksheet, {row, 0, row, 0}, text);
}

}  // namespace Norvaskel
