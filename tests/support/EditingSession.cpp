#include "EditingSession.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "DocumentChecks.h"
#include "HostSDK.h"
#include "IExtension.h"
#include "IProviderShapePane.h"
#include "RecordFormats.h"
#include "Symbols.h"
#include "core/records/ComponentCodes.h"
#include "core/records/ConnectorData.h"
#include "model/connectors/RVMEPConnectorObj.h"
#include "module/entry/PluginEntry.h"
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
    int32_t kind = Norvaskel::ConnectorKind::kDuct;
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
        const TXString name = Norvaskel::kConnectorObjectNames[static_cast<size_t>(port.kind)];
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
    for (int32_t discipline :
         {Norvaskel::Discipline::kDucting, Norvaskel::Discipline::kPiping, Norvaskel::Discipline::kCableCarrier})
        (void)materials->SaveMaterials(discipline, {Steel()});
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
RVPoint3D EditingSession::GridPoint(double z) {
    return {1000.0 * Pick(6), 1000.0 * Pick(6), z};
}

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

std::string EditingSession::State() const { return WithoutSelection(m_engine.GetDocument().Dump()); }

bool EditingSession::Act(const std::string& what, const std::function<void()>& act) {
    StandIn::UndoManager& undo = m_engine.Undo();
    const size_t steps = undo.History().size();
    const std::string before = State();
    m_log.push_back(what);
    act();
    // A script the gesture's dialogs left is no answer for a later dialog.
    m_engine.Dialogs().ClearScripts();
    const std::string after = State();
    if (undo.IsOpen()) {
        m_failure = Failure("the gesture left an undo step open");
        return false;
    }
    if (undo.History().size() == steps) {
        if (after != before) {
            m_failure = Failure("the document changed outside any undo step:\n" + DocumentDifference(before, after));
            return false;
        }
    } else if (undo.History().size() != steps + 1) {
        std::string names;
        for (size_t i = steps; i < undo.History().size(); ++i) names += " \"" + undo.History()[i].name.str() + "\"";
        m_failure =
            Failure("the gesture made " + std::to_string(undo.History().size() - steps) + " undo steps:" + names);
        return false;
    } else {
        m_kept.push_back({before, undo.History().back().name});
    }
    // Whatever the gesture asked to recalculate ran before it returned: a
    // host call that does nothing changes nothing.
    { const StandIn::HostCall nothing(m_engine.Parametrics()); }
    const std::string later = State();
    if (later != after) {
        m_failure = Failure("the gesture left a recalculation queued; the next host call ran it:\n" +
                            DocumentDifference(after, later));
        return false;
    }
    return true;
}

bool EditingSession::Undo() {
    if (m_kept.empty()) return true;
    const Kept kept = m_kept.back();
    m_kept.pop_back();
    m_log.push_back("undo \"" + kept.name.str() + "\"");
    if (!m_engine.Undo().UndoLast()) {
        m_failure = Failure("no step to undo");
        return false;
    }
    const std::string after = State();
    if (after != kept.before) {
        m_failure = Failure("undoing \"" + kept.name.str() + "\" did not give back the document before it:\n" +
                            DocumentDifference(kept.before, after));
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
    if (!Act("show " + type->universalName.str() + " " + std::to_string(object),
             [&] { palette.Select(object, pane); }))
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
    return Act("drag " + std::to_string(object) + " by " + Text(by),
               [&] { m_engine.Parametrics().Drag(object, by); });
}

bool EditingSession::Move() {
    const std::vector<ObjectId> objects = Objects();
    if (objects.empty()) return true;
    const ObjectId object = PickOf(objects);
    const RVVector3D by = GridVector();
    return Act("move " + std::to_string(object) + " by " + Text(by),
               [&] { m_engine.Parametrics().Move(object, by); });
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

// The user deletes the object: the host records it and takes it away in a
// step of its own.
bool EditingSession::Delete() {
    const std::vector<ObjectId> objects = Objects();
    if (objects.empty()) return true;
    const ObjectId object = PickOf(objects);
    return Act("delete " + std::to_string(object), [&] {
        StandIn::UndoManager& undo = m_engine.Undo();
        undo.Begin(RVUndoEvent::kCommand);
        undo.Name("Delete");
        undo.Record(StandIn::UndoManager::RecordKind::BeforeDelete, object);
        m_engine.GetDocument().Remove(object);
        undo.End();
    });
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
        m_failure = Failure("the reopened document differs:\n" + DocumentDifference(before, after));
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
