#pragma once
// The material catalogue of one discipline: one file per material in the
// discipline's folder of the resource folder, shared by every document.
//
// A material file is named after its material with ".csv" appended. Fields
// are separated by ";" (an empty field after the last one does not count):
//   line 1: "Roughness;" and the roughness;
//   line 2: the header "Article;Nominal;Outer;Inner;Thickness;MaxLength;
//           UseAsWidth;UseAsHeight;UseInLists;UseForSizing", never read;
//   then one size a line, in one of three forms told by the field count:
//   10 fields as the header; 9 without Inner; 5 fields Article, Nominal,
//   Outer, Thickness, MaxLength. Flags are "TRUE" exactly, anything else is
//   false. Lengths are millimetres, written as plain decimals with "." and
//   read with "." or ",".
//
// The folders are "Piping - Materials/", "Ducting - Materials/" and
// "Electrical - Materials/" in the resource folder.
#include <cstdint>
#include <vector>

#include "TXString.h"
#include "core/host/FilesBackup.h"
#include "core/records/ComponentCodes.h"
#include "settings/MaterialRecord.h"

namespace Norvaskel {

// The name of the placeholder material every list begins with; never stored.
inline constexpr const char* kPlaceholderMaterialName = "---";

struct MaterialFolder {
    // Piping, ducting and electrical have a folder; kNone names none.
    explicit MaterialFolder(Norvaskel::Discipline discipline);

    TXString Path;  // relative to the folder that holds the resource folder; empty: none
    Norvaskel::Discipline Discipline = Norvaskel::Discipline::kNone;

    // The placeholder "---", then one material per readable material file in
    // the host's order. A file whose size lines are not all valid, or whose
    // name no material can have ("---.csv"), is left out and named in an
    // error alert.
    std::vector<MaterialRecord> ReadMaterials() const;
    // Replaces the folder's material files by the list ("---" is skipped).
    // Every file is written aside first and only then put in place, and the
    // files of materials no longer listed are deleted last (a file whose name
    // no material can have is never the list's, and stays); when any step
    // fails, what was done is undone and false comes back. A name that would
    // not make a file of this folder refuses the whole list with an alert.
    [[nodiscard]] bool WriteMaterials(const std::vector<MaterialRecord>& materials) const;
    // Keeps the files WriteMaterials of that list may write or delete.
    [[nodiscard]] bool KeepFiles(FilesBackup& backup, const std::vector<MaterialRecord>& materials) const;
};

// A material file: its name ends with ".csv" after at least one character.
bool IsMaterialFileName(const TXString& fileName);
// A name a material file can be made of in its folder: not empty, not the
// placeholder, no ".." and no path separator or control character, and at
// most 251 bytes, so the file name with ".csv" fits in 255.
bool IsStorableMaterialName(const TXString& name);
// The size a line gives; false for a line of no known form or one that
// lacks a required field. Piping sizes are never heights.
bool ParseMaterialSizeLine(const TXString& line, Discipline discipline, DimensionRecord& size);
// The file's lines: roughness, header, one 10-field line per size.
TXStringArray MaterialFileLines(const MaterialRecord& material);

}  // namespace Norvaskel
