#pragma once
// The plain records of the void workflow, copied by value between the store,
// the dialogs, the generator and the void object.
#include <array>
#include <cstdint>
#include <vector>

#include "TXString.h"

namespace Norvaskel {

// Void status codes; kVoidNoStatus marks a comment that changed no status.
constexpr int32_t kVoidPending = 0;
constexpr int32_t kVoidAccepted = 1;
constexpr int32_t kVoidRejected = 2;
constexpr int16_t kVoidNoStatus = 3;

// Void discipline codes; 1 to 3 agree with the module's discipline codes.
constexpr int32_t kVoidOther = 0;
constexpr int32_t kVoidPlumbing = 1;
constexpr int32_t kVoidMechanical = 2;
constexpr int32_t kVoidElectrical = 3;
constexpr int32_t kVoidArchitectural = 4;
constexpr int32_t kVoidStructural = 5;

// One mapping: the definitions whose objects receive voids and those whose
// objects cause them, by identifier.
struct VoidMappingRecord {
    TXString name;
    std::vector<TXString> hostDefinitions;
    std::vector<TXString> colliderDefinitions;
};

// The void settings; lengths in millimetres. The per-discipline clearances are
// kept by column: 0 mechanical, 1 plumbing, 2 electrical, 3 other.
struct VoidSettingsRecord {
    std::array<double, 4> aroundRectangular{50.0, 50.0, 50.0, 50.0};
    std::array<double, 4> aboveRectangular{50.0, 50.0, 50.0, 50.0};
    std::array<double, 4> aroundCircular{50.0, 50.0, 50.0, 50.0};
    double minDistanceBetween = 100.0;
    double circMinDiam = 0.0;
    double circMaxDiam = 1000.0;
    double roundingStep = 25.0;
    bool lockOnAccepting = true;
    bool commentOnCreation = true;
    TXString documentIdentifier;
    bool loaded = false;  // not stored

    // Rounds a half size up to a whole number of steps, so that an opening is
    // never smaller than its clearances ask; a step below 1 is raised to 1.
    // A size that passes a step by no more than kVoidSizeResolution stays on
    // it.
    void RoundToStep(double& halfSize);
};

// The finest size difference a void tells apart (mm): below it lies the noise
// of the solid operations a crossing is measured with.
inline constexpr double kVoidSizeResolution = 1e-4;
// The size to the nearest kVoidSizeResolution: a measured crossing stored
// without the noise of its measuring.
double WithoutGeometryNoise(double size);

// A user of the void workflow, keyed by the host's identity text.
struct VoidOwnerRecord {
    TXString identity;
    TXString ownerName;
    TXString company;
};

// One comment in the history of a void; valid while its timestamp is not -1.
struct VoidCommentRecord {
    TXString identity;
    TXString ownerName;
    TXString company;
    TXString text;
    int32_t timestamp = -1;
    bool statusChange = false;
    int16_t status = kVoidNoStatus;
    // When its author last edited it; -1 never. The timestamp stays that of
    // its writing, which the exchange file matches it by.
    int32_t edited = -1;

    bool IsValid() const { return timestamp != -1; }
    // The date a list shows: that of the last edit, else of the writing.
    int32_t ShownTimestamp() const { return edited != -1 ? edited : timestamp; }
};

}  // namespace Norvaskel
