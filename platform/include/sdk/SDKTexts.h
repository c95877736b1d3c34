#pragma once
// Text blocks: a text drawn in the plan from an anchor point, with its size,
// alignment and rotation, made in the container new objects go to.
//
// Where a text lies (its box) follows one rule, RVTextLayout below, that the
// host uses for its bounds and every caller that lays texts out uses too: a
// text of n lines whose longest line has c characters and whose size is s is
// c x s x kAspect wide and n x s high. Lines break at "\r" or "\n"; a text
// made to wrap breaks its lines further at the width it was given, between
// characters (LinesOf). The box hangs from the anchor by the alignment (horizontal:
// left edge, centre or right edge at the anchor; vertical: top, first line's
// baseline, centre, last line's baseline or bottom at the anchor) and turns
// about the anchor by the rotation, counter-clockwise in degrees.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "RVGeometry.h"
#include "TXString.h"
#include "sdk/SDKTypes.h"

// The host's text alignment codes.
namespace RVTextHAlign {
constexpr int16_t kLeft = 1;
constexpr int16_t kCenter = 2;
constexpr int16_t kRight = 3;
constexpr bool IsCode(int64_t code) { return code >= kLeft && code <= kRight; }
}  // namespace RVTextHAlign

namespace RVTextVAlign {
constexpr int16_t kTop = 1;
constexpr int16_t kFirstBaseline = 2;
constexpr int16_t kCenter = 3;
constexpr int16_t kLastBaseline = 4;
constexpr int16_t kBottom = 5;
constexpr bool IsCode(int64_t code) { return code >= kTop && code <= kBottom; }
}  // namespace RVTextVAlign

// Everything a text block holds, as GetTextBlock reads it. `location` is its
// anchor in its container's coordinates.
struct RVTextBlock {
    TXString text;
    RVPoint2D location;
    double size = 0;      // the height of one line, in document units
    double rotation = 0;  // degrees counter-clockwise about the anchor
    int16_t horizontal = RVTextHAlign::kLeft;
    int16_t vertical = RVTextVAlign::kTop;
    bool wrap = false;  // lines also break at `width`
    double width = 0;
    // The host's two style values of the text (SetTextObjectValueA/B); the
    // stand-in keeps them and draws nothing from them.
    int16_t valueA = 0;
    int16_t valueB = 0;
};

// The one rule by which texts take room.
namespace RVTextLayout {

// The width of one character per unit of size.
constexpr double kAspect = 0.6;
// The part of a line below its baseline, per unit of size.
constexpr double kDescent = 0.2;
// The size of a text made without one: a line 125 units high reads as 2.5 mm
// at the usual plan scale of 1:50.
constexpr double kDefaultSize = 125;
// The most characters a wrapped line holds, at least one.
inline int64_t CharactersPerLine(double size, double width) {
    const double fit = std::floor(width / (size * kAspect) + 1e-9);
    return fit >= 1 ? (fit < 1e9 ? static_cast<int64_t>(fit) : 1000000000) : 1;
}

// The text's lines as it is laid out: broken at each "\r", "\n" or "\r\n",
// and, when it wraps, every CharactersPerLine characters (bytes: the host
// counts what it stores).
inline std::vector<std::string_view> LinesOf(std::string_view text, bool wrap, double size, double width) {
    const size_t perLine = wrap ? static_cast<size_t>(CharactersPerLine(size, width)) : 0;
    std::vector<std::string_view> lines;
    while (true) {
        const size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        while (perLine > 0 && line.size() > perLine) {
            lines.push_back(line.substr(0, perLine));
            line.remove_prefix(perLine);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) return lines;
        const bool pair = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (pair ? 2 : 1));
    }
}

// The number of lines and the length of the longest, in characters.
struct Extent {
    int64_t lines = 0;
    int64_t longest = 0;
};

inline Extent ExtentOf(std::string_view text, bool wrap, double size, double width) {
    const std::vector<std::string_view> lines = LinesOf(text, wrap, size, width);
    Extent extent{static_cast<int64_t>(lines.size()), 0};
    for (std::string_view line : lines) extent.longest = std::max(extent.longest, static_cast<int64_t>(line.size()));
    return extent;
}

// The box of the text before its rotation, about its anchor at the origin:
// left, top, right and bottom offsets from the anchor.
inline RVRect2D BoxAtAnchor(const RVTextBlock& block) {
    const Extent extent = ExtentOf(block.text.str(), block.wrap, block.size, block.width);
    const double width = static_cast<double>(extent.longest) * block.size * kAspect;
    const double height = static_cast<double>(extent.lines) * block.size;
    double left = 0;
    if (block.horizontal == RVTextHAlign::kCenter) left = -width / 2;
    if (block.horizontal == RVTextHAlign::kRight) left = -width;
    double top = 0;
    switch (block.vertical) {
        case RVTextVAlign::kFirstBaseline:
            top = block.size * (1 - kDescent);
            break;
        case RVTextVAlign::kCenter:
            top = height / 2;
            break;
        case RVTextVAlign::kLastBaseline:
            top = height - block.size * kDescent;
            break;
        case RVTextVAlign::kBottom:
            top = height;
            break;
        default:
            break;
    }
    return {top, left, top - height, left + width};
}

// The four corners of the text's box where it lies (anchor and rotation
// applied), counter-clockwise from the bottom left.
struct Corners {
    RVPoint2D points[4];
};

inline Corners CornersOf(const RVTextBlock& block) {
    const RVRect2D box = BoxAtAnchor(block);
    const double turn = block.rotation * 3.14159265358979323846 / 180;
    const double c = std::cos(turn), s = std::sin(turn);
    const auto place = [&](double x, double y) {
        return RVPoint2D{block.location.x + x * c - y * s, block.location.y + x * s + y * c};
    };
    return {{place(box.left, box.bottom), place(box.right, box.bottom), place(box.right, box.top),
             place(box.left, box.top)}};
}

}  // namespace RVTextLayout

class SDKTexts {
public:
    // A text block of the text anchored at `location`, of the default size,
    // aligned left and top, unrotated; `wrap` breaks its lines at `width`
    // (positive then). Null when there is nowhere to draw or a value is not
    // finite.
    virtual RVHandle CreateTextBlock(const TXString& text, const RVPoint2D& location, bool wrap, double width) = 0;
    // What the text holds, its anchor in its container's coordinates; false
    // for an object that is not a text.
    virtual bool GetTextBlock(RVHandle text, RVTextBlock& block) = 0;
    // Each false, changing nothing, for an object that is not a text or a
    // value the text cannot take: a size that is not positive and finite, an
    // alignment that is not a host code, a rotation that is not finite.
    virtual bool SetTextBlockText(RVHandle text, const TXString& value) = 0;
    virtual bool SetTextSize(RVHandle text, double size) = 0;
    virtual bool SetTextHorizontalAlignment(RVHandle text, int16_t code) = 0;
    virtual bool SetTextVerticalAlignment(RVHandle text, int16_t code) = 0;
    virtual bool SetTextRotation(RVHandle text, double degrees) = 0;
    // The host's two style values of a text; false for any other object.
    virtual bool SetTextObjectValueA(RVHandle text, int16_t value) = 0;
    virtual bool SetTextObjectValueB(RVHandle text, int16_t value) = 0;

protected:
    ~SDKTexts() = default;
};
