/*
 * Picks a label's size affixes, falling back on the discipline settings, and joins them with width
 * and height into a size text. ResolveSizeAffixes is meant to run first, and its result feeds
 * ComposeSizeText.
 */
#include "annotation/labels/MEPLabelTexts.h"

namespace Norvaskel {
namespace {

constexpr const char* kDiameterMark = "Ø";

// Only an empty value is replaced, so a label's own non-empty affix always wins.
void Default(TXString& own, const TXString& fallback) {
    if (own.IsEmpty()) own = fallback;
}

}  // namespace

LabelSizeAffixes ResolveSizeAffixes(const LabelSizeAffixes& own, bool round, Discipline discipline,
                                    const MEPSettings& settings) {
    LabelSizeAffixes affixes = own;
    // Any shape that is not round takes the rectangular duct affixes, whatever the discipline.
    if (!round) {
        Default(affixes.Prefix, settings.RectDuctSizePrefix);
        Default(affixes.Separator, settings.RectDuctSizeSeparator);
        Default(affixes.Suffix, settings.RectDuctSizeSuffix);
    } else if (discipline == Discipline::kPiping) {
        Default(affixes.Prefix, settings.RoundPipeSizePrefix);
        Default(affixes.Suffix, settings.RoundPipeSizeSuffix);
    } else {
        Default(affixes.Prefix, settings.RoundDuctSizePrefix);
        Default(affixes.Suffix, settings.RoundDuctSizeSuffix);
    }
    return affixes;
}

TXString ComposeSizeText(const LabelSizeAffixes& affixes, bool round, bool diameterMark, const TXString& width,
                         const TXString& height) {
    // Example: prefix "A", mark shown, width "250", suffix "B" gives "AØ250B"; height and
    // separator are ignored.
    if (round) return affixes.Prefix + (diameterMark ? TXString(kDiameterMark) : TXString()) + width + affixes.Suffix;
    // Example: "" + "400" + "x" + "200" + "" gives "400x200".
    return affixes.Prefix + width + affixes.Separator + height + affixes.Suffix;
}

}  // namespace Norvaskel
