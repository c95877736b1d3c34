/*
 * Walks the resource catalogue four folder levels deep (type, brand, model, then table files) into
 * flat product entries, and reads one power table only for an entry that walk produced,
 * re-checking each name before the read path is built. ClassifyRadiatorPower needs no files and
 * only compares two powers.
 */
#include "model/radiators/RadiatorCatalogue.h"

#include <string>

#include "Filing.h"
#include "core/host/HostFiles.h"

namespace Norvaskel {
namespace {

constexpr uint8_t kUserFlag = 1;
constexpr uint8_t kListFlag = 0;

// Lists the subfolders and files of one catalogue folder in the resources location; false when the
// host cannot list it.
bool List(const TXString& folder, TXStringArray& folders, TXStringArray& files) {
    return ListFolderContents(RVFolderSelector::kResources, kUserFlag, folder, kListFlag, folders, files);
}

TXString ModelFolder(const TXString& type, const TXString& brand, const TXString& model) {
    return RadiatorCatalogueFolder() + "/" + type + "/" + brand + "/" + model;
}

}  // namespace

TXString RadiatorCatalogueFolder() { return TXString("Norvaskel") + "/Radiator - Products"; }

bool RadiatorSubModelOfFile(const TXString& fileName, TXString& subModel) {
    const std::string& name = fileName.str();
    // Searching from 1 refuses a name that only begins with ".csv", such as ".csv" itself;
    // "Panel.csv" passes.
    if (name.find(".csv", 1) == std::string::npos) return false;
    std::string rest;
    // Every ".csv" is cut wherever it stands: "a.csv.csv" gives "a", "x.csvy" gives "xy".
    for (size_t at = 0; at < name.size();) {
        if (name.compare(at, 4, ".csv") == 0) {
            at += 4;
        } else {
            rest += name[at++];
        }
    }
    // A name made only of ".csv" repeats, like ".csv.csv", leaves nothing and is refused.
    if (rest.empty()) return false;
    subModel = TXString(rest);
    return true;
}

bool IsRadiatorCatalogueName(const TXString& name) {
    const std::string& text = name.str();
    if (text.empty() || text == "." || text == "..") return false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x20 and 0x7f are control characters; '/', '\\' and ':' would let one name
        // stand for more than one path step.
        if (byte < 0x20 || byte == 0x7f || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

// A failed listing skips only its own branch, so one unreadable brand folder does not empty the
// whole scan.
std::vector<RadiatorProductEntry> ScanRadiatorCatalogue() {
    std::vector<RadiatorProductEntry> entries;
    TXStringArray types, unused;
    if (!List(RadiatorCatalogueFolder(), types, unused)) return entries;
    for (const TXString& type : types) {
        TXStringArray brands;
        if (!List(RadiatorCatalogueFolder() + "/" + type, brands, unused)) continue;
        for (const TXString& brand : brands) {
            TXStringArray models;
            if (!List(RadiatorCatalogueFolder() + "/" + type + "/" + brand, models, unused)) continue;
            for (const TXString& model : models) {
                TXStringArray folders, files;
                if (!List(ModelFolder(type, brand, model), folders, files)) continue;
                for (const TXString& file : files) {
                    TXString subModel;
                    if (!RadiatorSubModelOfFile(file, subModel)) continue;
                    // Type "T", brand "B", model "M" and sub-model "S" give path "T-B-M" and Key()
                    // "T-B-M-S".
                    entries.push_back({subModel, type + "-" + brand + "-" + model, type, brand, model});
                }
            }
        }
    }
    return entries;
}

const RadiatorProductEntry* FindRadiatorProduct(const std::vector<RadiatorProductEntry>& catalogue,
                                                const TXString& type, const TXString& brand, const TXString& model,
                                                const TXString& subModel) {
    // The first entry equal in all four names is returned; it points into `catalogue`, so it is
    // valid only while that vector is unchanged.
    for (const RadiatorProductEntry& entry : catalogue)
        if (entry.type == type && entry.brand == brand && entry.model == model && entry.subModel == subModel)
            return &entry;
    return nullptr;
}

std::vector<TXString> SplitRadiatorTableLine(const TXString& line) {
    std::vector<TXString> fields;
    const std::string& text = line.str();
    size_t start = 0;
    // Each ';' closes the field before it: "a;;b" gives "a", "", "b", "a;" gives only "a", and an
    // empty line gives no field.
    for (size_t at = text.find(';'); at != std::string::npos; at = text.find(';', start)) {
        fields.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    if (start < text.size()) fields.emplace_back(text.substr(start));
    return fields;
}

RadiatorPowerTable ParseRadiatorPowerTable(const TXStringArray& lines) {
    RadiatorPowerTable table;
    bool header = true;
    for (const TXString& line : lines) {
        const std::vector<TXString> fields = SplitRadiatorTableLine(line);
        // An empty line has no first field to read.
        if (fields.empty()) continue;
        // The first non-empty line is the header: "600;300;500" gives width 600 and heights "300"
        // and "500".
        if (header) {
            table.hasHeader = true;
            table.width = fields[0].ToReal();
            table.heights.assign(fields.begin() + 1, fields.end());
            header = false;
            continue;
        }
        // Powers start empty, one per height, so with two heights "1000;450" gives "450" and "",
        // and "1000;450;700;900" drops "900".
        RadiatorPowerTable::Row row{fields[0], std::vector<TXString>(table.heights.size())};
        for (size_t k = 1; k < fields.size() && k <= table.heights.size(); ++k) row.powers[k - 1] = fields[k];
        table.rows.push_back(std::move(row));
    }
    return table;
}

bool ReadRadiatorPowerTable(const std::vector<RadiatorProductEntry>& catalogue, const TXString& type,
                            const TXString& brand, const TXString& model, const TXString& subModel,
                            RadiatorPowerTable& table) {
    // Cleared first so every false return leaves an empty table.
    table = {};
    const RadiatorProductEntry* entry = FindRadiatorProduct(catalogue, type, brand, model, subModel);
    // The scan's own names are checked too: a host that reported a name
    // holding a separator must not lead the read elsewhere.
    if (!entry || !IsRadiatorCatalogueName(entry->type) || !IsRadiatorCatalogueName(entry->brand) ||
        !IsRadiatorCatalogueName(entry->model) || !IsRadiatorCatalogueName(entry->subModel + ".csv"))
        return false;
    TXStringArray lines;
    if (!ReadTextFileLines(RVFolderSelector::kResources, kUserFlag, ModelFolder(type, brand, model), subModel + ".csv",
                           lines))
        return false;
    table = ParseRadiatorPowerTable(lines);
    // A header with no heights and no rows counts as empty, so such a file reads as false.
    return !table.IsEmpty();
}

RadiatorPowerFit ClassifyRadiatorPower(double power, double required, int32_t marginPercent) {
    // With required 1000 and margin 10, powers from 900 to 1100 suit, 899 is too low and 1101 too
    // high.
    const double margin = static_cast<double>(marginPercent) / 100.0;
    if (power < required)
        return power >= required * (1 - margin) ? RadiatorPowerFit::kSuits : RadiatorPowerFit::kTooLow;
    if (power > required)
        return power <= required * (1 + margin) ? RadiatorPowerFit::kSuits : RadiatorPowerFit::kTooHigh;
    return RadiatorPowerFit::kSuits;
}

}  // namespace Norvaskel
