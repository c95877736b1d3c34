#pragma once
// The host's file and folder choosers: modal dialogs in which the user picks
// a file to open, a file path to save to, or a folder. Every query makes a
// new chooser, which the host deletes when its last reference is released.
//
// A chooser is set up (title, filters, start folder, default name), run once,
// and then tells what the user chose. Every call returns 0 on success.
#include <cstdint>

#include "Filing.h"
#include "RVCOM.h"
#include "TXString.h"

class FileChooserInterface : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{885F311B-3795-11DB-9C35-00508D5E9851}");

    // Result codes besides 0.
    static constexpr int32_t kCancelled = 1;  // the user chose nothing
    static constexpr int32_t kFailed = 2;     // a bad argument, or a call out of turn

    virtual int32_t SetTitle(const TXString& title) = 0;
    // The name a save dialog proposes; open dialogs ignore it.
    virtual int32_t SetDefaultFileName(const TXString& name) = 0;
    // Adds a filter: an extension without its dot ("XML") and what the user
    // reads for it. The first filter is chosen when the dialog opens; an open
    // dialog lists and accepts only files whose extension (ignoring case) is
    // the chosen filter's, and a save dialog adds that extension to a name
    // without one. Without filters every file goes.
    virtual int32_t AddFilter(const TXString& extension, const TXString& description) = 0;
    // The folder the dialog opens in; it must exist.
    virtual int32_t SetStartFolder(FolderInterface* folder) = 0;
    // Ends the set-up. Without a start folder the dialog opens in the folder
    // of the last file or folder chosen in this session, else in the user's
    // folder. Running calls it when the caller did not.
    virtual int32_t SetUp() = 0;
    // 0 when the user chose an existing file of the chosen filter.
    virtual int32_t RunOpenDialog() = 0;
    // 0 when the user chose a file path in an existing folder; the file need
    // not exist, and an existing one is to be replaced.
    virtual int32_t RunSaveDialog() = 0;
    // Sets `out` to the chosen file; only index 0 exists after a run that
    // returned 0, unless several files were allowed.
    virtual int32_t GetChosenFile(int32_t index, FileInterface* out) = 0;
    // Lets an open dialog take several files at once. The name field then
    // holds one name, or several names each in double quotes; every one must
    // be an existing file of the chosen filter.
    virtual int32_t AllowSeveralFiles() = 0;
    // How many files the last run chose: 0 after a cancelled run.
    virtual int32_t GetChosenFileCount(int32_t& count) = 0;
};

class FolderChooserInterface : public IRVUnknown {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{A162E405-E859-4E0C-B5C8-959C9BEC0565}");

    static constexpr int32_t kCancelled = 1;
    static constexpr int32_t kFailed = 2;

    virtual int32_t SetTitle(const TXString& title) = 0;
    // The folder the dialog opens in; it must exist. Without one the dialog
    // opens where the last chooser of this session ended, else in the user's
    // folder.
    virtual int32_t SetStartFolder(FolderInterface* folder) = 0;
    // 0 when the user chose an existing folder.
    virtual int32_t Run() = 0;
    // Sets `out` to the chosen folder after a run that returned 0.
    virtual int32_t GetChosenFolder(FolderInterface* out) = 0;
};
