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
        std::error_code code;
        if (m_refused && std::filesystem::exists(m_file, code)) {
            std::filesystem::path damaged;
            if (!StandIn::KeepDamagedSavedSettings(m_file, damaged, error)) return false;
            std::cerr << "rvhost: the damaged saved settings are kept as " << damaged.string() << "\n";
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

// What the command line gave; each command reads its own part.
struct Arguments {
    std::string file, target, name, value;
    std::vector<std::string> values;
    bool dump = false;
    const CLI::Option* valueGiven = nullptr;  // `setting`: whether a new value was given
};

// One command: `run` answers 0 or the program's exit code, the module loaded
// and the user's saved settings read.
struct Command {
    const char* name;
    const char* usage;
    void (*declare)(CLI::App& command, Arguments& arguments);
    int (*run)(StandIn::Engine& engine, const Arguments& arguments, std::string& error);
};

void DocumentArgument(CLI::App& command, Arguments& arguments) {
    command.add_option("file", arguments.file, "document file to read")->required()->check(CLI::ExistingFile);
}

void DocumentAndTarget(CLI::App& command, Arguments& arguments, const char* target) {
    DocumentArgument(command, arguments);
    command.add_option("target", arguments.target, target)->required();
}

int Setting(StandIn::Engine& engine, const Arguments& arguments, std::string& error) {
    StandIn::SavedSettingsStore& settings = engine.SavedSettings();
    const std::string& category = arguments.file;
    const std::string& key = arguments.name;
    if (arguments.valueGiven->count() > 0)
        return StandIn::StoreSavedSetting(settings, category, key, arguments.value, error) ? 0 : Fail(error);
    TXString value;
    if (!settings.Read(category, key, value)) return Fail("no saved setting \"" + key + "\" in \"" + category + "\"");
    std::cout << value.str() << "\n";
    return 0;
}

int List(StandIn::Engine& engine, const Arguments&, std::string&) {
    for (const StandIn::RegistrationRow& row : StandIn::ListRegistrations(engine.Components()))
        std::cout << StandIn::FormatRegistrationRow(row) << "\n";
    return 0;
}

int Routines(StandIn::Engine& engine, const Arguments&, std::string&) {
    for (const StandIn::ScriptRoutineEntry& entry : engine.Scripts().Catalogue())
        std::cout << StandIn::FormatScriptRoutine(entry) << "\n";
    return 0;
}

// Opened as the user opens it: the modules' update supports start and are
// told, so older documents are upgraded in memory and a script runs on what
// the user sees.
bool OpenAsTheUser(StandIn::Engine& engine, const std::string& file, std::string& error) {
    engine.Updates().ApplicationStarted();
    if (!engine.OpenDocument(file, error)) return false;
    engine.Updates().DocumentOpened();
    return true;
}

int Routine(StandIn::Engine& engine, const Arguments& arguments, std::string& error) {
    const std::string& name = arguments.name;
    if (!OpenAsTheUser(engine, arguments.file, error)) return Fail(error);
    std::vector<StandIn::ScriptArgument> values;
    values.reserve(arguments.values.size());
    for (const std::string& text : arguments.values)
        if (!engine.Scripts().ParseArgument(text, values.emplace_back(), error)) return Fail(error);
    const StandIn::ScriptCallResult call = engine.Scripts().Call(name, values);
    if (!call.ran) return Fail(call.error);
    if (call.HasResult()) std::cout << name << " = " << StandIn::FormatScriptValue(call.block.result) << "\n";
    // What the routine wrote back to the script's variables.
    const StandIn::ScriptRoutineEntry* entry = engine.Scripts().Find(name);
    for (size_t i = 0; entry && i < entry->parameters.size(); ++i)
        if (entry->parameters[i].type == RVScriptType::kVarLongInt ||
            entry->parameters[i].type == RVScriptType::kVarString)
            std::cout << entry->parameters[i].name << " = " << StandIn::FormatScriptValue(call.block.arguments[i])
                      << "\n";
    for (const StandIn::AlertLog::Entry& alert : engine.Alerts().Entries())
        std::cout << "alert: " << alert.message.str() << (alert.advice.IsEmpty() ? "" : " (" + alert.advice.str() + ")")
                  << "\n";
    if (!arguments.target.empty() && !engine.SaveDocument(arguments.target, error)) return Fail(error);
    return 0;
}

int New(StandIn::Engine& engine, const Arguments& arguments, std::string& error) {
    engine.NewDocument();
    return engine.SaveDocument(arguments.file, error) ? 0 : Fail(error);
}

int Open(StandIn::Engine& engine, const Arguments& arguments, std::string& error) {
    if (!OpenAsTheUser(engine, arguments.file, error)) return Fail(error);
    const StandIn::Document& doc = engine.GetDocument();
    size_t objects = 0;
    for (StandIn::ObjectId id = 1; id < doc.SlotCount(); ++id) objects += doc.Alive(id) ? 1 : 0;
    std::cout << arguments.file << ": " << objects << " objects\n";
    if (arguments.dump) std::cout << doc.Dump() << "\n";
    return 0;
}

int Save(StandIn::Engine& engine, const Arguments& arguments, std::string& error) {
    if (!engine.OpenDocument(arguments.file, error)) return Fail(error);
    return engine.SaveDocument(arguments.target, error) ? 0 : Fail(error);
}

int Plan(StandIn::Engine& engine, const Arguments& arguments, std::string& error) {
    if (!OpenDrawing(engine, arguments.file, error)) return Fail(error);
    const auto items = StandIn::DrawingPlan(engine.GetDocument());
    if (!WriteText(arguments.target, StandIn::Geometry::PlanSvg(items), error)) return Fail(error);
    std::cout << arguments.target << ": " << items.size() << " outlines\n";
    return 0;
}

int View(StandIn::Engine& engine, const Arguments& arguments, std::string& error) {
    if (!OpenDrawing(engine, arguments.file, error)) return Fail(error);
    const auto items = StandIn::Geometry::VisibleEdges(DrawingBodies(engine));
    if (!WriteText(arguments.target, StandIn::Geometry::PlanSvg(items), error)) return Fail(error);
    std::cout << arguments.target << ": " << items.size() << " visible edges\n";
    return 0;
}

int Sheet(StandIn::Engine& engine, const Arguments& arguments, std::string& error) {
    if (!engine.OpenDocument(arguments.file, error)) return Fail(error);
    // Started, so that fields show in the units the document's settings
    // choose, as the user sees them.
    engine.Updates().Start();
    const RVHandle found = engine.SDK().FindObjectByName(arguments.name);
    if (!engine.SDK().RecalculateWorksheet(found)) return Fail("no worksheet \"" + arguments.name + "\"");
    std::cout << StandIn::WorksheetText(*engine.GetDocument().ResolveAs<StandIn::WorksheetData>(found));
    return 0;
}

int Workspace(StandIn::Engine&, const Arguments& arguments, std::string& error) {
    const std::string text = StandIn::Workspaces::DumpFile(arguments.file, error);
    if (text.empty()) return Fail(error);
    std::cout << text << "\n";
    return 0;
}

int Model(StandIn::Engine& engine, const Arguments& arguments, std::string& error) {
    const std::string extension = LowerExtension(arguments.target);
    if (extension != ".stl" && extension != ".step" && extension != ".stp")
        return Fail("cannot tell the format of \"" + arguments.target + "\": name it .stl, .step or .stp");
    if (!OpenDrawing(engine, arguments.file, error)) return Fail(error);
    const std::vector<StandIn::Geometry::Solid> solids = DrawingBodies(engine);
    const bool written = extension == ".stl" ? StandIn::Geometry::WriteStl(solids, arguments.target, error)
                                             : StandIn::Geometry::WriteStep(solids, arguments.target, error);
    if (!written) return Fail(error);
    std::cout << arguments.target << ": " << solids.size() << " solids\n";
    return 0;
}

const Command kCommands[] = {
    {"list", "list what the module registered, in order", [](CLI::App&, Arguments&) {}, List},
    {"new", "create an empty document and save it",
     [](CLI::App& command, Arguments& arguments) {
         command.add_option("file", arguments.file, "document file to write")->required();
     },
     New},
    {"open", "open a document as the user does (the module upgrades it in memory) and report what it holds",
     [](CLI::App& command, Arguments& arguments) {
         DocumentArgument(command, arguments);
         command.add_flag("--dump", arguments.dump, "print every object of the document");
     },
     Open},
    {"save", "open a document and save it under another name",
     [](CLI::App& command, Arguments& arguments) { DocumentAndTarget(command, arguments, "document file to write"); },
     Save},
    {"plan", "draw a document's 2D objects seen from above as SVG",
     [](CLI::App& command, Arguments& arguments) { DocumentAndTarget(command, arguments, "SVG file to write"); }, Plan},
    {"view", "draw a document's solids seen from above at an angle, hidden lines removed, as SVG",
     [](CLI::App& command, Arguments& arguments) { DocumentAndTarget(command, arguments, "SVG file to write"); }, View},
    {"model", "write a document's solids as STL or STEP (by the extension)",
     [](CLI::App& command, Arguments& arguments) {
         DocumentAndTarget(command, arguments, "file to write: .stl, .step or .stp");
     },
     Model},
    {"routines", "list the script routines the module offers", [](CLI::App&, Arguments&) {}, Routines},
    {"routine",
     "open a document, call a script routine on it (numbers, true/false, texts, \"quoted texts\", @NAME or "
     "#INDEX for an object as arguments) and report what it answered and the alerts it showed",
     [](CLI::App& command, Arguments& arguments) {
         DocumentArgument(command, arguments);
         command.add_option("name", arguments.name, "routine to call")->required();
         command.add_option("arguments", arguments.values, "the routine's arguments");
         command.add_option("--save", arguments.target, "document file to write afterwards");
     },
     Routine},
    {"sheet", "recalculate a document's worksheet and print it as text",
     [](CLI::App& command, Arguments& arguments) {
         DocumentArgument(command, arguments);
         command.add_option("name", arguments.name, "the worksheet's name")->required();
     },
     Sheet},
    {"workspace", "print a workspace file (.rvw) in its canonical form",
     [](CLI::App& command, Arguments& arguments) {
         command.add_option("file", arguments.file, "workspace file to read")->required()->check(CLI::ExistingFile);
     },
     Workspace},
    {"setting",
     "print a saved setting, or change it; saved settings are kept between runs in the user's configuration folder",
     [](CLI::App& command, Arguments& arguments) {
         command.add_option("category", arguments.file, "the setting's category")->required();
         command.add_option("key", arguments.name, "the setting's key")->required();
         arguments.valueGiven = command.add_option("value", arguments.value, "the new value");
     },
     Setting},
};

}  // namespace

// An error no command handles ends the program with its message, not an abort.
int main(int argc, char** argv) try {
    CLI::App app{"Stand-in host for Norvaskel"};
    std::string modulePath = RVHOST_DEFAULT_MODULE;
    app.add_option("--module", modulePath, "module library to load")->capture_default_str();
    app.require_subcommand(1);
    Arguments arguments;
    std::vector<std::pair<const CLI::App*, const Command*>> declared;
    for (const Command& command : kCommands) {
        CLI::App* sub = app.add_subcommand(command.name, command.usage);
        command.declare(*sub, arguments);
        declared.emplace_back(sub, &command);
    }
    CLI11_PARSE(app, argc, argv);

    StandIn::Engine engine;
    std::string error;
    // Read before the module loads, which may ask for them.
    SavedSettingsKeeper savedSettings(engine.SavedSettings());
    if (!engine.LoadModule(modulePath, error)) return Fail(error);
    for (const auto& [sub, command] : declared)
        if (sub->parsed()) {
            if (const int failed = command->run(engine, arguments, error)) return failed;
        }
    if (!savedSettings.Keep(error)) return Fail(error);
    return 0;
} catch (const std::exception& e) {
    return Fail(e.what());
} catch (...) {
    return Fail("unknown error");
}
