#pragma once
// Floor-heating data of the resource folder's "/Piping/FloorHeating/": the
// named correction factors the user edits in the piping settings, and the
// material tables, one file per material, that come with the piping
// materials. Both are shared by every document.
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "TXString.h"
#include "core/host/FilesBackup.h"

namespace Norvaskel {

// "CorrectionFactors.csv"
struct CorrectionFactor {
    int32_t Index = -1;  // -1: not yet stored
    TXString Name;
    TXString Description;
    double Factor = 1.0;

    bool IsValid() const { return Index != -1 && !Name.IsEmpty() && Factor > 0; }
};

// One material table: its positive cells by (row value 1, row value 2,
// column value).
struct FloorHeatingMaterial {
    using Key = std::tuple<double, double, double>;

    TXString Name;  // the file name, extension included
    std::map<Key, double> Values;
};

// The valid rows in file order; empty when the file cannot be read.
[[nodiscard]] std::vector<CorrectionFactor> LoadCorrectionFactors();
// Replaces the file, then gives the caller's rows without an index fresh
// ones, above every index the file ever handed out (its rows, or its mark in
// the folder's "Issued indexes.csv" when higher): a removed factor's index
// never names another. False, with the file and the rows as they were, when
// it could not be written or a text holds ";" or a line break.
[[nodiscard]] bool SaveCorrectionFactors(std::vector<CorrectionFactor>& rows);
// Keeps the files SaveCorrectionFactors writes (the factors and the marks).
[[nodiscard]] bool KeepCorrectionFactorFiles(FilesBackup& backup);

// One material per table file of "Materials/", in the folder's order; empty
// when the folder cannot be listed.
[[nodiscard]] std::vector<FloorHeatingMaterial> LoadFloorHeatingMaterials();
// The cells of one table file; empty when it cannot be read.
[[nodiscard]] std::map<FloorHeatingMaterial::Key, double> ReadFloorHeatingMaterialTable(const TXString& fileName);

}  // namespace Norvaskel
