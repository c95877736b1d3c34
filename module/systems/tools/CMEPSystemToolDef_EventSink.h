#pragma once
// What the three system tools share: the active system of the discipline,
// its members, the mode bar, and the highlight of the equipment a click
// would add or remove.
//
// The electrical tool's Panel pull-down lists GetPanelsForSystem of the
// circuit and is filled again whenever a circuit is chosen from the tool.
#include <vector>

#include "core/host/HostPreferenceGuard.h"
#include "core/records/ComponentCodes.h"
#include "model/electrical/RVPanelObj.h"
#include "rvfc/RVToolEventSink.h"
#include "sdk/SDKTypes.h"
#include "settings/MEPSystemRecord.h"

namespace Norvaskel {

// Mode-bar groups, numbered from 1 as the host numbers them.
namespace SystemToolGroup {
enum : int32_t { kChooseSystem = 1, kMode, kComponents, kPanel, kEditSystem };
}  // namespace SystemToolGroup

// Choices of the mode radio.
namespace SystemToolMode {
enum : int32_t { kAdd = 0, kRemove, kViewEquipment, kRemoveSystem };
}  // namespace SystemToolMode

class CMEPSystemToolDef_EventSink : public RVFC::RVTool_EventSink {
public:
    CMEPSystemToolDef_EventSink(HostCallback* context, Discipline discipline);

    bool OnToolActivate(bool restored) override;
    void OnToolDeactivate() override;
    void OnMouseMove() override;
    TXString GetCursorImage() override;
    // A click adds the equipment under the cursor to the system, or takes it
    // out, as the mode says; one undo step.
    void OnAddPoint() override;
    // The members' frame, the lines joining them and the line to the panel.
    void OnDraw() override;
    void OnModeBarChange(int32_t group, int32_t newValue, int32_t oldValue) override;
    // The Components field, and the groups that need a valid system.
    bool OnRefreshModeBar() override;
    void OnEditToolPreferences() override;

    int32_t Mode() const { return m_mode; }
    const MEPSystemRecord& System() const { return m_system; }
    const std::vector<RVHandle>& Members() const { return m_members; }

private:
    void LoadSystem();
    // Lets the user choose the active system, then shows its members.
    void ChooseSystem();
    void EditSystem();
    // Piping and ducting: the member equipment; electrical: its load devices.
    [[nodiscard]] int32_t MemberCount() const;
    void ReloadMembers();
    void SelectMembers() const;
    [[nodiscard]] std::vector<RVHandle> MemberEquipment() const;
    [[nodiscard]] bool HasFreeConnector(RVHandle object) const;
    [[nodiscard]] int32_t MaxComponents() const;
    void BuildModeBar();
    // Electrical: the panels the circuit may be put on, the circuit's own
    // selected.
    void FillPanelPullDown() const;
    // Puts the circuit on the panel of the pull-down's item; a refusal puts
    // the pull-down back.
    void AssignPanel(int32_t item, int32_t previousItem);
    void DrawLineToPanel(const std::vector<RVPoint3D>& points) const;
    [[nodiscard]] TXString CountText() const;
    [[nodiscard]] bool IsCandidate(RVHandle object) const;
    [[nodiscard]] bool IsMember(RVHandle object) const;

    RVHandle m_hovered = nullptr;
    int32_t m_mode = SystemToolMode::kAdd;
    MEPSystemRecord m_system;
    HostPreferenceGuard m_guard;
    std::vector<RVHandle> m_members;
    std::vector<PanelInfo> m_panels;
    Discipline m_discipline;
};

}  // namespace Norvaskel
