#pragma once
// The wrapper of one placeholder, the quick single-segment run of pipe, duct
// or cable carrier laid out before its components: built over the handle for
// one event, light (look-ups: discipline, path, ends, family, direction) or
// full (also class, catalogue section, insulation, lining and size text).
// Its update writes the derived parameters and redraws the object; the run
// operations find, record and walk what touches its ends.
#include <cstdint>
#include <memory>
#include <vector>

#include "RVGeometry.h"
#include "TXString.h"
#include "core/records/InsulationLayer.h"
#include "core/records/SectionSize.h"
#include "model/path/RVPathObj.h"
#include "settings/Families.h"
#include "settings/FamilyTypeRecord.h"
#include "settings/MEPSettings.h"

namespace Norvaskel {

// One touch found by the searches: the other object, which end of this
// placeholder it touches (0 start, 1 end) and the key under which the other
// lists this placeholder (its own end 0 or 1, 2 when this end lies on its
// run, 0 for an air terminal).
struct PlaceholderConnection {
    RVHandle Other = nullptr;
    int32_t OwnPointIndex = -1;
    int32_t OtherKey = -1;
    friend bool operator==(const PlaceholderConnection&, const PlaceholderConnection&) = default;
};

class PlaceholderEndIndex;

class RVMEPPlaceholderObj : public RVPathObj {
public:
    RVMEPPlaceholderObj(RVHandle object, bool light);
    ~RVMEPPlaceholderObj() override = default;
    RVMEPPlaceholderObj(const RVMEPPlaceholderObj&) = delete;
    RVMEPPlaceholderObj& operator=(const RVMEPPlaceholderObj&) = delete;

    // -2 for a degenerate run (under two vertices, or its ends within 0.1),
    // and nothing is written; RVRecalculateResult::kFailed when a value it
    // works out could not be written; else the drawing's result with
    // `regenerate`.
    int32_t Update(bool regenerate) override;
    int32_t Regenerate() override;
    virtual void UpdateControlPoints();
    virtual void UpdateFromCatalogue();
    virtual void CollectConnectionPoints();
    // False when an elevation could not be written.
    [[nodiscard]] bool WriteElevations();

    // The section; true only for a full wrapper, whose sizes are the catalogue's.
    bool GetSection(SectionSize& section) const;
    std::vector<RVPoint3D> GetConnectionPoints() const { return m_connectionPoints; }
    Discipline GetDiscipline() const { return m_discipline; }
    ComponentType GetComponentType() const { return m_componentType; }
    const TXString& GetSizeText() const { return m_sizeText; }
    double GetLength() const { return m_length; }
    const InsulationLayer& GetInsulation() const { return m_insulation; }
    const InsulationLayer& GetLining() const { return m_lining; }
    // False, and the direction as it was, when it could not be written.
    [[nodiscard]] bool ToggleDirection();
    bool IsDirectionReversed() const { return m_directionIsReversed; }
    bool IsThicknessByRange(bool lining) const { return lining ? m_liningByRange : m_insulationByRange; }
    // Reads the path again (after it was replaced) and the end points with it.
    void ReloadPath();
    bool GetFamily(FamilyRecord& family) const;
    bool GetFamilyType(FamilyTypeRecord& type) const;

    // The placeholders touching this one's ends among the candidates (every
    // placeholder of the discipline when none), one touch per candidate, in
    // candidate order; end to end before end on run.
    [[nodiscard]] std::vector<PlaceholderConnection> FindConnectedPlaceholders(
        const std::vector<RVHandle>& candidates = {}) const;
    // The same through an index made once for many searches.
    [[nodiscard]] std::vector<PlaceholderConnection> FindConnectedPlaceholders(const PlaceholderEndIndex& index) const;
    // The air terminals with a connector of this discipline on one of this
    // placeholder's ends (every terminal of the drawing when no candidates),
    // one touch per terminal: the end, and key 0 on the terminal.
    [[nodiscard]] std::vector<PlaceholderConnection> FindConnectedAirTerminals(
        const std::vector<RVHandle>& candidates = {}) const;
    // Records every touch on both sides and saves them; an end that touches
    // no placeholder may touch an air terminal, which is then announced
    // ('NKRN') so its runs follow its flow direction.
    void UpdateAssociations() const;
    // Splits the run at the world point into this and a new placeholder,
    // which takes this one's parameters; null when the point lies off the
    // run or at one of its ends.
    RVHandle SplitAtPoint(const RVPoint3D& worldPoint);
    // The same family (by index and name), or with `byFamilyType` the same
    // family type; false for no other.
    bool HasSameClassification(const RVMEPPlaceholderObj* other, bool byFamilyType) const;

private:
    void LoadFull();

    Discipline m_discipline = Discipline::kNone;
    ComponentType m_componentType = ComponentType::kUnknown;
    TXString m_material;
    SectionSize m_section;
    TXString m_sizeText;
    int32_t m_objectClass = 0;
    int32_t m_drawingClass = 0;
    TXString m_familyType;
    TXString m_family;
    InsulationLayer m_insulation;
    InsulationLayer m_lining;
    int32_t m_display = 0;
    bool m_showDirection = false;
    bool m_directionIsReversed = false;
    double m_length = 0;
    std::vector<RVPoint3D> m_connectionPoints;
    std::shared_ptr<MEPSettings> m_settings;
    bool m_light = true;
    bool m_fullyLoaded = false;
    bool m_insulationByRange = false;
    bool m_liningByRange = false;
};

// "NK_PipePlaceholder", "NK_DuctPlaceholder", "NK_CablecarrierPlaceholder"
// for 1, 2, 3; empty otherwise.
TXString GetMEPPlaceholderObjectName(Discipline discipline);
// "tz_PipePlaceholder Tool", "tz_DuctPlaceholder Tool",
// "tz_CableCarrierPlaceholder Tool"; empty otherwise.
TXString GetPlaceholderToolName(Discipline discipline);
// A placeholder object (by its type's universal name) or a placeholder
// type's definition format (by its own name); the type is read from the
// object's "ComponentType" as stored, kUnknown for a definition. The
// discipline is written only on a match.
bool IdentifyMEPPlaceholder(RVHandle object, Discipline& discipline, ComponentType& componentType);
// A wrapper for a placeholder; null for anything else.
[[nodiscard]] std::unique_ptr<RVMEPPlaceholderObj> CreateMEPPlaceholderObj(RVHandle object, Discipline& discipline,
                                                                           ComponentType& componentType, bool light);
// A new placeholder of the discipline along the path object, of component
// type kPlaceholder; null for no path, an unknown discipline or when none is made.
RVHandle CreateMEPPlaceholderOnPath(RVHandle path, Discipline discipline);
// The placeholders of the discipline (all three, pipe first, for 0).
std::vector<RVHandle> CollectMEPPlaceholderHandles(Discipline discipline, int16_t traversal = 3);
// Writes the material and section to a placeholder or its type's definition;
// false when it is neither or a value could not be written.
[[nodiscard]] bool SetPlaceholderSection(RVHandle object, const TXString& material, const SectionSize& section);
void GetPlaceholderSection(RVHandle object, TXString& material, int32_t& shape, TXString& width, TXString& height);

// Control points 0 start, 1 end, 2 before the start and 3 beyond the end by
// 25 / the host's marker size (RVHostSetting::kMarkerSize) along the run;
// none for under two vertices.
std::vector<RVPoint3D> PlaceholderControlPoints(const RVPolygon3D& path, double markerSize);

}  // namespace Norvaskel
