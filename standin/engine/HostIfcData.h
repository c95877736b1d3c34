#pragma once
// The host's IFC data interface over the open document: entities kept on the
// object, saved and undone with it; the type mappings kept by the document
// (IfcTypeMappings.h), saved and not undone. Only object types a module
// declared can be mapped.
#include "IfcDataInterface.h"
#include "IfcTypeMappings.h"

namespace StandIn {

class CurrentDocument;
class ParametricHost;

class HostIfcData final : public RVCOMImpl<IfcDataInterface> {
public:
    HostIfcData(CurrentDocument& current, ParametricHost& parametrics)
        : m_current(current), m_parametrics(parametrics) {}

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

    int32_t CheckMappingSet(const TXString& name) override;
    void SetMode(int32_t mode) override;
    int32_t GetMappedTypeCount(uint64_t& count) override;
    int32_t GetMappedType(uint64_t index, TXString& type, TXString& entityFormula) override;
    int32_t GetTypeEntityCount(const TXString& type, int16_t& count) override;
    int32_t GetTypeEntity(int16_t index, const TXString& type, TXString& entity) override;
    int32_t RemoveTypeEntity(const TXString& type, const TXString& entity) override;
    int32_t SetTypeMapping(const TXString& type, bool flag, const TXString& entityFormula) override;
    int32_t AddTypeEntity(const TXString& type, const TXString& entity, bool flag, int16_t number) override;
    int32_t GetEntityFieldCount(const TXString& type, const TXString& entity, int16_t& count,
                                const TXString& text) override;
    int32_t GetEntityField(const TXString& type, const TXString& entity, int16_t index, TXString& field,
                           const TXString& text) override;
    int32_t AddEntityField(const TXString& type, const TXString& entity, const TXString& field, int16_t& kind,
                           bool flag1, bool flag2, bool flag3, const TXString& text) override;
    int32_t SetFieldMapping(const TXString& type, const TXString& entity, const TXString& field,
                            const TXString& formula, const TXString& propertySet) override;
    int32_t AddEntityPset(const TXString& type, const TXString& entity, const TXString& propertySet, bool flag,
                          const TXString& text) override;
    int32_t ApplyMappingSet(const TXString& name, const TXString& text, bool flag) override;

private:
    IfcTypeMappings& Mappings();

    CurrentDocument& m_current;
    ParametricHost& m_parametrics;
};

}  // namespace StandIn
