#pragma once
// How an object is drawn: its fill, its line style and the markers at the
// ends of its line.
#include "sdk/SDKTypes.h"

struct RVClassAttributes;

namespace RVFillStyle {
constexpr int16_t kNone = 0;
constexpr int16_t kSolid = 1;
}  // namespace RVFillStyle

// A marker at one end of an object's line.
struct RVLineMarker {
    int16_t style = 0;  // 0: none
    double size = 0;
    bool shown = false;
    friend bool operator==(const RVLineMarker&, const RVLineMarker&) = default;
};

class SDKAttributes {
public:
    // Solid for an object never given a fill; -1 for no object.
    virtual int16_t GetObjectFillStyle(RVHandle object) = 0;
    virtual bool SetObjectFillStyle(RVHandle object, int16_t style) = 0;
    // 0 (the host's plain line) for an object never given one; -1 for no
    // object.
    virtual int16_t GetObjectLineStyle(RVHandle object) = 0;
    virtual bool SetObjectLineStyle(RVHandle object, int16_t style) = 0;
    virtual bool GetObjectMarkers(RVHandle object, RVLineMarker& begin, RVLineMarker& end) = 0;
    virtual bool SetObjectMarkers(RVHandle object, const RVLineMarker& begin, const RVLineMarker& end) = 0;
    // A class's fill group on the object: its arrow at the line's end, shown
    // when `show` is set.
    virtual bool SetObjectFillAttributes(RVHandle object, const RVClassAttributes& attributes, bool show) = 0;
    // A class's pen group on the object: its arrow at the line's beginning,
    // shown when `show` is set.
    virtual bool SetObjectPenAttributes(RVHandle object, const RVClassAttributes& attributes, bool show) = 0;
    // Gives `target` the fill, line style and markers of `source`.
    virtual bool CopyObjectAttributes(RVHandle source, RVHandle target) = 0;

protected:
    ~SDKAttributes() = default;
};
