#include "settings/MaterialFolder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "Filing.h"
#include "core/host/HostFiles.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/DataTables.h"

namespace Norvaskel {
namespace {

constexpr const char* kExtension = ".csv";
constexpr size_t kExtensionLength = 4;
// The bytes a file name may hold on the file systems a resource folder lives
// on (NAME_MAX); a material's file name is its name and the extension.
constexpr size_t kMaxFileNameBytes = 255;
constexpr size_t kMaxMaterialNameBytes = kMaxFileNameBytes - kExtensionLength;
constexpr const char* kHeader =
    "Article;Nominal;Outer;Inner;Thickness;MaxLength;UseAsWidth;UseAsHeight;UseInLists;UseForSizing";

// Field positions of the three line forms; -1 where the form has no field.
struct SizeLineForm {
    size_t fieldCount;
    int article, nominal, outer, inner, thickness, maxLength, firstFlag;
};
constexpr SizeLineForm kForms[] = {
    {10, 0, 1, 2, 3, 4, 5, 6},
    {9, 0, 1, 2, -1, 3, 4, 5},
    {5, 0, 1, 2, -1, 3, 4, -1},
};

// A measure derived from two others carries their binary error (110 - 108.4
// is not 1.6); kept to the micrometre fraction a catalogue can mean, it
// writes back as the decimal it stands for, and a save of what was read
// changes no byte.
constexpr double kDerivedResolution = 1e6;
double Derived(double value) { return std::round(value * kDerivedResolution) / kDerivedResolution; }
// A thickness that matches outer and inner is kept as written.
bool Agree(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a)); }

bool IsFlag(const TXString& field) { return field == TXString("TRUE"); }
TXString FlagText(bool flag) { return flag ? "TRUE" : "FALSE"; }

MaterialRecord PlaceholderMaterial() {
    DimensionRecord size;
    size.Nominal = "50";
    size.Outer = 50;
    size.Inner = 46;
    size.Thickness = 2;
    return {kPlaceholderMaterialName, 0, {size}};
}

TXString StemOf(const TXString& fileName) {
    return TXString(fileName.str().substr(0, fileName.GetLength() - kExtensionLength));
}

void ShowUnrecognizedMaterialAlert(const TXString& fileName) {
    gSDK->ShowErrorAlert(
        TXString::LoadLocalized("Global", "Alert_UnrecognizedMaterial_Title"),
        TXString::LoadLocalized("Global", "Alert_UnrecognizedMaterial_Advice") + "\n\n" + fileName + "\n");
}

bool FitsAFileName(const TXString& name) { return name.str().size() <= kMaxMaterialNameBytes; }

void ShowRefusedMaterialNameAlert(const TXString& name) {
    const char* advice = FitsAFileName(name) ? "Alert_InvalidMaterialName_Advice" : "Alert_MaterialNameTooLong_Advice";
    gSDK->ShowErrorAlert(TXString::LoadLocalized("Global", "Alert_InvalidMaterialName_Title"),
                         TXString::LoadLocalized("Global", advice) + "\n\n\"" + name + "\"\n");
}

// A file whose name no material can have: the catalogue can neither hold it
// nor write it back, so it is left out and left alone.
void ShowUnusableMaterialFileAlert(const TXString& fileName) {
    gSDK->ShowErrorAlert(TXString::LoadLocalized("Global", "Alert_UnrecognizedMaterial_Title"),
                         TXString::LoadLocalized("Global", "Alert_MaterialFileName_Advice") + "\n\n" + fileName + "\n");
}

bool SizeTextsStorable(const MaterialRecord& material) {
    for (const DimensionRecord& size : material.Dimensions)
        if (!IsStorableTableText(size.Article) || !IsStorableTableText(size.Nominal)) return false;
    return true;
}

// A file of the folder through the host's file services.
class FolderFile {
public:
    FolderFile(const TXString& folder, const TXString& fileName) : m_folder(folder), m_name(fileName) {}

    bool ReadLines(TXStringArray& lines) const {
        return ReadTextFileLines(RVFolderSelector::kResources, RVFolderUser::kUser, m_folder, m_name, lines);
    }
    bool WriteLines(const TXStringArray& lines) const {
        return WriteTextFileLines(RVFolderSelector::kResources, RVFolderUser::kUser, m_folder, m_name, lines);
    }
    bool Delete() const {
        RVFC::RVCOMPtr<FileInterface> file(FileInterface::kID);
        return file && file->SetByLocation(RVFolderSelector::kResources, RVFolderUser::kUser, m_folder + m_name) == 0 &&
               file->DeleteOnDisk() == 0;
    }
    // Opens the file for writing aside and writes the lines there; the file
    // itself changes only at Commit, and not at all when this is dropped.
    bool Stage(const TXStringArray& lines) {
        m_file = std::make_unique<RVFC::RVCOMPtr<FileInterface>>(FileInterface::kID);
        m_raw = std::make_unique<RVFC::RVCOMPtr<RawFileInterface>>(RawFileInterface::kID);
        if (!*m_file || !*m_raw) return false;
        if ((*m_file)->SetByLocation(RVFolderSelector::kResources, RVFolderUser::kUser, m_folder + m_name) != 0)
            return false;
        if ((*m_raw)->OpenForWriting(m_file->get()) != 0) return false;
        for (const TXString& line : lines)
            if ((*m_raw)->WriteLine(line) != 0) return false;
        return true;
    }
    bool Commit() {
        const bool done = m_raw && *m_raw && (*m_raw)->Close() == 0;
        m_raw.reset();
        m_file.reset();
        return done;
    }
    const TXString& Name() const { return m_name; }

private:
    TXString m_folder;
    TXString m_name;
    // Released in reverse order: the writer before the file it writes.
    std::unique_ptr<RVFC::RVCOMPtr<FileInterface>> m_file;
    std::unique_ptr<RVFC::RVCOMPtr<RawFileInterface>> m_raw;
};

// What a save changes, and how to put each file back.
struct FolderChange {
    std::vector<FolderFile> written;             // staged, then committed in order
    std::vector<FolderFile> obsolete;            // deleted after every write is in place
    std::map<TXString, TXStringArray> previous;  // content of each existing file touched
    size_t committed = 0;
    size_t deleted = 0;

    // Puts back every file changed so far: earlier content where there was a
    // file, no file where there was none.
    void Undo(const TXString& folder) {
        for (size_t i = 0; i < deleted; ++i) obsolete[i].WriteLines(previous[obsolete[i].Name()]);
        for (size_t i = 0; i < committed; ++i) {
            const auto before = previous.find(written[i].Name());
            if (before != previous.end())
                written[i].WriteLines(before->second);
            else
                FolderFile(folder, written[i].Name()).Delete();
        }
    }
};

}  // namespace

MaterialFolder::MaterialFolder(Norvaskel::Discipline discipline) : Discipline(discipline) {
    const TXString resources = GetResourceFolderName();
    if (discipline == Discipline::kPiping)
        Path = resources + "/Piping - Materials/";
    else if (discipline == Discipline::kDucting)
        Path = resources + "/Ducting - Materials/";
    else if (discipline == Discipline::kElectrical)
        Path = resources + "/Electrical - Materials/";
}

bool IsMaterialFileName(const TXString& fileName) {
    const std::string& name = fileName.str();
    return name.size() > kExtensionLength &&
           name.compare(name.size() - kExtensionLength, kExtensionLength, kExtension) == 0;
}

bool IsStorableMaterialName(const TXString& name) {
    const std::string& text = name.str();
    if (text.empty() || name == TXString(kPlaceholderMaterialName) || !FitsAFileName(name)) return false;
    if (text.find("..") != std::string::npos) return false;
    for (const char c : text)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

bool ParseMaterialSizeLine(const TXString& line, Discipline discipline, DimensionRecord& size) {
    const TXStringArray fields = SplitTableLine(line);
    const SizeLineForm* form = nullptr;
    for (const SizeLineForm& candidate : kForms)
        if (candidate.fieldCount == fields.size()) form = &candidate;
    if (!form) return false;

    // Each line starts from a new record: nothing of an earlier line carries over.
    size = DimensionRecord{};
    size.Article = fields[form->article];
    size.Nominal = fields[form->nominal];
    size.Outer = ReadTableReal(fields[form->outer]);
    size.Thickness = ReadTableReal(fields[form->thickness]);
    size.MaxLength = ReadTableReal(fields[form->maxLength]);
    if (form->inner >= 0) {
        size.Inner = ReadTableReal(fields[form->inner]);
        if (size.Inner == 0 && size.Thickness != 0)
            size.Inner = Derived(size.Outer - 2 * size.Thickness);
        else if (size.Inner != 0 && !Agree(size.Outer - size.Inner, 2 * size.Thickness))
            size.Thickness = Derived((size.Outer - size.Inner) / 2);
    } else {
        size.Inner = Derived(size.Outer - 2 * size.Thickness);
    }
    if (form->firstFlag >= 0) {
        size.UseAsWidth = IsFlag(fields[form->firstFlag]);
        size.UseAsHeight = IsFlag(fields[form->firstFlag + 1]);
        size.UseInLists = IsFlag(fields[form->firstFlag + 2]);
        size.UseForSizing = IsFlag(fields[form->firstFlag + 3]);
    }
    if (discipline == Discipline::kPiping) size.UseAsHeight = false;

    bool complete = !size.Nominal.IsEmpty() && !fields[form->outer].IsEmpty() && !fields[form->maxLength].IsEmpty();
    if (form->firstFlag >= 0)
        for (int flag = 0; flag < 4; ++flag) complete = complete && !fields[form->firstFlag + flag].IsEmpty();
    return complete;
}

TXStringArray MaterialFileLines(const MaterialRecord& material) {
    TXStringArray lines{"Roughness;" + WriteTableReal(material.Roughness), kHeader};
    for (const DimensionRecord& size : material.Dimensions)
        lines.push_back(
            JoinTableFields({size.Article, size.Nominal, WriteTableReal(size.Outer), WriteTableReal(size.Inner),
                             WriteTableReal(size.Thickness), WriteTableReal(size.MaxLength), FlagText(size.UseAsWidth),
                             FlagText(size.UseAsHeight), FlagText(size.UseInLists), FlagText(size.UseForSizing)}));
    return lines;
}

std::vector<MaterialRecord> MaterialFolder::ReadMaterials() const {
    std::vector<MaterialRecord> result{PlaceholderMaterial()};
    TXStringArray folders, files;
    if (Path.IsEmpty() ||
        !ListFolderContents(RVFolderSelector::kResources, RVFolderUser::kUser, Path, 0, folders, files))
        return result;
    for (const TXString& fileName : files) {
        if (!IsMaterialFileName(fileName)) continue;
        if (!IsStorableMaterialName(StemOf(fileName))) {
            ShowUnusableMaterialFileAlert(fileName);
            continue;
        }
        TXStringArray lines;
        if (!FolderFile(Path, fileName).ReadLines(lines) || lines.empty()) continue;

        MaterialRecord material{StemOf(fileName), 0, {}};
        const TXStringArray roughness = SplitTableLine(lines[0]);
        if (roughness.size() > 1) material.Roughness = ReadTableReal(roughness[1]);
        bool valid = true;
        for (size_t i = 2; i < lines.size(); ++i) {
            if (lines[i].IsEmpty()) continue;
            DimensionRecord size;
            valid = ParseMaterialSizeLine(lines[i], Discipline, size) && valid;
            material.Dimensions.push_back(size);
        }
        if (valid)
            result.push_back(std::move(material));
        else
            ShowUnrecognizedMaterialAlert(fileName);
    }
    return result;
}

bool MaterialFolder::KeepFiles(FilesBackup& backup, const std::vector<MaterialRecord>& materials) const {
    if (Path.IsEmpty()) return true;
    if (!backup.KeepFolder(Path)) return false;
    // A name no file of this folder can have is refused by the write.
    return std::all_of(materials.begin(), materials.end(), [&](const MaterialRecord& material) {
        return !IsStorableMaterialName(material.Name) || backup.Keep(Path, material.Name + kExtension);
    });
}

bool MaterialFolder::WriteMaterials(const std::vector<MaterialRecord>& materials) const {
    if (Path.IsEmpty()) return false;
    // The file of each material, a later material of the same name winning.
    std::map<TXString, const MaterialRecord*> byFile;
    for (const MaterialRecord& material : materials) {
        if (material.Name == TXString(kPlaceholderMaterialName)) continue;
        if (!IsStorableMaterialName(material.Name)) {
            ShowRefusedMaterialNameAlert(material.Name);
            return false;
        }
        if (!SizeTextsStorable(material)) return false;
        byFile[material.Name + kExtension] = &material;
    }

    TXStringArray folders, files;
    if (!ListFolderContents(RVFolderSelector::kResources, RVFolderUser::kUser, Path, 0, folders, files)) return false;
    FolderChange change;
    for (const TXString& fileName : files) {
        // Only the files a material of the list could have are the list's.
        if (!IsMaterialFileName(fileName) || !IsStorableMaterialName(StemOf(fileName))) continue;
        TXStringArray lines;
        // A file whose content cannot be kept could not be put back.
        if (!FolderFile(Path, fileName).ReadLines(lines)) return false;
        change.previous[fileName] = std::move(lines);
        if (!byFile.count(fileName)) change.obsolete.emplace_back(Path, fileName);
    }

    // Nothing in place changes until every new file is written in full.
    for (const auto& [fileName, material] : byFile) {
        change.written.emplace_back(Path, fileName);
        if (!change.written.back().Stage(MaterialFileLines(*material))) return false;
    }
    for (FolderFile& file : change.written) {
        if (!file.Commit()) {
            change.Undo(Path);
            return false;
        }
        ++change.committed;
    }
    for (const FolderFile& file : change.obsolete) {
        if (!file.Delete()) {
            change.Undo(Path);
            return false;
        }
        ++change.deleted;
    }
    return true;
}

}  // namespace Norvaskel
