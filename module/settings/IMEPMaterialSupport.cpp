#include "settings/IMEPMaterialSupport.h"

#include "core/records/ComponentCodes.h"
#include "settings/MaterialFolder.h"

namespace RerureVidez::Objects {

using Norvaskel::Discipline;
using Norvaskel::MaterialFolder;

IMEPMaterialSupport::IMEPMaterialSupport(HostCallback*)
    : m_ducting(std::make_shared<const MaterialList>()),
      m_piping(std::make_shared<const MaterialList>()),
      m_electrical(std::make_shared<const MaterialList>()),
      m_floorHeating(std::make_shared<const FloorHeatingList>()) {
    LoadMaterials(ToCode(Discipline::kNone));
}

std::shared_ptr<const IMEPMaterialSupport::MaterialList>* IMEPMaterialSupport::Held(int32_t discipline) {
    switch (Norvaskel::DisciplineFromCode(discipline).value_or(Discipline::kNone)) {
        case Discipline::kPiping:
            return &m_piping;
        case Discipline::kDucting:
            return &m_ducting;
        case Discipline::kElectrical:
            return &m_electrical;
        default:
            return nullptr;
    }
}

const std::shared_ptr<const IMEPMaterialSupport::MaterialList>* IMEPMaterialSupport::Held(int32_t discipline) const {
    return const_cast<IMEPMaterialSupport*>(this)->Held(discipline);
}

IMEPMaterialSupport::MaterialList IMEPMaterialSupport::GetMaterialsCopy(int32_t discipline) const {
    const auto* held = Held(discipline);
    return held ? **held : MaterialList{};
}

bool IMEPMaterialSupport::FillMaterials(int32_t discipline, MaterialList& list) const {
    list.clear();
    const auto* held = Held(discipline);
    if (!held) return false;
    list = **held;
    return true;
}

std::shared_ptr<const IMEPMaterialSupport::MaterialList> IMEPMaterialSupport::GetMaterials(int32_t discipline) const {
    const auto* held = Held(discipline);
    return held ? *held : nullptr;
}

Norvaskel::MaterialRecord IMEPMaterialSupport::GetMaterial(int32_t discipline, const TXString& name) const {
    const auto* held = Held(discipline);
    return held ? Norvaskel::CopyMaterialByName(**held, name) : Norvaskel::MaterialRecord{};
}

void IMEPMaterialSupport::ReloadMaterials(int32_t discipline) { LoadMaterials(discipline); }

void IMEPMaterialSupport::LoadMaterials(int32_t discipline) {
    for (const Discipline each : {Discipline::kDucting, Discipline::kPiping, Discipline::kElectrical}) {
        if (discipline == ToCode(each) || !Held(discipline)) {
            *Held(ToCode(each)) = std::make_shared<const MaterialList>(MaterialFolder(each).ReadMaterials());
            if (each == Discipline::kPiping)
                m_floorHeating = std::make_shared<const FloorHeatingList>(Norvaskel::LoadFloorHeatingMaterials());
        }
    }
}

bool IMEPMaterialSupport::SaveMaterials(int32_t discipline, const MaterialList& materials) {
    // Any other code would write one discipline's list into every folder.
    auto* held = Held(discipline);
    if (!held || !MaterialFolder(*Norvaskel::DisciplineFromCode(discipline)).WriteMaterials(materials)) return false;
    *held = std::make_shared<const MaterialList>(materials);
    return true;
}

IMEPMaterialSupport::FloorHeatingList IMEPMaterialSupport::GetFloorHeatingMaterialsCopy(int32_t discipline) const {
    return discipline == ToCode(Discipline::kPiping) ? *m_floorHeating : FloorHeatingList{};
}

std::shared_ptr<const IMEPMaterialSupport::FloorHeatingList> IMEPMaterialSupport::GetFloorHeatingMaterials(
    int32_t discipline) const {
    return discipline == ToCode(Discipline::kPiping) ? m_floorHeating : nullptr;
}

}  // namespace RerureVidez::Objects
