#pragma once
// The stand-in host: one engine owns the open document, the component model,
// undo, alerts and resources, and answers the module through HostSDK and the
// host callback. Tests and rvhost drive it directly.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AlertLog.h"
#include "ComponentRegistry.h"
#include "ContextMenuHost.h"
#include "CurrentDocument.h"
#include "Document.h"
#include "EditGestures.h"
#include "HandleHost.h"
#include "HostCallback.h"
#include "HostCommands.h"
#include "HostConfig.h"
#include "HostJournal.h"
#include "HostServices.h"
#include "HostSession.h"
#include "HostSettings.h"
#include "LayerViews.h"
#include "MenuHost.h"
#include "ModuleLibrary.h"
#include "ObjectInfoPalette.h"
#include "ObjectTypes.h"
#include "ParametricHost.h"
#include "ProgressDialogLog.h"
#include "ReferenceDocuments.h"
#include "ResourceLibrary.h"
#include "SavedSettingsStore.h"
#include "ScriptHost.h"
#include "SolidCache.h"
#include "StringTables.h"
#include "ToolHost.h"
#include "UndoManager.h"
#include "UpdateSupports.h"
#include "Workspaces.h"
#include "dialogs/DialogHost.h"

class HostSDK;

namespace StandIn {

class EngineSDK;
class MemoryPartition;

class Engine final : public ReferenceSwitch {
public:
    using Config = HostConfig;
    // Resource roots from RVHOST_HOST_RESOURCES / RVHOST_MODULE_RESOURCES, else
    // the folders of the source tree this engine was built from.
    static Config DefaultConfig();

    explicit Engine(Config config = DefaultConfig());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Loads a module library and lets it register (-3). False with `error` set
    // when it cannot be loaded.
    bool LoadModule(const std::string& path, std::string& error);
    // A module linked into the host program, registered the same way.
    ModuleLibrary& AddModule(const ModuleLibrary::Entry& entry, const std::string& name);
    // Calls an entry directly, as the host does for -3 to -6.
    int32_t CallModule(ModuleLibrary& module, int32_t action, const RVGUID* id, IRVUnknown** object);
    const std::vector<std::unique_ptr<ModuleLibrary>>& Modules() const { return m_modules; }

    Document& GetDocument() { return m_current.Get(); }
    // The open document as services keep it: it follows the document the
    // user works in.
    CurrentDocument& Current() { return m_current; }
    // Replaces the open document by a new empty one; undo history goes with it.
    void NewDocument();
    // Writes the open document to a file; on failure the file keeps what it
    // held before and `error` says why.
    bool SaveDocument(const std::filesystem::path& path, std::string& error);
    // Replaces the open document by the one in the file (new handles, same
    // internal indices and names). A file that cannot be read whole leaves
    // the open document as it was and sets `error`.
    bool OpenDocument(const std::filesystem::path& path, std::string& error);
    // Makes a reference document current: the one in the file, or a new
    // empty one for an empty path (ReferenceDocuments.h). False, with nothing
    // changed and `error` set, while one is current already or when the file
    // cannot be read.
    bool OpenReferenceDocument(const std::filesystem::path& file, bool readOnly, std::string& error) override;
    // Writes the reference document to `file` (not when opened read-only or
    // for an empty path), then makes the user's document current again.
    // False with `error` set when none is current or the write failed; the
    // user's document comes back in either case.
    bool CloseReferenceDocument(const std::filesystem::path& file, std::string& error) override;
    ReferenceDocuments& References() { return m_references; }

    RVHandle Handle(ObjectId id) const { return m_current.Handle(id); }
    ObjectId Resolve(RVHandle handle) const { return m_current.Resolve(handle); }

    // The open document's undo history.
    UndoManager& Undo() { return m_current.Undo(); }
    // The solids of the open document's bodies, as the geometry kernel built
    // them: tests read a body's volume, bounds and validity here.
    SolidCache& Solids() { return m_solids; }

    // Where the SDK's creation calls put new objects (CurrentDocument.h).
    ObjectId CreationContainer() const { return m_current.CreationContainer(); }
    // The host's recalculation of an object: what the module makes meanwhile
    // lands inside it. Recalculations nest.
    class Regeneration : public CurrentDocument::Regeneration {
    public:
        Regeneration(Engine& engine, ObjectId object) : CurrentDocument::Regeneration(engine.m_current, object) {}
    };
    AlertLog& Alerts() { return m_alerts; }
    ComponentRegistry& Components() { return *m_components; }
    StringTables& Strings() { return m_strings; }
    HostSettings& Settings() { return m_settings; }
    // The object-info palette.
    ObjectInfoPalette& Panes() { return m_palette; }
    // Resources of the document and of library documents, and the resource
    // lists handed out.
    ResourceLibrary& Library() { return m_library; }
    // What object types tell about their parameters.
    ObjectTypes& Types() { return m_types; }
    // Kept by the host for the user: they outlive every document.
    SavedSettingsStore& SavedSettings() { return m_savedSettings; }
    DialogHost& Dialogs() { return m_dialogs; }
    HostSDK& SDK();
    HostCallback* Callback() { return &m_callback; }
    const Config& GetConfig() const { return m_config; }
    // What the module asked of the host, for tests to look at.
    HostJournal& Journal() { return m_journal; }
    // How the open document is viewed; starts over with every document.
    LayerViews& Views() { return m_views; }
    // The parametric object types modules declared, their recalculation and
    // the drags of their objects.
    ParametricHost& Parametrics() { return m_parametrics; }
    ExtensionServices& Extensions() { return m_extensionServices; }
    // The menu commands the modules registered, run as the user chooses them.
    MenuHost& Menus() { return m_menus; }
    // The menu commands run by name: the host's own, with their log.
    HostCommands& Commands() { return m_commands; }
    ToolHost& Tools() { return m_tools; }
    // The routines of the modules' script libraries, called as a script does.
    ScriptHost& Scripts() { return m_scripts; }
    // The user's workspaces and the current one.
    Workspaces& WorkspaceFiles() { return m_workspaces; }
    // The cursor handles of parametric objects, pressed and dragged.
    HandleHost& Handles() { return m_handles; }
    // The context menus of objects.
    ContextMenuHost& ContextMenus() { return m_contextMenus; }
    // The current tool, the open document's file, the definition being edited.
    HostSession& Session() { return m_session; }
    // The modules' object-update supports and what they watch.
    UpdateSupports& Updates() { return m_updates; }
    // The user's copy and delete of objects.
    EditGestures& Gestures() { return m_gestures; }
    // What the host's progress dialogs showed; whether the host offers them.
    ProgressDialogLog& ProgressDialogs() { return m_progressDialogs; }

private:
    static int32_t HostFunction(int32_t function, void* block, void* host);
    // Makes `document` the open one, with an undo history of its own.
    void Install(std::unique_ptr<Document> document);

    Config m_config;
    CurrentDocument m_current;
    SolidCache m_solids;  // of the current document
    HostJournal m_journal;
    AlertLog m_alerts;
    StringTables m_strings;
    HostSettings m_settings;
    SavedSettingsStore m_savedSettings;
    DialogHost m_dialogs;
    HostCallback m_callback;
    std::unique_ptr<MemoryPartition> m_partition;
    // Each part gets the parts it works with as references; a part may name
    // one declared after it, as none uses another while it is made.
    std::unique_ptr<ComponentRegistry> m_components;
    std::unique_ptr<EngineSDK> m_sdk;
    std::vector<std::unique_ptr<ModuleLibrary>> m_modules;
    ObjectInfoPalette m_palette{m_current, m_parametrics, m_updates, m_types};
    ResourceLibrary m_library{m_current, m_alerts};
    ObjectTypes m_types;
    ExtensionServices m_extensionServices{m_current, m_parametrics, *m_components};
    MenuHost m_menus{m_parametrics, *m_components};
    HostCommands m_commands{m_current, m_views, SDK(), m_menus};
    ToolHost m_tools{m_current, m_parametrics, *m_components, m_session, SDK()};
    ScriptHost m_scripts{m_current, m_parametrics, *m_components};
    Workspaces m_workspaces{m_config};
    HandleHost m_handles{m_current, m_parametrics};
    ContextMenuHost m_contextMenus{m_current, m_parametrics};
    ParametricHost m_parametrics{m_current, m_tools, m_updates, *m_components,
                                 m_strings, m_types, m_journal, m_extensionServices};
    LayerViews m_views;
    HostSession m_session;
    ProgressDialogLog m_progressDialogs;
    UpdateSupports m_updates{*m_components, SDK()};
    EditGestures m_gestures{m_current, m_parametrics, m_updates, SDK()};
    ReferenceDocuments m_references;
};

}  // namespace StandIn
