#pragma once
// What the Object Info panes of the path objects, components and
// placeholders alike, share: the pane's lines as one table of rows per kind
// (`PaneLine`) placed by one walk, the covering popups and the catalogue
// read-outs of the chosen size and lining, the width captions, and the move
// of the family type to a newly chosen family's first type.
//
// The discipline and the component type are set once by the templates that
// make a kind's panes (`IProvider_OfDiscipline`, `CProvider_PathObject`).
#include <cstdint>
#include <memory>
#include <span>

#include "RVCOM.h"
#include "core/records/ComponentCodes.h"
#include "rvfc/PluginSupport/CWidgetsEditProvider.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/RVObjectIterator.h"
#include "settings/IMEPMaterialSupport.h"
#include "ui/widgets/ShapePane.h"

namespace Norvaskel {

// One line of a path object's pane. `parameter` is the bound parameter;
// `table` and `key` the pane's own caption (none: the parameter's); `code`
// the raw widget's type, the unit's quantity or the popup's choice kind.
// A free popup is bound to no parameter of its own name.
struct PaneLine {
    enum class Kind : uint8_t { Divider, Raw, Parameter, CheckBox, Unit, Popup, FreePopup, Tag };
    // Indents that follow the start-dimension section: 1, or 2 under its
    // divider, which stands on a transition only.
    static constexpr int16_t kStartIndent = -1;
    static constexpr int16_t kStartLockIndent = -2;

    const char* name;
    Kind kind;
    const char* parameter;
    int16_t indent;
    uint8_t disciplines;  // PathDisciplines bits
    int32_t code = 0;
    const char* table = nullptr;
    const char* key = nullptr;
    bool widths = true;  // size popups: widths or heights
};

class IProvider_PathObject : public ShapePane {
public:
    Discipline GetDiscipline() const { return m_discipline; }
    ComponentType GetComponentType() const { return m_componentType; }

protected:
    IProvider_PathObject();

    // Adds the lines of the pane's discipline, for the component type the
    // pane has.
    void AddLines(RVFC::PluginSupport::CWidgetsEditProvider& editor, std::span<const PaneLine> lines);
    // The shown object is the type's default record, not a placed object.
    bool IsDefaultRecord() const;
    // Answers the covering popups (their ID parameters), the lining's
    // roughness and the catalogue read-outs of the sizes read from
    // `sizesOf`; false for any other widget.
    bool ExchangeCoveringsAndReadouts(const WidgetChangeMessage& change, RVHandle sizesOf);
    // The nominal width's caption for the shape, and the outer and inner
    // widths' as diameters for a round section.
    void UpdateWidthCaptions(IWidgetsProvider* widgets, int32_t shape);
    // A family chosen in the pane moves the family type to the family's
    // first type; false when the family did not change.
    bool ChangeFamily(const WidgetEventMessage& event, bool& recalculate);
    // The next object of a walk over the selection, in the event's
    // direction; null after the shown object when it names none.
    static RVHandle NextInWalk(RVFC::RVObjects::RVObjectIterator& walk, const WidgetEventMessage& event);

    Discipline m_discipline = Discipline::kNone;
    ComponentType m_componentType = ComponentType::kUnknown;
    RVFC::RVCOMPtr<RerureVidez::Objects::IMEPMaterialSupport> m_materials;

private:
    bool ShowCatalogueValue(const WidgetChangeMessage& change, const TXString& name, RVHandle sizesOf);
};

// A path object's pane of one discipline.
template <class Pane, Discipline discipline>
class IProvider_OfDiscipline : public Pane {
public:
    IProvider_OfDiscipline() { this->m_discipline = discipline; }
};

// The pane a path object hands out, for the component type it starts with.
template <class Provider, ComponentType type>
class CProvider_PathObject final : public RVCOMImpl<Provider> {
public:
    CProvider_PathObject() { this->m_componentType = type; }
};

}  // namespace Norvaskel
