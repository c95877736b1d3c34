/*
 * Turns selected symbol instances into symbol objects. ConvertSymbolsToSymbolObjects collects the
 * instances, and Convert builds each symbol object from what ReadInstance gathers: placement,
 * symbol name, class, layer and scale. Only after every conversion has been tried are the
 * converted instances deleted, in reverse order. All creations and deletions are recorded in one
 * undo step. FormatWithCount then puts the converted count into the localized alert title.
 */
#include "objects/symbols/CMenu_ConvertToSymbolObject.h"

#include <string_view>

#include "core/host/ObjectCollector.h"
#include "core/host/StandardAlerts.h"
#include "core/host/UndoScope.h"
#include "core/kinds/Symbols.h"
#include "model/WriteTally.h"
#include "objects/symbols/RVSymbolObjectObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"

namespace Norvaskel {
namespace {

// What a symbol instance hands its symbol object.
struct InstanceTraits {
    RVTransformMatrix placement;
    TXString definition;
    TXString className;
    RVHandle layer = nullptr;
    // The scale mode and the three factors start at 1 and are read over from the instance's scale
    // properties in ReadInstance.
    int32_t scaleKind = 1;
    double x = 1;
    double y = 1;
    double z = 1;
};

// The symbol is stored by the definition's name, the class is resolved from the instance's class
// id to its name, and the layer is the one FindContainingLayer finds for the instance.
InstanceTraits ReadInstance(RVHandle instance, RVHandle definition) {
    InstanceTraits traits;
    gSDK->GetObjectMatrix(instance, traits.placement);
    traits.definition = gSDK->GetObjectName(definition);
    traits.className = gSDK->GetClassName(gSDK->GetObjectClassId(instance));
    traits.layer = RVFC::RVObjects::RVObject(instance).FindContainingLayer();
    gSDK->GetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleX, traits.x);
    gSDK->GetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleY, traits.y);
    gSDK->GetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleZ, traits.z);
    gSDK->GetObjectPropertyByCode(instance, RVPropertyCode::kSymbolScaleMode, traits.scaleKind);
    return traits;
}

// The instance as a symbol object, the instance left for the caller to
// delete; false, changing nothing, when the host makes no symbol object or
// one that does not take the instance's symbol, scale or class.
bool Convert(RVHandle instance, RVHandle definition, const UndoScope& step) {
    const InstanceTraits traits = ReadInstance(instance, definition);
    // Created at the origin; the instance's matrix is copied onto it after the symbol is set.
    const RVHandle made = gSDK->CreateParametricAtPoint(Kinds::SymbolObject::kName, 0, 0, 0, 1);
    // The object has not been recorded in the undo step yet, so a wrong one is simply deleted.
    if (!IsSymbolObject(made)) {
        if (made) gSDK->DeleteObject(made, 1);
        return false;
    }
    // Recorded as new before any change, so the undo step can take it away again.
    step.RecordNewObject(made);
    RVFC::RVObjects::RVSymbolObjectObj object(made);
    // Moved into the instance's layer only when it did not land there already.
    if (traits.layer && object.FindContainingLayer() != traits.layer) gSDK->AddObjectToContainer(made, traits.layer);
    // Each setter's result goes through `written`; a single failure makes AllWritten false.
    WriteTally written;
    written(object.SetReferenceSymbol(traits.definition));
    gSDK->SetObjectMatrix(made, traits.placement);
    written(object.SetReferenceSymbolScale(traits.scaleKind, traits.x, traits.y, traits.z));
    written(object.ResetControlPoint());
    written(object.SetClass(traits.className));
    // Any failed write removes the new object again, recorded before the delete, and leaves the
    // instance untouched.
    if (!written.AllWritten()) {
        step.RecordBeforeDelete(made);
        gSDK->DeleteObject(made, 1);
        return false;
    }
    // Copies only plain records attached to the instance: other auxiliary objects and parametric
    // records are skipped, as is any record that fails to duplicate.
    for (RVHandle aux = gSDK->GetFirstAuxObject(instance); aux; aux = gSDK->GetNextObject(aux)) {
        if (gSDK->GetObjectTypeCode(aux) != RVObjectType::kRecord || gSDK->IsParametricRecord(aux)) continue;
        if (const RVHandle copy = gSDK->DuplicateObject(aux)) gSDK->AttachRecordToObject(copy, made);
    }
    gSDK->ResetObject(made);
    return true;
}

}  // namespace

// Only a '%' followed by an optional one or two 'l's and then d, i or u counts. For example,
// "Converted %d of %%" with 3 gives "Converted 3 of %". A second "%d", a "%5d" or a trailing '%'
// is copied as written.
TXString FormatWithCount(const TXString& pattern, uint64_t count) {
    const std::string& text = pattern.str();
    std::string out;
    bool placed = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        if (!placed) {
            size_t end = i + 1;
            while (end < text.size() && text[end] == 'l' && end - i <= 2) ++end;
            if (end < text.size() && std::string_view("diu").find(text[end]) != std::string_view::npos) {
                out += std::to_string(count);
                placed = true;
                i = end;
                continue;
            }
        }
        out += '%';
    }
    return out;
}

// Without a selection it warns and returns 0 with nothing changed. Otherwise it returns the number
// converted, which is also the number shown in the alert.
int32_t ConvertSymbolsToSymbolObjects() {
    ObjectHandleList instances;
    ObjectCollector().CollectByType(instances, RVTraversal::kAllSelectedAndEditable, RVObjectType::kSymbol);
    if (!gSDK->GetFirstSelectedObject()) {
        ShowNoObjectsSelectedAlert();
        return 0;
    }
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Convert to SymbolObject");
    step.SetCommit(true);
    ObjectHandleList converted;
    for (RVHandle instance : instances) {
        // Instances whose definition is missing or is not a symbol definition are skipped and stay
        // as they are.
        if (gSDK->GetObjectTypeCode(instance) != RVObjectType::kSymbol) continue;
        const RVHandle definition = gSDK->GetSymbolDefinition(instance);
        if (!definition || gSDK->GetObjectTypeCode(definition) != RVObjectType::kSymbolDefinition) continue;
        // Only instances that converted are queued for deletion.
        if (Convert(instance, definition, step)) converted.push_back(instance);
    }
    // The instances go once every symbol object stands, the last first: the
    // ones still to go keep their places in the layer.
    for (auto instance = converted.rbegin(); instance != converted.rend(); ++instance) {
        // Recorded before deletion so the undo step can restore it.
        step.RecordBeforeDelete(*instance);
        gSDK->DeleteObject(*instance, 1);
    }
    // The count is of what was converted: an instance left as it was is not.
    gSDK->ShowInformationAlert(FormatWithCount(TXString::LoadLocalized("SymbolObject", "Alert_Converted_Title"),
                                               static_cast<uint64_t>(converted.size())),
                               {}, 1);
    return static_cast<int32_t>(converted.size());
}

}  // namespace Norvaskel
