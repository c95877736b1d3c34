#pragma once
// Measures written as the host shows them: in the document's units and
// precisions, with unit marks while host setting 163 is on.
#include <cstdint>

#include "TXString.h"

// The document's unit settings the module reads.
struct RVDocumentUnits {
    int32_t lengthDecimals = 0;  // decimals of lengths as shown
};

class SDKMeasureTexts {
public:
    static constexpr int16_t kShowUnitMarks = 163;

    // A length in millimetres.
    virtual TXString LengthToText(double millimetres) = 0;
    virtual TXString AngleToText(double degrees) = 0;
    // An area in square millimetres, a volume in cubic millimetres.
    virtual TXString AreaToText(double area) = 0;
    virtual TXString VolumeToText(double volume) = 0;
    // The document's unit settings; false when there is no document.
    virtual bool GetDocumentUnits(RVDocumentUnits& units) = 0;

protected:
    ~SDKMeasureTexts() = default;
};
