#include "entry/updates/CRecordUpdateSupport.h"

#include "entry/interfaces/IRecordAttachSupport.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/RVRecordObj.h"
#include "rvfc/SDKLayer.h"

namespace RerureVidez::Extension {
namespace {

using Norvaskel::RecordMapping;
using Norvaskel::RecordMappingObject;

// Walls are the host's own objects, watched by their type; the name must be
// written exactly so.
const char* const kWallName = "Wall";

// Records of a plain format can be attached; a parametric object's format
// belongs to its objects alone.
bool IsAttachableFormat(RVHandle format) {
    return format && gSDK->GetObjectTypeCode(format) == RVObjectType::kRecordFormat &&
           !RVFC::RVObjects::RVRecordFormatObj(format).IsParametricFormat();
}

}  // namespace

void CRecordUpdateSupport::Init(IObjUpdateSupportContext* context) {
    RVFC::RVCOMPtr<Objects::IRecordAttachSupport> attach(Objects::IRecordAttachSupport::kID);
    HostSDK* sdk = gSDK;
    if (!attach || !context) return;
    m_mappings = attach->GetMappings();

    TXStringArray refused;
    for (auto rule = m_mappings.begin(); rule != m_mappings.end();) {
        // A format that is missing now may come with a later document; one
        // that cannot carry records never will.
        const RVHandle format = sdk->FindObjectByName(rule->name);
        if (format && sdk->GetObjectTypeCode(format) == RVObjectType::kRecordFormat && !IsAttachableFormat(format)) {
            rule = m_mappings.erase(rule);
            continue;
        }
        for (auto entry = rule->objects.begin(); entry != rule->objects.end();) {
            if (RegisterObjectEntry(context, *entry)) {
                ++entry;
                continue;
            }
            refused.push_back(entry->name);
            entry = rule->objects.erase(entry);
        }
        ++rule;
    }
    if (refused.empty()) return;
    TXString advice = TXString::LoadLocalized("OrganisationRecords", "Alert_UnrecognisedObjects");
    for (const TXString& name : refused) advice += "\n- " + name;
    sdk->ShowInformationAlert(TXString::LoadLocalized("OrganisationRecords", "menu_title"), advice, 0);
}

bool CRecordUpdateSupport::RegisterObjectEntry(IObjUpdateSupportContext* context, RecordMappingObject& entry) {
    for (const RecordMappingObject& registered : m_registered)
        if (registered.name.EqualNoCase(entry.name)) return false;
    // A name the host refuses stays registered, so later mappings fail on it too.
    m_registered.push_back(entry);
    entry.typeCode = entry.name == kWallName ? context->WatchObjectType(RVObjectType::kWall)
                                             : context->WatchUniversalName(entry.name);
    m_registered.back().typeCode = entry.typeCode;
    return entry.typeCode != -1;
}

void CRecordUpdateSupport::OnObjectEvent(IObjUpdateSupportContext* context) {
    HostSDK* sdk = gSDK;
    if (!context || context->GetEventKind() != RVObjectEvent::kCreated) return;
    const int16_t id = context->GetRegistrationId();
    for (const RecordMapping& rule : m_mappings)
        for (const RecordMappingObject& entry : rule.objects) {
            if (entry.typeCode != id) continue;
            const RVFC::RVObjects::RVObject object(context->GetObject());
            const RVHandle format = sdk->FindObjectByName(rule.name);
            if (!object || !IsAttachableFormat(format) || object.FindAttachedRecord(rule.name)) continue;
            RVFC::RVObjects::RVRecordObj(rule.name, object.GetHandle());
        }
}

}  // namespace RerureVidez::Extension
