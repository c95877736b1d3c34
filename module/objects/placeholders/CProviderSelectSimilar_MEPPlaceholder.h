#pragma once
// The select-similar provider of the placeholders: they are alike by
// component type, family, family type, material, shape and size, and
// matched by their type name and component type.
#include <cstdint>
#include <vector>

#include "RVCOM.h"
#include "TXString.h"
#include "core/records/ComponentCodes.h"
#include "shared/NK_ISelectSimilarProvider.h"

namespace Norvaskel {

class CProviderSelectSimilar_MEPPlaceholder : public RerureVidez::Extension::NK_ISelectSimilarProvider {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{DF7F5047-9C30-460A-A29C-13020B074D68}");

    std::vector<TXString> GetTextParameterNames() override { return {"ComponentType"}; }
    std::vector<TXString> GetCompareParameterNames() override {
        return {"ComponentType", "Family", "FamilyType", "Material", "Shape", "Size"};
    }
    Discipline GetDiscipline() const { return m_discipline; }

protected:
    Discipline m_discipline = Discipline::kNone;
};

template <Discipline discipline>
class CProviderSelectSimilar_Placeholder final : public RVCOMImpl<CProviderSelectSimilar_MEPPlaceholder> {
public:
    CProviderSelectSimilar_Placeholder() { m_discipline = discipline; }
};

}  // namespace Norvaskel
