#pragma once
// The tag-label field provider of the module's MEP objects: their flows,
// pressures, velocities, slopes, loads and voltages in the document's MEP
// units, every other parameter as the host writes it.
#include "IProviderTagLabel.h"
#include "rvfc/RVExtension.h"
#include "rvfc/RVParametricObj.h"

namespace RVFC::PluginSupport {

class CProviderTagLabel_ParametricNode final : public RVCOMImpl<Irrigation::Data::IProviderTagLabel> {
public:
    // Made by the object type's extension, which keeps it for its own life.
    explicit CProviderTagLabel_ParametricNode(RVExtensionParametric* extension) : m_extension(extension) {}

    // Binds only a parametric object; anything else keeps the earlier binding.
    void AttachObject(RVHandle object) override;
    uint8_t GetObjectType() override { return RVObjectType::kParametric; }
    TXString GetObjectName() override;
    uint64_t GetFieldCount() override;
    TXString GetFieldName(uint64_t field) override;
    TXString GetFieldDisplayName(uint64_t field) override;
    TXString FormatFieldValue(const TXString& parameter, uint8_t withUnitMarks) override;

    bool IsTaggableField(int32_t index) const;

private:
    RVExtensionParametric* m_extension;
    RVObjects::RVParametricObj m_object;
};

}  // namespace RVFC::PluginSupport
