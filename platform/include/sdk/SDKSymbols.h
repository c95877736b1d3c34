#pragma once
// Symbol definitions (type 16) kept among the document's resources, their
// instances (type 15) in the drawing, and the folders that sort definitions.
#include "RVGeometry.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

class SDKSymbols {
public:
    // A new empty folder among the resources; null for an empty name or one
    // another object holds.
    virtual RVHandle CreateSymbolFolder(const TXString& name) = 0;
    // An instance of the definition in the active layer; null for anything
    // that is no symbol definition.
    virtual RVHandle CreateSymbolInstance(RVHandle definition, const RVPoint3D& at, double rotation) = 0;
    // The definition an instance shows; null for anything else.
    virtual RVHandle GetSymbolDefinition(RVHandle instance) = 0;

protected:
    ~SDKSymbols() = default;
};
