/*
 * Builds each of the module's record formats on first request and hands back the existing one
 * afterwards. Two formats are made field by field through the record-format object. The others go
 * through GetOrCreateRecordFormat with a list of field definitions and their defaults.
 */
#include "core/host/ModuleRecordFormats.h"

#include "core/host/RecordFieldDefinition.h"
#include "core/host/RecordOperations.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {

using RVFC::RVObjects::RVRecordFormatObj;

namespace {

// Formats made directly, fields in the order given; not recorded for undo.
// Null when a field could not be added: a format without its fields would
// be taken as complete by every later call. Null too when an object of
// another kind holds the name.
template <class AddFields>
RVHandle GetOrCreateDirect(const TXString& name, AddFields addFields) {
    HostSDK* sdk = gSDK;
    // A found format is returned as it is, without its fields being checked; an object of another
    // kind under the name gives null rather than a second object.
    if (const RVHandle existing = sdk->FindObjectByName(name))
        return sdk->GetObjectTypeCode(existing) == RVObjectType::kRecordFormat ? existing : nullptr;
    RVRecordFormatObj format = RVRecordFormatObj::Create(name);
    if (!format) return nullptr;
    // The half-built format is deleted so that the name stays free and the next call tries again.
    if (!addFields(format)) {
        format.DeleteObject(false);
        return nullptr;
    }
    // Formats made here are hidden from the host's format lists.
    sdk->SetObjectPropertyByCode(format.GetHandle(), RVPropertyCode::kShownInFormatLists, false);
    return format.GetHandle();
}

RVHandle GetOrCreateFromDefinitions(const TXString& name, bool listed, const RecordFieldDefinitions& definitions) {
    RVHandle format = nullptr;
    // The call fills `format` by reference; its boolean result alone decides whether that handle
    // is returned.
    return GetOrCreateRecordFormat(name, listed, format, definitions) ? format : nullptr;
}

// A text field with an empty default.
RecordFieldDefinition Text() { return {RVFieldType::kText, TXString()}; }

}  // namespace

RVHandle GetOrCreateModuleRecord() {
    // The format is named after the resource folder; a negative result from AddIntField counts as
    // failure and makes the lambda return false.
    return GetOrCreateDirect(GetResourceFolderName(),
                             [](RVRecordFormatObj& format) { return format.AddIntField("Version", -1) >= 0; });
}

RVHandle GetOrCreateOrganisationObjectsRecord() {
    return GetOrCreateFromDefinitions(
        "OrganisationObjects", false,
        {{"Descend", {RVFieldType::kInteger, int32_t(64)}}, {"Selector", {RVFieldType::kInteger, int32_t(3)}}});
}

RVHandle GetOrCreateSymbolObjectLabelRecord() {
    return GetOrCreateFromDefinitions("SymbolObject_Label", true,
                                      {{"CoordinateX", Text()},
                                       {"CoordinateY", Text()},
                                       {"CoordinateZ", Text()},
                                       {"CoordinateXY", Text()},
                                       {"CoordinateXYZ", Text()},
                                       {"ID", {RVFieldType::kInteger, int32_t(0)}},
                                       {"PolyName", Text()},
                                       {"SpaceBuilding", Text()},
                                       {"SpaceRoomName", Text()},
                                       {"SpaceRoomNumber", Text()}});
}

RVHandle GetOrCreateSymbolObjectFieldsRecord() {
    return GetOrCreateFromDefinitions("SymbolObject_Fields", true,
                                      {{"Long", {RVFieldType::kInteger, int32_t(0)}},
                                       {"Area", {RVFieldType::kArea, 0.0}},
                                       {"Angle", {RVFieldType::kAngle, 0.0}},
                                       {"Volume", {RVFieldType::kVolume, 0.0}}});
}

RVHandle GetOrCreatePathManagerRecord() {
    // Both fields must be added; when the first fails, the && short circuit skips the second.
    return GetOrCreateDirect("NK_R_PathManager", [](RVRecordFormatObj& format) {
        return format.AddBoolField("IsActive", false) >= 0 && format.AddTextField("GlobalPath", "") >= 0;
    });
}

}  // namespace Norvaskel
