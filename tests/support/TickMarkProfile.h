#pragma once
// The tick marks a user's profile names: a symbol per wire ("Hot",
// "Neutral", "Ground"), each one upright stroke of `height`, shown in the
// order hot, neutral, ground with `spacing` between marks and a slanted line
// across the row.
#include "RecordFormats.h"
#include "Symbols.h"
#include "settings/ElectricalSettings.h"

inline void ProfileTickMarks(StandIn::Document& doc, double spacing, double height) {
    for (const char* name : {"Hot", "Neutral", "Ground"}) {
        const StandIn::ObjectId symbol = StandIn::CreateSymbolDefinition(doc, name);
        doc.Edit(doc.Create(RVObjectType::kLine2D, symbol))->As<StandIn::LineData>()->points = {{0, -height / 2, 0},
                                                                                                {0, height / 2, 0}};
    }
    Norvaskel::ElectricalSettings settings;
    settings.Verify(0);  // the document's settings, as a profile gives them
    settings.ShowTickmarks = true;
    settings.TickMarkOrder = "123";
    settings.TickMark_HotWire = "Hot";
    settings.TickMark_NeutralWire = "Neutral";
    settings.TickMark_GroundWire = "Ground";
    settings.TickMark_Spacing = spacing;
    settings.SlantedLineAcrossTickMarks = true;
    settings.Save();
}
