// rvhost: the stand-in host program. It loads a module library with the
// system loader and runs host commands against it.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "DrawingViews.h"
#include "Engine.h"
#include "HostRegistrationListing.h"
#include "HostSDK.h"
#include "SavedSettingsFile.h"
#include "WorksheetText.h"
#include "geometry/HiddenLineView.h"
#include "geometry/PlanSvg.h"

namespace {

int Fail(const std::string& message) {
    std::cerr << "rvhost: " << message << "\n";
    return 1;
}

// Writes the text beside the file and renames it over the file once whole.
bool WriteText(const std::filesystem::path& file, const std::string& text, std::string& error) {
    const std::filesystem::path partial = file.string() + ".writing";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) error = "cannot write " + partial.string();
    }
    std::error_code ec;
    if (error.empty()) std::filesystem::rename(partial, file, ec);
    if (error.empty() && ec) error = "cannot replace " + file.string() + ": " + ec.message();
    if (!error.empty()) std::filesystem::remove(partial, ec);
    return error.empty();
}

std::string LowerExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// Opens a document to look at: a drawing whose symbols would make a view draw
// too many copies is refused with the reason.
bool OpenDrawing(StandIn::Engine& engine, const std::string& file, std::string& error) {
    if (!engine.OpenDocument(file, error)) return false;
    const std::string refusal = StandIn::DrawingRefusal(engine.GetDocument());
    if (!refusal.empty()) error = file + ": " + refusal;
    return refusal.empty();
}

std::vector<StandIn::Geometry::Solid> DrawingBodies(StandIn::Engine& engine) {
    std::vector<StandIn::Geometry::Solid> solids;
    for (const StandIn::PlacedSolid& placed : StandIn::DrawingSolids(engine.GetDocument(), engine.Solids()))
        solids.push_back(placed.solid);
    return solids;
}

// The user's saved settings for one run: read as it starts, written back when
// they changed. A damaged file is reported and the run starts from no
// settings; the file is then kept beside, not overwritten, for the user to
// look at.
class SavedSettingsKeeper {
public:
    explicit SavedSettingsKeeper(StandIn::SavedSettingsStore& settings)
        : m_settings(settings), m_file(StandIn::UserSavedSettingsFile()) {
        std::string error;
        if (!m_file.empty() && !StandIn::LoadSavedSettings(m_file, m_settings, error)) {
            std::cerr << "rvhost: " << error << "; starting from no saved settings\n";
            m_refused = true;
        }
        m_read = m_settings.All();
    }
    // A command that failed keeps what it changed too, as a host does when
    // it quits.
    ~SavedSettingsKeeper() {
        std::string error;
        if (!Keep(error)) std::cerr << "rvhost: " << error << "\n";
    }
    SavedSettingsKeeper(const SavedSettingsKeeper&) = delete;
    SavedSettingsKeeper& operator=(const SavedSettingsKeeper&) = delete;

    [[nodiscard]] bool Keep(std::string& error) {
        if (m_kept || m_file.empty() || m_settings.All() == m_read) return true;
        m_kept = true;
        if (m_refused) {
            const std::filesystem::path damaged = m_file.string() + ".damaged";
            std::error_code code;
            std::filesystem::rename(m_file, damaged, code);
            if (code && std::filesystem::exists(m_file)) {
                error = "cannot move the damaged saved settings aside to " + damaged.string() + ": " + code.message();
                return false;
            }
            if (!code) std::cerr << "rvhost: the damaged saved settings are kept as " << damaged.string() << "\n";
        }
        return StandIn::SaveSavedSettings(m_file, m_settings, error);
    }

private:
    StandIn::SavedSettingsStore& m_settings;
    std::filesystem::path m_file;
    StandIn::SavedSettingsStore::Values m_read;
    bool m_refused = false;
    bool m_kept = false;
};

}  // namespace

// An error no command handles ends the program with its message, not an abort.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): older than the check; the next to split into steps.
int main(int argc, char** argv) try {
    CLI::App app{"Stand-in host for Norvaskel"};
    std::string modulePath = RVHOST_DEFAULT_MODULE;
    app.add_option("--module", modulePath, "module library to load")->capture_default_str();
    app.require_subcommand(1);
    CLI::App* list = app.add_subcommand("list", "list what the module registered, in order");

    std::string newPath;
    CLI::App* create = app.add_subcommand("new", "create an empty document and save it");
    create->add_option("file", newPath, "document file to write")->required();

    std::string openPath;
    bool dump = false;
    CLI::App* open = app.add_subcommand(
        "open", "open a document as the user does (the module upgrades it in memory) and report what it holds");
    open->add_option("file", openPath, "document file to read")->required()->check(CLI::ExistingFile);
    open->add_flag("--dump", dump, "print every object of the document");

    std::string sourcePath, targetPath;
    CLI::App* save = app.add_subcommand("save", "open a document and save it under another name");
    save->add_option("file", sourcePath, "document file to read")->required()->check(CLI::ExistingFile);
    save->add_option("target", targetPath, "document file to write")->required();

    std::string planSource, planTarget;
    CLI::App* plan = app.add_subcommand("plan", "draw a document's 2D objects seen from above as SVG");
    plan->add_option("file", planSource, "document file to read")->required()->check(CLI::ExistingFile);
    plan->add_option("target", planTarget, "SVG file to write")->required();

    std::string viewSource, viewTarget;
    CLI::App* view = app.add_subcommand(
        "view", "draw a document's solids seen from above at an angle, hidden lines removed, as SVG");
    view->add_option("file", viewSource, "document file to read")->required()->check(CLI::ExistingFile);
    view->add_option("target", viewTarget, "SVG file to write")->required();

    std::string modelSource, modelTarget;
    CLI::App* model = app.add_subcommand("model", "write a document's solids as STL or STEP (by the extension)");
    model->add_option("file", modelSource, "document file to read")->required()->check(CLI::ExistingFile);
    model->add_option("target", modelTarget, "file to write: .stl, .step or .stp")->required();

    CLI::App* routines = app.add_subcommand("routines", "list the script routines the module offers");
    std::string routineSource, routineName, routineTarget;
    std::vector<std::string> routineArguments;
    CLI::App* routine = app.add_subcommand(
        "routine",
        "open a document, call a script routine on it (numbers, true/false, texts, \"quoted texts\", @NAME or "
        "#INDEX for an object as arguments) and "
        "report what it answered and the alerts it showed");
    routine->add_option("file", routineSource, "document file to read")->required()->check(CLI::ExistingFile);
    routine->add_option("name", routineName, "routine to call")->required();
    routine->add_option("arguments", routineArguments, "the routine's arguments");
    routine->add_option("--save", routineTarget, "document file to write afterwards");
    std::string sheetSource, sheetName;
    CLI::App* sheet = app.add_subcommand("sheet", "recalculate a document's worksheet and print it as text");
    sheet->add_option("file", sheetSource, "document file to read")->required()->check(CLI::ExistingFile);
    sheet->add_option("name", sheetName, "the worksheet's name")->required();
    std::string workspacePath;
    CLI::App* workspace = app.add_subcommand("workspace", "print a workspace file (.rvw) in its canonical form");
    workspace->add_option("file", workspacePath, "workspace file to read")->required()->check(CLI::ExistingFile);
    std::string settingCategory, settingKey, settingValue;
    CLI::App* setting =
        app.add_subcommand("setting",
                           "print a saved setting, or change it; saved settings are kept between runs in the user's "
                           "configuration folder");
    setting->add_option("category", settingCategory, "the setting's category")->required();
    setting->add_option("key", settingKey, "the setting's key")->required();
    const CLI::Option* newSetting = setting->add_option("value", settingValue, "the new value");
    CLI11_PARSE(app, argc, argv);

    StandIn::Engine engine;
    std::string error;
    // Read before the module loads, which may ask for them.
    SavedSettingsKeeper savedSettings(engine.SavedSettings());
    if (!engine.LoadModule(modulePath, error)) return Fail(error);
    if (setting->parsed()) {
        if (newSetting->count() > 0) {
            engine.SavedSettings().Write(settingCategory, settingKey, settingValue);
        } else {
            TXString value;
            if (!engine.SavedSettings().Read(settingCategory, settingKey, value))
                return Fail("no saved setting \"" + settingKey + "\" in \"" + settingCategory + "\"");
            std::cout << value.str() << "\n";
        }
    } else if (list->parsed()) {
        for (const StandIn::RegistrationRow& row : StandIn::ListRegistrations(engine))
            std::cout << StandIn::FormatRegistrationRow(row) << "\n";
    } else if (routines->parsed()) {
        for (const StandIn::ScriptRoutineEntry& entry : engine.Scripts().Catalogue())
            std::cout << StandIn::FormatScriptRoutine(entry) << "\n";
    } else if (routine->parsed()) {
        // Opened as the user opens it, so that the script runs on what the
        // user sees.
        engine.Updates().ApplicationStarted();
        if (!engine.OpenDocument(routineSource, error)) return Fail(error);
        engine.Updates().DocumentOpened();
        std::vector<StandIn::ScriptArgument> arguments;
        arguments.reserve(routineArguments.size());
        for (const std::string& text : routineArguments)
            if (!engine.Scripts().ParseArgument(text, arguments.emplace_back(), error)) return Fail(error);
        const StandIn::ScriptCallResult call = engine.Scripts().Call(routineName, arguments);
        if (!call.ran) return Fail(call.error);
        if (call.HasResult())
            std::cout << routineName << " = " << StandIn::FormatScriptValue(call.block.result) << "\n";
        // What the routine wrote back to the script's variables.
        const StandIn::ScriptRoutineEntry* entry = engine.Scripts().Find(routineName);
        for (size_t i = 0; entry && i < entry->parameters.size(); ++i)
            if (entry->parameters[i].type == RVScriptType::kVarLongInt ||
                entry->parameters[i].type == RVScriptType::kVarString)
                std::cout << entry->parameters[i].name << " = " << StandIn::FormatScriptValue(call.block.arguments[i])
                          << "\n";
        for (const StandIn::AlertLog::Entry& alert : engine.Alerts().Entries())
            std::cout << "alert: " << alert.message.str()
                      << (alert.advice.IsEmpty() ? "" : " (" + alert.advice.str() + ")") << "\n";
        if (!routineTarget.empty() && !engine.SaveDocument(routineTarget, error)) return Fail(error);
    } else if (create->parsed()) {
        engine.NewDocument();
        if (!engine.SaveDocument(newPath, error)) return Fail(error);
    } else if (open->parsed()) {
        // Opened as the user opens it: the modules' update supports start and
        // are told, so older documents are upgraded in memory.
        engine.Updates().ApplicationStarted();
        if (!engine.OpenDocument(openPath, error)) return Fail(error);
        engine.Updates().DocumentOpened();
        const StandIn::Document& doc = engine.GetDocument();
        size_t objects = 0;
        for (StandIn::ObjectId id = 1; id < doc.SlotCount(); ++id) objects += doc.Alive(id) ? 1 : 0;
        std::cout << openPath << ": " << objects << " objects\n";
        if (dump) std::cout << doc.Dump() << "\n";
    } else if (save->parsed()) {
        if (!engine.OpenDocument(sourcePath, error)) return Fail(error);
        if (!engine.SaveDocument(targetPath, error)) return Fail(error);
    } else if (plan->parsed()) {
        if (!OpenDrawing(engine, planSource, error)) return Fail(error);
        const auto items = StandIn::DrawingPlan(engine.GetDocument());
        if (!WriteText(planTarget, StandIn::Geometry::PlanSvg(items), error)) return Fail(error);
        std::cout << planTarget << ": " << items.size() << " outlines\n";
    } else if (view->parsed()) {
        if (!OpenDrawing(engine, viewSource, error)) return Fail(error);
        const auto items = StandIn::Geometry::VisibleEdges(DrawingBodies(engine));
        if (!WriteText(viewTarget, StandIn::Geometry::PlanSvg(items), error)) return Fail(error);
        std::cout << viewTarget << ": " << items.size() << " visible edges\n";
    } else if (sheet->parsed()) {
        if (!engine.OpenDocument(sheetSource, error)) return Fail(error);
        // Started, so that fields show in the units the document's settings
        // choose, as the user sees them.
        engine.Updates().Start();
        const RVHandle found = engine.SDK().FindObjectByName(sheetName);
        if (!engine.SDK().RecalculateWorksheet(found)) return Fail("no worksheet \"" + sheetName + "\"");
        const StandIn::ObjectData* data = engine.GetDocument().Get(engine.Resolve(found));
        std::cout << StandIn::WorksheetText(*data->As<StandIn::WorksheetData>());
    } else if (workspace->parsed()) {
        const std::string text = StandIn::Workspaces::DumpFile(workspacePath, error);
        if (text.empty()) return Fail(error);
        std::cout << text << "\n";
    } else if (model->parsed()) {
        const std::string extension = LowerExtension(modelTarget);
        if (extension != ".stl" && extension != ".step" && extension != ".stp")
            return Fail("cannot tell the format of \"" + modelTarget + "\": name it .stl, .step or .stp");
        if (!OpenDrawing(engine, modelSource, error)) return Fail(error);
        const std::vector<StandIn::Geometry::Solid> solids = DrawingBodies(engine);
        const bool written = extension == ".stl" ? StandIn::Geometry::WriteStl(solids, modelTarget, error)
                                                 : StandIn::Geometry::WriteStep(solids, modelTarget, error);
        if (!written) return Fail(error);
        std::cout << modelTarget << ": " << solids.size() << " solids\n";
    }
    if (!savedSettings.Keep(error)) return Fail(error);
    return 0;
} catch (const std::exception& e) {
    return Fail(e.what());
} catch (...) {
    return Fail("unknown error");
}
