#include "annotation/CShapePaneWidgetAttachTag.h"

#include <vector>

#include "FileLookupInterface.h"
#include "Filing.h"
#include "annotation/CDataParamAssociation.h"
#include "annotation/CDocumentTagLabelFormat.h"
#include "annotation/CObjTagLabelAssoc.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "rvfc/SDKLayer.h"
#include "sdk/SDKProperties.h"

namespace RVFC::PluginSupport {
namespace {

using RVObjects::RVObject;
using RVObjects::RVParametricObj;

constexpr const char* kTagLabel = "Tag Label";

// The tag labels linked to the object, in link order.
std::vector<RVHandle> TagLabelsOf(RVHandle object) {
    std::vector<RVHandle> tags;
    HostSDK* sdk = gSDK;
    const int32_t count = sdk->GetAssociationCount(object);
    for (int32_t i = 0; i < count; ++i) {
        RVHandle linked = nullptr;
        int16_t kind = 0;
        if (!sdk->GetAssociation(object, i, linked, kind) || !linked) continue;
        if (kind == RVLinkKind::kTagLabel && RVObject(linked).FindAttachedRecord(kTagLabel)) tags.push_back(linked);
    }
    return tags;
}

// The object's irrigation number; 0 for an object that is no parametric object.
int32_t ObjectNumber(RVHandle object) {
    int32_t number = 0;
    if (gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric ||
        !gSDK->GetObjectPropertyByCode(object, RVPropertyCode::kObjectNumber, number))
        return 0;
    return number;
}

// A resource list of the symbol definitions of one library file.
class SymbolFileList {
public:
    explicit SymbolFileList(const TXString& fileName) {
        RVCOMPtr<FileLookupInterface> lookup(FileLookupInterface::kID);
        TXString path;
        if (!lookup || lookup->FindFile(RVFolderSelector::kTagSymbols, fileName) != 0 || lookup->GetFullPath(path) != 0)
            return;
        m_list = gSDK->BuildResourceListFromFile(RVResourceType::kSymbolDefinition, path, m_count);
    }
    ~SymbolFileList() {
        if (m_list) gSDK->DisposeResourceList(m_list);
    }
    SymbolFileList(const SymbolFileList&) = delete;
    SymbolFileList& operator=(const SymbolFileList&) = delete;

    int32_t Count() const { return m_list ? m_count : 0; }
    TXString Name(int32_t item) const {
        TXString name;
        gSDK->GetResourceListItemFullName(m_list, item, name);
        return name;
    }
    RVHandle Import(int32_t item) const { return gSDK->ImportResourceListItem(m_list, item); }

private:
    int32_t m_list = 0;
    int32_t m_count = 0;
};

}  // namespace

bool CShapePaneWidgetAttachTag::OnWidgetChange(const WidgetChangeMessage& change) {
    if (change.widgetID != GetWidgetID() || !change.access) return false;
    if (change.objectToWidget) {
        change.access->SetBoolean(change.value, IsTagLabelAttached(change.object));
    } else if (!change.access->GetBoolean(change.value)) {
        DetachTagLabels(change.object);
    } else if (!IsTagLabelAttached(change.object)) {
        AttachTagLabel(change.object);
    }
    return true;
}

bool CShapePaneWidgetAttachTag::IsTagLabelAttached(RVHandle object) { return !TagLabelsOf(object).empty(); }

void CShapePaneWidgetAttachTag::DetachTagLabels(RVHandle object) {
    // Found first, deleted after: each deletion shortens the object's links.
    for (RVHandle tag : TagLabelsOf(object)) {
        gSDK->UndoRecordBeforeDelete(tag);
        gSDK->DeleteObject(tag, 1);
    }
}

void CShapePaneWidgetAttachTag::AttachTagLabel(RVHandle object) {
    HostSDK* sdk = gSDK;
    HostCallback* callback = GetHostCallback();
    if (!callback) return;

    // An object inside a group of an object in a layer lies in that object's
    // coordinates: its tag is moved by the object's placement.
    bool offset = false;
    RVHandle offsetObject = nullptr;
    RVHandle layer = nullptr;
    const RVHandle container = sdk->GetParentObject(object);
    if (sdk->GetObjectTypeCode(container) != RVObjectType::kLayer) {
        offset = true;
        offsetObject = sdk->GetParentObject(container);
        const RVHandle above = sdk->GetParentObject(offsetObject);
        if (sdk->GetObjectTypeCode(above) == RVObjectType::kLayer) layer = above;
    }

    HostCallback::NamedDefinitionBlock load{kTagLabel, false};
    callback->Call(HostCallback::kLoadHostDefinition, &load);

    const RVParametricObj parametric(object);
    TXString tagType = parametric.GetFormatName();
    if (ObjectNumber(object) == RVObjectNumber::kDrip) tagType += parametric.GetParamText("Type");
    const Irrigation::Data::CDocumentTagLabelFormat defaults(tagType);
    defaults.SetIsForUpdate(false);

    Irrigation::Data::CObjTagLabelAssoc association(object);
    RVPoint2D position = association.GetAnchorPoint();
    RVTransformMatrix placement;
    if (offset && sdk->GetObjectMatrix(offsetObject, placement)) {
        position.x += placement.offset.x;
        position.y += placement.offset.y;
    }
    const RVVector2D shoulder = defaults.GetShoulderOffset();
    position.x += shoulder.x;
    position.y += shoulder.y;

    const RVHandle tag = sdk->CreateParametricAtPoint(kTagLabel, position.x, position.y, 0, 1);
    if (!tag) {
        defaults.SetIsForUpdate(true);
        return;
    }
    const RVParametricObj tagLabel(tag);
    defaults.ApplyToParametric(tagLabel);
    Irrigation::Data::AssociateTagLabel(object, tag);

    TXString symbolName = defaults.GetSymbolName();
    RVHandle symbol = nullptr;
    {
        const SymbolFileList file(GetTagSymbolFileName(object));
        if (symbolName.IsEmpty() && file.Count() > 0) {
            symbolName = file.Name(1);
            if (!sdk->FindObjectByName(symbolName)) {
                symbol = file.Import(1);
                MoveSymbolToTagFolder(symbol);
            }
        }
        if (!symbol) symbol = sdk->FindObjectByName(symbolName);
        if (!symbol)
            for (int32_t item = 1; item <= file.Count(); ++item)
                if (file.Name(item).EqualNoCase(symbolName)) {
                    symbol = file.Import(item);
                    MoveSymbolToTagFolder(symbol);
                    break;
                }
    }

    if (sdk->GetObjectTypeCode(symbol) == RVObjectType::kSymbolDefinition) {
        const RVHandle instance = sdk->CreateSymbolInstance(symbol, {0, 0, 0}, 0);
        HostCallback::ParametricGroupBlock group{tag, instance};
        callback->Call(HostCallback::kSetParametricGroup, &group);
        if (Irrigation::Data::IProviderTagLabel* provider = association.GetProvider()) {
            const uint8_t type = provider->GetObjectType();
            const TXString name = provider->GetObjectName();
            Irrigation::Data::CDataParamAssociation symbolFields(symbol);
            Irrigation::Data::CDataParamAssociation tagFields(tag);
            tagFields.GetParameterMap() = symbolFields.GetObjectParameterMap(type, name);
            tagFields.Save();
        }
    }

    defaults.SetIsForUpdate(true);
    if (offset && layer) {
        tagLabel.SetParamReal("AssociationOffX", placement.offset.x);
        tagLabel.SetParamReal("AssociationOffY", placement.offset.y);
    }
    tagLabel.ResetObject();
    sdk->SetObjectSelected(tag, 0);
}

TXString CShapePaneWidgetAttachTag::GetTagSymbolFileName(RVHandle object) {
    const char* key = "Generic File";
    switch (ObjectNumber(object)) {
        case RVObjectNumber::kController:
            key = "Controllers File";
            break;
        case RVObjectNumber::kDrip:
            key = RVParametricObj(object).GetParamText("Type") == TXString("Drip Area") ? "Drip Areas File"
                                                                                        : "Drip Lines File";
            break;
        case RVObjectNumber::kOutlet:
            key = "Outlets File";
            break;
        case RVObjectNumber::kPointOfConnection:
            key = "Point of Connection File";
            break;
        case RVObjectNumber::kSystemComponent:
            key = "System Components File";
            break;
        case RVObjectNumber::kValve:
            key = "Valves File";
            break;
        default:
            break;
    }
    return TXString::LoadLocalized("ExtTagLabel", key);
}

void CShapePaneWidgetAttachTag::MoveSymbolToTagFolder(RVHandle symbolDefinition) {
    HostSDK* sdk = gSDK;
    if (!symbolDefinition) return;
    const TXString name = TXString::LoadLocalized("ContentInfo", "Tag Symbols Resource Folder Name");
    RVHandle folder = sdk->FindObjectByName(name);
    if (!folder && !name.IsEmpty()) {
        folder = sdk->CreateSymbolFolder(name);
        sdk->UndoRecordNewObject(folder);
    }
    // Only a symbol folder takes the definition: the name may be another object's.
    if (sdk->GetObjectTypeCode(folder) != RVObjectType::kSymbolFolder) return;
    sdk->UndoRecordBeforeMove(symbolDefinition);
    sdk->AddObjectToContainer(symbolDefinition, folder);
}

}  // namespace RVFC::PluginSupport
