/*
 * Filters a custom control's logged drawing calls by kind and renders the whole log as an SVG
 * document. The SVG writer walks the calls in logged order, so later calls paint over earlier
 * ones. Each kind becomes one element: a clear becomes a white rectangle over the full size, a
 * line a one-pixel stroke, a rectangle a filled box built from its two corners, text a styled text
 * element, and an image a dashed outline titled with its path.
 */
#include "CustomControlModel.h"

#include <fmt/format.h>

#include "geometry/PlanSvg.h"

namespace StandIn {

// Matching calls are copied into a new vector, so the result stays valid after a later paint
// clears the control's drawing log.
std::vector<DrawCall> CustomControlModel::Calls(DrawCall::Kind kind) const {
    std::vector<DrawCall> found;
    for (const DrawCall& call : drawing)
        if (call.kind == kind) found.push_back(call);
    return found;
}

namespace {

// Example: red 0xFF00, green 0x80 and blue 0 give "#ff8000", because only channels above 255 are
// shifted down by eight bits.
std::string Hex(const RVRGBColor& c) {
    // Colours are kept as 16-bit channels; a colour given in 8 bits per
    // channel fills the low byte only.
    const auto byte = [](uint16_t v) { return v > 255 ? v >> 8 : v; };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(c.red), byte(c.green), byte(c.blue));
}

}  // namespace

// Width and height set both the picture size and its view box, so one SVG unit is one control
// pixel.
std::string CustomControlSvg(const CustomControlModel& control, int32_t width, int32_t height) {
    std::string svg =
        fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n",
                    width, height);
    for (const DrawCall& call : control.drawing) switch (call.kind) {
            case DrawCall::Kind::Clear:
                svg +=
                    fmt::format("<rect x=\"0\" y=\"0\" width=\"{}\" height=\"{}\" fill=\"#ffffff\"/>\n", width, height);
                break;
            case DrawCall::Kind::Line:
                svg += fmt::format("<line x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\" stroke=\"{}\" stroke-width=\"1\"/>\n",
                                   call.x1, call.y1, call.x2, call.y2, Hex(call.color));
                break;
            // A rectangle is stored as its corners, but SVG wants a size: left 10, top 20, right
            // 50, bottom 30 gives width 40 and height 10.
            case DrawCall::Kind::Rect:
                svg += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>\n", call.x1,
                                   call.y1, call.x2 - call.x1, call.y2 - call.y1, Hex(call.color));
                break;
            // The font name and the text both pass through Geometry::Escaped before going into the
            // markup, and each style flag adds its attribute only when it is set.
            case DrawCall::Kind::Text:
                svg += fmt::format(
                    "<text x=\"{}\" y=\"{}\" fill=\"{}\" font-family=\"{}\" font-size=\"{}\"{}{}{}>{}</text>\n",
                    call.x1, call.y1, Hex(call.color), Geometry::Escaped(call.font.name.str()), call.font.size,
                    call.font.bold ? " font-weight=\"bold\"" : "", call.font.italic ? " font-style=\"italic\"" : "",
                    call.font.underline ? " text-decoration=\"underline\"" : "", Geometry::Escaped(call.text.str()));
                break;
            // An image uses its own width and height fields, not x2 and y2, for the outline's
            // size.
            case DrawCall::Kind::Image:
                // The picture shows where the image lies, not its pixels.
                svg += fmt::format(
                    "<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"none\" stroke=\"#808080\" "
                    "stroke-dasharray=\"2,2\"><title>{}</title></rect>\n",
                    call.x1, call.y1, call.width, call.height, Geometry::Escaped(call.text.str()));
                break;
        }
    svg += "</svg>\n";
    return svg;
}

}  // namespace StandIn
