/*
 * Writes a bound parametric object's parameters for tag labels. A parameter listed in the unit
 * table under the object's format name is formatted by the custom units service with that row's
 * discipline and quantity; every other parameter is the host's field text.
 */
#include "annotation/tags/CProviderTagLabel_ParametricNode.h"

#include "annotation/tags/TagLabelTables.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/ICustomUnitsSupport.h"

namespace RVFC::PluginSupport {

void CProviderTagLabel_ParametricNode::AttachObject(RVHandle object) {
    if (gSDK->GetObjectTypeCode(object) == RVObjectType::kParametric) Bind(object);
}

TXString CProviderTagLabel_ParametricNode::NumberText(const TXString& parameter, bool withUnitMarks) {
    const auto& table = GetTagLabelUnitTable();
    const auto row = table.find({m_object.GetFormatName(), parameter});
    // The table is keyed by format name and parameter, so the same parameter name is formatted
    // only for formats that list it.
    if (row == table.end()) return m_object.GetParamRecord().GetFieldText(parameter);
    // Without the units service the quantity stays empty.
    TXString text;
    RVCOMPtr<RerureVidez::Objects::ICustomUnitsSupport> units(RerureVidez::Objects::ICustomUnitsSupport::kID);
    if (units)
        units->FormatValue(Norvaskel::MakeCustomUnitKey(ToCode(row->second.discipline), row->second.quantity),
                           m_object.GetParamRecord().GetFieldReal(parameter), text, withUnitMarks);
    return text;
}

}  // namespace RVFC::PluginSupport
