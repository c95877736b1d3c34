#pragma once
// Lets the user pick one resource (a symbol) from the host's resource
// browser: the active document's and those of library folders. A library
// resource picked is brought into the document on OK.
#include <utility>
#include <vector>

#include "IResourceContent.h"
#include "rvfc/ui/RVThumbnailPopupCtrl.h"
#include "ui/dialogs/EntryDialog.h"

namespace RVFC::RVUI {

class CChooseResourceDialog : public EntryDialog<CChooseResourceDialog> {
public:
    using Folder = std::pair<int32_t, TXString>;

    // Over a resource list the caller has set up (type, folders, current
    // name); the dialog adds the further folders.
    CChooseResourceDialog(IResourceContent* content, const std::vector<Folder>& folders);
    // Over a new list of symbols; empty texts take their defaults, folder
    // specifier 0 adds no library folder.
    CChooseResourceDialog(TXString title, const TXString& currentName, TXString okText, TXString cancelText,
                          int32_t folderSpecifier, const TXString& subfolder);
    ~CChooseResourceDialog() override;

    // The list's current resource; empty without a list or a current one.
    TXString GetSelectedResourceName() const;

    bool CreateDialogLayout() override;
    void OnAfterSetup() override;
    void OnUpdateUI() override;
    void OnDefaultButton() override;

    static constexpr int32_t kBrowser = 10;

private:
    RVThumbnailPopupCtrl m_browser{kBrowser};
    IResourceContent* m_content = nullptr;  // one reference held
    TXString m_title;
    TXString m_okText;
    TXString m_cancelText;
};

}  // namespace RVFC::RVUI
