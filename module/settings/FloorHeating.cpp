#include "settings/FloorHeating.h"

#include <algorithm>

#include "Filing.h"
#include "core/host/HostFiles.h"
#include "rvfc/SDKLayer.h"
#include "settings/DataTables.h"
#include "settings/TableIndexMarks.h"

namespace Norvaskel {
namespace {

constexpr const char* kFolder = "/Piping/FloorHeating/";
constexpr const char* kMaterialsFolder = "/Piping/FloorHeating/Materials/";
constexpr const char* kCorrectionFactors = "CorrectionFactors.csv";
constexpr size_t kCorrectionFactorFields = 4;

// A table file: ".csv" somewhere after the first character of its name.
bool IsTableFileName(const TXString& name) { return name.str().find(".csv", 1) != std::string::npos; }

}  // namespace

std::vector<CorrectionFactor> LoadCorrectionFactors() {
    std::vector<CorrectionFactor> rows;
    TXStringArray lines;
    if (!ReadResourceTable(kFolder, kCorrectionFactors, lines)) return rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        const TXStringArray fields = SplitTableLine(lines[i]);
        if (fields.size() < kCorrectionFactorFields) continue;
        const CorrectionFactor row{ReadTableInt(fields[0]), fields[1], fields[2], ReadTableReal(fields[3])};
        if (row.IsValid()) rows.push_back(row);
    }
    return rows;
}

bool KeepCorrectionFactorFiles(FilesBackup& backup) {
    return KeepResourceTable(backup, kFolder, kCorrectionFactors) && KeepIssuedIndexMarks(backup, kFolder);
}

bool SaveCorrectionFactors(std::vector<CorrectionFactor>& rows) {
    // The rows take their new indices only once the file holds them. The
    // file is shared by every document, so a removed row's index is never
    // handed out again: the mark keeps the highest one issued.
    std::vector<CorrectionFactor> indexed = rows;
    const int32_t issued =
        std::max(ReadIssuedIndexMark(kFolder, kCorrectionFactors), HighestIndex(LoadCorrectionFactors()));
    AssignFreshIndices(indexed, issued);
    TXStringArray lines{"Index;Name;Description;Factor"};
    for (const CorrectionFactor& row : indexed) {
        // A text holding the separator or a line break would split the row.
        if (!IsStorableTableText(row.Name) || !IsStorableTableText(row.Description)) return false;
        lines.push_back(
            JoinTableFields({TXString::FromInteger(row.Index), row.Name, row.Description, WriteTableReal(row.Factor)}));
    }
    // The mark first: raised in vain it costs nothing, while a file written
    // without it could hand its highest index out again.
    if (!RaiseIssuedIndexMark(kFolder, kCorrectionFactors, std::max(issued, HighestIndex(indexed)))) return false;
    if (!WriteResourceTable(kFolder, kCorrectionFactors, lines)) return false;
    rows = std::move(indexed);
    return true;
}

std::vector<FloorHeatingMaterial> LoadFloorHeatingMaterials() {
    std::vector<FloorHeatingMaterial> materials;
    TXStringArray folders, files;
    const TXString folder = TXString(GetResourceFolderName()) + kMaterialsFolder;
    if (!ListFolderContents(RVFolderSelector::kResources, 1, folder, 0, folders, files)) return materials;
    for (const TXString& file : files)
        if (IsTableFileName(file)) materials.push_back({file, ReadFloorHeatingMaterialTable(file)});
    return materials;
}

std::map<FloorHeatingMaterial::Key, double> ReadFloorHeatingMaterialTable(const TXString& fileName) {
    std::map<FloorHeatingMaterial::Key, double> values;
    TXStringArray lines;
    if (!ReadResourceTable(kMaterialsFolder, fileName, lines)) return values;
    std::vector<double> columns;
    for (size_t i = 1; i < lines.size(); ++i) {
        const TXStringArray fields = SplitTableLine(lines[i]);
        // The second line names the columns from its third field on.
        if (i == 1 && fields.size() > 2) {
            std::transform(fields.begin() + 2, fields.end(), std::back_inserter(columns), ReadTableReal);
            continue;
        }
        if (fields.size() < 2) continue;
        const double row1 = ReadTableReal(fields[0]), row2 = ReadTableReal(fields[1]);
        for (size_t k = 2; k < fields.size() && k - 2 < columns.size(); ++k) {
            const double value = ReadTableReal(fields[k]);
            if (value > 0) values[{row1, row2, columns[k - 2]}] = value;
        }
    }
    return values;
}

}  // namespace Norvaskel
