#include "objects/symbols/SymbolObject_EventSink.h"

#include "HostExtensionServices.h"
#include "objects/shared/ExtendedProperties.h"
#include "objects/symbols/RVSymbolObjectObj.h"
#include "objects/symbols/SymbolObjectParameters.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

constexpr int32_t kStateTransformed = 2;
constexpr int32_t kStateCopied = 13;

struct Flag {
    int32_t id;
    bool value;
};
constexpr Flag kFlagsBefore[] = {{30, true}, {49, true}, {54, false}, {55, false}, {8, true}, {12, true}, {17, false}};
constexpr Flag kFlagsAfter[] = {{18, true}, {19, false}, {40, true}, {45, false}, {53, true}};
constexpr int32_t kByteProperty = 81;
constexpr uint8_t kByteValue = 2;

}  // namespace

int32_t SymbolObject_EventSink::OnRecalculate() {
    const RVHandle object = GetObject();
    // The host SDK offers no master lookup, so every symbol object is its
    // own master and draws itself.
    RVFC::RVObjects::RVSymbolObjectObj symbolObject(object);
    if (symbolObject) symbolObject.Update();
    return 0;
}

int32_t SymbolObject_EventSink::OnInitExtendedProperties(int32_t objectCodeId) {
    const RVFC::RVCOMPtr<HostExtensionServices> services(HostExtensionServices::kID);
    if (services)
        for (const Flag& f : kFlagsBefore) services->SetExtendedPropertyFlag(objectCodeId, f.id, f.value);
    const uint16_t mode = kExtendedPropertiesMode;
    gSDK->SetHostSettingByCode(RVHostSetting::kExtendedProperties, &mode, sizeof mode);
    if (!services) return 0;
    for (const Flag& f : kFlagsAfter) services->SetExtendedPropertyFlag(objectCodeId, f.id, f.value);
    services->SetExtendedPropertyByte(objectCodeId, kByteProperty, kByteValue);
    return 0;
}

int32_t SymbolObject_EventSink::OnObjectStateChange(const RVObjectStateEvent& event) {
    const RVHandle object = GetObject();
    if (event.kind == kStateTransformed) {
        RVFC::RVObjects::RVSymbolObjectObj symbolObject(object);
        if (symbolObject) symbolObject.TransformControlPoint(event.transform);
    } else if (event.kind == kStateCopied) {
        const RVFC::RVObjects::RVParametricObj copy(object);
        if (copy) copy.SetParamInt("ID", 0);
    }
    return 0;
}

int32_t SymbolObject_EventSink::OnCreatePluginStyle(intptr_t argument) { return CreatePluginStyleResult(argument); }

int32_t SymbolObject_EventSink::OnInitStyleParameters(RVHandle definition) {
    RegisterStyleParameters(definition, GetSymbolObjectStyleParameters());
    return InitStyleParametersResult(0);
}

int32_t SymbolObject_EventSink::OnEditPluginStyle(intptr_t argument) { return EditPluginStyleResult(argument); }

int32_t SymbolObject_EventSink::OnUpdatePluginStyleObject(intptr_t argument) {
    const RVHandle object = GetObject();
    if (gSDK->GetParameterStyleMode(object, "numReferencedObjects") == 1) {
        const RVHandle style = gSDK->GetObjectStyleDefinition(object);
        const RVHandle first = style ? gSDK->GetFirstMemberObject(style) : nullptr;
        const RVHandle layers = IsSymbolObject(first)
                                    ? RVFC::RVObjects::RVObject(first).FindAttachedRecord("SymbolObject_Layers")
                                    : nullptr;
        if (layers) {
            // One layer list per object: the style's replaces the object's own.
            if (const RVHandle own = RVFC::RVObjects::RVObject(object).FindAttachedRecord("SymbolObject_Layers"))
                gSDK->DetachRecordFromObject(own, object);
            if (const RVHandle copy = gSDK->DuplicateObject(layers)) gSDK->AttachRecordToObject(copy, object);
        }
    }
    return UpdatePluginStyleObjectResult(argument);
}

int32_t SymbolObject_EventSink::OnStyleMessage64(intptr_t argument) { return StyleMessage64Result(argument); }

}  // namespace Norvaskel
