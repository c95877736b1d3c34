#include "Engine.h"

#include <cstdlib>

#include "DocumentFile.h"
#include "Filing.h"
#include "HostCallback.h"
#include "HostIfcData.h"
#include "HostImages.h"
#include "HostInternalIndex.h"
#include "HostObjectLock.h"
#include "HostServices.h"
#include "HostWorkspaces.h"
#include "MemoryPartition.h"
#include "ObjectHostFunctions.h"
#include "ResourceContent.h"
#include "Slabs.h"
#include "dialogs/DialogLayoutFile.h"
#include "filing/HostChoosers.h"
#include "filing/HostFile.h"
#include "filing/HostFolder.h"
#include "filing/HostRawFile.h"
#include "sdk/EngineSDK.h"
#include "workbook/EngineWorkbook.h"
#include "xml/HostXMLFile.h"

namespace StandIn {

Engine::Config Engine::DefaultConfig() {
    Config config;
    const char* host = std::getenv("RVHOST_HOST_RESOURCES");
    const char* module = std::getenv("RVHOST_MODULE_RESOURCES");
    // A variable that is unset or set to an empty string falls back to the compiled-in default.
    config.hostResources = host && *host ? host : RVHOST_DEFAULT_HOST_RESOURCES;
    config.moduleResources = module && *module ? module : RVHOST_DEFAULT_MODULE_RESOURCES;
    // The user's resources folder is the module resource root just chosen.
    config.folders[{RVFolderSelector::kResources, RVFolderUser::kUser}] = config.moduleResources;
    return config;
}

// Members are built in their declaration order in the header, not in the order of this list.
// m_callback carries this, so HostFunction can find the engine again.
Engine::Engine(Config config)
    : m_config(std::move(config)),
      m_strings(m_config.hostResources, m_config.moduleResources),
      m_callback{&Engine::HostFunction, this},
      m_partition(std::make_unique<MemoryPartition>("RVMainPartition")),
      m_components(std::make_unique<ComponentRegistry>(&m_callback)),
      m_sdk(std::make_unique<EngineSDK>(*this)) {
    // The lambda is asked each time it is needed, so it reflects whether the parametric host is
    // recalculating at that moment.
    m_current.SetRecalculating([this] { return m_parametrics.Recalculating(); });
    ComponentRegistry& components = *m_components;
    // AddHostInterface hands out an object the engine keeps. Each factory below makes a new object
    // every time it is called.
    components.AddHostInterface(HostSDK::kID, m_sdk.get());
    components.AddHostFactory(FolderInterface::kID,
                              [this] { return std::make_unique<HostFolder>(m_config, m_session); });
    components.AddHostFactory(FileInterface::kID, [this] { return std::make_unique<HostFile>(m_config); });
    components.AddHostFactory(RawFileInterface::kID, [] { return std::make_unique<HostRawFile>(); });
    components.AddHostFactory(InternalIndexInterface::kID,
                              [this] { return std::make_unique<HostInternalIndex>(m_current); });
    components.AddHostFactory(ObjectLockInterface::kID, [this] { return std::make_unique<HostObjectLock>(m_current); });
    components.AddHostInterface(HostExtensionServices::kID, &m_extensionServices);
    components.AddHostFactory(FileLookupInterface::kID, [this] { return std::make_unique<FileLookup>(m_config); });
    components.AddHostFactory(IResourceContent::kID,
                              [this] { return std::make_unique<ResourceContent>(m_current, m_library, m_config); });
    components.AddHostFactory(XMLFileInterface::kID, [] { return std::make_unique<HostXMLFile>(); });
    components.AddHostFactory(HostWorkbook::kID, [] { return std::make_unique<EngineWorkbook>(); });
    components.AddHostFactory(ProgressInterface::kID,
                              [this] { return std::make_unique<HostProgress>(m_journal.Progress()); });
    components.AddHostFactory(HostProgressDialog::kID, [this]() -> std::unique_ptr<IRVUnknown> {
        // When progress dialogs are not offered, a request for this interface gets nothing.
        if (!m_progressDialogs.Offered()) return nullptr;
        return std::make_unique<HostProgressDialogObject>(m_progressDialogs);
    });
    components.AddHostFactory(IfcDataInterface::kID,
                              [this] { return std::make_unique<HostIfcData>(m_current, m_parametrics); });
    components.AddHostFactory(ImageInterface::kID, [this] { return std::make_unique<HostImages>(m_strings); });
    components.AddHostFactory(WorkspaceIdService::kID,
                              [this] { return std::make_unique<HostWorkspaceIds>(m_menus, m_tools, m_workspaces); });
    components.AddHostFactory(WorkspaceEditService::kID,
                              [this] { return std::make_unique<HostWorkspaceEditor>(m_menus, m_tools, m_workspaces); });
    components.AddHostFactory(FileChooserInterface::kID, [this] {
        return std::make_unique<HostFileChooser>(ChooserHost{m_dialogs, m_session, m_config});
    });
    components.AddHostFactory(FolderChooserInterface::kID, [this] {
        return std::make_unique<HostFolderChooser>(ChooserHost{m_dialogs, m_session, m_config});
    });
    components.AddHostFactory(SlabsInterface::kID, [this] { return std::make_unique<HostSlabs>(m_current); });
    components.AddHostFactory(MenuCommandsInterface::kID,
                              [this] { return std::make_unique<HostMenuCommands>(m_commands); });
    components.AddHostFactory(DialogLayoutInterface::kID,
                              [this] { return std::make_unique<HostDialogLayouts>(m_dialogs, m_config); });
}

Engine::~Engine() {
    // The host quits: the running tool ends first, while the module is there.
    m_tools.Deactivate();
    // Supports stop before components are released. Modules are deinitialised only after their
    // components are gone, and the registry itself goes last.
    m_updates.Stop();
    m_components->ReleaseAll();
    for (auto& module : m_modules) module->Deinit();
    m_components.reset();
}

HostSDK& Engine::SDK() { return *m_sdk; }

bool Engine::LoadModule(const std::string& path, std::string& error) {
    auto module = ModuleLibrary::Open(path, error);
    if (!module) return false;
    ModuleLibrary& loaded = *module;
    // The module is moved into m_modules before it registers. `loaded` stays valid, because the
    // vector owns a pointer and the library itself does not move.
    m_modules.push_back(std::move(module));
    CallModule(loaded, PluginModule::kActionRegister, nullptr, nullptr);
    // Declarations are read again after each registration, so the parametric types the new module
    // declared are known.
    m_parametrics.ReadDeclarations();
    return true;
}

ModuleLibrary& Engine::AddModule(const ModuleLibrary::Entry& entry, const std::string& name) {
    m_modules.push_back(ModuleLibrary::FromEntry(entry, name));
    ModuleLibrary& module = *m_modules.back();
    CallModule(module, PluginModule::kActionRegister, nullptr, nullptr);
    m_parametrics.ReadDeclarations();
    return module;
}

int32_t Engine::CallModule(ModuleLibrary& module, int32_t action, const RVGUID* id, IRVUnknown** object) {
    // The registration context tells the registry which module registers.
    return module.Main(action, action == PluginModule::kActionRegister ? &module : nullptr, id, object, &m_callback);
}

void Engine::Install(std::unique_ptr<Document> document) {
    // A tool works on the document it was chosen in.
    m_tools.Deactivate();
    // The cache holds the old document's solids. The regenerations, parametric requests, views,
    // file and edited definition all belonged to it too.
    m_solids.Clear();
    m_journal.Regenerations().clear();
    m_parametrics.ForgetRequests();
    m_views = {};
    m_session.documentFile.clear();
    m_session.editedDefinition = 0;
    // The document is replaced last, after everything that referred to the old one is cleared.
    m_current.Replace(std::move(document));
}

void Engine::NewDocument() {
    m_palette.Close();
    Install(std::make_unique<Document>());
}

bool Engine::SaveDocument(const std::filesystem::path& path, std::string& error) {
    if (!DocumentFile::Save(m_current.Get(), path, error)) return false;
    // Set only after a successful save, and made absolute so that a later change of working folder
    // does not change it.
    m_session.documentFile = std::filesystem::absolute(path);
    return true;
}

bool Engine::OpenDocument(const std::filesystem::path& path, std::string& error) {
    std::unique_ptr<Document> opened = DocumentFile::Open(path, error);
    // Install runs only for a document read whole, so a failed open leaves everything as it was.
    if (!opened) return false;
    Install(std::move(opened));
    // This comes after Install, which clears the file name.
    m_session.documentFile = std::filesystem::absolute(path);
    return true;
}

bool Engine::OpenReferenceDocument(const std::filesystem::path& file, bool readOnly, std::string& error) {
    // Only one reference document can be current at a time.
    if (m_references.Open()) {
        error = "a reference document is current already";
        return false;
    }
    // An empty path makes a new document and leaves `error` untouched.
    std::unique_ptr<Document> reference = file.empty() ? std::make_unique<Document>() : DocumentFile::Open(file, error);
    if (!reference) return false;
    ReferenceDocuments::Aside& aside = m_references.m_aside;
    // The reference document's history is built on it before the document moves into the aside
    // slot.
    aside.undo = std::make_unique<UndoManager>(*reference);
    aside.document = std::move(reference);
    // After the exchange, the aside slot holds the user's document and its undo history, and the
    // reference document is current.
    m_current.Exchange(aside.document, aside.undo);
    // Each exchange stores the user's value aside and starts the reference document fresh; an
    // empty path stays empty rather than being made absolute.
    aside.views = std::exchange(m_views, {});
    aside.documentFile = std::exchange(m_session.documentFile, file.empty() ? file : std::filesystem::absolute(file));
    aside.editedDefinition = std::exchange(m_session.editedDefinition, 0);
    aside.regenerations = std::exchange(m_journal.Regenerations(), {});
    m_parametrics.SetRequestsAside();
    m_references.m_readOnly = readOnly;
    return true;
}

bool Engine::CloseReferenceDocument(const std::filesystem::path& file, std::string& error) {
    if (!m_references.Open()) {
        error = "no reference document is current";
        return false;
    }
    // This is true without writing when opened read-only or given an empty path. The save runs
    // before the exchange, so it writes the reference document.
    const bool written = m_references.m_readOnly || file.empty() || DocumentFile::Save(m_current.Get(), file, error);
    ReferenceDocuments::Aside& aside = m_references.m_aside;
    // Swapping back leaves the reference document and its history in the aside slot.
    m_current.Exchange(aside.document, aside.undo);
    // The reference document's history goes before the document it watches.
    aside.undo.reset();
    m_views = std::move(aside.views);
    m_session.documentFile = std::move(aside.documentFile);
    m_session.editedDefinition = aside.editedDefinition;
    m_journal.Regenerations() = std::move(aside.regenerations);
    m_parametrics.TakeRequestsBack();
    // Clearing the slot destroys the reference document after its history has gone.
    aside = {};
    // The user's document is already back whether or not the write succeeded.
    return written;
}

int32_t Engine::HostFunction(int32_t function, void* block, void* host) {
    auto* engine = static_cast<Engine*>(host);
    // `host` is the engine set in m_callback; a null engine or block gives -1.
    if (!engine || !block) return -1;
    switch (function) {
        case HostCallback::kGetComponentServices: {
            auto* request = static_cast<HostCallback::ComponentServicesBlock*>(block);
            engine->m_journal.NoteSDKVersion(request->sdkVersion);
            request->services = engine->m_components.get();
            return 0;
        }
        case HostCallback::kGetMemoryPartition: {
            auto* request = static_cast<HostCallback::MemoryPartitionBlock*>(block);
            // Only the identifier "RVMainPartition" is known; a null or different identifier gets
            // a null partition and -1.
            const bool known = request->identifier && std::string(request->identifier) == "RVMainPartition";
            request->partition = known ? static_cast<RVMM::Partition*>(engine->m_partition.get()) : nullptr;
            return known ? 0 : -1;
        }
        case HostCallback::kAllocateMemory: {
            auto* request = static_cast<HostCallback::MemoryBlock*>(block);
            request->memory = engine->m_partition->Allocate(request->size);
            // A failed allocation leaves memory null and returns -1.
            return request->memory ? 0 : -1;
        }
        case HostCallback::kFreeMemory:
            engine->m_partition->Free(static_cast<HostCallback::MemoryBlock*>(block)->memory);
            return 0;
        case HostCallback::kCreateDialog:
        case HostCallback::kCreateResizableDialog:
        case HostCallback::kSetFirstLayoutItem:
        case HostCallback::kSetFirstGroupItem:
        case HostCallback::kSetRightItem:
        case HostCallback::kSetBelowItem:
        case HostCallback::kCreateRightStaticText:
        case HostCallback::kCreatePullDownMenu:
            // The dialog-building functions go to the dialog host.
            return engine->m_dialogs.HostFunction(function, block);
        default:
            // Every other function is answered against the current document.
            return CallObjectHostFunction(engine->m_current, function, block);
    }
}

}  // namespace StandIn
