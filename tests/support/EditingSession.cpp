#include "EditingSession.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "EditGestures.h"
#include "HostSDK.h"
#include "IExtension.h"
#include "IProviderShapePane.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/records/ComponentCodes.h"
#include "core/records/ConnectorData.h"
#include "entry/PluginEntry.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVParametricObj.h"
#include "sdk/SDKUndo.h"
#include "settings/DocumentSettingsCheck.h"
#include "settings/IMEPMaterialSupport.h"

using StandIn::DialogScript;
using StandIn::ObjectId;

namespace {

StandIn::Engine::Config ConfigIn(const TempFolder& temp) {
    StandIn::Engine::Config config = StandIn::Engine::DefaultConfig();
    config.folders = {{{13, 1}, temp.path()}};
    return config;
}

// Sizes 100 to 600 by 100, walls 1 thick, made in lengths of 6000.
Norvaskel::MaterialRecord Steel() {
    Norvaskel::MaterialRecord steel;
    steel.Name = "Steel";
    for (int size = 100; size <= 600; size += 100) {
        Norvaskel::DimensionRecord d;
        d.Nominal = TXString::FromInteger(size);
        d.Outer = size;
        d.Inner = size - 2;
        d.Thickness = 1;
        d.MaxLength = 6000;
        steel.Dimensions.push_back(d);
    }
    return steel;
}

struct Port {
    Norvaskel::ConnectorKind kind = Norvaskel::ConnectorKind::kDuct;
    RVPoint3D at;
    double turn = 0;  // degrees about the vertical axis
};

// A symbol definition holding connectors, and the equipment type that
// places it by default.
void EquipmentSymbol(StandIn::Engine& engine, const TXString& type, const TXString& symbol,
                     const std::vector<Port>& ports) {
    StandIn::Document& doc = engine.GetDocument();
    const ObjectId definition = StandIn::CreateSymbolDefinition(doc, symbol);
    for (const Port& port : ports) {
        const TXString name = Norvaskel::kConnectorObjectNames[static_cast<size_t>(Norvaskel::ToCode(port.kind))];
        engine.Parametrics().EnsureDefinition(doc, name);
        const ObjectId connector = StandIn::CreateParametricObject(doc, name, definition);
        doc.Edit(connector)->matrix = StandIn::PlacementAt(port.at, port.turn);
    }
    engine.Parametrics().EnsureDefinition(doc, type);
    const ObjectId format = doc.FindByName(type);
    StandIn::SetFieldValue(doc, format, StandIn::FindField(*StandIn::FieldsOf(doc, format), "Symbol"), symbol);
}

// The tools the user draws runs with, and the point tool's types.
const std::vector<TXString> kLineTools{"tz_DuctComponent Tool", "tz_PipeComponent Tool", "tz_Cable Carrier Tool"};
const std::vector<TXString> kPlaceholderTools{"tz_DuctPlaceholder Tool", "tz_PipePlaceholder Tool",
                                              "tz_CableCarrierPlaceholder Tool"};
const std::vector<TXString> kPlacedTypes{"NK_AirTerminal", "NK_MechanicalEquipment", "NK_DuctAccessory"};
const std::vector<TXString> kSizes{"200", "300", "400", "500"};
// What the user types into a pane's fields.
const std::vector<TXString> kTyped{"0", "1", "2", "50", "200", "300", "500", "1000", "-100", ""};

std::string Text(const RVPoint3D& p) {
    std::ostringstream out;
    out << "(" << p.x << "," << p.y << "," << p.z << ")";
    return out.str();
}

}  // namespace

SessionHost::SessionHost() : engine(ConfigIn(temp)) {
    engine.AddModule({&plugin_module_ver, &plugin_module_main, &plugin_module_deinit}, "Norvaskel");
    engine.Updates().Start();
    for (const char* folder : {"Ducting - Materials", "Piping - Materials", "Electrical - Materials"})
        std::filesystem::create_directories(temp.path() / "Norvaskel" / folder);
    const RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> materials(
        RerureVidez::Objects::IMEPMaterialSupport::kID);
    for (Norvaskel::Discipline discipline :
         {Norvaskel::Discipline::kDucting, Norvaskel::Discipline::kPiping, Norvaskel::Discipline::kCableCarrier})
        (void)materials->SaveMaterials(Norvaskel::ToCode(discipline), {Steel()});
    NewDrawing();
}

void SessionHost::NewDrawing() {
    using Norvaskel::ConnectorKind::kDuct;
    using Norvaskel::ConnectorKind::kPipe;
    engine.NewDocument();
    Norvaskel::VerifyDocumentSettings();
    EquipmentSymbol(engine, "NK_AirTerminal", "Grille", {{kDuct, {0, 0, 0}, 0}});
    EquipmentSymbol(engine, "NK_MechanicalEquipment", "Unit", {{kDuct, {300, 0, 0}, 0}, {kPipe, {0, 300, 0}, 90}});
    EquipmentSymbol(engine, "NK_DuctAccessory", "Damper", {{kDuct, {-100, 0, 0}, 180}, {kDuct, {100, 0, 0}, 0}});
}

EditingSession::EditingSession(StandIn::Engine& engine, uint32_t seed)
    : m_engine(engine), m_seed(seed), m_random(seed) {}

int EditingSession::Pick(int count) {
    if (count <= 0) return 0;
    return static_cast<int>(m_random() % static_cast<uint32_t>(count));
}

// Points on a coarse grid, so that runs meet each other's ends and middles.
RVPoint3D EditingSession::GridPoint(double z) { return {1000.0 * Pick(6), 1000.0 * Pick(6), z}; }

RVVector3D EditingSession::GridVector() {
    static const std::vector<double> steps{-1000, -500, 0, 500, 1000};
    return {PickOf(steps), PickOf(steps), 0};
}

std::vector<ObjectId> EditingSession::Objects() {
    const StandIn::Document& doc = m_engine.GetDocument();
    std::vector<ObjectId> out;
    const StandIn::ObjectData* layer = doc.Get(doc.ActiveLayer());
    if (!layer) return out;
    for (ObjectId member : layer->members)
        if (m_engine.Parametrics().TypeOf(member)) out.push_back(member);
    return out;
}

std::string EditingSession::Failure(const std::string& what) const {
    std::ostringstream out;
    out << "seed " << m_seed << ", act " << m_log.size() << ": " << what << "\nacts:\n";
    for (size_t i = 0; i < m_log.size(); ++i) out << "  " << i + 1 << ". " << m_log[i] << "\n";
    return out.str();
}

using Json = nlohmann::ordered_json;

namespace {

std::string Shown(const Json& value) {
    std::string text = value.dump();
    return text.size() > 200 ? text.substr(0, 200) + "..." : text;
}

// The leaves that differ between two values, by path; at most `room` lines.
void Differences(const std::string& path, const Json& was, const Json& is, std::string& out, int& room) {
    if (was == is || room <= 0) return;
    if (was.type() == is.type() && (was.is_object() || (was.is_array() && was.size() == is.size()))) {
        if (was.is_object()) {
            for (const auto& [key, value] : was.items())
                Differences(path + "." + key, value, is.contains(key) ? is[key] : Json(), out, room);
            for (const auto& [key, value] : is.items())
                if (!was.contains(key)) Differences(path + "." + key, Json(), value, out, room);
        } else {
            for (size_t i = 0; i < was.size(); ++i)
                Differences(path + "[" + std::to_string(i) + "]", was[i], is[i], out, room);
        }
        return;
    }
    out += path + ": " + Shown(was) + " -> " + Shown(is) + "\n";
    --room;
}

// What differs between two states of the document, object by object, down
// to the values that differ.
std::string StateDifference(const std::string& before, const std::string& after) {
    const auto byId = [](const std::string& dump) {
        std::map<std::string, Json> objects;
        for (const Json& object : Json::parse(dump))
            objects[object.contains("id") ? object["id"].dump() : std::string("document")] = object;
        return objects;
    };
    const std::map<std::string, Json> was = byId(before);
    const std::map<std::string, Json> is = byId(after);
    std::string out;
    int room = 40;
    for (const auto& [id, object] : was) {
        const auto now = is.find(id);
        if (now == is.end())
            out += "object " + id + " is gone: " + Shown(object) + "\n";
        else
            Differences("object " + id, object, now->second, out, room);
    }
    for (const auto& [id, object] : is)
        if (!was.count(id)) out += "object " + id + " is new: " + Shown(object) + "\n";
    return out;
}

}  // namespace

std::string EditingSession::State() const {
    Json objects = Json::parse(m_engine.GetDocument().Dump());
    // A record's values by the names of its format's fields, as differences
    // are read.
    std::map<int64_t, std::map<int64_t, std::string>> names;
    for (const Json& object : objects)
        if (object.contains("format") && object["format"].contains("fields"))
            for (const Json& field : object["format"]["fields"])
                names[object["id"].get<int64_t>()][field["id"].get<int64_t>()] = field["name"].get<std::string>();
    // The identifier counters go on counting whatever is undone: an
    // identifier is never handed out twice.
    std::set<int64_t> left = m_outside;
    for (const Json& object : objects)
        if (object.contains("format") && object["format"].contains("fields"))
            for (const Json& field : object["format"]["fields"])
                if (field["name"] == "UIDCounter") left.insert(object["id"].get<int64_t>());
    Json kept = Json::array();
    for (Json& object : objects) {
        if (object.contains("record") && object["record"].contains("values")) {
            const auto& fields = names[object["record"]["format"].get<int64_t>()];
            Json values = Json::object();
            for (const Json& value : object["record"]["values"]) {
                const auto name = fields.find(value["field"].get<int64_t>());
                values[name == fields.end() ? "#" + value["field"].dump() : name->second] = value["value"];
            }
            object["record"]["values"] = values;
        }
        if (object.contains("id") && left.count(object["id"].get<int64_t>())) continue;
        if (object.contains("selected")) object["selected"] = false;
        if (object.contains("members")) {
            Json members = Json::array();
            for (const Json& member : object["members"])
                if (!left.count(member.get<int64_t>())) members.push_back(member);
            object["members"] = members;
        }
        kept.push_back(object);
    }
    return kept.dump(1);
}

std::set<int64_t> EditingSession::NewDefinitions(const std::string& before, const std::string& after) {
    std::set<int64_t> was;
    for (const Json& object : Json::parse(before))
        if (object.contains("id")) was.insert(object["id"].get<int64_t>());
    std::map<int64_t, Json> is;
    for (const Json& object : Json::parse(after))
        if (object.contains("id")) is[object["id"].get<int64_t>()] = object;
    const auto inLayer = [&is](int64_t id) {
        // Parents are followed a bounded number of times: a cycle is no layer.
        for (size_t hops = 0; hops <= is.size(); ++hops) {
            const auto it = is.find(id);
            if (it == is.end()) return false;
            if (it->second["type"].get<int>() == RVObjectType::kLayer) return true;
            id = it->second["parent"].get<int64_t>();
        }
        return false;
    };
    std::set<int64_t> made;
    for (const auto& [id, object] : is)
        if (!was.count(id) && !inLayer(id)) made.insert(id);
    return made;
}

bool EditingSession::Act(const std::string& what, const std::function<void()>& act) {
    StandIn::UndoManager& undo = m_engine.Undo();
    const size_t steps = undo.History().size();
    const std::string before = State();
    m_log.push_back(what);
    act();
    // A script the gesture's dialogs left is no answer for a later dialog.
    m_engine.Dialogs().ClearScripts();
    std::string after = State();
    if (undo.IsOpen()) {
        m_failure = Failure("the gesture left an undo step open");
        return false;
    }
    if (undo.History().size() < steps) {
        m_failure = Failure("the gesture took steps out of the undo history");
        return false;
    }
    if (undo.History().size() == steps) {
        if (after != before) {
            // Definitions the host makes when first asked are no part of the drawing.
            const std::set<int64_t> made = NewDefinitions(before, after);
            m_outside.insert(made.begin(), made.end());
            after = State();
        }
        if (after != before) {
            m_failure = Failure("the document changed outside any undo step:\n" + StateDifference(before, after));
            return false;
        }
    } else {
        // So are those the host made outside the gesture's steps (a type
        // defined again before the first step opened).
        const auto inAStep = [&](int64_t id) {
            for (size_t i = steps; i < undo.History().size(); ++i)
                if (id >= undo.History()[i].madeFrom && id < undo.History()[i].madeUntil) return true;
            return false;
        };
        for (const int64_t id : NewDefinitions(before, after))
            if (!inAStep(id)) m_outside.insert(id);
        after = State();
        Kept kept{before, {}, what};
        for (size_t i = steps; i < undo.History().size(); ++i) kept.steps.push_back(undo.History()[i].name);
        m_kept.push_back(std::move(kept));
    }
    // Whatever the gesture asked to recalculate ran before it returned: a
    // host call that does nothing changes nothing.
    { const StandIn::HostCall nothing(m_engine.Parametrics()); }
    const std::string later = State();
    if (later != after) {
        m_failure = Failure("the gesture left a recalculation queued; the next host call ran it:\n" +
                            StateDifference(after, later));
        return false;
    }
    return undo.History().size() == steps || UndoneAndRedone(m_kept.back());
}

bool EditingSession::UndoneAndRedone(const Kept& kept) {
    StandIn::UndoManager& undo = m_engine.Undo();
    const std::string after = m_engine.GetDocument().Dump();
    for (size_t i = 0; i < kept.steps.size(); ++i) {
        if (!undo.UndoLast()) {
            m_failure = Failure("no step to undo");
            return false;
        }
    }
    const std::string undone = State();
    if (undone != kept.before) {
        m_failure = Failure("undoing did not give back the document before the gesture:\n" +
                            StateDifference(kept.before, undone));
        return false;
    }
    for (size_t i = 0; i < kept.steps.size(); ++i) {
        if (!undo.RedoLast()) {
            m_failure = Failure("a step just undone could not be redone");
            return false;
        }
    }
    // Exactly, to the selection and the counters: nothing else ran between.
    const std::string redone = m_engine.GetDocument().Dump();
    if (redone != after) {
        m_failure =
            Failure("redoing did not give back the document after the gesture:\n" + StateDifference(after, redone));
        return false;
    }
    for (size_t i = 0; i < kept.steps.size(); ++i)
        if (undo.History()[undo.History().size() - kept.steps.size() + i].name != kept.steps[i]) {
            m_failure = Failure("a redone step lost its name");
            return false;
        }
    return true;
}

bool EditingSession::Undo() {
    if (m_kept.empty()) return true;
    const Kept kept = m_kept.back();
    m_kept.pop_back();
    std::string names;
    for (const TXString& name : kept.steps) names += " \"" + name.str() + "\"";
    m_log.push_back("undo" + names + " (" + kept.what + ")");
    for (size_t i = 0; i < kept.steps.size(); ++i) {
        if (!m_engine.Undo().UndoLast()) {
            m_failure = Failure("no step to undo");
            return false;
        }
    }
    const std::string after = State();
    if (after != kept.before) {
        m_failure = Failure("undoing did not give back the document before the gesture:\n" +
                            StateDifference(kept.before, after));
        return false;
    }
    return true;
}

bool EditingSession::ChooseTool(const TXString& tool) {
    if (m_engine.Session().activeTool == tool) return true;
    return Act("choose " + tool.str(), [&] { m_engine.Tools().Choose(tool); });
}

std::vector<RVPoint3D> EditingSession::RunPoints(double z, int segments) {
    std::vector<RVPoint3D> points{GridPoint(z)};
    for (; segments > 0; --segments) {
        RVPoint3D next = GridPoint(z);
        // Mostly along an axis, as runs are drawn.
        if (Chance(80)) (Chance(50) ? next.x : next.y) = (Chance(50) ? points.back().x : points.back().y);
        points.push_back(next);
    }
    return points;
}

// A line of two or three points with the duct, pipe or cable-carrier tool;
// now and then the radius or taper prompt it may raise is answered.
bool EditingSession::LineRun() {
    const TXString tool = PickOf(kLineTools);
    const std::vector<RVPoint3D> points = RunPoints(Chance(25) ? 500 : 0, Chance(30) ? 2 : 1);
    const double answer = Chance(50) ? 100.0 * (2 + Pick(5)) : 0;
    std::string what = "line";
    for (const RVPoint3D& p : points) what += " " + Text(p);
    if (answer > 0) what += " answering " + std::to_string(static_cast<int>(answer));
    if (!ChooseTool(tool)) return false;
    return Act(what, [&] {
        if (answer > 0) m_engine.Dialogs().Script(DialogScript().SetReal(3, answer).OK());
        for (const RVPoint3D& p : points) m_engine.Tools().Click(p);
        m_engine.Tools().Complete();
    });
}

bool EditingSession::PlaceholderRun() {
    const TXString tool = PickOf(kPlaceholderTools);
    const std::vector<RVPoint3D> points = RunPoints(0, 1 + Pick(2));
    std::string what = "placeholder run";
    for (const RVPoint3D& p : points) what += " " + Text(p);
    if (!ChooseTool(tool)) return false;
    return Act(what, [&] {
        for (const RVPoint3D& p : points) m_engine.Tools().Click(p);
        m_engine.Tools().Complete();
    });
}

// One group of the running tool's mode bar, set as its kind allows: a choice,
// a typed number, or the preferences button with a new size.
bool EditingSession::ModeBar() {
    StandIn::ToolHost& tools = m_engine.Tools();
    if (!tools.Active() || tools.ModeBar().empty()) return true;
    const auto group = static_cast<int32_t>(1 + Pick(static_cast<int>(tools.ModeBar().size())));
    const StandIn::ModeBarGroup& shown = *tools.Group(group);
    const std::string what = "mode bar group " + std::to_string(group);
    switch (shown.kind) {
        case StandIn::ModeBarKind::kRadio:
        case StandIn::ModeBarKind::kPullDown: {
            const int32_t value = Pick(static_cast<int>(std::max<size_t>(shown.choices.size(), 1)));
            const bool answer = Chance(50);
            return Act(what + " = " + std::to_string(value) + (answer ? " answering 250" : ""), [&] {
                if (answer) m_engine.Dialogs().Script(DialogScript().SetReal(3, 250).OK());
                tools.SetModeBar(group, value);
            });
        }
        case StandIn::ModeBarKind::kEditField: {
            const TXString typed = PickOf(std::vector<TXString>{"0", "1", "2", "100"});
            return Act(what + " typed " + typed.str(), [&] { tools.TypeInModeBar(group, typed); });
        }
        case StandIn::ModeBarKind::kButton: {
            const TXString width = PickOf(kSizes);
            return Act(what + " pressed, width " + width.str(), [&] {
                m_engine.Parametrics().ScriptDefaultsEdit({{"Width", width}, {"Height", "200"}, {"Radius", "500"}});
                tools.SetModeBar(group, 0);
            });
        }
    }
    return true;
}

bool EditingSession::Place() {
    const TXString type = PickOf(kPlacedTypes);
    const RVPoint3D at = GridPoint(0);
    const double rotation = 90.0 * Pick(4);
    return Act("place " + type.str() + " at " + Text(at) + " turned " + std::to_string(static_cast<int>(rotation)),
               [&] { m_engine.Parametrics().PlaceWithTool(type, at, rotation); });
}

// An object shown in the Object Info pane of its type, and one of its
// widgets edited as its kind allows.
bool EditingSession::PaneEdit() {
    const std::vector<ObjectId> objects = Objects();
    if (objects.empty()) return true;
    const ObjectId object = PickOf(objects);
    const StandIn::ParametricType* type = m_engine.Parametrics().TypeOf(object);
    auto* pane = dynamic_cast<IProviderShapePane*>(type->extension->GetProvider(IProviderShapePane::kID));
    if (!pane) return true;
    StandIn::ObjectInfoPalette& palette = m_engine.Panes();
    if (!Act("show " + type->universalName.str() + " " + std::to_string(object), [&] { palette.Select(object, pane); }))
        return false;
    std::vector<const StandIn::PaneWidget*> editable;
    for (const auto& widget : palette.Widgets()) {
        const int32_t kind = widget->GetWidgetType();
        if (!widget->IsVisible() || !widget->IsEnabled()) continue;
        if (kind == RVWidgetType::kNumber || kind == RVWidgetType::kText || kind == RVWidgetType::kRealNumber ||
            kind == RVWidgetType::kCheckBox || kind == RVWidgetType::kPopup || kind == RVWidgetType::kPushButton)
            editable.push_back(widget.get());
    }
    if (editable.empty() || palette.Shown() != object) return true;
    const StandIn::PaneWidget& widget = *PickOf(editable);
    const int32_t id = widget.GetWidgetID();
    const std::string what = "pane \"" + widget.Caption().str() + "\"";
    switch (widget.GetWidgetType()) {
        case RVWidgetType::kCheckBox: {
            const bool on = !widget.Checked();
            return Act(what + (on ? " on" : " off"), [&] { palette.Check(id, on); });
        }
        case RVWidgetType::kPopup: {
            if (widget.Choices().empty()) return true;
            const TXString chosen = PickOf(widget.Choices()).text;
            return Act(what + " = " + chosen.str(), [&] { palette.Choose(id, chosen); });
        }
        case RVWidgetType::kPushButton:
            return Act(what + " pressed", [&] { palette.Press(id); });
        default: {
            const TXString typed = PickOf(kTyped);
            return Act(what + " = \"" + typed.str() + "\"", [&] { palette.Type(id, typed); });
        }
    }
}

// A cursor handle pressed, and when it drags, dragged and released.
bool EditingSession::Handle() {
    const std::vector<ObjectId> objects = Objects();
    if (objects.empty()) return true;
    const ObjectId object = PickOf(objects);
    StandIn::HandleHost& handles = m_engine.Handles();
    const int count = std::max(3, static_cast<int>(handles.ControlPoints(object).size()));
    const int32_t index = Pick(count + 1) - 1;
    const RVVector3D by = GridVector();
    return Act("handle " + std::to_string(index) + " of " + std::to_string(object) + " by " + Text(by), [&] {
        if (!handles.Press(object, index)) return;
        handles.DragBy(by);
        handles.Release();
    });
}

bool EditingSession::Drag() {
    const std::vector<ObjectId> objects = Objects();
    if (objects.empty()) return true;
    const ObjectId object = PickOf(objects);
    const RVVector3D by = GridVector();
    return Act("drag " + std::to_string(object) + " by " + Text(by), [&] { m_engine.Parametrics().Drag(object, by); });
}

bool EditingSession::Move() {
    const std::vector<ObjectId> objects = Objects();
    if (objects.empty()) return true;
    const ObjectId object = PickOf(objects);
    const RVVector3D by = GridVector();
    return Act("move " + std::to_string(object) + " by " + Text(by), [&] { m_engine.Parametrics().Move(object, by); });
}

bool EditingSession::ContextMenu() {
    const std::vector<ObjectId> objects = Objects();
    if (objects.empty()) return true;
    const ObjectId object = PickOf(objects);
    const std::vector<TXString> items = m_engine.ContextMenus().Items(object);
    if (items.empty()) return true;
    const TXString item = PickOf(items);
    const double slope = Chance(50) ? PickOf(std::vector<double>{-2, 1, 2}) : 0;
    std::string what = "context menu of " + std::to_string(object) + " \"" + item.str() + "\"";
    if (slope != 0) what += " answering " + std::to_string(static_cast<int>(slope));
    return Act(what, [&] {
        if (slope != 0) m_engine.Dialogs().Script(DialogScript().SetReal(3, slope).OK());
        m_engine.ContextMenus().Choose(object, item);
    });
}

// The user deletes the object: in a step of its own the update supports
// hear of it, and the host records it and takes it away.
bool EditingSession::Delete() {
    const std::vector<ObjectId> objects = Objects();
    if (objects.empty()) return true;
    const ObjectId object = PickOf(objects);
    return Act("delete " + std::to_string(object), [&] { m_engine.Gestures().Delete(object); });
}

bool EditingSession::SaveAndReopenAlike() {
    if (!Act("leave the tool", [&] { m_engine.Tools().Deactivate(); })) return false;
    const std::string before = m_engine.GetDocument().Dump();
    const TempFolder folder;
    std::string error;
    if (!m_engine.SaveDocument(folder.path() / "session.rvdoc", error)) {
        m_failure = Failure("save: " + error);
        return false;
    }
    if (!m_engine.OpenDocument(folder.path() / "session.rvdoc", error)) {
        m_failure = Failure("open: " + error);
        return false;
    }
    const std::string after = m_engine.GetDocument().Dump();
    if (after != before) {
        m_failure = Failure("the reopened document differs:\n" + StateDifference(before, after));
        return false;
    }
    return true;
}

std::string EditingSession::Run(int steps) {
    using Gesture = bool (EditingSession::*)();
    struct Weighted {
        Gesture gesture;
        int weight;
    };
    static const Weighted gestures[] = {
        {&EditingSession::Undo, 4},        {&EditingSession::LineRun, 5}, {&EditingSession::PlaceholderRun, 3},
        {&EditingSession::ModeBar, 1},     {&EditingSession::Place, 2},   {&EditingSession::PaneEdit, 4},
        {&EditingSession::Handle, 2},      {&EditingSession::Drag, 2},    {&EditingSession::Move, 1},
        {&EditingSession::ContextMenu, 2}, {&EditingSession::Delete, 1},
    };
    int total = 0;
    for (const Weighted& g : gestures) total += g.weight;
    for (int step = 0; step < steps; ++step) {
        int roll = Pick(total);
        for (const Weighted& g : gestures) {
            if (roll >= g.weight) {
                roll -= g.weight;
                continue;
            }
            if (!(this->*g.gesture)()) return m_failure;
            break;
        }
    }
    if (!SaveAndReopenAlike()) return m_failure;
    return {};
}
