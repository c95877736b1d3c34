#include "annotation/tags/CShapePaneWidgetAttachTag.h"

#include <optional>
#include <vector>

#include "FileLookupInterface.h"
#include "Filing.h"
#include "annotation/tags/CDataParamAssociation.h"
#include "annotation/tags/CDocumentTagLabelFormat.h"
#include "annotation/tags/CObjTagLabelAssoc.h"
#include "annotation/tags/TagLabelPlacement.h"
#include "core/records/SharedParams.h"
#include "model/annotation/TagLabelParams.h"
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

// ---- The steps of attaching a tag label.

// An object inside a group of an object in a layer lies in that object's
// coordinates: its tag is moved by the object's placement.
struct ContainerPlacement {
    bool Inside = false;       // the object's container is no layer
    bool Placed = false;       // the placement of the object it lies inside was read
    RVHandle Layer = nullptr;  // the layer that object lies in, if it does
    RVTransformMatrix Placement;

    std::optional<RVPoint2D> Offset() const {
        if (!Inside || !Placed) return std::nullopt;
        return RVPoint2D{Placement.offset.x, Placement.offset.y};
    }
};

ContainerPlacement ReadContainerPlacement(RVHandle object) {
    HostSDK* sdk = gSDK;
    ContainerPlacement read;
    const RVHandle container = sdk->GetParentObject(object);
    if (sdk->GetObjectTypeCode(container) == RVObjectType::kLayer) return read;
    read.Inside = true;
    const RVHandle owner = sdk->GetParentObject(container);
    const RVHandle above = sdk->GetParentObject(owner);
    if (sdk->GetObjectTypeCode(above) == RVObjectType::kLayer) read.Layer = above;
    read.Placed = sdk->GetObjectMatrix(owner, read.Placement);
    return read;
}

void LoadTagLabelDefinition(HostCallback& callback) {
    HostCallback::NamedDefinitionBlock load{kTagLabel, false};
    callback.Call(HostCallback::kLoadHostDefinition, &load);
}

// The document's tag defaults are kept per object format; a drip object's
// per kind of drip.
TXString TagTypeOf(RVHandle object) {
    // A type's defaults shown in the pane are a format: no kind of tag.
    if (gSDK->GetObjectTypeCode(object) != RVObjectType::kParametric) return {};
    const RVParametricObj parametric(object);
    TXString tagType = parametric.GetFormatName();
    if (ObjectNumber(object) == RVObjectNumber::kDrip) tagType += parametric.Get(Norvaskel::SharedParam::kType);
    return tagType;
}

// The document's symbol of that name, else the library file's item of that
// name imported into the tag symbol folder. Without a name, the file's first
// item, imported unless the document has a symbol of its name.
RVHandle FindOrImportTagSymbol(const TXString& fileName, TXString symbolName) {
    const SymbolFileList file(fileName);
    RVHandle symbol = nullptr;
    if (symbolName.IsEmpty() && file.Count() > 0) {
        symbolName = file.Name(1);
        if (!gSDK->FindObjectByName(symbolName)) {
            symbol = file.Import(1);
            CShapePaneWidgetAttachTag::MoveSymbolToTagFolder(symbol);
        }
    }
    if (!symbol) symbol = gSDK->FindObjectByName(symbolName);
    if (symbol) return symbol;
    for (int32_t item = 1; item <= file.Count(); ++item) {
        if (!file.Name(item).EqualNoCase(symbolName)) continue;
        symbol = file.Import(item);
        CShapePaneWidgetAttachTag::MoveSymbolToTagFolder(symbol);
        break;
    }
    return symbol;
}

// The tag shows the symbol, and its fields read what the symbol's field map
// gives for the tagged object's kind.
void DrawTagWithSymbol(HostCallback& callback, RVHandle tag, RVHandle symbol,
                       Irrigation::Data::CObjTagLabelAssoc& association) {
    const RVHandle instance = gSDK->CreateSymbolInstance(symbol, {0, 0, 0}, 0);
    HostCallback::ParametricGroupBlock group{tag, instance};
    callback.Call(HostCallback::kSetParametricGroup, &group);
    Irrigation::Data::IProviderTagLabel* provider = association.GetProvider();
    if (!provider) return;
    const uint8_t type = provider->GetObjectType();
    const TXString name = provider->GetObjectName();
    Irrigation::Data::CDataParamAssociation symbolFields(symbol);
    Irrigation::Data::CDataParamAssociation tagFields(tag);
    tagFields.GetParameterMap() = symbolFields.GetObjectParameterMap(type, name);
    tagFields.Save();
}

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
    HostCallback* callback = GetHostCallback();
    if (!callback) return;
    const ContainerPlacement container = ReadContainerPlacement(object);
    LoadTagLabelDefinition(*callback);
    const Irrigation::Data::CDocumentTagLabelFormat defaults(TagTypeOf(object));
    defaults.SetIsForUpdate(false);

    Irrigation::Data::CObjTagLabelAssoc association(object);
    const RVPoint2D position =
        TagLabelPosition(association.GetAnchorPoint(), container.Offset(), defaults.GetShoulderOffset());
    const RVHandle tag = gSDK->CreateParametricAtPoint(kTagLabel, position.x, position.y, 0, 1);
    if (!tag) {
        defaults.SetIsForUpdate(true);
        return;
    }
    RVParametricObj tagLabel(tag);
    // A tag label that did not take every default is half made: it is not
    // attached.
    if (!defaults.ApplyToParametric(tagLabel)) {
        gSDK->DeleteObject(tag, 0);
        defaults.SetIsForUpdate(true);
        return;
    }
    Irrigation::Data::AssociateTagLabel(object, tag);

    const RVHandle symbol = FindOrImportTagSymbol(GetTagSymbolFileName(object), defaults.GetSymbolName());
    if (gSDK->GetObjectTypeCode(symbol) == RVObjectType::kSymbolDefinition)
        DrawTagWithSymbol(*callback, tag, symbol, association);

    defaults.SetIsForUpdate(true);
    if (container.Inside && container.Layer) {
        // A tag label just made of the module's own kind has both parameters.
        RVFC::IgnoreWriteFailure(
            tagLabel.Set(Norvaskel::TagLabelParam::kAssociationOffX, container.Placement.offset.x));
        RVFC::IgnoreWriteFailure(
            tagLabel.Set(Norvaskel::TagLabelParam::kAssociationOffY, container.Placement.offset.y));
    }
    tagLabel.ResetObject();
    gSDK->SetObjectSelected(tag, 0);
}

TXString CShapePaneWidgetAttachTag::GetTagSymbolFileName(RVHandle object) {
    const char* key = "Generic File";
    switch (ObjectNumber(object)) {
        case RVObjectNumber::kController:
            key = "Controllers File";
            break;
        case RVObjectNumber::kDrip:
            key = RVParametricObj(object).Get(Norvaskel::SharedParam::kType) == TXString("Drip Area")
                      ? "Drip Areas File"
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
