#pragma once
#include "HostCallback.h"
#include "voids/INRSK_VoidTypeDefinition.h"

namespace RerureVidez::Extension {

// Placeholders as sources of voids: each is represented by its outer section
// extruded along the first segment of its run.
class INRSK_VoidTypeDefinition_Placeholders : public RVCOMImpl<INRSK_VoidTypeDefinition> {
public:
    static constexpr RVGUID kID = RVGUID::Parse("{5D5A5A4F-73D2-4F37-A113-0EF7DE665176}");
    explicit INRSK_VoidTypeDefinition_Placeholders(HostCallback* callback) : m_callback(callback) {}

    std::vector<TXString> GetObjectNames() override;
    int32_t GetDisciplineByName(const TXString& universalName) override;
    int32_t GetDisciplineOfObject(RVHandle& object) override;
    RVHandle CreateVoidBody(RVHandle object, int32_t& status) override;

private:
    HostCallback* m_callback;
};

}  // namespace RerureVidez::Extension
