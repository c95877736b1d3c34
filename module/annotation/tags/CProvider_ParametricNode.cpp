#include "annotation/tags/CProvider_ParametricNode.h"

#include "annotation/tags/TagLabelTables.h"
#include "rvfc/SDKLayer.h"

namespace Irrigation::Data {
namespace {
// Host object property: the irrigation object number of a parametric object.
}  // namespace

TXString CObjTagLabelAssoc::CProvider_ParametricNode::NumberText(const TXString& parameter, bool) {
    int32_t number = 0;
    if (!gSDK->GetObjectPropertyByCode(m_object.GetHandle(), RVPropertyCode::kObjectNumber, number)) number = 0;
    // How the irrigation quantities are written is not settled: they stay empty.
    if (GetIrrigationQuantityTable().count({static_cast<int16_t>(number), parameter})) return {};
    return m_object.GetParamRecord().GetFieldText(parameter);
}

}  // namespace Irrigation::Data
