/*
 * Reacts to the host's application and document notifications for the module. Init subscribes to
 * every tag in kSubscribed, and OnNotification dispatches by tag. The first activation shows
 * content-folder advice and builds default reports. Document changes stamp the data version and
 * check the settings formats, object notifications run the upgrades, and organisation, class and
 * drawing changes reset the affected objects, each in its own undo step marked to commit.
 * m_activated is the only state kept, so activation work runs once per instance.
 */
#include "entry/updates/CObjUpdateSupport.h"

#include "Filing.h"
#include "annotation/labels/MEPLabelSettings.h"
#include "core/host/InstanceReset.h"
#include "core/host/ModuleRecordFormats.h"
#include "core/host/RecordOperations.h"
#include "core/host/UndoScope.h"
#include "core/kinds/Annotation.h"
#include "core/kinds/Symbols.h"
#include "organisation/reports/DefaultReportBuilder.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/DocumentSettingsCheck.h"
#include "workspace/paths/DocumentPaths.h"

namespace RerureVidez::Extension {
namespace {

using Norvaskel::UndoScope;

constexpr uint32_t kApplicationActivated = RVTag("AppA");
constexpr uint32_t kDocumentDrawn = RVTag("DcUC");
constexpr uint32_t kDocumentObjects = RVTag("PObj");
constexpr uint32_t kOrganisationChanged = RVTag("Orgn");
constexpr uint32_t kDocumentChanged = RVTag("DOCC");
constexpr uint32_t kClassesChanged = RVTag("CLAS");
constexpr uint32_t kWorkspaceChanged = RVTag("NWKS");
constexpr uint32_t kDocumentCopied = RVTag("dcop");
constexpr uint32_t kSubscribed[] = {kApplicationActivated, kDocumentDrawn,  kDocumentObjects,  kOrganisationChanged,
                                    kDocumentChanged,      kClassesChanged, kWorkspaceChanged, kDocumentCopied};

// The data version every document the module meets is stamped with.
constexpr int32_t kDataVersion = 20240401;

// The settings work is needed when any one of these names is not found.
const char* const kSettingsFormats[] = {"ElectricalSettings", "PipingSettings", "DuctSettings"};

// Writes only when the stored version differs, so a document already stamped gets no undo entry
// and no change.
void StampDataVersion() {
    RVFC::RVObjects::RVRecordFormatObj record(Norvaskel::GetOrCreateModuleRecord());
    if (!record || record.GetFieldInt("Version") == kDataVersion) return;
    // The record is given to the undo scope before it is changed, so undoing restores the earlier
    // version.
    const UndoScope recording;
    recording.RecordBeforeModify(record.GetHandle());
    // A stamp that fails is tried again at the document's next change.
    RVFC::IgnoreWriteFailure(record.SetFieldInt("Version", kDataVersion));
}

// The lookup is by name alone, so an object of any type with one of these names counts as present.
bool AnySettingsFormatMissing() {
    HostSDK* sdk = gSDK;
    for (const char* name : kSettingsFormats)
        if (!sdk->FindObjectByName(name)) return true;
    return false;
}

}  // namespace

void CObjUpdateSupport::Init(IObjUpdateSupportContext* context) {
    if (!context) return;
    for (const uint32_t tag : kSubscribed) context->Subscribe(tag);
}

void CObjUpdateSupport::OnNotification(IObjUpdateSupportContext* context) {
    if (!context) return;
    const uint32_t tag = context->GetNotificationTag();
    const int64_t data = context->GetNotificationData();
    switch (tag) {
        case kApplicationActivated:
            // Only an activation with zero data and no earlier one does the work; m_activated is
            // set after the reports, so a later activation skips both.
            if (data != 0 || m_activated) return;
            AdviseContentLibrary();
            Norvaskel::DefaultReportBuilder().CreateDefaultReports(false);
            m_activated = true;
            return;
        case kDocumentObjects:
            OnDocumentObjects();
            return;
        case kOrganisationChanged: {
            // The step is marked to commit, so the reset of all symbol objects becomes one
            // undoable command when it leaves scope.
            UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Updating SymbolObjects");
            step.SetCommit(true);
            Norvaskel::ResetAllInstances(Norvaskel::Kinds::SymbolObject::kName, true);
            return;
        }
        case kDocumentChanged:
            OnDocumentChanged();
            return;
        case kClassesChanged: {
            UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Updating class legends");
            step.SetCommit(true);
            Norvaskel::ResetAllInstances(Norvaskel::Kinds::ClassLegend::kName, true);
            return;
        }
        case kDocumentDrawn: {
            UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Updating segment labels");
            step.SetCommit(true);
            Norvaskel::ResetAllMEPLabels();
            return;
        }
        default:
            // 'NWKS' and 'dcop' ask nothing of this support.
            return;
    }
}

// A document counts as open when the SDK gives a root object.
bool CObjUpdateSupport::IsDocumentOpen() { return gSDK->GetDocumentRoot() != nullptr; }

// True only when a file component exists, the host fills it with the active document's file and
// that file validates.
bool CObjUpdateSupport::ActiveDocumentHasFile() {
    RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
    return file && gSDK->GetActiveDocumentFile(file.get()) && file->Validate() == 0;
}

void CObjUpdateSupport::AdviseContentLibrary() {
    RVFC::RVCOMPtr<FolderInterface> folder(FolderInterface::kID);
    // Returns quietly when the folder cannot be set; only a folder that is set but absent shows
    // the alert.
    if (!folder || folder->SetByLocation(RVFolderSelector::kResources, RVFolderUser::kUser, "Norvaskel") != 0) return;
    if (folder->Exists()) return;
    gSDK->ShowErrorAlert(TXString::LoadLocalized("License", "Alert_Library_Title"),
                         TXString::LoadLocalized("License", "Alert_Library_Advice"));
    // After the alert, the user resources folder itself, set with an empty subfolder name, is
    // revealed if it exists.
    if (folder->SetByLocation(RVFolderSelector::kResources, RVFolderUser::kUser, "") == 0 && folder->Exists())
        folder->Reveal();
}

void CObjUpdateSupport::OnDocumentChanged() {
    // Without a document nothing is stamped and no undo step is opened.
    if (!IsDocumentOpen()) return;
    UndoScope step = UndoScope::Begin(RVUndoEvent::kCommand, "Manage Norvaskel defaults");
    step.SetCommit(true);
    // Paths, version stamp and settings check share one step; the settings check runs only when a
    // format is missing and the document has a file.
    Norvaskel::ApplyDocumentPathsOnOpen();
    StampDataVersion();
    if (AnySettingsFormatMissing() && ActiveDocumentHasFile()) VerifySettingsFormats();
}

void CObjUpdateSupport::OnDocumentObjects() {
    // Upgrades need both a document with a valid file and an open document; legends are converted
    // before settings are checked and systems updated.
    if (!ActiveDocumentHasFile() || !IsDocumentOpen()) return;
    ConvertClassLegends();
    VerifySettingsFormats();
    UpdateOldSystems();
}

void CObjUpdateSupport::VerifySettingsFormats() {
    // Checked again because the method is public and may be called when no document is open.
    if (IsDocumentOpen()) Norvaskel::VerifyDocumentSettings();
}

int16_t CObjUpdateSupport::AskUnitSystem() { return static_cast<int16_t>(Norvaskel::AskUnitProfile()); }

}  // namespace RerureVidez::Extension
