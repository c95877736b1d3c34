#include "Engine.h"
#include "Symbols.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

RVHandle SymbolsService::CreateSymbolFolder(const TXString& name) {
    Document& doc = m_engine.GetDocument();
    return doc.ToHandle(StandIn::CreateSymbolFolder(doc, name));
}

RVHandle SymbolsService::CreateSymbolInstance(RVHandle definition, const RVPoint3D& at, double rotation) {
    Document& doc = m_engine.GetDocument();
    return doc.ToHandle(
        StandIn::CreateSymbolInstance(doc, doc.FromHandle(definition), m_engine.CreationContainer(), at, rotation));
}

RVHandle SymbolsService::GetSymbolDefinition(RVHandle instance) {
    Document& doc = m_engine.GetDocument();
    const ObjectData* data = doc.Get(doc.FromHandle(instance));
    const SymbolData* symbol = data ? data->As<SymbolData>() : nullptr;
    return symbol ? doc.ToHandle(symbol->definition) : nullptr;
}

}  // namespace StandIn
