#pragma once
// What a segment label writes into the fields of its symbol's record
// "MEPLabel_Fields": the rules over plain values, apart from the host work
// of reading the labelled object and writing the record.
#include <array>
#include <cstdint>

#include "TXString.h"
#include "core/records/ComponentCodes.h"
#include "settings/MEPSettings.h"

namespace Norvaskel {

// The texts put around sizes: "A" + "Ø250" + "B", "400" + "x" + "200".
struct LabelSizeAffixes {
    TXString Prefix;
    TXString Separator;
    TXString Suffix;
};

// The label's own affixes, each empty one taken, for this drawing only, from
// the discipline's settings: the rectangular ones for a shape that is not
// round (every cable carrier), the round pipe or round duct ones otherwise.
// A round size has no separator.
LabelSizeAffixes ResolveSizeAffixes(const LabelSizeAffixes& own, bool round, Discipline discipline,
                                    const MEPSettings& settings);

// A size text: prefix, the diameter mark when round and the settings show it,
// the width, then for a shape that is not round the separator and the height,
// and the suffix.
TXString ComposeSizeText(const LabelSizeAffixes& affixes, bool round, bool diameterMark, const TXString& width,
                         const TXString& height);

// The texts of the record's fields.
struct LabelFieldTexts {
    TXString PressureDrop;
    TXString Velocity;
    TXString Slope;
    TXString TopElevation;
    TXString BottomElevation;
    TXString Length;
    TXString Material;
    TXString FamilyName;
    TXString FamilyTypeName;
    TXString Flow;
    TXString Size_Inner_Start;
    TXString Size_Outer_Start;
    TXString Size_Inner_End;
    TXString Size_Outer_End;
};

// Each field by its name, in the order the label writes them.
struct LabelField {
    const char* name;
    TXString LabelFieldTexts::*text;
};
inline constexpr std::array<LabelField, 14> kLabelFields{{
    {"PressureDrop", &LabelFieldTexts::PressureDrop},
    {"Velocity", &LabelFieldTexts::Velocity},
    {"Slope", &LabelFieldTexts::Slope},
    {"TopElevation", &LabelFieldTexts::TopElevation},
    {"BottomElevation", &LabelFieldTexts::BottomElevation},
    {"Length", &LabelFieldTexts::Length},
    {"Material", &LabelFieldTexts::Material},
    {"FamilyName", &LabelFieldTexts::FamilyName},
    {"FamilyTypeName", &LabelFieldTexts::FamilyTypeName},
    {"Flow", &LabelFieldTexts::Flow},
    {"Size_Inner_Start", &LabelFieldTexts::Size_Inner_Start},
    {"Size_Outer_Start", &LabelFieldTexts::Size_Outer_Start},
    {"Size_Inner_End", &LabelFieldTexts::Size_Inner_End},
    {"Size_Outer_End", &LabelFieldTexts::Size_Outer_End},
}};

}  // namespace Norvaskel
