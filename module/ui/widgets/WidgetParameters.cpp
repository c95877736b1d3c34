#include "ui/widgets/WidgetParameters.h"

#include "core/host/ObjectParameters.h"
#include "rvfc/SDKLayer.h"

namespace RVFC::PluginSupport {
namespace {

RVHandle ParameterSource(const WidgetChangeMessage& change) {
    HostSDK* sdk = gSDK;
    if (change.parameterRecord) return change.parameterRecord;
    if (const RVHandle record = sdk->GetParametricRecord(change.object)) return record;
    return sdk->GetObjectTypeCode(change.object) == RVObjectType::kRecordFormat ? change.object : nullptr;
}

}  // namespace

RVHandle PaneParameterSource(RVHandle object) {
    if (object && gSDK->GetObjectTypeCode(object) == RVObjectType::kRecordFormat) return object;
    return Norvaskel::IsParametricObject(object) ? gSDK->GetParametricRecord(object) : nullptr;
}

WidgetParameters::WidgetParameters(const WidgetChangeMessage& change) : RVFieldListObj(ParameterSource(change)) {}

}  // namespace RVFC::PluginSupport
