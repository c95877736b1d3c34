/*
 * Lets the user pick a resource from a browser that an IResourceContent feeds. One constructor
 * takes a given content and adds folders to it; the other obtains the content from component
 * services, set to symbol definitions and preselected by name. After setup the content is handed
 * to the host's popup; OK is enabled only with a selection, and confirming imports a symbol the
 * document lacks. The destructor releases the content through the services.
 */
#include "ui/dialogs/CChooseResourceDialog.h"

#include "rvfc/HostStrings.h"
#include "rvfc/SDKLayer.h"
#include "rvfc/SymbolNames.h"
#include "ui/dialogs/DialogTexts.h"

namespace RVFC::RVUI {
namespace {

using namespace Norvaskel;

TXString DefaultTitle() { return LoadHostString("Rerurevidez/Strings/5300 Dialog Titles.rvstrings", "1"); }

// The text given, or the default for an empty one.
TXString Or(TXString text, TXString fallback) { return text.IsEmpty() ? std::move(fallback) : std::move(text); }

}  // namespace

CChooseResourceDialog::CChooseResourceDialog(IResourceContent* content, const std::vector<Folder>& folders)
    : m_content(content), m_title(DefaultTitle()), m_okText(DialogTexts::Ok()), m_cancelText(DialogTexts::Cancel()) {
    if (!m_content) return;
    // The reference is taken because the destructor releases it, so both constructors leave the
    // dialog owning one reference.
    m_content->AddRef();
    for (const auto& [specifier, subfolder] : folders) m_content->AddFolder(specifier, subfolder);
}

CChooseResourceDialog::CChooseResourceDialog(TXString title, const TXString& currentName, TXString okText,
                                             TXString cancelText, int32_t folderSpecifier, const TXString& subfolder)
    : m_title(Or(std::move(title), DefaultTitle())),
      m_okText(Or(std::move(okText), DialogTexts::Ok())),
      m_cancelText(Or(std::move(cancelText), DialogTexts::Cancel())) {
    IRVComponentServices* services = GetComponentServices();
    IRVUnknown* made = nullptr;
    // A QueryInterface result of 0 with a non-null pointer is success; otherwise m_content stays
    // unset and every later content call is skipped.
    if (services && services->QueryInterface(IResourceContent::kID, &made) == 0 && made)
        m_content = static_cast<IResourceContent*>(made);
    if (!m_content) return;
    m_content->SetResourceType(RVResourceType::kSymbolDefinition);
    // A folder specifier of 0 adds no folder.
    if (folderSpecifier != 0) m_content->AddFolder(folderSpecifier, subfolder);
    m_content->SelectByName(currentName);
}

CChooseResourceDialog::~CChooseResourceDialog() {
    if (m_content)
        if (IRVComponentServices* services = GetComponentServices()) services->ReleaseInterface(m_content);
    m_content = nullptr;
}

TXString CChooseResourceDialog::GetSelectedResourceName() const {
    TXString name;
    if (m_content) m_content->GetSelectedName(name);
    return name;
}

bool CChooseResourceDialog::CreateDialogLayout() {
    if (!CreateDialog(m_title, m_okText, m_cancelText, true, false, false)) return false;
    SetDefaultButtonHelpText(DialogTexts::OkHelp());
    SetCancelButtonHelpText(DialogTexts::CancelHelp());
    if (!m_browser.Create(this, 0)) return false;
    PlaceFirst(m_browser);
    m_browser.SetHelpText(TXString::LoadLocalized("SelectSymbol", "SelectSymbol_TN_Help"));
    m_browser.SetEdgeBinding(false, true, true, false);
    return true;
}

void CChooseResourceDialog::OnAfterSetup() {
    RVDialog::OnAfterSetup();
    if (!m_content) return;
    // The selection is pushed after the list so the browser opens on the current name.
    gSDK->SetResourcePopupList(GetHostDialogID(), kBrowser, m_content);
    gSDK->SetResourcePopupSelection(GetHostDialogID(), kBrowser, GetSelectedResourceName());
}

void CChooseResourceDialog::OnUpdateUI() {
    // Nothing chosen, nothing to accept.
    EnableItem(RVDialogEvent::kOK, !GetSelectedResourceName().IsEmpty());
    RVDialog::OnUpdateUI();
}

void CChooseResourceDialog::OnDefaultButton() {
    // Importing happens only when the content reports a selection at the moment OK is pressed.
    if (m_content && m_content->HasSelection()) {
        // A symbol the document has already is used as it is.
        if (!IsSymbolDefinitionName(GetSelectedResourceName()))
            m_content->ImportSelected(IResourceContent::kImportAsItIs, 0);
    }
    RVDialog::OnDefaultButton();
}

}  // namespace RVFC::RVUI
