/*
 * Serves the numbered host functions that act on document objects: object links, host definitions
 * loaded by name, and a parametric object's group. CallObjectHostFunction casts the untyped block
 * to the block type its function number implies and hands it to a handler. Each handler turns
 * handles into document ids through the current document before calling the document or
 * association routines. Every path answers 0 on success and -1 for an unknown function number, an
 * argument shape it does not take, an unresolved handle or a failing routine.
 */
#include "ObjectHostFunctions.h"

#include <bit>
#include <vector>

#include "Associations.h"
#include "CurrentDocument.h"
#include "HostCallback.h"
#include "HostDefinitions.h"
#include "sdk/SDKAssociations.h"

namespace StandIn {
namespace {

int32_t Associate(CurrentDocument& current, const HostCallback::MessageBlock& block) {
    using Block = HostCallback::MessageBlock;
    // Arguments of kind 0 are dropped first, so the shape test counts only filled slots: (object,
    // empty, number, object) is read as the three-argument form.
    std::vector<const Block::Argument*> args;
    for (const Block::Argument& arg : block.arguments)
        if (arg.kind != 0) args.push_back(&arg);
    Document& doc = current.Get();
    ObjectId owner = 0;
    ObjectId linked = 0;
    int16_t kind = 0;
    if (args.size() == 3 && args[0]->kind == Block::kArgObject && args[1]->kind == Block::kArgNumber &&
        args[2]->kind == Block::kArgObject) {
        // (object, kind, linked): the object lists the linked one under that kind.
        owner = doc.FromHandle(args[0]->object);
        linked = doc.FromHandle(args[2]->object);
        kind = args[1]->number;
    } else if (args.size() == 2 && args[0]->kind == Block::kArgObject &&
               (args[1]->kind == Block::kArgObject || args[1]->kind == Block::kArgValue)) {
        // (object, other): the other lists the object as its linked copy. A
        // 64-bit value stands for the other object's handle, checked like any.
        const RVHandle other =
            args[1]->kind == Block::kArgObject ? args[1]->object : std::bit_cast<RVHandle>(args[1]->value);
        // The roles reverse here: the second argument becomes the owner and the first the linked
        // object, with the kind fixed to linked copy.
        owner = doc.FromHandle(other);
        linked = doc.FromHandle(args[0]->object);
        kind = RVLinkKind::kLinkedCopy;
    } else {
        return -1;
    }
    // A 0 id means the handle matched no object, so a missing side refuses the call before any
    // link changes.
    if (!owner || !linked) return -1;
    switch (block.operation) {
        case HostCallback::kAddLink:
            return AddAssociation(doc, owner, linked, kind) ? 0 : -1;
        case HostCallback::kRemoveLink:
            return RemoveAssociation(doc, owner, linked, kind) ? 0 : -1;
        default:
            return -1;
    }
}

int32_t SetParametricGroup(CurrentDocument& current, const HostCallback::ParametricGroupBlock& block) {
    Document& doc = current.Get();
    const ObjectId parametric = doc.FromHandle(block.parametric);
    const ObjectId group = doc.FromHandle(block.group);
    const ObjectData* data = doc.Get(parametric);
    if (!data || data->type != RVObjectType::kParametric || !group) return -1;
    // The group is what the object draws: it leads the object's contents.
    return doc.Move(group, parametric, 0) ? 0 : -1;
}

}  // namespace

int32_t CallObjectHostFunction(CurrentDocument& current, int32_t function, void* block) {
    switch (function) {
        case HostCallback::kObjectAssociation:
            return Associate(current, *static_cast<const HostCallback::MessageBlock*>(block));
        case HostCallback::kLoadHostDefinition: {
            const auto* request = static_cast<const HostCallback::NamedDefinitionBlock*>(block);
            // A null name is refused without calling the loader.
            return request->name && LoadHostDefinition(current.Get(), request->name) ? 0 : -1;
        }
        case HostCallback::kSetParametricGroup:
            return SetParametricGroup(current, *static_cast<const HostCallback::ParametricGroupBlock*>(block));
        default:
            return -1;
    }
}

}  // namespace StandIn
