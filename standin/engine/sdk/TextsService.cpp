/*
 * Creates and edits text blocks held as TextData on text objects. Creation builds the whole block
 * with the default size and refuses it before touching the document if TextData::IsValid rejects
 * it. Each setter goes through Edit, which changes a copy and writes it back only when valid, so a
 * refused value leaves the text unchanged.
 */
#include "sdk/TextsService.h"

#include "CurrentDocument.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

RVHandle TextsService::CreateTextBlock(const TXString& text, const RVPoint2D& location, bool wrap, double width) {
    TextData made;
    made.block.text = text;
    made.block.location = location;
    made.block.size = RVTextLayout::kDefaultSize;
    made.block.wrap = wrap;
    made.block.width = width;
    if (!TextData::IsValid(made.block)) return nullptr;
    Document& doc = m_current.Get();
    const ObjectId container = m_current.CreationContainer();
    // A creation container that is no longer alive gives nullptr instead of creating into it.
    if (!doc.Alive(container)) return nullptr;
    // The new object's TextData is then overwritten with the block built above.
    const ObjectId id = doc.Create(RVObjectType::kText, container);
    *doc.Edit(id)->As<TextData>() = std::move(made);
    return doc.ToHandle(id);
}

bool TextsService::GetTextBlock(RVHandle text, RVTextBlock& block) {
    const TextData* held = m_current.ResolveAs<TextData>(text);
    if (!held) return false;
    block = held->block;
    return true;
}

template <class Change>
bool TextsService::Edit(RVHandle text, Change change) {
    Document& doc = m_current.Get();
    const ObjectId id = m_current.Resolve(text);
    const ObjectData* data = doc.Get(id);
    // Checked on the read-only data, so a handle that is not text returns false without taking the
    // object for editing.
    if (!data || !data->As<TextData>()) return false;
    RVTextBlock block = data->As<TextData>()->block;
    change(block);
    if (!TextData::IsValid(block)) return false;
    doc.Edit(id)->As<TextData>()->block = std::move(block);
    return true;
}

bool TextsService::SetTextBlockText(RVHandle text, const TXString& value) {
    // Each setter changes one field through Edit; a size that IsValid refuses, for example,
    // returns false and keeps the old size.
    return Edit(text, [&](RVTextBlock& b) { b.text = value; });
}

bool TextsService::SetTextSize(RVHandle text, double size) {
    return Edit(text, [&](RVTextBlock& b) { b.size = size; });
}

bool TextsService::SetTextHorizontalAlignment(RVHandle text, int16_t code) {
    return Edit(text, [&](RVTextBlock& b) { b.horizontal = code; });
}

bool TextsService::SetTextVerticalAlignment(RVHandle text, int16_t code) {
    return Edit(text, [&](RVTextBlock& b) { b.vertical = code; });
}

bool TextsService::SetTextRotation(RVHandle text, double degrees) {
    return Edit(text, [&](RVTextBlock& b) { b.rotation = degrees; });
}

bool TextsService::SetTextObjectValueA(RVHandle text, int16_t value) {
    return Edit(text, [&](RVTextBlock& b) { b.valueA = value; });
}

bool TextsService::SetTextObjectValueB(RVHandle text, int16_t value) {
    return Edit(text, [&](RVTextBlock& b) { b.valueB = value; });
}

}  // namespace StandIn
