/*
 * Reads and writes an object's drawing attributes (fill style, line style, begin and end markers)
 * in the current document. Getters use ResolveAs and setters use EditAs, and each call fails, or
 * returns -1, for a handle that resolves to no object.
 */
#include <cmath>

#include "CurrentDocument.h"
#include "sdk/EngineSDK.h"

namespace StandIn {

int16_t AttributesService::GetObjectFillStyle(RVHandle object) {
    const ObjectData* data = m_current.ResolveAs(object);
    return data ? data->attributes.fill : int16_t{-1};
}

bool AttributesService::SetObjectFillStyle(RVHandle object, int16_t style) {
    ObjectData* data = m_current.EditAs(object);
    // Only the no-fill and solid styles are stored; any other value is refused and the fill stays
    // as it was.
    if (!data || (style != RVFillStyle::kNone && style != RVFillStyle::kSolid)) return false;
    data->attributes.fill = style;
    return true;
}

int16_t AttributesService::GetObjectLineStyle(RVHandle object) {
    const ObjectData* data = m_current.ResolveAs(object);
    return data ? data->attributes.lineStyle : int16_t{-1};
}

bool AttributesService::SetObjectLineStyle(RVHandle object, int16_t style) {
    ObjectData* data = m_current.EditAs(object);
    if (!data) return false;
    data->attributes.lineStyle = style;
    return true;
}

bool AttributesService::CopyObjectAttributes(RVHandle source, RVHandle target) {
    Document& doc = m_current.Get();
    const ObjectData* from = doc.ResolveAs(source);
    if (!from || !doc.ResolveAs(target)) return false;
    // Copied out before the target is opened for editing, so the value written does not depend on
    // `from` once EditAs has run.
    const DrawAttributes attributes = from->attributes;
    doc.EditAs(target)->attributes = attributes;
    return true;
}

bool AttributesService::GetObjectMarkers(RVHandle object, RVLineMarker& begin, RVLineMarker& end) {
    const ObjectData* data = m_current.ResolveAs(object);
    if (!data) return false;
    begin = data->attributes.begin;
    end = data->attributes.end;
    return true;
}

bool AttributesService::SetObjectFillAttributes(RVHandle object, const RVClassAttributes& attributes, bool show) {
    ObjectData* data = m_current.EditAs(object);
    if (!data) return false;
    // Only the class attributes' arrow is taken, written as the end marker with its shown flag
    // from `show`. The pen variant below writes the begin marker the same way.
    data->attributes.end = attributes.arrow;
    data->attributes.end.shown = show;
    return true;
}

bool AttributesService::SetObjectPenAttributes(RVHandle object, const RVClassAttributes& attributes, bool show) {
    ObjectData* data = m_current.EditAs(object);
    if (!data) return false;
    data->attributes.begin = attributes.arrow;
    data->attributes.begin.shown = show;
    return true;
}

bool AttributesService::SetObjectMarkers(RVHandle object, const RVLineMarker& begin, const RVLineMarker& end) {
    ObjectData* data = m_current.EditAs(object);
    // A NaN or infinite size in either marker refuses both, so the two markers never change one at
    // a time.
    if (!data || !std::isfinite(begin.size) || !std::isfinite(end.size)) return false;
    data->attributes.begin = begin;
    data->attributes.end = end;
    return true;
}

}  // namespace StandIn
