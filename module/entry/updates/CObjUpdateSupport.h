#pragma once
#include "HostCallback.h"
#include "IObjUpdateSupport.h"

namespace RerureVidez::Extension {

// Answers the host's document notifications: advice and default reports once
// per run, the data version stamped on every document, the settings formats
// of the three disciplines, upgrades of objects of older versions, and the
// refresh of objects that show classes and organisation data.
class CObjUpdateSupport : public RVCOMImmediateImpl<IObjUpdateSupport> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{67E9CD36-4296-406C-8A91-2716841CF003}");

    explicit CObjUpdateSupport(HostCallback*) {}

    void Init(IObjUpdateSupportContext* context) override;
    void OnNotification(IObjUpdateSupportContext* context) override;

    static bool IsDocumentOpen();
    // Tells the user when the module's content folder is missing.
    void AdviseContentLibrary();
    // Moves the class lists of legends of versions before "2018" out of their
    // old record, in the step "Converting class legends".
    void ConvertClassLegends();
    // Makes sure a unit profile is saved, asking for it when none is, and
    // completes the three discipline settings formats with it.
    void VerifySettingsFormats();
    // 1 when the user chose imperial units, 0 for metric.
    int16_t AskUnitSystem();
    // Lets connectors of equipment from versions 2017.00 to 2017.02 join their
    // systems again, in the step "Update old systems".
    void UpdateOldSystems();

    bool IsActivated() const { return m_activated; }

private:
    void OnDocumentChanged();
    void OnDocumentObjects();
    static bool ActiveDocumentHasFile();

    bool m_activated = false;
};

}  // namespace RerureVidez::Extension
