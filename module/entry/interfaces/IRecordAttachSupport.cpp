/*
 * Keeps the user's record mapping rules in an XML file in the user settings folder and hands them
 * out through the singleton interface. The constructor fills the interface's list through
 * LoadRecordMappings, which reaches it by Mappings(). SetMappings replaces that list and then
 * writes it whole with SaveRecordMappings. Both paths find the same file through
 * ResolveMappingFile; the file holds a Records element with one Record per rule, each with Object
 * children named by a Name attribute. RecordAttachRulesStore wraps reading and writing in two
 * lambdas that look the interface up by its identifier on each call.
 */
#include "entry/interfaces/IRecordAttachSupport.h"

#include <algorithm>

#include "Filing.h"
#include "XMLFileInterface.h"
#include "rvfc/RVCOMPtr.h"

namespace RerureVidez::Objects {

// Loading runs in the constructor, so the list is filled before any caller can reach the instance;
// a failed load leaves it empty.
IRecordAttachSupport::IRecordAttachSupport(HostCallback*) { Norvaskel::LoadRecordMappings(*this); }

// Returns a copy, so a caller editing the result changes nothing held until it passes the rules
// back through SetMappings.
Norvaskel::RecordMappingList IRecordAttachSupport::GetMappings() { return m_mappings; }

int32_t IRecordAttachSupport::SetMappings(Norvaskel::RecordMappingList mappings) {
    // The save reads the rules back through Mappings(), so they must be stored before it is
    // called.
    m_mappings = std::move(mappings);
    return Norvaskel::SaveRecordMappings(*this) ? kSaved : kNotSaved;
}

}  // namespace RerureVidez::Objects

namespace Norvaskel {
namespace {

const char* const kModuleFolder = "Norvaskel";
const char* const kFileName = "RecordMapping.xml";

// Points `file` at the mapping file; false when its folder cannot be found.
bool ResolveMappingFile(RVFC::RVCOMPtr<FileInterface>& file) {
    // The folder is the module's folder under the user's settings location; a missing component or
    // a non-zero result ends the search here.
    RVFC::RVCOMPtr<FolderInterface> folder(FolderInterface::kID);
    if (!folder || folder->SetByLocation(RVFolderSelector::kUserSettings, RVFolderUser::kUser, kModuleFolder) != 0)
        return false;
    // The host's full path of a folder ends with a separator.
    TXString fullPath;
    if (folder->GetFullPath(fullPath) != 0) return false;
    // The file name is appended straight to the folder path, which relies on the trailing
    // separator; a missing file component also gives false.
    return file && file->SetByFullPath(fullPath + kFileName) == 0;
}

// Builds one rule from a Record element: each Object child, in document order, adds one entry
// named by its Name attribute.
RecordMapping ReadRule(XMLNodeInterface& record, const TXString& name) {
    RecordMapping rule;
    rule.name = name;
    XMLNodeInterface* object = nullptr;
    // object starts null, so if no child is found and it stays null the loop does not run;
    // otherwise it walks the siblings until null.
    for (record.FindChildElement("Object", object); object; object = object->GetNextSiblingElement()) {
        RecordMappingObject entry;
        object->GetAttribute("Name", entry.name);
        rule.objects.push_back(entry);
    }
    return rule;
}

}  // namespace

// Clears the held rules first, so a second load never adds to old ones; any failing step below
// skips reading and leaves the list empty.
void LoadRecordMappings(RerureVidez::Objects::IRecordAttachSupport& support) {
    RecordMappingList& rules = support.Mappings();
    rules.clear();
    RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
    RVFC::RVCOMPtr<XMLFileInterface> xml(XMLFileInterface::kID);
    XMLNodeInterface* root = nullptr;
    XMLNodeInterface* records = nullptr;
    // The conditions short-circuit, so root is used only after GetRootElement succeeded, and
    // records only after Records was found.
    if (ResolveMappingFile(file) && xml && xml->ReadFromFile(file.get()) == 0 && xml->GetRootElement(root) == 0 &&
        root->FindChildElement("Records", records) == 0) {
        XMLNodeInterface* record = nullptr;
        for (records->FindChildElement("Record", record); record; record = record->GetNextSiblingElement()) {
            TXString name;
            // A Record without a Name attribute is skipped together with its Object children.
            if (record->GetAttribute("Name", name) != 0) continue;
            rules.push_back(ReadRule(*record, name));
        }
    }
    // stable_sort keeps names that differ only in case in file order, e.g. "pipe" read before
    // "Pipe" stays first; on a failed read it sorts an empty list.
    std::stable_sort(rules.begin(), rules.end(),
                     [](const RecordMapping& a, const RecordMapping& b) { return a.name.LessNoCase(b.name); });
}

// Builds a new document in memory and writes only at the end, so a failure before WriteToFile
// returns false without touching the file.
bool SaveRecordMappings(const RerureVidez::Objects::IRecordAttachSupport& support) {
    RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
    if (!ResolveMappingFile(file)) return false;
    RVFC::RVCOMPtr<XMLFileInterface> xml(XMLFileInterface::kID);
    XMLNodeInterface* root = nullptr;
    if (!xml || xml->CreateNew(kModuleFolder) != 0 || xml->GetRootElement(root) != 0) return false;

    XMLNodeInterface* records = nullptr;
    // If Records cannot be added, the document is still written, with no rules in it.
    if (root->AddChildElement("Records", records) == 0) {
        for (const RecordMapping& rule : support.Mappings()) {
            XMLNodeInterface* record = nullptr;
            // A Record that cannot be added drops that rule and its objects; later rules are still
            // written.
            if (records->AddChildElement("Record", record) != 0) continue;
            record->SetAttribute("Name", rule.name);
            for (const RecordMappingObject& entry : rule.objects) {
                XMLNodeInterface* object = nullptr;
                if (record->AddChildElement("Object", object) == 0) object->SetAttribute("Name", entry.name);
            }
        }
    }
    return xml->WriteToFile(file.get(), 0) == 0;
}

// Each lambda looks the interface up when called, so the store holds no pointer to it.
RecordRulesStore RecordAttachRulesStore() {
    RecordRulesStore store;
    store.read = []() -> std::optional<RecordMappingList> {
        RVFC::RVCOMPtr<RerureVidez::Objects::IRecordAttachSupport> support(
            RerureVidez::Objects::IRecordAttachSupport::kID);
        // nullopt tells the caller the interface could not be had, unlike an empty list, which
        // means there are no rules.
        if (!support) return std::nullopt;
        return support->GetMappings();
    };
    store.write = [](const RecordMappingList& rules) {
        RVFC::RVCOMPtr<RerureVidez::Objects::IRecordAttachSupport> support(
            RerureVidez::Objects::IRecordAttachSupport::kID);
        // Only kSaved counts as success; with kNotSaved write returns false although the interface
        // now holds the new rules.
        return support && support->SetMappings(rules) == RerureVidez::Objects::IRecordAttachSupport::kSaved;
    };
    return store;
}

}  // namespace Norvaskel
