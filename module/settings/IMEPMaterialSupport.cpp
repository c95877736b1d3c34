#include "settings/IMEPMaterialSupport.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "Filing.h"
#include "core/host/HostFiles.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"
#include "settings/MaterialFolder.h"

namespace RerureVidez::Objects {

using Norvaskel::Discipline;
using Norvaskel::MaterialFolder;

namespace {

// What a folder holds, as far as a catalogue read from it can tell: each
// plain file's name, time of last change and size, in name order. An empty
// path is a folder that could not be listed: it matches nothing.
struct FolderStamp {
    std::string path;
    std::vector<std::tuple<std::string, std::filesystem::file_time_type, uintmax_t>> files;

    bool Matches(const FolderStamp& other) const { return !path.empty() && path == other.path && files == other.files; }
};

FolderStamp StampOf(const TXString& relativeFolder) {
    FolderStamp stamp;
    const RVFC::RVCOMPtr<FolderInterface> folder(FolderInterface::kID);
    TXString full;
    if (!folder || folder->SetByLocation(RVFolderSelector::kResources, RVFolderUser::kUser, relativeFolder) != 0 ||
        folder->GetFullPath(full) != 0)
        return stamp;
    std::error_code error;
    std::filesystem::directory_iterator it(full.str(), error);
    if (error) {
        // A folder that is not there reads as an empty catalogue until it is.
        stamp.path = full.str();
        return stamp;
    }
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) return {};
        if (!it->is_regular_file(error)) continue;
        const auto time = it->last_write_time(error);
        const uintmax_t size = error ? 0 : it->file_size(error);
        if (error) return {};
        stamp.files.emplace_back(it->path().filename().string(), time, size);
    }
    if (error) return {};
    std::sort(stamp.files.begin(), stamp.files.end());
    stamp.path = full.str();
    return stamp;
}

// The catalogues read in this session, by discipline. The host makes the
// interface anew whenever nobody holds it (each recalculation asks for it),
// and reading three folders costs more than the recalculation itself: a
// list is read again only when its folder's files change, or written here.
// Even listing the folders costs more than a recalculation, so a new
// interface lists them once per undo event (KeptFresh): a regeneration of the
// whole drawing is one event, and the user's next action, which may follow a
// change to a file, is another.
struct KeptCatalogue {
    FolderStamp stamp;
    FolderStamp floorHeatingStamp;
    std::shared_ptr<const std::vector<Norvaskel::MaterialRecord>> materials;
    std::shared_ptr<const std::vector<Norvaskel::FloorHeatingMaterial>> floorHeating;
    // The undo event in which the folders last matched; 0 for none.
    uint32_t checkedIn = 0;
};

std::map<Discipline, KeptCatalogue>& KeptCatalogues() {
    static std::map<Discipline, KeptCatalogue> kept;
    return kept;
}

TXString FloorHeatingFolder() { return TXString(::GetResourceFolderName()) + "/Piping/FloorHeating/Materials/"; }

// The host's open undo event; 0 when none is open, where nothing tells one
// action from the next.
uint32_t OpenUndoEvent() {
    HostSDK* sdk = gSDK;
    return sdk->IsUndoEventOpen() ? sdk->GetUndoEventSerial() : 0;
}

// Whether the kept lists were found to match their folders in the open event.
bool KeptFresh(const KeptCatalogue& kept, bool floorHeating) {
    const uint32_t event = OpenUndoEvent();
    return event != 0 && kept.checkedIn == event && kept.materials && (!floorHeating || kept.floorHeating);
}

}  // namespace

IMEPMaterialSupport::IMEPMaterialSupport(HostCallback*)
    : m_ducting(std::make_shared<const MaterialList>()),
      m_piping(std::make_shared<const MaterialList>()),
      m_electrical(std::make_shared<const MaterialList>()),
      m_floorHeating(std::make_shared<const FloorHeatingList>()) {
    Load(ToCode(Discipline::kNone), true);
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

void IMEPMaterialSupport::LoadMaterials(int32_t discipline) { Load(discipline, false); }

void IMEPMaterialSupport::Load(int32_t discipline, bool keptInEvent) {
    for (const Discipline each : {Discipline::kDucting, Discipline::kPiping, Discipline::kElectrical}) {
        if (discipline != ToCode(each) && Held(discipline)) continue;
        KeptCatalogue& kept = KeptCatalogues()[each];
        const bool piping = each == Discipline::kPiping;
        if (keptInEvent && KeptFresh(kept, piping)) {
            *Held(ToCode(each)) = kept.materials;
            if (piping) m_floorHeating = kept.floorHeating;
            continue;
        }
        const MaterialFolder folder(each);
        FolderStamp stamp = StampOf(folder.Path);
        if (!kept.materials || !stamp.Matches(kept.stamp)) {
            kept.materials = std::make_shared<const MaterialList>(folder.ReadMaterials());
            kept.stamp = std::move(stamp);
        }
        *Held(ToCode(each)) = kept.materials;
        // A folder that could not be listed is listed again by the next interface.
        kept.checkedIn = kept.stamp.path.empty() ? 0 : OpenUndoEvent();
        if (!piping) continue;
        FolderStamp floorHeatingStamp = StampOf(FloorHeatingFolder());
        if (!kept.floorHeating || !floorHeatingStamp.Matches(kept.floorHeatingStamp)) {
            kept.floorHeating = std::make_shared<const FloorHeatingList>(Norvaskel::LoadFloorHeatingMaterials());
            kept.floorHeatingStamp = std::move(floorHeatingStamp);
        }
        if (kept.floorHeatingStamp.path.empty()) kept.checkedIn = 0;
        m_floorHeating = kept.floorHeating;
    }
}

bool IMEPMaterialSupport::SaveMaterials(int32_t discipline, const MaterialList& materials) {
    // Any other code would write one discipline's list into every folder.
    auto* held = Held(discipline);
    if (!held) return false;
    const MaterialFolder folder(*Norvaskel::DisciplineFromCode(discipline));
    KeptCatalogue& kept = KeptCatalogues()[folder.Discipline];
    if (!folder.WriteMaterials(materials)) {
        // What a failed write left in the folder is read from it next time.
        kept.stamp = {};
        kept.checkedIn = 0;
        return false;
    }
    *held = std::make_shared<const MaterialList>(materials);
    // The next interface reads the folder once: the files hold the list in
    // the host's order, which the list given here need not follow.
    kept.stamp = {};
    kept.checkedIn = 0;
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
