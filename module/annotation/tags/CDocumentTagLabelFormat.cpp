#include "annotation/tags/CDocumentTagLabelFormat.h"

#include <algorithm>
#include <cstdlib>

#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"

namespace Irrigation::Data {
namespace {

using RVFC::RVObjects::RVRecordFormatObj;

// Whether a parameter of that type takes the text: numbers need a number,
// booleans a truth value; text kinds take anything.
bool Takes(int16_t type, const TXString& text) {
    TXString trimmed = text;
    trimmed.Trim();
    const std::string& s = trimmed.str();
    const auto isNumber = [&] {
        if (s.empty()) return false;
        char* end = nullptr;
        std::strtod(s.c_str(), &end);
        return end == s.c_str() + s.size();
    };
    switch (type) {
        case RVFieldType::kBoolean:
            return trimmed.EqualNoCase("True") || trimmed.EqualNoCase("False") || isNumber();
        case RVFieldType::kInteger:
        case RVFieldType::kReal:
        case RVFieldType::kLength:
        case RVFieldType::kAngle:
        case RVFieldType::kArea:
        case RVFieldType::kVolume:
        case RVFieldType::kPenWeight:
        case RVFieldType::kColour:
        case 10:  // coordinates
        case 11:
            return isNumber();
        default:
            return true;
    }
}

}  // namespace

CDocumentTagLabelFormat::CDocumentTagLabelFormat(const TXString& suffix) : m_name(TXString(kNamePrefix) + suffix) {
    HostSDK* sdk = gSDK;
    // An object of another kind holding the name is no defaults: none.
    const RVHandle found = sdk->FindObjectByName(m_name);
    if (!found)
        m_format = CreateFormat();
    else if (sdk->GetObjectTypeCode(found) == RVObjectType::kRecordFormat)
        m_format = found;
}

RVHandle CDocumentTagLabelFormat::CreateFormat() const {
    RVRecordFormatObj format = RVRecordFormatObj::Create(m_name);
    if (!format) return nullptr;
    const int32_t added[] = {
        format.AddTextField("Horizontal Position", "Auto"),
        format.AddTextField("Leader Type", "Line"),
        format.AddBoolField("Custom Leader Length", false),
        format.AddRealField("Leader Length", 0),
        format.AddRealField("Leader Radius", 0),
        format.AddRealField("AssociationOffX", 0, RVFieldType::kLength),
        format.AddRealField("AssociationOffY", 0, RVFieldType::kLength),
        format.AddRealField("BezierLenFactor1", -1),
        format.AddRealField("BezierLenFactor2", -1),
        format.AddRealField("BezierOffset1", 0, RVFieldType::kLength),
        format.AddRealField("BezierOffset2", 0, RVFieldType::kLength),
        format.AddRealField("ShoulderOffX", 0, RVFieldType::kLength),
        format.AddRealField("ShoulderOffY", 0, RVFieldType::kLength),
        format.AddBoolField("IsForUpdate", true),
        format.AddTextField("SymbolName", ""),
    };
    // Every reader takes a field as optional, as in a format the document
    // already held, so a field that could not be added costs only its value.
    RVFC::IgnoreWriteFailure(std::ranges::all_of(added, [](int32_t index) { return index >= 0; }));
    // A format made just now is no parametric format already.
    RVFC::IgnoreWriteFailure(format.SetParametricFormat(false));
    gSDK->SetObjectPropertyByCode(format.GetHandle(), RVPropertyCode::kShownInFormatLists, false);
    const RVHandle found = gSDK->FindObjectByName(m_name);
    return gSDK->GetObjectTypeCode(found) == RVObjectType::kRecordFormat ? found : nullptr;
}

// A format the document already held is used as it is, so it may lack any
// of the fields this module gives a new one.
bool CDocumentTagLabelFormat::SetIsForUpdate(bool isForUpdate) const {
    RVRecordFormatObj format(m_format);
    return format.HasField("IsForUpdate") && format.SetFieldBool("IsForUpdate", isForUpdate);
}

RVVector2D CDocumentTagLabelFormat::GetShoulderOffset() const {
    const RVRecordFormatObj format(m_format);
    return {format.GetOptionalFieldReal("ShoulderOffX"), format.GetOptionalFieldReal("ShoulderOffY")};
}

TXString CDocumentTagLabelFormat::GetSymbolName() const {
    return RVRecordFormatObj(m_format).GetOptionalFieldText("SymbolName");
}

bool CDocumentTagLabelFormat::ApplyToParametric(RVFC::RVObjects::RVParametricObj& tagLabel) const {
    const RVRecordFormatObj format(m_format);
    // Without defaults there is nothing to copy.
    if (!format) return true;
    bool allTook = true;
    for (int32_t i = 0; i < tagLabel.GetParamCount(); ++i) {
        // A parameter the defaults do not name keeps its own value.
        const int32_t field = format.GetFieldIndex(tagLabel.GetParamName(i));
        if (field < 0) continue;
        const TXString text = format.GetFieldText(field);
        if (tagLabel.GetParamText(i) == text || !Takes(tagLabel.GetParamRecord().GetFieldType(i), text)) continue;
        allTook = tagLabel.SetParamText(i, text) && allTook;
    }
    return allTook;
}

}  // namespace Irrigation::Data
