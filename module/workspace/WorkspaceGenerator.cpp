/*
 * Builds the module's menu and palette into a copy of the current workspace. GenerateWorkspace
 * names the copy, asks the user, and opens the current workspace file. It then runs a Builder
 * through ReplaceOldOnes, AddMenu and AddPalette, and saves under the new name only when the
 * builder's pending status is still 0. Builder routes host calls through Step, so the first
 * failing status is kept and every later guarded step is skipped; a shared counter numbers menu
 * items and tools in the order they are added. The free functions add single items, separators,
 * tools and icons, reusing known identifiers where they can and reading a command's chunk texts
 * from the registered menu extensions.
 */
#include "workspace/WorkspaceGenerator.h"

#include <iterator>

#include "IExtension.h"
#include "IMenuChunkProvider.h"
#include "ImageInterface.h"
#include "WorkspaceServices.h"
#include "core/kinds/Annotation.h"
#include "core/kinds/Components.h"
#include "core/kinds/Connectors.h"
#include "core/kinds/Electrical.h"
#include "core/kinds/Equipment.h"
#include "core/kinds/Placeholders.h"
#include "core/kinds/Symbols.h"
#include "rvfc/HostStrings.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

namespace Norvaskel {
namespace {

// Every host result is compared against this value, and only this value lets the builder go on.
constexpr int32_t kDone = 0;
// This is the status the code gives itself when a needed pointer came back null with no error
// reported.
constexpr int32_t kMissing = 1;
constexpr const char* kModuleTitle = "Norvaskel";
// Appended to the workspace name to form the copy's name; WorkspaceNamesFor strips a trailing one
// first, so it is not doubled on a later run.
constexpr const char* kSuffix = "_Norvaskel";
// The identifiers the module's menu and palette are made under: they mark
// them as the module's own, so a later run replaces them and never a menu or
// palette of the user's that bears the same title.
constexpr const char* kMenuIdentifier = "com.norvaskel.workspace.menu";
constexpr const char* kPaletteIdentifier = "com.norvaskel.workspace.palette";
// The host's alert string file, read for the message shown when the workspace file cannot be
// opened.
constexpr const char* kHostAlerts = "Rerurevidez/Strings/600 VanillaAlert.rvstrings";

// One palette cell: a tool set title, its tools in order, and the path of the set's icon image.
struct ToolSetRow {
    const char* title;
    std::vector<WorkspaceToolEntry> tools;
    const char* icon;
};

// The palette's tool sets, cell by cell; tools in brackets of the table
// stand stacked under the cell's tool.
const std::vector<ToolSetRow>& ToolSets() {
    // The rows are built on the first call and kept. The same tool may sit in more than one set,
    // as MechanicalEquipment and MEPLabel do, and each placement gets its own tool item and
    // number.
    static const std::vector<ToolSetRow> rows = {
        {"Utilities",
         {{Kinds::SymbolObject::Tool::kName, {}},
          {Kinds::ClassLegend::Tool::kName, {}},
          {Kinds::Guideline::Tool::kName, {}}},
         "Norvaskel/images/ToolSetIcons/ToolSetIcon_Tools.png"},
        {"Ducting Engineering",
         {{Kinds::DuctComponent::Tool::kName, {}},
          {Kinds::DuctPlaceholder::Tool::kName, {}},
          {Kinds::DuctFlexibleSegment::Tool::kName, {}},
          {Kinds::AirTerminal::Tool::kName, {}},
          {Kinds::DuctAccessory::Tool::kName, {}},
          {Kinds::MechanicalEquipment::Tool::kName, {}},
          {Kinds::MEPLabel::Tool::kName, {}}},
         "Norvaskel/images/ToolSetIcons/ToolSetIcon_DuctingEngineering.png"},
        {"Piping Engineering",
         {{Kinds::PipeComponent::Tool::kName, {}},
          {Kinds::PipePlaceholder::Tool::kName, {}},
          {Kinds::PipeFlexibleSegment::Tool::kName, {}},
          {Kinds::Radiator::Tool::kName, {}},
          {Kinds::PipeAccessory::Tool::kName, {}},
          {Kinds::PlumbingFixture::Tool::kName, {}},
          {Kinds::MechanicalEquipment::Tool::kName, {}},
          {Kinds::MEPLabel::Tool::kName, {}}},
         "Norvaskel/images/ToolSetIcons/ToolSetIcon_PipingEngineering.png"},
        {"Electrical Engineering",
         {{Kinds::CableCarrierComponent::Tool::kName, {}},
          {Kinds::CableCarrierPlaceholder::Tool::kName, {}},
          {Kinds::ElectricalFixture::Tool::kName,
           {Kinds::LightingFixture::Tool::kName, Kinds::ElectricalSwitch::Tool::kName,
            Kinds::ElectricalDevice::Tool::kName, Kinds::JunctionBox::Tool::kName}},
          {Kinds::DataDevice::Tool::kName,
           {Kinds::TelephoneDevice::Tool::kName, Kinds::CommunicationDevice::Tool::kName,
            Kinds::SecurityDevice::Tool::kName, Kinds::FireAlarmDevice::Tool::kName,
            Kinds::NurseCallDevice::Tool::kName, Kinds::DataSwitch::Tool::kName}},
          {Kinds::BranchPanel::Tool::kName, {Kinds::SwitchBoard::Tool::kName, Kinds::DataPanel::Tool::kName}},
          {Kinds::PanelDiagram::Tool::kName, {}},
          {Kinds::CircuitDiagram::Tool::kName, {}},
          {Kinds::MEPLabel::Tool::kName, {}}},
         "Norvaskel/images/ToolSetIcons/ToolSetIcon_ElectricalEngineering.png"},
        {"Connectors",
         {{Kinds::ElectricalConnector::Tool::kName, {}},
          {Kinds::CableCarrierConnector::Tool::kName, {}},
          {Kinds::DuctConnector::Tool::kName, {}},
          {Kinds::PipeConnector::Tool::kName, {}}},
         "Norvaskel/images/ToolSetIcons/ToolSetIcon_Connectors.png"},
        {"Systems",
         {{"tz_ElectricalSystem Tool", {}}, {"tz_DuctSystem Tool", {}}, {"tz_PipeSystem Tool", {}}},
         "Norvaskel/images/ToolSetIcons/ToolSetIcon_Systems.png"},
    };
    return rows;
}

// Alert texts get a single space instead of empty text, for example when a localized string loads
// empty.
TXString OrBlank(const TXString& text) { return text.IsEmpty() ? TXString(" ") : text; }

bool Confirmed(const WorkspaceNames& names) {
    const TXString title = OrBlank(TXString::LoadLocalized("Global", "Alert_CreateWorkspace_Title"));
    // The first %s of the advice pattern is replaced by the file name the copy will be saved
    // under.
    const TXString advice =
        OrBlank(FormatWithString(TXString::LoadLocalized("Global", "Alert_CreateWorkspace_Advice"), names.saved));
    // Only an answer of 1 counts as consent. Any other answer returns false, and GenerateWorkspace
    // stops before opening anything.
    return gSDK->AskQuestion(title, advice, 1, TXString::LoadLocalized("Dialog", "Ok"),
                             TXString::LoadLocalized("Dialog", "Cancel")) == 1;
}

// The building of one run: the services, the counter and the pending status
// that, once not 0, skips every later step that waits for it.
class Builder {
public:
    // Both services are borrowed from GenerateWorkspace's smart pointers, which are declared
    // before the builder and so outlive it.
    Builder(WorkspaceIdService* ids, WorkspaceEditService* edit) : m_ids(ids), m_edit(edit) {}

    void ReplaceOldOnes() {
        // The module's own menu and palette of an earlier run go first, so a
        // second run leaves one of each.
        int16_t removed = 0;
        // Removal does not go through Step, so a failed removal does not stop the run. A missing
        // menu bar skips only the menu removal; palettes are still removed.
        if (WorkspaceMenuBar* bar = nullptr; m_edit->GetMenuBar(bar) == kDone && bar)
            bar->RemoveMenusWithIdentifier(kMenuIdentifier, removed);
        m_edit->RemovePalettesWithIdentifier(kPaletteIdentifier, removed);
    }

    void AddMenu();
    void AddPalette();
    [[nodiscard]] int32_t Pending() const { return m_pending; }

private:
    // Callers guard each Step with Clear, so the first nonzero status is the one kept and reported
    // by Pending.
    void Step(int32_t status) { m_pending = status; }
    bool Clear() const { return m_pending == kDone; }
    // A menu made under a fresh identifier, or under `ownIdentifier`.
    WorkspaceMenu* NewMenu(const TXString& title, const char* ownIdentifier = nullptr);
    WorkspaceMenu* AddSubmenu(WorkspaceMenu* parent, const TXString& title);
    // Chunk, Plain and Separator each add one item only while nothing has failed. The add
    // functions they call advance the shared counter for chunk and plain items.
    void Chunk(WorkspaceMenu* menu, const char* name) {
        if (Clear()) Step(AddWorkspaceChunkItem(m_ids, name, m_edit, menu, m_counter));
    }
    void Plain(WorkspaceMenu* menu, const char* name) {
        if (Clear()) Step(AddWorkspaceMenuItem(m_ids, name, m_edit, menu, m_counter));
    }
    void Separator(WorkspaceMenu* menu) {
        if (Clear()) Step(AddWorkspaceSeparator(m_edit, menu));
    }
    void AddToolSet(WorkspacePalette* palette, const ToolSetRow& row);
    void SetUpPalette(WorkspacePalette* palette);

    WorkspaceIdService* m_ids;
    WorkspaceEditService* m_edit;
    // Item numbers start at kFirstWorkspaceItemNumber and rise by one for each menu item, chunk
    // item, tool and stacked tool, across menu and palette alike. Separators and submenu entries
    // take 0 and leave the counter unchanged.
    WorkspaceCounter m_counter = kFirstWorkspaceItemNumber;
    int32_t m_pending = kDone;
};

// With ownIdentifier the fixed identifier is used as it is; otherwise the id service makes a fresh
// one. Each later step needs the previous one to have worked and a non-null menu, so after a
// failure the result may be null with pending nonzero.
WorkspaceMenu* Builder::NewMenu(const TXString& title, const char* ownIdentifier) {
    TXString id = ownIdentifier ? ownIdentifier : "";
    WorkspaceMenu* menu = nullptr;
    if (Clear() && !ownIdentifier) Step(m_ids->NewItemIdentifier(RVWorkspaceKind::kMenu, id));
    if (Clear()) Step(m_edit->NewMenu(id, menu));
    if (Clear() && menu) Step(menu->SetMenuTitle(title));
    if (Clear() && menu) Step(menu->SetMenuValue(0));
    return menu;
}

// Adds an entry to parent carrying the title, then makes a new menu under a fresh identifier and
// hangs it on that entry. NewMenu only acts while Clear holds, so after any failure it returns
// null and the entry gets no submenu.
WorkspaceMenu* Builder::AddSubmenu(WorkspaceMenu* parent, const TXString& title) {
    TXString id;
    WorkspaceMenuItem* item = nullptr;
    if (Clear()) Step(m_ids->NewItemIdentifier(RVWorkspaceKind::kMenuItem, id));
    if (Clear()) Step(m_edit->NewMenuItem(id, item));
    if (Clear() && item) Step(item->SetItemNumber(0));
    if (Clear() && item) Step(item->SetItemText(title));
    if (Clear() && item) Step(parent->AddMenuItem(item, false));
    WorkspaceMenu* submenu = NewMenu(title);
    if (item && submenu) item->SetItemSubmenu(submenu);
    return submenu;
}

// The module menu is made under its fixed identifier and inserted into the bar before any submenu
// exists. If the bar or that menu cannot be had, the method returns early with pending nonzero.
void Builder::AddMenu() {
    WorkspaceMenuBar* bar = nullptr;
    Step(m_edit->GetMenuBar(bar));
    // A null bar returned with status 0 is turned into kMissing, so bar is never dereferenced
    // below.
    if (Clear() && !bar) Step(kMissing);
    WorkspaceMenu* product = NewMenu(kModuleTitle, kMenuIdentifier);
    if (Clear() && !product) Step(kMissing);
    if (Clear()) Step(bar->InsertMenu(product, -1));
    // Submenus are built only once the module menu is in the bar.
    if (!Clear()) return;

    // There is one submenu title per enum entry below, in the same order. Only the voids title is
    // localized.
    const TXString titles[] = {TXString::LoadLocalized("ProvisionForVoids", "menu_title"),
                               "Select similar objects",
                               "Conversion",
                               "MEP Settings",
                               "Connectors",
                               "Systems",
                               "Manage insulation"};
    WorkspaceMenu* sub[std::size(titles)] = {};
    // Every submenu is added to the module menu here, in title order, before any other item. A
    // failed submenu leaves null in sub, but pending is then nonzero, so every later Chunk or
    // Plain on it is skipped.
    for (size_t i = 0; i < std::size(titles); ++i) sub[i] = AddSubmenu(product, titles[i]);
    enum { kVoids, kSimilar, kConversion, kSettings, kConnectors, kSystems, kInsulation };

    // Items go into the submenus and the module menu interleaved. Each menu lists its items in the
    // order of the calls on that menu, and the counter numbers them in this overall call order.
    Chunk(sub[kConnectors], "InsertConnector");
    Chunk(sub[kSystems], "CreateSystem");
    Chunk(sub[kInsulation], "tz_ManageInsulation");
    Plain(product, "MEPSizing");
    Separator(product);
    Chunk(sub[kVoids], "ProvisionForVoids");
    Chunk(sub[kSimilar], "NK_SelectSimilar");
    Chunk(sub[kConversion], "ConvertToMEPComponent");
    Separator(sub[kConversion]);
    Plain(sub[kConversion], "ConvertToSymbolObject");
    Separator(sub[kConversion]);
    Plain(sub[kConversion], "ConvertToArrayObject");
    Separator(product);
    Plain(product, "ReplaceSymbol");
    Separator(product);
    Plain(sub[kSettings], "DuctingSettings");
    Plain(sub[kSettings], "ElectricalSettings");
    Plain(sub[kSettings], "PipingSettings");
    Separator(product);
    Plain(product, "Organisation - Objects");
    Plain(product, "Organisation - Records");
    Plain(product, "OEP");
    Separator(product);
    // The Defaults and Worksheet submenus are made here, after the earlier items, so they come
    // later in the module menu than the submenus made up front. The Clear guard keeps AddSubmenu
    // from running after a failure.
    if (Clear()) {
        WorkspaceMenu* defaults = AddSubmenu(product, TXString::LoadLocalized("Defaults", "menu_title"));
        Chunk(defaults, "NK_Defaults");
    }
    Separator(product);
    Plain(product, "NK_PathManager");
    Separator(product);
    if (Clear()) {
        WorkspaceMenu* worksheets = AddSubmenu(product, TXString::LoadLocalized("WorksheetManager", "menu_title"));
        Chunk(worksheets, "NK_WorksheetManager");
    }
}

// Once the set exists, its title, its placement in the palette and its tools go through Step and
// stop the run on failure. The icon's status is not kept.
void Builder::AddToolSet(WorkspacePalette* palette, const ToolSetRow& row) {
    // A tool set the host cannot make is passed over; the run goes on.
    TXString id;
    WorkspaceToolSet* set = nullptr;
    if (m_ids->NewItemIdentifier(RVWorkspaceKind::kToolSet, id) != kDone) return;
    if (m_edit->NewToolSet(id, set) != kDone || !set) return;
    if (Clear()) Step(set->SetToolSetTitle(row.title));
    if (Clear()) Step(palette->AddToolSet(set));
    // Tools are added in row order, each followed right away by its stacked tools.
    for (const WorkspaceToolEntry& entry : row.tools)
        if (Clear()) Step(AddWorkspaceTool(m_ids, entry, m_edit, set, m_counter));
    if (Clear()) LoadWorkspaceIcon(set, row.icon);
}

void Builder::SetUpPalette(WorkspacePalette* palette) {
    RVScreenRect screen;
    m_edit->GetScreenRect(screen);
    // The palette is placed at the screen's centre. Each pair of sides is widened to 32 bits
    // before adding, so the sum cannot overflow int16; for example, left 0 and right 1920 give
    // 960.
    const auto horizontal = static_cast<int16_t>((int32_t(screen.left) + int32_t(screen.right)) / 2);
    const auto vertical = static_cast<int16_t>((int32_t(screen.top) + int32_t(screen.bottom)) / 2);
    // Each setting runs only if every earlier step worked.
    if (Clear()) Step(palette->SetPaletteFlag(RVPaletteFlag::k12, false));
    if (Clear()) Step(palette->SetPaletteFlag(RVPaletteFlag::k11, false));
    if (Clear()) Step(palette->SetPaletteNumber(RVPaletteNumber::k8, 1));
    if (Clear()) Step(palette->SetPaletteNumber(RVPaletteNumber::k7, 2));
    if (Clear()) Step(palette->SetPaletteNumber(RVPaletteNumber::k9, 2));
    if (Clear()) Step(palette->SetPaletteNumber(RVPaletteNumber::k10, 1));
    if (Clear()) Step(palette->SetPaletteFlag(RVPaletteFlag::k4, true));
    if (Clear()) Step(palette->SetPaletteFlag(RVPaletteFlag::k3, false));
    if (Clear()) Step(palette->SetPaletteValue(4));
    if (Clear()) Step(palette->SetPalettePosition(horizontal, vertical));
}

void Builder::AddPalette() {
    WorkspacePalette* palette = nullptr;
    // The palette is made under the fixed identifier, so ReplaceOldOnes finds it on the next run.
    if (Clear()) Step(m_edit->NewPalette(kPaletteIdentifier, palette));
    if (Clear() && !palette) Step(kMissing);
    if (!Clear()) return;
    palette->SetPaletteTitle(kModuleTitle);
    // Tool sets appear in the order of ToolSets.
    for (const ToolSetRow& row : ToolSets()) AddToolSet(palette, row);
    // Settings and position come after the sets and apply only while pending is still 0.
    SetUpPalette(palette);
}

}  // namespace

// Strips a trailing suffix, compared without case, and appends it once, so 'Office' and
// 'Office_Norvaskel' both give 'Office_Norvaskel'. The three values returned are the current name
// with the workspace file extension, the made name with it, and the made name alone. A name equal
// to the suffix itself, such as '_Norvaskel', is not stripped, because the size test needs at
// least one character before the suffix; it gives '_Norvaskel_Norvaskel'.
WorkspaceNames WorkspaceNamesFor(const TXString& currentWorkspace) {
    // A workspace made by an earlier run is made again under its own name.
    const std::string& name = currentWorkspace.str();
    const std::string suffix = kSuffix;
    TXString base = currentWorkspace;
    if (name.size() > suffix.size() && TXString(name.substr(name.size() - suffix.size())).EqualNoCase(TXString(suffix)))
        base = TXString(name.substr(0, name.size() - suffix.size()));
    const TXString made = base + kSuffix;
    return {currentWorkspace + kWorkspaceFileExtension, made + kWorkspaceFileExtension, made};
}

// Replaces only the first %s with argument and turns each %% into %. Any other % and any later %s
// are copied as they are; for example, '100%% of %s, %s' with 'A' gives '100% of A, %s'. A % at
// the very end is kept.
TXString FormatWithString(const TXString& pattern, const TXString& argument) {
    const std::string& text = pattern.str();
    std::string out;
    bool placed = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            ++i;
        } else if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's' && !placed) {
            out += argument.str();
            placed = true;
            ++i;
        } else {
            out += text[i];
        }
    }
    return TXString(out);
}

namespace {

// The identifier of the item of `kind` for `universalName`: the one the
// workspace already holds (found by `find`), else a new one, `isNew` saying so.
int32_t IdentifyItem(WorkspaceIdService& ids, WorkspaceEditService& edit, int16_t kind,
                     int32_t (WorkspaceEditService::*find)(const TXString&, WorkspaceMenuItem*&),
                     const TXString& universalName, TXString& id, bool& isNew) {
    // The known identifier is used only if the id service has one for the name and the edit
    // service finds that item. A failure in either lookup falls back to a new identifier, and the
    // status returned is then that of NewItemIdentifier.
    WorkspaceMenuItem* known = nullptr;
    int32_t status = ids.ItemIdentifierFor(kind, universalName, id);
    if (status == kDone) status = (edit.*find)(id, known);
    isNew = status != kDone;
    if (isNew) status = ids.NewItemIdentifier(kind, id);
    return status;
}

}  // namespace

// Adds a plain command item. Its text is set only for a new item, so a reused item keeps its text.
// The counter advances even when a step fails, but a null argument returns kMissing with the
// counter unchanged.
int32_t AddWorkspaceMenuItem(WorkspaceIdService* ids, const TXString& universalName, WorkspaceEditService* edit,
                             WorkspaceMenu* menu, WorkspaceCounter& counter) {
    if (!ids || !edit || !menu) return kMissing;
    TXString id;
    bool isNew = false;
    int32_t status = IdentifyItem(*ids, *edit, RVWorkspaceKind::kMenuItem, &WorkspaceEditService::FindMenuItem,
                                  universalName, id, isNew);
    WorkspaceMenuItem* item = nullptr;
    if (status == kDone) status = edit->NewMenuItem(id, item);
    if (item && isNew) item->SetItemText(universalName);
    if (item) item->SetItemNumber(counter);
    if (status == kDone && item) status = menu->AddMenuItem(item, false);
    ++counter;
    return status;
}

// Works like AddWorkspaceMenuItem but makes a chunk item filled with the texts the named command
// reports. When no item is made, it returns the status at once and leaves the counter as it is.
int32_t AddWorkspaceChunkItem(WorkspaceIdService* ids, const TXString& universalName, WorkspaceEditService* edit,
                              WorkspaceMenu* menu, WorkspaceCounter& counter) {
    if (!ids || !edit || !menu) return kMissing;
    TXString id;
    bool isNew = false;
    int32_t status = IdentifyItem(*ids, *edit, RVWorkspaceKind::kChunkMenuItem,
                                  &WorkspaceEditService::FindChunkMenuItem, universalName, id, isNew);
    WorkspaceMenuItem* item = nullptr;
    if (status == kDone) status = edit->NewChunkMenuItem(id, 1, item);
    if (!item) return status;
    if (isNew) item->SetItemText(universalName);
    item->SetItemNumber(counter);
    if (status == kDone) status = menu->AddMenuItem(item, true);
    // Chunks are added in the command's order, and the first failing one stops the rest. A command
    // not found among the menu extensions gets no chunks.
    for (const TXString& chunk : GetMenuChunkTexts(universalName))
        if (status == kDone) status = item->AddItemChunk(chunk, 0, 0, 0);
    ++counter;
    return status;
}

// Separators use the fixed separator identifier, number 0 and text '-', and never touch the
// counter.
int32_t AddWorkspaceSeparator(WorkspaceEditService* edit, WorkspaceMenu* menu) {
    if (!edit || !menu) return kMissing;
    WorkspaceMenuItem* item = nullptr;
    int32_t status = edit->NewMenuItem(kWorkspaceSeparatorIdentifier, item);
    if (status == kDone && !item) status = kMissing;
    if (status == kDone) status = item->SetItemNumber(0);
    if (status == kDone) status = item->SetItemText("-");
    if (status == kDone) status = menu->AddMenuItem(item, false);
    return status;
}

// Tools only look up an identifier for their universal name and never make a new one. A name the
// id service cannot identify leaves tool null and returns kMissing.
int32_t AddWorkspaceTool(WorkspaceIdService* ids, const WorkspaceToolEntry& entry, WorkspaceEditService* edit,
                         WorkspaceToolSet* toolSet, WorkspaceCounter& counter) {
    if (!ids || !edit || !toolSet) return kMissing;
    TXString id;
    WorkspaceTool* tool = nullptr;
    int32_t status = ids->ItemIdentifierFor(RVWorkspaceKind::kTool, entry.universalName, id);
    if (status == kDone) status = edit->NewTool(id, tool);
    if (!tool) return kMissing;
    tool->SetToolText(entry.universalName);
    tool->SetToolNumber(counter);
    // The counter advances once the tool exists, before it is placed, so its stacked tools take
    // the numbers right after it.
    ++counter;
    if (status == kDone) status = toolSet->AddTool(tool);
    for (const char* stacked : entry.stacked)
        if (status == kDone) status = AddWorkspaceSubTool(ids, stacked, edit, toolSet, tool, counter);
    return status;
}

// Adds a stacked tool under parent in the same set and takes its number from the shared counter.
int32_t AddWorkspaceSubTool(WorkspaceIdService* ids, const TXString& universalName, WorkspaceEditService* edit,
                            WorkspaceToolSet* toolSet, WorkspaceTool* parent, WorkspaceCounter& counter) {
    if (!ids || !edit || !toolSet || !parent) return kMissing;
    TXString id;
    WorkspaceTool* tool = nullptr;
    int32_t status = ids->ItemIdentifierFor(RVWorkspaceKind::kTool, universalName, id);
    if (status == kDone) status = edit->NewTool(id, tool);
    // A null tool returns the failing status, or kMissing when every call reported 0.
    if (!tool) return status == kDone ? kMissing : status;
    tool->SetToolText(universalName);
    tool->SetToolNumber(1);
    tool->SetToolNumber(counter);
    ++counter;
    if (status == kDone) status = toolSet->AddSubTool(parent, tool);
    return status;
}

// Scans the menu extensions the host lists and matches the universal name without regard to case.
// The first match decides: it gives its chunk texts, or an empty list if it is not a chunk
// provider. No services or no match also give an empty list.
std::vector<TXString> GetMenuChunkTexts(const TXString& universalName) {
    IRVComponentServices* services = RVFC::GetComponentServices();
    if (!services) return {};
    const int32_t count = services->GetGroupMemberCount(RVExtensionGroup::kMenus);
    for (int32_t i = 0; i < count; ++i) {
        RVGUID id;
        IRVUnknown* object = nullptr;
        // Members whose GUID or interface cannot be had are skipped; every interface actually
        // obtained is released before the loop moves on.
        if (!services->GetGroupMember(RVExtensionGroup::kMenus, i, id) || services->QueryInterface(id, &object) != 0 ||
            !object)
            continue;
        std::vector<TXString> texts;
        bool found = false;
        if (auto* menu = dynamic_cast<IExtensionMenu*>(object);
            menu && menu->GetUniversalName().EqualNoCase(universalName)) {
            found = true;
            // A command that names its items is a chunk provider itself.
            if (auto* provider = dynamic_cast<IMenuChunkProvider*>(object)) {
                const int32_t chunks = provider->GetChunkCount();
                for (int32_t k = 0; k < chunks; ++k) texts.push_back(provider->GetChunkText(k));
            }
        }
        services->ReleaseInterface(object);
        if (found) return texts;
    }
    return {};
}

// Loads the image at iconPath and copies its bytes and name into the set. If there is no image
// service, the function returns kDone with no icon set. An image that loads but is not ready also
// returns 0 with no icon.
int32_t LoadWorkspaceIcon(WorkspaceToolSet* toolSet, const TXString& iconPath) {
    if (!toolSet) return kMissing;
    const RVFC::RVCOMPtr<ImageInterface> images(ImageInterface::kID);
    if (!images) return kDone;
    // A file that cannot be loaded leaves the set without icon.
    int32_t status = images->LoadImage(iconPath) ? kDone : kMissing;
    uint8_t state = 0;
    if (status == kDone) status = images->GetImageState(state);
    if (status != kDone || state != ImageInterface::kImageReady) return status;
    size_t imageSize = 0;
    size_t nameSize = 0;
    // The first call, with null buffers, asks only for the sizes; the second fills buffers of
    // exactly those sizes.
    status = images->GetImageData(nullptr, imageSize, nullptr, nameSize);
    if (status != kDone) return status;
    std::vector<char> image(imageSize);
    std::vector<char> name(nameSize);
    status = images->GetImageData(image.data(), imageSize, name.data(), nameSize);
    if (status == kDone) status = toolSet->SetToolSetIcon(image.data(), imageSize, name.data(), nameSize);
    return status;
}

void GenerateWorkspace() {
    const RVFC::RVCOMPtr<WorkspaceIdService> ids(WorkspaceIdService::kID);
    const RVFC::RVCOMPtr<WorkspaceEditService> edit(WorkspaceEditService::kID);
    // The current workspace's name comes from the edit service: without it
    // there is nothing to name, and nothing is asked.
    TXString current;
    // Nothing happens without both services and a current name.
    if (!ids || !edit || edit->GetCurrentWorkspaceName(current) != kDone) return;
    const WorkspaceNames names = WorkspaceNamesFor(current);
    if (!Confirmed(names)) return;
    // The current workspace file is opened for editing. If that fails, an alert naming the file is
    // shown and the run ends before any change.
    if (edit->OpenWorkspaceFile(names.opened, 0) != kDone) {
        gSDK->ShowInformationAlert(FormatWithString(RVFC::LoadHostString(kHostAlerts, "411"), names.opened),
                                   RVFC::LoadHostString(kHostAlerts, "412"), 0);
        return;
    }
    // The builder works on the opened file: old module items out, then the menu in, then the
    // palette in.
    Builder builder(ids.get(), edit.get());
    builder.ReplaceOldOnes();
    builder.AddMenu();
    builder.AddPalette();
    int32_t pending = builder.Pending();
    // Only a build with pending still 0 is saved, under the made name.
    if (pending == kDone) pending = edit->SaveWorkspaceFileAs(names.saved);
    // The file is closed whatever the outcome of the build and save.
    const int32_t closed = edit->CloseWorkspaceFile();
    // The made workspace becomes current only when saving and closing both report 0; otherwise the
    // current workspace stays as it was.
    if (pending == kDone && closed == kDone) edit->SetCurrentWorkspace(names.current);
}

}  // namespace Norvaskel
