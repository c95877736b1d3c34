/*
 * Creates symbol folders and instances and finds an instance's definition, through the free
 * functions of the same names and the document that CurrentDocument gives. A new instance goes in
 * the creation container and gets a fresh record aux object for each record on its definition,
 * carrying that record's state.
 */
#include "CurrentDocument.h"
#include "Symbols.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

RVHandle SymbolsService::CreateSymbolFolder(const TXString& name) {
    Document& doc = m_current.Get();
    return doc.ToHandle(StandIn::CreateSymbolFolder(doc, name));
}

RVHandle SymbolsService::CreateSymbolInstance(RVHandle definition, const RVPoint3D& at, double rotation) {
    Document& doc = m_current.Get();
    const ObjectId def = doc.FromHandle(definition);
    const ObjectId instance = StandIn::CreateSymbolInstance(doc, def, m_current.CreationContainer(), at, rotation);
    // A new instance carries copies of its definition's records.
    if (instance)
        for (ObjectId aux : doc.Get(def)->aux) {
            const ObjectData source = *doc.Get(aux);
            if (source.type != RVObjectType::kRecord) continue;
            doc.Edit(doc.CreateAux(RVObjectType::kRecord, instance))->state = source.state;
        }
    return doc.ToHandle(instance);
}

RVHandle SymbolsService::GetSymbolDefinition(RVHandle instance) {
    Document& doc = m_current.Get();
    const SymbolData* symbol = doc.ResolveAs<SymbolData>(instance);
    // A handle that is not a symbol gives nullptr.
    return symbol ? doc.ToHandle(symbol->definition) : nullptr;
}

}  // namespace StandIn
