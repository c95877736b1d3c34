#pragma once
// The host's IFC data interface over the open document: entities kept on the
// object, saved and undone with it.
#include "IfcDataInterface.h"

namespace StandIn {

class Engine;

class HostIfcData final : public RVCOMImpl<IfcDataInterface> {
public:
    explicit HostIfcData(Engine& engine) : m_engine(engine) {}

    int32_t Clear(RVHandle object, int16_t flag) override;
    int32_t GetEntity(RVHandle object, TXString& entity) override;
    int32_t SetEntity(RVHandle object, const TXString& entity) override;
    int32_t SetProperty(RVHandle object, const TXString& property, const TXString& value) override;
    int32_t GetEntityCount(RVHandle object, int16_t& count) override;
    int32_t GetEntityName(RVHandle object, int16_t index, TXString& entity) override;
    int32_t AddEntity(RVHandle object, const TXString& entity) override;
    int32_t SetEntityProperty(RVHandle object, const TXString& entity, const TXString& property,
                              const TXString& value) override;
    int32_t GetEntityProperty(RVHandle object, const TXString& entity, const TXString& property,
                              TXString& value) override;
    // A fixed schema: the entities a building-services model meets, in
    // schema order.
    int32_t ListEntityNames(std::vector<TXString>& names) override;

private:
    Engine& m_engine;
};

}  // namespace StandIn
