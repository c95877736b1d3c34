#pragma once
// The quantities that tag-label field providers look up for a parameter.
#include <cstdint>
#include <map>
#include <utility>

#include "TXString.h"
#include "core/records/ComponentCodes.h"

namespace RVFC::PluginSupport {

// A MEP quantity: discipline and the units service's quantity code.
struct TagLabelQuantity {
    Norvaskel::Discipline discipline = Norvaskel::Discipline::kNone;
    int32_t quantity = 0;
};

struct ObjectParameterLess {
    bool operator()(const std::pair<TXString, TXString>& a, const std::pair<TXString, TXString>& b) const {
        if (const int c = a.first.CompareNoCase(b.first)) return c < 0;
        return a.second.LessNoCase(b.second);
    }
};

using TagLabelUnitTable = std::map<std::pair<TXString, TXString>, TagLabelQuantity, ObjectParameterLess>;

// (object universal name, parameter name) -> quantity, for the MEP objects'
// numeric parameters that are shown in the document's MEP units.
const TagLabelUnitTable& GetTagLabelUnitTable();

}  // namespace RVFC::PluginSupport

namespace Irrigation::Data {

struct NumberParameterLess {
    bool operator()(const std::pair<int16_t, TXString>& a, const std::pair<int16_t, TXString>& b) const {
        if (a.first != b.first) return a.first < b.first;
        return a.second.LessNoCase(b.second);
    }
};

using IrrigationQuantityTable = std::map<std::pair<int16_t, TXString>, int32_t, NumberParameterLess>;

// (host object number, parameter name) -> unit kind of the irrigation
// objects' quantities.
const IrrigationQuantityTable& GetIrrigationQuantityTable();

}  // namespace Irrigation::Data
