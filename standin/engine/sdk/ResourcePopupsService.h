/*
 * Declares the service that fills and selects resource popups. It reads the current document for
 * resource indices and the dialog host for the popups.
 */
#pragma once
#include "HostSDK.h"

namespace StandIn {

class CurrentDocument;
class DialogHost;

class ResourcePopupsService : public virtual SDKResourcePopups {
public:
    ResourcePopupsService(CurrentDocument& current, DialogHost& dialogs) : m_current(current), m_dialogs(dialogs) {}
    bool SetResourcePopupList(int32_t dialog, int32_t item, IResourceContent* content) override;
    bool SetResourcePopupSelection(int32_t dialog, int32_t item, const TXString& name) override;

private:
    CurrentDocument& m_current;
    DialogHost& m_dialogs;
};

}  // namespace StandIn
