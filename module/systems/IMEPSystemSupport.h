#pragma once
#include <array>
#include <vector>

#include "HostCallback.h"
#include "RVCOM.h"
#include "core/records/ComponentCodes.h"
#include "settings/MEPSystemRecord.h"

namespace RerureVidez::Objects {

// The active system of every discipline, the system the system tools work
// on, and operations on a system as a whole. The active systems are kept for
// the module's life (`ActiveSystems`), not saved, and outlive documents, so
// they are checked against the open document before it is changed.
class IMEPSystemSupport : public RVCOMImpl<IRVSingletonUnknown> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{200A5FC0-EF9D-4AFC-B55B-0AD4B4B8C41A}");

    explicit IMEPSystemSupport(HostCallback* callback);

    // A copy of the discipline's active system; an empty record for a code
    // other than 0 to 3.
    virtual Norvaskel::MEPSystemRecord GetActiveSystem(int32_t& discipline);
    // Not tested for validity, not stored in the document.
    virtual void SetActiveSystem(int32_t& discipline, Norvaskel::MEPSystemRecord system);
    virtual void ResetActiveSystems();
    // Lets the user choose the discipline's system (or make one); true when a
    // choice was confirmed and is now the active system.
    virtual bool SelectActiveSystem(int32_t& discipline);
    // Lets the user edit the discipline's active system, one undo step when
    // confirmed; false for an invalid active system or a cancel.
    virtual bool EditActiveSystem(int32_t& discipline);
    // Removes the active system from the document with its memberships, after
    // asking the user when objects belong to it; the active system is then
    // empty. False when the user declines, or when the document holds no such
    // system (the active system is then emptied and nothing else changes).
    virtual bool RemoveActiveSystem(int32_t& discipline);
    // Makes the discipline's system tool the host's current tool.
    virtual void ActivateSystemTool(int32_t& discipline);
    // The parametric objects that own the system's members (an owner stands
    // once per member), and the members themselves.
    virtual std::vector<RVHandle> GetSystemObjects(int32_t& discipline, Norvaskel::MEPSystemRecord system);
    virtual std::vector<RVHandle> GetSystemMembers(int32_t& discipline, Norvaskel::MEPSystemRecord system);
    virtual bool HasText(int32_t& discipline, const TXString& text);
    // Universal names of the object types that can belong to a system of the
    // discipline: 0 and 3 the sixteen electrical ones and "NK_AirTerminal",
    // 1 and 2 "NK_AirTerminal"; none for other codes.
    virtual std::vector<TXString> GetSystemObjectNames(int32_t& discipline);
    // True for a parametric object of one of those types; for ducting `kind`
    // is then 0 for an air terminal, 3 otherwise; -1 in every other case.
    virtual bool IsSystemObject(int32_t& discipline, RVHandle object, int32_t& kind);
    virtual void CheckSystem(Norvaskel::MEPSystemRecord system);

    // Regenerates every electrical object that stands on one of the custom
    // levels, recording it with the host's current undo event.
    void ResetElectricalObjectsOnLevels(const std::vector<int32_t>& levels);

private:
    std::vector<TXString> m_systemObjectNames;
    std::vector<TXString> m_electricalObjectNames;
    std::vector<TXString> m_mechanicalObjectNames;
};

}  // namespace RerureVidez::Objects

namespace Norvaskel {

// Takes every member the system's anchor format lists out of the system,
// recording each with the host's current undo event. `objects` is not used.
void TakeMembersOutOfSystem(Discipline discipline, const MEPSystemRecord& system, const std::vector<RVHandle>& objects);
// The container two levels above the object when it is a parametric object
// (the equipment that owns a connector); null otherwise.
RVHandle GetGrandparentParametric(RVHandle object);

}  // namespace Norvaskel
