#pragma once
// Lengths (mm), angles, areas (m²) and volumes (m³) as texts in the stand-in's
// document units, with unit marks while host setting 163 is on (the default).
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
class HostSettings;

// The stand-in's document units: lengths in millimetres to two decimals,
// angles in degrees to two decimals, areas in square metres to two decimals,
// volumes in cubic metres to three decimals.
class MeasureTextsService : public virtual SDKMeasureTexts {
public:
    MeasureTextsService(CurrentDocument& current, HostSettings& settings) : m_current(current), m_settings(settings) {}
    TXString LengthToText(double millimetres) override;
    TXString AngleToText(double degrees) override;
    TXString AreaToText(double area) override;
    TXString VolumeToText(double volume) override;
    bool GetDocumentUnits(RVDocumentUnits& units) override;

private:
    TXString Write(double value, int decimals, bool trimZeros, const char* mark);
    CurrentDocument& m_current;
    HostSettings& m_settings;
};

}  // namespace StandIn
