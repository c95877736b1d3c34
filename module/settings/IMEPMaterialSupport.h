#pragma once
// The material catalogues of the three disciplines and the floor-heating
// material tables, read from the resource folder when the interface is made
// and served from memory after that. The lists read are kept for the session
// and read again when their folder's files change; the folders are listed
// once per undo event for the interfaces made in it (every recalculation
// makes one), at every LoadMaterials, and by every interface made while no
// event is open. Lists are handed out as copies or as
// shared, unchangeable lists that stay valid for their holders whatever the
// interface loads or saves later.
#include <memory>
#include <vector>

#include "HostCallback.h"
#include "RVCOM.h"
#include "settings/FloorHeating.h"
#include "settings/MaterialRecord.h"

namespace RerureVidez::Objects {

class IMEPMaterialSupport : public RVCOMImpl<IRVSingletonUnknown> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{02D7AFF1-952E-4D6E-B892-C5FA46E3543B}");

    using MaterialList = std::vector<Norvaskel::MaterialRecord>;
    using FloorHeatingList = std::vector<Norvaskel::FloorHeatingMaterial>;

    // Loads every catalogue.
    explicit IMEPMaterialSupport(HostCallback* callback);

    // Disciplines are 1 piping, 2 ducting, 3 electrical (cable carriers).
    // Empty for another discipline.
    virtual MaterialList GetMaterialsCopy(int32_t discipline) const;
    // Replaces the list by the discipline's; false, with the list emptied,
    // for another discipline.
    virtual bool FillMaterials(int32_t discipline, MaterialList& list) const;
    // The held list itself, shared; null for another discipline.
    virtual std::shared_ptr<const MaterialList> GetMaterials(int32_t discipline) const;
    // The first material of that name without regard to case, the first
    // material for an empty name; an empty record when none matches.
    virtual Norvaskel::MaterialRecord GetMaterial(int32_t discipline, const TXString& name) const;
    virtual void ReloadMaterials(int32_t discipline);
    // Reads the discipline's folder again (piping also the floor-heating
    // tables); any other value reads every folder.
    virtual void LoadMaterials(int32_t discipline);
    // Writes the list into the discipline's folder and holds a copy of it.
    // False, with the folder and the held list as they were, when the list
    // cannot be stored completely or the discipline is not 1, 2 or 3.
    [[nodiscard]] virtual bool SaveMaterials(int32_t discipline, const MaterialList& materials);
    // Piping only; empty or null for the others.
    virtual FloorHeatingList GetFloorHeatingMaterialsCopy(int32_t discipline) const;
    virtual std::shared_ptr<const FloorHeatingList> GetFloorHeatingMaterials(int32_t discipline) const;

private:
    // LoadMaterials; `keptInEvent` takes the kept lists without listing
    // their folders again when they matched them in the open undo event.
    void Load(int32_t discipline, bool keptInEvent);
    // The held list of a discipline code; null for another code. The one
    // place the interface's codes become disciplines.
    std::shared_ptr<const MaterialList>* Held(int32_t discipline);
    const std::shared_ptr<const MaterialList>* Held(int32_t discipline) const;

    std::shared_ptr<const MaterialList> m_ducting;
    std::shared_ptr<const MaterialList> m_piping;
    std::shared_ptr<const MaterialList> m_electrical;
    std::shared_ptr<const FloorHeatingList> m_floorHeating;
};

}  // namespace RerureVidez::Objects
