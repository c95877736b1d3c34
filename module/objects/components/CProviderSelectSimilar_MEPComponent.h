#pragma once
// The select-similar provider of the duct, pipe and cable-carrier
// components: alike by family type; compared by family, family type,
// material, shape and size, and by compartments and cover (cable carriers)
// or insulation and lining (ducts and pipes).
#include <cstdint>

#include "RVCOM.h"
#include "core/records/ComponentCodes.h"
#include "shared/NK_ISelectSimilarProvider.h"

namespace Norvaskel {

class CProviderSelectSimilar_MEPComponent : public RerureVidez::Extension::NK_ISelectSimilarProvider {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DF7F5047-9C30-460A-A29C-13020B074D68}");

    std::vector<TXString> GetTextParameterNames() override { return {"FamilyType"}; }
    // The family and the insulation and lining types by the parameters that
    // hold them, so that they tell components apart.
    std::vector<TXString> GetCompareParameterNames() override {
        std::vector<TXString> names{"Family", "FamilyType", "Material", "Shape", "Size"};
        if (m_discipline == Discipline::kCableCarrier) {
            names.insert(names.end(), {"NumCompartments", "CableTrayHasCover"});
        } else {
            names.insert(names.end(), {"InsulationID", "InsulationThickness", "InsulationThicknessByRange", "LiningID",
                                       "LiningThickness", "LiningThicknessByRange"});
        }
        return names;
    }
    Discipline GetDiscipline() const { return m_discipline; }
    ComponentType GetComponentType() const { return m_componentType; }

protected:
    ComponentType m_componentType = ComponentType::kUnknown;
    Discipline m_discipline = Discipline::kNone;
};

template <Discipline discipline>
class CProviderSS_Component : public CProviderSelectSimilar_MEPComponent {
public:
    CProviderSS_Component() { m_discipline = discipline; }
};
using CProviderSS_PipeComponent = CProviderSS_Component<Discipline::kPiping>;
using CProviderSS_DuctComponent = CProviderSS_Component<Discipline::kDucting>;
using CProviderSS_CableCarrierComponent = CProviderSS_Component<Discipline::kCableCarrier>;

template <class Provider, ComponentType componentType>
class CProviderSelectSimilar_Component final : public RVCOMImpl<Provider> {
public:
    CProviderSelectSimilar_Component() { this->m_componentType = componentType; }
};
using CProviderSelectSimilar_PipeComponent =
    CProviderSelectSimilar_Component<CProviderSS_PipeComponent, ComponentType::kUnknown>;
using CProviderSelectSimilar_DuctFlexibleSegment =
    CProviderSelectSimilar_Component<CProviderSS_DuctComponent, ComponentType::kFlexible>;
using CProviderSelectSimilar_CableCarrierComponent =
    CProviderSelectSimilar_Component<CProviderSS_CableCarrierComponent, ComponentType::kUnknown>;

}  // namespace Norvaskel
