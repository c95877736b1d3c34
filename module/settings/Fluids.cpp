/*
 * Keeps the document's fluids and their property rows as field defaults of two record formats,
 * which are made and seeded with water on first use. LoadFluids reads both formats, drops rows and
 * fluids with a -1 index, and puts each fluid's rows under it in temperature order. New indices
 * come from TakeNextIndex, which keeps a raised mark so that an index is not given out twice.
 * Edits find the row or fluid through FieldToChange, which records the format with the open undo
 * step before anything is changed. A row is four fields in a row, so the offsets 0 to 3 are used
 * alike by reading, writing, updating and removing.
 */
#include "settings/Fluids.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/host/RecordOperations.h"
#include "core/host/UndoScope.h"
#include "rvfc/RVRecordFormatObj.h"
#include "rvfc/SDKLayer.h"
#include "settings/IssuedIdMark.h"

namespace Norvaskel {

using RVFC::RVObjects::RVRecordFormatObj;

namespace {

// Fields per data row: fluid index (int), then temperature, viscosity and density (reals), all
// four named by the row's index.
constexpr int32_t kRowSize = 4;
// The highest index a format has handed out, kept beside its fields so that
// removing the last fluid or row does not let its index name another one.

struct SeedRow {
    // viscosityFactor is in 10^-3 Pa·s and is scaled when the row is seeded: 1.002 at 20 °C
    // becomes 0.001002 Pa·s.
    double temperature, viscosityFactor, density;
};
// Water from 0 to 100 °C; viscosities in 10^-3 Pa·s.
constexpr std::array<SeedRow, 12> kWater{{{0, 1.787, 999.8},
                                          {5, 1.519, 1000.0},
                                          {10, 1.307, 999.7},
                                          {20, 1.002, 998.2},
                                          {30, 0.798, 995.7},
                                          {40, 0.653, 992.2},
                                          {50, 0.547, 988.1},
                                          {60, 0.467, 983.2},
                                          {70, 0.404, 977.8},
                                          {80, 0.355, 971.8},
                                          {90, 0.315, 965.3},
                                          {100, 0.282, 958.4}}};

// Field names hold a row's or fluid's index as decimal text, so the name at a position is read
// back as that index.
int32_t NameAsIndex(const RVRecordFormatObj& format, int32_t position) {
    return static_cast<int32_t>(format.GetFieldName(position).ToInteger());
}

// The index after the last field's (1 for a format without fields), above
// every index the format handed out before; remembered as handed out.
int32_t TakeNextIndex(const RVRecordFormatObj& format) {
    // This relies on new fields being appended with rising indices, so the last field's name is
    // the highest still present. For example, with fields named 1 to 3 and a mark of 5, next is
    // max(4, 6) = 6, and the mark becomes 6 before the caller writes anything.
    const int32_t count = format.GetFieldCount();
    int32_t next = count == 0 ? 1 : NameAsIndex(format, count - 1) + 1;
    next = std::max(next, ReadIssuedIdMark(format) + 1);
    RaiseIssuedIdMark(format, next);
    return next;
}

// The position of the first field named by the index, the format recorded
// with the open undo step before it changes; -1 when there is none.
int32_t FieldToChange(const RVRecordFormatObj& format, int32_t index) {
    // A null format and an index with no field both give -1 without touching the undo step. In the
    // data format, the first field of a row is its fluid-index field, so the position found plus 1
    // to 3 reaches the reals.
    if (!format) return -1;
    const int32_t position = format.GetFieldIndex(TXString::FromInteger(index));
    if (position >= 0) UndoScope().RecordBeforeModify(format.GetHandle());
    return position;
}

bool AppendRow(RVRecordFormatObj format, int32_t rowIndex, const FluidData& row) {
    const TXString name = TXString::FromInteger(rowIndex);
    // The fields are added in the same order the offsets in LoadFluids and Update expect. && stops
    // at the first failed add, and any fields already added stay in the format.
    return format.AddIntField(name, row.FluidIndex) >= 0 && format.AddRealField(name, row.Temperature) >= 0 &&
           format.AddRealField(name, row.DynamicViscosity) >= 0 && format.AddRealField(name, row.Density) >= 0;
}

// A format made now gets `seed` run on it; null when the seed could not be
// written.
template <class Seed>
RVHandle GetOrCreateSeeded(const char* name, Seed seed) {
    uint8_t created = 0;
    const RVHandle format = GetOrCreateEmptyRecordFormat(created, name, false);
    // Only a format made by this call is seeded. If seeding fails, null is returned even though
    // the format now exists, and a later call finds it unseeded.
    if (created && format && !seed(RVRecordFormatObj(format))) return nullptr;
    return format;
}

}  // namespace

RVHandle GetFluidsFormat() {
    return GetOrCreateSeeded("Piping_Fluids", [](RVRecordFormatObj format) {
        // Water is fluid 1, and its name is the localized text.
        return format.AddTextField("1", TXString::LoadLocalized("Global", "Fluid_Water")) >= 0;
    });
}

RVHandle GetFluidsDataFormat() {
    return GetOrCreateSeeded("Piping_FluidsData", [](RVRecordFormatObj format) {
        // The pre-increment names the seed rows 1 to 12, so TakeNextIndex later starts at 13.
        int32_t rowIndex = 0;
        for (const SeedRow& seed : kWater) {
            FluidData row;
            row.FluidIndex = 1;
            row.Temperature = seed.temperature;
            row.DynamicViscosity = seed.viscosityFactor * std::pow(10.0, -3);
            row.Density = seed.density;
            if (!AppendRow(format, ++rowIndex, row)) return false;
        }
        return true;
    });
}

std::vector<Fluid> LoadFluids() {
    std::vector<Fluid> fluids;
    const RVRecordFormatObj names(GetFluidsFormat());
    const RVRecordFormatObj data(GetFluidsDataFormat());
    // Both formats are needed, because a missing one gives no fluids at all.
    if (!names || !data) return fluids;

    HostSDK* sdk = gSDK;
    std::vector<FluidData> rows;
    const int32_t dataCount = data.GetFieldCount();
    // The row's index is the name of the first of its four fields.
    for (int32_t position = 0; position < dataCount; position += kRowSize) {
        FluidData row;
        row.Index = NameAsIndex(data, position);
        sdk->GetFieldInt(data.GetHandle(), position, row.FluidIndex);
        sdk->GetFieldReal(data.GetHandle(), position + 1, row.Temperature);
        sdk->GetFieldReal(data.GetHandle(), position + 2, row.DynamicViscosity);
        sdk->GetFieldReal(data.GetHandle(), position + 3, row.Density);
        if (row.IsValid()) rows.push_back(row);
    }
    // Sorting once before grouping gives every fluid's Data in temperature order. The stable sort
    // keeps stored order among equal temperatures.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const FluidData& a, const FluidData& b) { return a.Temperature < b.Temperature; });

    const int32_t fluidCount = names.GetFieldCount();
    for (int32_t position = 0; position < fluidCount; ++position) {
        Fluid fluid;
        fluid.Index = NameAsIndex(names, position);
        fluid.Name = names.GetFieldText(position);
        if (!fluid.IsValid()) continue;
        // Rows whose fluid index matches no valid fluid are not returned with any fluid.
        for (const FluidData& row : rows)
            if (row.FluidIndex == fluid.Index) fluid.Data.push_back(row);
        fluids.push_back(std::move(fluid));
    }
    // The stable sort keeps field order for names that are equal ignoring case.
    std::stable_sort(fluids.begin(), fluids.end(),
                     [](const Fluid& a, const Fluid& b) { return a.Name.LessNoCase(b.Name); });
    return fluids;
}

Fluid FindFluid(int32_t index) {
    // The formats are read in full on each call.
    for (Fluid& fluid : LoadFluids())
        if (fluid.Index == index) return std::move(fluid);
    return {};
}

FluidData FindFluidData(const std::vector<FluidData>& rows, int32_t index) {
    // Rows added with FluidData::Add keep Index -1 in the caller's records, so -1 must not match
    // such an unsaved row.
    if (index == -1) return {};
    for (const FluidData& row : rows)
        if (row.Index == index) return row;
    return {};
}

bool AddFluid(Fluid& fluid) {
    RVRecordFormatObj format = FormatForChange(GetFluidsFormat());
    if (!format) return false;
    // The index is taken, and its mark raised, before the name field is written.
    fluid.Index = TakeNextIndex(format);
    bool written = format.AddTextField(TXString::FromInteger(fluid.Index), fluid.Name) >= 0;
    for (FluidData& row : fluid.Data) {
        row.FluidIndex = fluid.Index;
        // Add is called first, so every row is attempted even after an earlier failure. Each row's
        // FluidIndex is set in the caller's struct, but its Index stays as it was.
        written = row.Add() && written;
    }
    return written;
}

bool FluidData::Add() const {
    const RVRecordFormatObj format = FormatForChange(GetFluidsDataFormat());
    if (!format) return false;
    return AppendRow(format, TakeNextIndex(format), *this);
}

bool FluidData::Update() const {
    RVRecordFormatObj format(GetFluidsDataFormat());
    const int32_t position = FieldToChange(format, Index);
    // position is the fluid-index field, and the three reals follow it.
    if (position < 0) return false;
    return format.SetFieldInt(position, FluidIndex) && format.SetFieldReal(position + 1, Temperature) &&
           format.SetFieldReal(position + 2, DynamicViscosity) && format.SetFieldReal(position + 3, Density);
}

bool RemoveFluidData(int32_t index) {
    RVRecordFormatObj format(GetFluidsDataFormat());
    const int32_t position = FieldToChange(format, index);
    if (position < 0) return false;
    bool removed = true;
    // Deleting from the last offset down keeps the earlier positions valid. Deleting the first
    // field first would move the other three down under the offsets. Every deletion is attempted
    // even when one fails.
    for (int32_t offset = kRowSize - 1; offset >= 0; --offset)
        removed = format.DeleteField(position + offset) && removed;
    return removed;
}

bool Fluid::Rename() const {
    RVRecordFormatObj format(GetFluidsFormat());
    const int32_t position = FieldToChange(format, Index);
    return position >= 0 && format.SetFieldText(position, Name);
}

bool Fluid::Remove() const {
    RVRecordFormatObj format(GetFluidsFormat());
    const int32_t position = FieldToChange(format, Index);
    if (position < 0) return false;
    bool removed = format.DeleteField(position);
    // Only the rows listed in Data are removed, so a Fluid whose Data is empty leaves its rows in
    // the data format.
    for (const FluidData& row : Data) removed = RemoveFluidData(row.Index) && removed;
    return removed;
}

}  // namespace Norvaskel
