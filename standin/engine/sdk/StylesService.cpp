/*
 * Reads and writes the style links of parametric objects and the per-parameter style modes kept in
 * record formats. Each call takes the document from CurrentDocument and resolves handles to
 * ObjectIds. It then reaches data through two helpers. StyleOf follows an object's parametric
 * style link only when it leads to a live symbol definition. FormatOfType turns a parametric
 * object or a format into the format whose styleModes map is keyed by field id. Failures return
 * false or 0 instead of throwing.
 */
#include "CurrentDocument.h"
#include "RecordFormats.h"
#include "sdk/EngineSDK.h"

namespace StandIn {
namespace {

// The parametric format of a parametric object, or the format itself.
ObjectId FormatOfType(const Document& doc, ObjectId id) {
    const ObjectData* data = doc.Get(id);
    if (!data) return 0;
    if (data->type == RVObjectType::kRecordFormat) return id;
    // A parametric object maps through its parametric record to that record's format; any other
    // type yields 0.
    if (data->type == RVObjectType::kParametric) return FormatOf(doc, ParametricRecordOf(doc, id));
    return 0;
}

// The live style definition an object uses; 0 for none.
ObjectId StyleOf(const Document& doc, ObjectId id) {
    const ObjectData* data = doc.Get(id);
    const ParametricData* parametric = data ? data->As<ParametricData>() : nullptr;
    const ObjectData* style = parametric ? doc.Get(parametric->style) : nullptr;
    // A link to a deleted object, or to anything that is not a symbol definition, counts as no
    // style.
    return style && style->type == RVObjectType::kSymbolDefinition ? parametric->style : 0;
}

}  // namespace

bool StylesService::GetObjectStyle(RVHandle object, int32_t& style) {
    const Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(object);
    const ObjectData* data = doc.Get(id);
    // Only parametric objects have a style; a parametric object with no live style still returns
    // true, with style set to 0.
    if (!data || !data->As<ParametricData>()) return false;
    const ObjectData* definition = doc.Get(StyleOf(doc, id));
    style = definition ? definition->internalIndex : 0;
    return true;
}

RVHandle StylesService::GetObjectStyleDefinition(RVHandle object) {
    return m_current.Handle(StyleOf(m_current.Get(), m_current.Resolve(object)));
}

bool StylesService::SetObjectStyle(RVHandle object, RVHandle styleDefinition) {
    Document& doc = m_current.Get();
    ParametricData* parametric = doc.EditAs<ParametricData>(object);
    if (!parametric) return false;
    const ObjectId style = m_current.Resolve(styleDefinition);
    const ObjectData* definition = doc.Get(style);
    // A null styleDefinition skips the type check, so what it resolves to is stored; any other
    // handle must be a symbol definition.
    if (styleDefinition && (!definition || definition->type != RVObjectType::kSymbolDefinition)) return false;
    parametric->style = style;
    return true;
}

bool StylesService::SetParameterStyleMode(RVHandle definition, const TXString& parameter, int16_t mode) {
    Document& doc = m_current.Get();
    ObjectData* data = doc.Edit(FormatOfType(doc, m_current.Resolve(definition)));
    RecordFormatData* format = data ? data->As<RecordFormatData>() : nullptr;
    const int32_t index = format ? FindField(*format, parameter) : -1;
    if (index < 0 || !RecordFormatData::IsStyleMode(mode)) return false;
    // Modes are keyed by the field's id, not by its name or position.
    format->styleModes[format->fields[static_cast<size_t>(index)].id] = mode;
    return true;
}

int16_t StylesService::GetParameterStyleMode(RVHandle object, const TXString& parameter) {
    const Document& doc = m_current.Get();
    const ObjectData* data = doc.Get(FormatOfType(doc, m_current.Resolve(object)));
    const RecordFormatData* format = data ? data->As<RecordFormatData>() : nullptr;
    const int32_t index = format ? FindField(*format, parameter) : -1;
    if (index < 0) return 0;
    const auto mode = format->styleModes.find(format->fields[static_cast<size_t>(index)].id);
    // A field with no mode set reads as 0, the same as an unknown parameter.
    return mode == format->styleModes.end() ? int16_t{0} : mode->second;
}

}  // namespace StandIn
