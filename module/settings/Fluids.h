#pragma once
// The piping fluids of the document: each fluid has data rows giving its
// dynamic viscosity and density at one temperature. Two record formats hold
// them as field defaults: "Piping_Fluids", one text field per fluid named by
// its index and holding its name, and "Piping_FluidsData", four fields per
// row all named by the row's index (fluid index, temperature, viscosity,
// density). A new document is seeded with water.
#include <cstdint>
#include <vector>

#include "TXString.h"
#include "sdk/SDKTypes.h"

namespace Norvaskel {

struct FluidData {
    int32_t Index = -1;             // among all rows of all fluids
    int32_t FluidIndex = -1;        // the fluid the row belongs to
    double Temperature = 0.0;       // °C
    double DynamicViscosity = 0.0;  // Pa·s
    double Density = 0.0;           // kg/m³

    bool IsValid() const { return Index != -1 && FluidIndex != -1; }
    // Appends the row under a new row index; the record's own index stays.
    // False when the row could not be written whole.
    bool Add() const;
    // Rewrites the four values of the row with the record's index; false
    // when there is no such row or a value could not be written.
    bool Update() const;
};

struct Fluid {
    int32_t Index = -1;
    TXString Name;
    std::vector<FluidData> Data;  // by temperature when loaded

    bool IsValid() const { return Index != -1; }
    // Writes the name into the fluid's field; false when it is missing.
    bool Rename() const;
    // Removes the fluid's field and the rows listed in `Data`; false when a
    // field was missing or stayed.
    bool Remove() const;
};

// The formats, made and seeded when missing; whatever object holds the name
// otherwise; null when it cannot be made.
RVHandle GetFluidsFormat();
RVHandle GetFluidsDataFormat();

// Every valid fluid with its valid rows, by name without regard to case.
std::vector<Fluid> LoadFluids();
// A default fluid when none has the index.
Fluid FindFluid(int32_t index);
// A default row when none has the index; -1 always gives the default.
FluidData FindFluidData(const std::vector<FluidData>& rows, int32_t index);

// Appends the fluid and its rows; gives the fluid its index and its rows
// their fluid index. Indices of removed fluids and rows are not given again.
// False when the fluid or a row could not be written.
bool AddFluid(Fluid& fluid);
// Removes the four fields of one row; false when the row is missing or a
// field stayed.
bool RemoveFluidData(int32_t index);

}  // namespace Norvaskel
