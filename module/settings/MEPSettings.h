#pragma once
// The document-wide settings of one discipline. Each discipline keeps them
// as the field defaults of its record format ("DuctSettings",
// "PipingSettings", "ElectricalSettings"), which is never attached to an
// object: the format itself is the store. A settings object is a plain copy
// of that format, read whole when it is constructed, changed through its
// members and written back with Save. One layout serves all three
// disciplines; each discipline class stores its own subset of the members.
#include <cstdint>

#include "TXString.h"

namespace Norvaskel {

// A symbol drawn where a run rises or drops, or an elbow or tee turns up or
// down.
struct MEPSettingsSymbol {
    // Which of the six symbols this is; never stored, set by each Load.
    enum : int32_t { kRise = 0, kDown = 1, kElbowUp = 2, kElbowDown = 3, kTeeUp = 4, kTeeDown = 5, kNotSet = 6 };

    TXString Name;         // symbol definition in the document; empty: none
    bool Rotates = false;  // turned to the run's direction
    bool Scales = false;   // scaled to the section size
    int32_t Kind = kNotSet;
};

struct PhaseLabels {
    TXString PhaseLabel_L1;
    TXString PhaseLabel_L2;
    TXString PhaseLabel_L3;
};

class MEPSettings {
public:
    MEPSettings(const MEPSettings&) = default;
    MEPSettings& operator=(const MEPSettings&) = default;
    virtual ~MEPSettings() = default;

    // Writes every stored member into its field; a field the format lacks is
    // skipped. Records the format with the host's current undo event. False,
    // after the format's alert, when there is no format to write.
    virtual bool Save() = 0;
    // Adds each field the format lacks with its default for the unit profile
    // (1 imperial, anything else metric); existing fields stay as they are.
    virtual void Verify(int32_t /*profile*/) {}

    // Unit members hold indices of the unit tables of `Units`: volume, time,
    // length, temperature (0 Celsius, 1 Fahrenheit) and pressure units.
    // Precisions are the decimals a shown value is cut to (-1: uncut).
    double AirDensity = 0;
    double AirViscosity = 0;
    TXString RectDuctSizePrefix;
    TXString RectDuctSizeSeparator;
    TXString RectDuctSizeSuffix;
    TXString RoundDuctSizePrefix;
    TXString RoundDuctSizeSuffix;
    TXString RoundPipeSizePrefix;
    TXString RoundPipeSizeSuffix;
    bool Performance_ExtrudeContent = false;
    bool Performance_IFCSupport = false;
    double MaxDimensionRatio = 0;
    bool ShowDiameterSymbol = false;
    bool Segmentise = false;
    TXString AttachedRecord;
    bool PerformanceMode = false;
    int32_t Unit_Flow_Volume = 0;
    int32_t Unit_Flow_Time = 0;
    int32_t UnitPrecision_Flow = 0;
    int32_t Unit_Velocity_Length = 0;
    int32_t Unit_Velocity_Time = 0;
    int32_t UnitPrecision_Velocity = 0;
    int32_t Unit_Temperature = 0;
    int32_t UnitPrecision_Temperature = 0;
    int32_t Unit_Pressure = 0;
    int32_t Unit_PressureDrop_Length = 0;
    int32_t UnitPrecision_Pressure = 0;
    bool ShowUnitMark_Flow = false;
    bool ShowUnitMark_Velocity = false;
    bool ShowUnitMark_Temperature = false;
    bool ShowUnitMark_Pressure = false;
    MEPSettingsSymbol Symbol_Rise;
    MEPSettingsSymbol Symbol_Down;
    MEPSettingsSymbol Symbol_TeeUp;
    MEPSettingsSymbol Symbol_TeeDown;
    MEPSettingsSymbol Symbol_EllUp;
    MEPSettingsSymbol Symbol_EllDown;
    Norvaskel::PhaseLabels PhaseLabels;
    int32_t AngleSetting = 0;
    double AngleIncrement = 0;
    TXString CustomAngles;  // angles separated by ";"
    // Set: a new system is numbered among the systems of its own family type.
    int32_t CircuitRange = 0;
    TXString TickMark_HotWire;
    TXString TickMark_GroundWire;
    TXString TickMark_NeutralWire;
    bool SlantedLineAcrossTickMarks = false;
    bool ShowTickmarks = false;
    TXString TickMarkOrder;  // one digit per wire kind: 1 hot, 2 neutral, 3 ground
    double TickMark_Spacing = 0;
    bool ShowFittingLines = false;
    bool FittingLines_BySize = false;
    double FittingLines_Length = 0;
    bool DoResponsiveDragging = false;

protected:
    MEPSettings() = default;
};

}  // namespace Norvaskel
