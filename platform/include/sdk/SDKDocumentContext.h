#pragma once
// Where the user works: the file of the active document, the symbol
// definition being edited, and whether an object lies inside a definition or
// a container.
#include <cstdint>

#include "RVGeometry.h"
#include "sdk/SDKTypes.h"

class FileInterface;

namespace RVNesting {
// The object lies in a container other than a layer (a group, a symbol
// definition, a parametric object's contents).
constexpr int16_t kInContainer = 1;
}  // namespace RVNesting

class SDKDocumentContext {
public:
    // Points `file` at the active document's file; false when the document
    // was never saved or opened from a file.
    virtual bool GetActiveDocumentFile(FileInterface* file) = 0;
    // The symbol definition the user is editing; null when none is.
    virtual RVHandle GetCurrentSymbolDefinition() = 0;
    // True for an object inside a symbol definition or among the resources.
    virtual bool IsObjectInDefinition(RVHandle object) = 0;
    virtual bool IsObjectNested(RVHandle object, int16_t kind) = 0;
    // Where the user's coordinates start, in document coordinates.
    virtual bool GetUserOrigin(RVPoint2D& origin) = 0;

protected:
    ~SDKDocumentContext() = default;
};
