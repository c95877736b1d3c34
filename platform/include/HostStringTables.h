#pragma once
// The host's own string tables that module captions come from, by their path
// below the host's resource folder (what `RVFC::LoadHostString` and a
// parameter's or choice's host table take).
namespace RVHostStrings {

inline constexpr const char* kObjectInfoPalette = "Rerurevidez/Strings/700 ObjInfo Palette.rvstrings";
inline constexpr const char* kGeneralErrors = "Rerurevidez/Strings/950 General Errors and Warnings.rvstrings";
inline constexpr const char* kAxisLabels = "Rerurevidez/Strings/980 3D Axis Labels.rvstrings";
inline constexpr const char* kMisc = "Rerurevidez/Strings/2103 Misc (for GetMiscStr).rvstrings";
inline constexpr const char* kEditSymbol = "Rerurevidez/Strings/4003 Edit Symbol.rvstrings";
inline constexpr const char* kLoftSurfaceDialog = "Rerurevidez/Strings/4055 Loft Surface Dlg.rvstrings";
inline constexpr const char* kAppMenus = "Rerurevidez/Strings/4351 AppMenus.rvstrings";
inline constexpr const char* kAppTools = "Rerurevidez/Strings/4353 AppTools.rvstrings";
inline constexpr const char* kObjectNames = "Rerurevidez/Strings/4501 Localized Object Names.rvstrings";
inline constexpr const char* kLayers = "Rerurevidez/Strings/5000 Layers.rvstrings";
inline constexpr const char* kDocumentPreferenceTabs = "Rerurevidez/Strings/5051 Doc Prefs Tab Names.rvstrings";
inline constexpr const char* kDialogTitles = "Rerurevidez/Strings/5300 Dialog Titles.rvstrings";
inline constexpr const char* kLocationTypes = "Rerurevidez/Strings/7102 Location Type.rvstrings";

}  // namespace RVHostStrings
