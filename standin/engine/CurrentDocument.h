#pragma once
// The document the user works in now, with its undo history. Opening a file,
// making a new document or a reference document current puts another one
// here, so a service keeps this and asks it for the document at each call,
// never a Document it would outlive.
//
// It also knows where the SDK's creation calls put new objects: the object
// the host regenerates or recalculates, else the active layer, else the
// root.
#include <functional>
#include <memory>
#include <vector>

#include "Document.h"
#include "UndoManager.h"

namespace StandIn {

class CurrentDocument {
public:
    CurrentDocument() { Replace(std::make_unique<Document>()); }

    Document& Get() { return *m_document; }
    const Document& Get() const { return *m_document; }
    UndoManager& Undo() { return *m_undo; }

    RVHandle Handle(ObjectId id) const { return m_document->ToHandle(id); }
    ObjectId Resolve(RVHandle handle) const { return m_document->FromHandle(handle); }
    template <class T = ObjectData>
    const T* ResolveAs(RVHandle handle) const {
        return m_document->ResolveAs<T>(handle);
    }
    template <class T = ObjectData>
    T* EditAs(RVHandle handle) {
        return m_document->EditAs<T>(handle);
    }

    // Makes `document` the current one, with an undo history of its own.
    void Replace(std::unique_ptr<Document> document) {
        m_undo.reset();
        m_document = std::move(document);
        m_undo = std::make_unique<UndoManager>(*m_document);
    }
    // Puts `document` and its `undo` history in place of the current ones and
    // hands those back in them: a reference document goes in and out so.
    void Exchange(std::unique_ptr<Document>& document, std::unique_ptr<UndoManager>& undo) {
        std::swap(m_document, document);
        std::swap(m_undo, undo);
    }

    // Where the SDK's creation calls put new objects. Objects made inside an
    // object take its coordinates.
    ObjectId CreationContainer() const {
        if (!m_regenerating.empty() && m_document->Alive(m_regenerating.back())) return m_regenerating.back();
        if (const ObjectId object = m_recalculating ? m_recalculating() : 0; m_document->Alive(object)) return object;
        return m_document->Alive(m_document->ActiveLayer()) ? m_document->ActiveLayer() : m_document->Root();
    }
    // The object the parametric host recalculates now, 0 for none.
    void SetRecalculating(std::function<ObjectId()> recalculating) { m_recalculating = std::move(recalculating); }

    // The host's regeneration of an object: what the module makes meanwhile
    // lands inside it. Regenerations nest.
    class Regeneration {
    public:
        Regeneration(CurrentDocument& current, ObjectId object) : m_current(current) {
            m_current.m_regenerating.push_back(object);
        }
        ~Regeneration() { m_current.m_regenerating.pop_back(); }
        Regeneration(const Regeneration&) = delete;
        Regeneration& operator=(const Regeneration&) = delete;

    private:
        CurrentDocument& m_current;
    };

private:
    std::unique_ptr<Document> m_document;
    std::unique_ptr<UndoManager> m_undo;   // of m_document
    std::vector<ObjectId> m_regenerating;  // innermost last
    std::function<ObjectId()> m_recalculating;
};

}  // namespace StandIn
