/*
 * Draws the circuit diagram. Diagram_EventSink has already emptied the object and read the panels
 * into m_panels. Draw lays the panels out as rows from top to bottom, one row per panel, and steps
 * down kRowPitch after each. Within a row it sorts the panel's circuits and calls
 * DrawCircuitBranch once per circuit, moving the cursor Width to the right each time. It then
 * draws the bus, the frame, the name line and the name around the branches. DrawCircuitBranch asks
 * the system support for each circuit's equipment counts.
 */
#include "electrical/diagrams/CircuitDiagram_EventSink.h"

#include <algorithm>

#include "electrical/diagrams/DiagramDrawing.h"
#include "model/equipment/RVMEPEquipmentObj.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/FamilyTypeSettings.h"
#include "systems/IElectricalSystemSupport.h"

namespace Norvaskel {
namespace {

using RerureVidez::Objects::IElectricalSystemSupport;

// The rows stand this far apart whatever the spacing.
constexpr double kRowPitch = 2000.0;
constexpr int16_t kCentre = RVTextHAlign::kCenter, kRight = RVTextHAlign::kRight;
constexpr int16_t kTop = RVTextVAlign::kTop, kMiddle = RVTextVAlign::kCenter;

}  // namespace

void CircuitDiagram_EventSink::Draw(RVHandle diagram, const IElectricalSystemSupport& support,
                                    const std::vector<RVHandle>& /*fed*/) {
    const double w = m_width;
    RVPoint2D start{0, 0};
    RVPoint2D cursor{0, 0};
    for (const PanelInfo& panel : m_panels) {
        std::vector<MEPSystemRecord> circuits;
        // An unnumbered panel feeds no circuit, not the circuits on none.
        if (panel.PanelID != -1) support.GetPanelCircuits(circuits, panel.PanelID);
        // Circuits are ordered by panel position, then by number; pairs equal on both keep the
        // order the support returned.
        std::stable_sort(circuits.begin(), circuits.end(), [](const MEPSystemRecord& a, const MEPSystemRecord& b) {
            return a.PanelPosition != b.PanelPosition ? a.PanelPosition < b.PanelPosition : a.Number < b.Number;
        });
        for (const MEPSystemRecord& circuit : circuits) {
            DrawCircuitBranch(diagram, circuit, cursor);
            cursor.x += w;
        }
        // The loop leaves the cursor one step past the last branch, and stepping back puts it on
        // that branch. With Width 1000 and three circuits, the branches stand at 0, 1000 and 2000,
        // and the bus runs from 0 to 2000. With no circuit the bus has no length.
        if (!circuits.empty()) cursor.x -= w;
        DiagramLine(diagram, start, cursor);
        // The frame reaches one Width beyond the end branches and one Width above and below the
        // bus. For the example, x runs from -1000 to 3000 and y from -1000 to 1000, with the name
        // line at y -500.
        DiagramPolyline(diagram,
                        {{start.x - w, start.y + w},
                         {cursor.x + w, cursor.y + w},
                         {cursor.x + w, cursor.y - w},
                         {start.x - w, start.y - w}},
                        true);
        DiagramLine(diagram, {start.x - w, start.y - w / 2}, {cursor.x + w, cursor.y - w / 2});
        DiagramText(diagram, panel.PanelName, {(start.x + cursor.x) / 2, start.y - w / 2}, kCentre, kTop);
        // Each row starts again at x 0, kRowPitch below the last; Width does not change the pitch.
        start = {0, start.y - kRowPitch};
        cursor = {0, cursor.y - kRowPitch};
    }
}

void CircuitDiagram_EventSink::DrawCircuitBranch(RVHandle diagram, const MEPSystemRecord& circuit,
                                                 const RVPoint2D& at) const {
    const double x = at.x, y = at.y;
    ElectricalFamilyTypeSettings settings;
    // The settings are read only for a circuit with a family type; the prefix and separator join
    // the label only when the settings are valid.
    if (circuit.FamilyType != -1) ReadElectricalFamilyTypeSettings(circuit.FamilyType, settings);
    // The breaker: a wire with an open contact.
    DiagramLine(diagram, {x, y}, {x, y + 100});
    // The wire rises 100 from the bus, and the contact leans from there to (x-25, 150). The wire
    // resumes at 150 and runs up to 1000, leaving the gap that shows the contact open.
    DiagramLine(diagram, {x, y + 100}, {x - 25, y + 150});
    DiagramLine(diagram, {x, y + 150}, {x, y + 1000});
    TXString label = TXString::FromInteger(circuit.Number);
    if (settings.IsValid()) label = settings.CircuitPrefix + settings.CircuitSeparator + label;
    // The label hangs under the bus, top-aligned 10 below it.
    DiagramText(diagram, label, {x, y - 10}, kCentre, kTop);

    RVFC::RVCOMPtr<IElectricalSystemSupport> support(IElectricalSystemSupport::kID);
    std::vector<SymbolCount> symbols;
    // Without the support no symbol is drawn, only the breaker and the label.
    if (support) support->CollectSystemEquipment(symbols, circuit);
    HostSDK* sdk = gSDK;
    double top = y + 1000;
    // Symbols stack upward from the top of the wire, 100 apart, and each count is right-aligned
    // just left of its symbol. A nameless entry is skipped without taking a step; a name with no
    // definition still gets its count text.
    for (const SymbolCount& symbol : symbols) {
        if (symbol.Name.IsEmpty()) continue;
        if (const RVHandle definition = FindSymbolDefinition(symbol.Name))
            if (const RVHandle placed = sdk->CreateSymbolInstance(definition, {x, top, 0}, 0))
                sdk->AddObjectToContainer(placed, diagram);
        DiagramText(diagram, TXString::FromInteger(static_cast<int64_t>(symbol.Count)), {x - 10, top}, kRight, kMiddle);
        top += 100;
    }
}

}  // namespace Norvaskel
