// The built-in table of the dialogs the path manager knows.
#include "rvfc/SDKLayer.h"
#include "workspace/paths/cPathManager.h"

namespace Norvaskel {
namespace {

// Localized dialog names and the default owner are looked up in this string table.
const char* const kTable = "PathManager";
// These are the saved-settings categories of the host rows: file-chooser rows and the
// earlier-release export rows use the first, folder-chooser rows the second.
constexpr const char* kFileChooser = "IFileChooserDialog";
constexpr const char* kFolderChooser = "FolderChooserDialog";

// The host releases a version each year from 1996 on: major version 28 is 2023.
constexpr int32_t kFirstReleaseYear = 1995;
// The number of earlier yearly releases whose export dialog gets a node.
constexpr int32_t kEarlierReleases = 5;

// One row of the built-in tables. When literalName is set, name is shown as written; otherwise it
// is looked up in kTable. isFolder only ends up in the node's IsFolder flag.
struct BuiltIn {
    const char* name;  // a key of the string table, or the name itself
    bool literalName;
    const char* category;
    const char* setting;
    bool isFolder;
};

// Rows 1 to 57; the module's own two follow.
constexpr BuiltIn kHostDialogs[] = {
    {"OpenDrawing", false, kFileChooser, "default_path/TOpen_Rerurevidez_Drawing/", false},
    {"SaveDrawing", false, kFileChooser, "default_path/TSave_Rerurevidez_Drawing/", false},
    {"InstallPlugin", false, kFileChooser, "default_path/TSelect_a_plug-in_package_to_install/", false},
    {"ChooseScript", false, kFileChooser, "default_path/TChoose_Script_File/", false},
    {"Choose source folder", true, kFolderChooser, "default_path/TChoose_Source_Folder/", true},
    {"Choose folder", true, kFolderChooser, "default_path/TChoose_folder/", true},
    {"Open settings", true, kFileChooser, "default_path/TOpen_settings/", false},
    {"Choose file name", true, kFileChooser, "default_path/TChoose_file_name/", false},
    {"Import from folder", true, kFolderChooser, "default_path/TSource_Folder:", false},
    {"Import_DXF/DWG", false, kFileChooser, "default_path/TImport_DXF/DWG_Files", false},
    {"Import_DWF", false, kFileChooser, "default_path/TImport_DWF_Files/", false},
    {"Import_DXF/DWG/DWF", false, kFileChooser, "default_path/TImport_DXF/DWG_or_DWF_Files", false},
    {"Import_IFC Project", false, kFileChooser, "default_path/TImport_IFC/", false},
    {"Import_Revit", false, kFileChooser, "default_path/TImport_Revit/", true},
    {"Import_Cinema 4D", false, kFileChooser, "default_path/TChoose_Cinema_4D_file/", false},
    {"Import_EPSF", false, kFileChooser, "default_path/TImport_EPSF_File/", false},
    {"Import_Image File", false, kFileChooser, "default_path/TImport_Image_Document/", false},
    {"Import_PDF", false, kFileChooser, "default_path/TImport_PDF/", false},
    {"Import_Shapefile", false, kFileChooser, "default_path/TImport_Shapefile/", false},
    {"Import_Worksheet", false, kFileChooser, "default_path/TImport_File_for_Worksheet/", false},
    {"Import_Script", false, kFileChooser, "default_path/TImport_Script_Drawing_Document/", false},
    {"Import_3DS", false, kFileChooser, "default_path/TImport_3DS_File/", false},
    {"Import_IGES", false, kFileChooser, "default_path/TImport_IGES_File/", false},
    {"Import_OBJ", false, kFileChooser, "default_path/TImport_OBJ/", false},
    {"Import_SAT", false, kFileChooser, "default_path/TImport_SAT_File/", false},
    {"Import_STEP", false, kFileChooser, "default_path/TImport_STEP_File/", false},
    {"Import_STL", false, kFileChooser, "default_path/TImport_STL_File/", false},
    {"Import_RINO 3DM", false, kFileChooser, "default_path/TImport_Rhino_3DM_File/", false},
    {"Import_Parasolid X_T", false, kFileChooser, "default_path/TImport_Parasolid_X_T_File/", false},
    {"Import_Point Cloud", false, kFileChooser, "default_path/TOpen_Point_Cloud_File/", false},
    {"Import_SketchUp", false, kFileChooser, "default_path/TImport_SketchUp/", false},
    {"Export_DXF/DWG", false, kFileChooser, "default_path/TExport_to_DWG_Folder/", false},
    {"Export_DWF", false, kFileChooser, "default_path/TExport_to_DWF_Folder/", false},
    {"Export_IFC Project", false, kFileChooser, "default_path/TExport_IFC/", false},
    {"Export_Revit", false, kFileChooser, "default_path/TExport_Revit/", true},
    {"Export_EPSF", false, kFileChooser, "default_path/TExport_as_EPSF_File/", false},
    {"Export_HDRI", false, kFileChooser, "default_path/TExport_HDR_File/", false},
    {"Export_Image File", false, kFileChooser, "default_path/TExport_as_QuickTime_Image_Document/", false},
    {"Export_PDF", false, kFileChooser, "default_path/TExport_as_PDF_Document/", true},
    {"Export_Shapefile", false, kFileChooser, "default_path/TExportShapefile/", false},
    {"Export_Script", false, kFileChooser, "default_path/TExport_as_Script_Drawing_Document/", false},
    {"Export_Worksheet", false, kFileChooser, "default_path/TExport_Worksheet_Contents/", false},
    {"Export_3DS", false, kFileChooser, "default_path/TExport_3DS_File/", false},
    {"Export_3D PDF", false, kFileChooser, "default_path/TExport_To_PDF/", false},
    {"Export_Cinema 4D", false, kFileChooser, "default_path/TExport_CINEMA_4D_File/", false},
    {"Export_COLLADA", false, kFileChooser, "default_path/TExport_COLLADA_File/", false},
    {"Export_FBX", false, kFileChooser, "default_path/TExport_FBX_File/", false},
    {"Export_IGES", false, kFileChooser, "default_path/TExport_IGES_File/", false},
    {"Export_KML", false, kFileChooser, "default_path/TExport_KML_File/", false},
    {"Export_OBJ", false, kFileChooser, "default_path/TExport_to_OBJ/", false},
    {"Export_Panorama", false, kFileChooser, "default_path/TSave_panorama_JPEG_file/", false},
    {"Export_SAT", false, kFileChooser, "default_path/TExport_SAT_File/", false},
    {"Export_STEP", false, kFileChooser, "default_path/TExport_STEP_File/", false},
    {"Export_Simple Verascript", false, kFileChooser, "default_path/TExport_Strata_Text_File/", false},
    {"Export_STL", false, kFileChooser, "default_path/TExport_STL_File/", false},
    {"Export_RINO 3DM", false, kFileChooser, "default_path/TExport_Rhino_3DM_File/", false},
    {"Export_Parasolid X_T", false, kFileChooser, "default_path/TExport_Parasolid_X_T_File/", false},
};

// The module's own worksheet dialogs keep their folder under its name.
constexpr BuiltIn kModuleDialogs[] = {
    {"Export_Worksheets", false, "Norvaskel", "default_path/TExport_File_for_Worksheet", false},
    {"Import_Worksheets", false, "Norvaskel", "default_path/TImport_File_for_Worksheet", false},
};

// The node keeps its defaults for the rest: custom mode, not enabled, and empty custom and
// relative paths.
PathManagerNode Make(const BuiltIn& row, const TXString& owner) {
    const TXString name = row.literalName ? TXString(row.name) : TXString::LoadLocalized(kTable, row.name);
    return PathManagerNode(name, row.category, row.setting, owner, row.isFolder);
}

}  // namespace

std::vector<PathManagerNode> cPathManager::AddBuiltInNodes() {
    // Host rows show the localized default owner, and the module's rows show its resource folder
    // name in angle brackets, such as "<Name>" for a folder named Name.
    const TXString owner = TXString::LoadLocalized(kTable, "DefaultOwner");
    const TXString moduleOwner = TXString("<") + GetResourceFolderName() + ">";
    std::vector<PathManagerNode> nodes;
    // The order is the 57 host rows, the 2 module rows, then 5 export rows, which makes 64 nodes
    // in all.
    for (const BuiltIn& row : kHostDialogs) nodes.push_back(Make(row, owner));
    for (const BuiltIn& row : kModuleDialogs) nodes.push_back(Make(row, moduleOwner));

    // Only major is used; the other three outputs are read and ignored.
    int16_t product = 0;
    int16_t major = 0;
    int16_t minor = 0;
    int16_t maintenance = 0;
    gSDK->GetHostVersionInfo(product, major, minor, maintenance);
    const int32_t year = major + kFirstReleaseYear;
    const TXString exportName = TXString::LoadLocalized(kTable, "Export RVX");
    // With major 28 the loop gives the years 2022 down to 2018, each as an export node whose name
    // and setting key contain that year.
    for (int32_t k = 1; k <= kEarlierReleases; ++k) {
        const TXString earlier = TXString::FromInteger(year - k);
        nodes.emplace_back(exportName + " " + earlier, kFileChooser,
                           TXString("default_path/TExport_Rerurevidez_") + earlier + "_Drawing/", owner, false);
    }
    return nodes;
}

}  // namespace Norvaskel
