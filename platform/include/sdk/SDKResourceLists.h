#pragma once
// Lists of the resources of one type (16: symbol definitions) that can be
// brought into the active document: those of the document itself, or of the
// library documents in a host folder or file.
#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace RVResourceType {
constexpr int16_t kSymbolDefinition = 16;
}

class SDKResourceLists {
public:
    // A list of the resources of `type`: with folder selector 0 those of the
    // active document, otherwise those of the library documents in the folder
    // `subfolder` of that host folder (user flag 1). Items count from 1;
    // the answer is the list's id (0 for none).
    virtual int32_t BuildResourceList(int16_t type, int32_t folderSelector, const TXString& subfolder,
                                      int32_t& count) = 0;
    // The same over one library document, by its full path.
    virtual int32_t BuildResourceListFromFile(int16_t type, const TXString& fullPath, int32_t& count) = 0;
    virtual bool GetResourceListItemFullName(int32_t list, int32_t item, TXString& name) = 0;
    // Copies the item into the active document under its name; the copy, or
    // the resource itself when the list is the active document's; null when
    // another object holds the name.
    virtual RVHandle ImportResourceListItem(int32_t list, int32_t item) = 0;
    virtual void DisposeResourceList(int32_t list) = 0;

protected:
    ~SDKResourceLists() = default;
};
