#pragma once
// The radiator product catalogue: plain text files below the resource folder
// "Norvaskel/Radiator - Products/", one folder level per product type, brand
// and model, and in each model folder one semicolon-separated power table per
// sub-model ("<sub-model>.csv"): the header holds the sub-model's width and
// then the heights, each further line a length and the thermal power in watts
// at each height.
//
// A power table is read only for a product the scan found, so no name taken
// from a document (a type holding "..", a separator or a control character)
// can lead the read out of the catalogue.
#include <cstdint>
#include <vector>

#include "TXString.h"

namespace Norvaskel {

struct RadiatorProductEntry {
    TXString subModel;
    TXString path;  // type "-" brand "-" model
    TXString type;
    TXString brand;
    TXString model;

    // Type, brand, model and sub-model joined by "-".
    TXString Key() const { return path + "-" + subModel; }
};

// The catalogue's folder below the host's module folder.
TXString RadiatorCatalogueFolder();

// The sub-model a file of a model folder stands for: its name without every
// ".csv", when ".csv" stands in it after its first character. False for any
// other file.
bool RadiatorSubModelOfFile(const TXString& fileName, TXString& subModel);

// A name that can stand as one folder or file name of the catalogue: not
// empty, not "." or "..", without a path separator, ':' or a control
// character.
bool IsRadiatorCatalogueName(const TXString& name);

// Every sub-model of the catalogue, depth first in the order the host lists
// folders and files. Missing or unreadable folders give fewer entries.
std::vector<RadiatorProductEntry> ScanRadiatorCatalogue();

// The entry of exactly that product; null when the scan did not find it.
const RadiatorProductEntry* FindRadiatorProduct(const std::vector<RadiatorProductEntry>& catalogue,
                                                const TXString& type, const TXString& brand, const TXString& model,
                                                const TXString& subModel);

// The fields of one line split at ";": empty fields between separators count,
// a trailing ";" adds none; no quoting, no trimming.
std::vector<TXString> SplitRadiatorTableLine(const TXString& line);

struct RadiatorPowerTable {
    struct Row {
        TXString length;               // field 0 as written
        std::vector<TXString> powers;  // one per height; "" where the line has none
    };
    double width = 0;               // header field 0
    std::vector<TXString> heights;  // header fields 1 and on
    std::vector<Row> rows;

    bool IsEmpty() const { return heights.empty() && rows.empty(); }
    // Header field 0 read at all: a table with a header.
    bool hasHeader = false;
};

// The table held by the lines. Empty lines are passed over; a row holds one
// power per height: fields beyond the last height are left out and missing
// ones are empty.
RadiatorPowerTable ParseRadiatorPowerTable(const TXStringArray& lines);

// Reads the power table of a product the scan found; false, with `table`
// empty, for any other product or a table that cannot be read.
bool ReadRadiatorPowerTable(const std::vector<RadiatorProductEntry>& catalogue, const TXString& type,
                            const TXString& brand, const TXString& model, const TXString& subModel,
                            RadiatorPowerTable& table);

// How a power suits the required one within a margin in percent, both ends
// of the margin included.
enum class RadiatorPowerFit { kTooLow, kSuits, kTooHigh };
RadiatorPowerFit ClassifyRadiatorPower(double power, double required, int32_t marginPercent);

}  // namespace Norvaskel
