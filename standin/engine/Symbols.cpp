/*
 * Creates symbol resources and instances, lists resources, copies objects with their subtrees
 * between documents, and resolves text linked to record fields. CopyObjectInto works in two
 * passes: it first creates every object of the source subtree under its mapped parent, then copies
 * values and remaps associations, symbol definitions and record formats either to objects inside
 * the copy or to same-named resources of the target. ResourceInTarget copies missing resources by
 * calling CopyObjectInto again. ShownText reads the linked field from the first record attached to
 * the instance whose format name matches.
 */
#include "Symbols.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "FieldValue.h"
#include "ObjectNames.h"
#include "RecordFormats.h"
#include "sdk/SDKTypes.h"

namespace StandIn {
namespace {

ObjectId CreateResource(Document& doc, int16_t type, const TXString& name) {
    // The name must be non-empty, valid and unused as FindByName sees it; otherwise 0 and nothing
    // is created.
    if (name.IsEmpty() || !IsValidObjectName(name.str()) || doc.FindByName(name)) return 0;
    return doc.Create(type, doc.ResourceList(), name);
}

// The target's resource of that name and type, copied over when missing; 0
// when the name belongs to something else there.
ObjectId ResourceInTarget(const Document& from, ObjectId source, Document& to) {
    const ObjectData* data = from.Get(source);
    if (!data) return 0;
    // A same-named object is reused only when its type matches; another type gives 0 rather than a
    // copy under a clashing name.
    if (const ObjectId found = to.FindByName(data->name)) return to.Get(found)->type == data->type ? found : 0;
    // A missing resource is copied with its subtree into the target's resource list.
    return CopyObjectInto(from, source, to, to.ResourceList());
}

}  // namespace

ObjectId CreateSymbolDefinition(Document& doc, const TXString& name) {
    return CreateResource(doc, RVObjectType::kSymbolDefinition, name);
}

ObjectId CreateSymbolFolder(Document& doc, const TXString& name) {
    return CreateResource(doc, RVObjectType::kSymbolFolder, name);
}

RVTransformMatrix PlacementAt(const RVPoint3D& at, double rotationDegrees) {
    const double a = rotationDegrees * std::numbers::pi / 180.0;
    RVTransformMatrix m;
    // For 90 degrees the rows become about (0,1,0) and (-1,0,0), since cos of pi/2 rounds to a
    // tiny nonzero value; 0 degrees keeps the default rows.
    if (rotationDegrees != 0) {
        m.row1 = {std::cos(a), std::sin(a), 0};
        m.row2 = {-std::sin(a), std::cos(a), 0};
    }
    m.offset = at;
    return m;
}

ObjectId CreateSymbolInstance(Document& doc, ObjectId definition, ObjectId container, const RVPoint3D& at,
                              double rotation) {
    const ObjectData* def = doc.Get(definition);
    if (!def || def->type != RVObjectType::kSymbolDefinition || !doc.Alive(container)) return 0;
    // Refuses placing a definition where it would end up drawing itself, for example inside its
    // own contents.
    if (doc.WouldDrawItself(definition, container)) return 0;
    const ObjectId id = doc.Create(RVObjectType::kSymbol, container);
    ObjectData* data = doc.Edit(id);
    data->As<SymbolData>()->definition = definition;
    data->matrix = PlacementAt(at, rotation);
    return id;
}

std::vector<ObjectId> ListResources(const Document& doc, int16_t type) {
    std::vector<ObjectId> out;
    // Works as a stack starting from the resource list.
    std::vector<ObjectId> pending{doc.ResourceList()};
    // Depth first, in each container's order.
    while (!pending.empty()) {
        const ObjectId id = pending.back();
        pending.pop_back();
        const ObjectData* data = doc.Get(id);
        if (!data) continue;
        // The resource list itself is never reported.
        if (id != doc.ResourceList() && data->type == type) out.push_back(id);
        // Only the list and symbol folders are descended. Members are pushed in reverse so they
        // pop in order: a list holding definition A and folder F, with F holding definition B,
        // lists A then B.
        if (id == doc.ResourceList() || data->type == RVObjectType::kSymbolFolder)
            for (auto it = data->members.rbegin(); it != data->members.rend(); ++it) pending.push_back(*it);
    }
    return out;
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): older than the check; the next to split into steps.
ObjectId CopyObjectInto(const Document& from, ObjectId source, Document& to, ObjectId container) {
    const ObjectData* top = from.Get(source);
    // The top object's name must be free in the target; an unnamed top always passes this check.
    if (!top || !to.Alive(container) || (!top->name.IsEmpty() && to.FindByName(top->name))) return 0;

    // copies.at(src.parent) needs each parent listed before its children, with the source first;
    // otherwise at throws.
    const std::vector<ObjectId> subtree = from.Subtree(source, true);
    std::map<ObjectId, ObjectId> copies;
    for (ObjectId old : subtree) {
        const ObjectData& src = *from.Get(old);
        ObjectId made = 0;
        if (old == source) {
            made = to.Create(src.type, container, src.name);
        } else {
            const ObjectId parent = copies.at(src.parent);
            const ObjectData& oldParent = *from.Get(src.parent);
            // Objects found in the old parent's aux list are recreated as attached objects, the
            // rest as named members.
            const bool attached = std::find(oldParent.aux.begin(), oldParent.aux.end(), old) != oldParent.aux.end();
            made = attached ? to.CreateAux(src.type, parent) : to.Create(src.type, parent, src.name);
        }
        copies[old] = made;
    }
    // Values after every copy exists, so references inside the copy map over.
    for (ObjectId old : subtree) {
        const ObjectData& src = *from.Get(old);
        ObjectData& dst = *to.Edit(copies.at(old));
        dst.properties = src.properties;
        dst.chunks = src.chunks;
        dst.matrix = src.matrix;
        dst.state = src.state;  // references out of the copy are mapped below
        for (const Association& link : src.associations)
            if (copies.count(link.object)) dst.associations.push_back({copies.at(link.object), link.kind});
        if (const SymbolData* symbol = src.As<SymbolData>(); symbol && symbol->definition) {
            // Copying the definition over may move the target's slots.
            const auto inside = copies.find(symbol->definition);
            const ObjectId definition =
                inside != copies.end() ? inside->second : ResourceInTarget(from, symbol->definition, to);
            // Fetched again with Edit rather than through dst, because ResourceInTarget may have
            // created objects in the target.
            to.Edit(copies.at(old))->As<SymbolData>()->definition = definition;
        }
        if (const RecordData* original = src.As<RecordData>(); original && original->format) {
            const auto inside = copies.find(original->format);
            const ObjectId format =
                inside != copies.end() ? inside->second : ResourceInTarget(from, original->format, to);
            RecordData& record = *to.Edit(copies.at(old))->As<RecordData>();
            record.format = format;
            // Values are cleared here and then re-added by field name below.
            record.values.clear();
            // Values follow their fields by name: the target's format may
            // number its fields otherwise.
            const RecordFormatData* oldFormat = FieldsOf(from, old);
            const RecordFormatData* newFormat = FieldsOf(to, copies.at(old));
            // Without both formats the record keeps no values; continue moves on to the next
            // object.
            if (!oldFormat || !newFormat) continue;
            // Example: a value under source field 3 named Width lands under target field 7 named
            // width; a field with no same-named target field is dropped.
            for (const auto& [fieldId, value] : original->values)
                for (const RecordField& field : oldFormat->fields)
                    if (field.id == fieldId)
                        for (const RecordField& target : newFormat->fields)
                            if (target.name.EqualNoCase(field.name)) {
                                record.values[target.id] = value;
                                break;
                            }
        }
    }
    return copies.at(source);
}

bool LinkTextToField(Document& doc, ObjectId text, const TXString& format, const TXString& field) {
    const ObjectData* data = doc.Get(text);
    // Only text objects with both names set are linked; the link is kept by name and looked up
    // again each time ShownText runs.
    if (!data || !data->As<TextData>() || format.IsEmpty() || field.IsEmpty()) return false;
    TextData* held = doc.Edit(text)->As<TextData>();
    held->linkFormat = format;
    held->linkField = field;
    return true;
}

TXString ShownText(const Document& doc, const TextData& text, ObjectId instance) {
    const ObjectData* placed = doc.Get(instance);
    // An unlinked text, or one shown without an existing instance, shows its own block text.
    if (text.linkField.IsEmpty() || !placed) return text.block.text;
    // The first attached record whose format name matches decides: a missing field or value falls
    // back to the block text without trying other records.
    for (ObjectId aux : placed->aux) {
        const ObjectData* record = doc.Get(aux);
        const ObjectData* format =
            record && record->type == RVObjectType::kRecord ? doc.Get(FormatOf(doc, aux)) : nullptr;
        if (!format || !format->name.EqualNoCase(text.linkFormat)) continue;
        const RecordFormatData* fields = FieldsOf(doc, aux);
        const int32_t index = fields ? FindField(*fields, text.linkField) : -1;
        if (index < 0) break;
        if (const std::optional<Value> value = GetFieldValue(doc, aux, index)) return ValueAsText(*value);
        break;
    }
    return text.block.text;
}

}  // namespace StandIn
