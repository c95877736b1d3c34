#pragma once
// The default tag-label field provider: every parameter in the host's text
// form; the irrigation quantities it leaves empty.
#include <memory>

#include "annotation/CObjTagLabelAssoc.h"
#include "rvfc/RVParametricObj.h"

namespace Irrigation::Data {

class CObjTagLabelAssoc::CProvider_ParametricNode final : public RVCOMImpl<IProviderTagLabel> {
public:
    // Binds any handle it is given.
    void AttachObject(RVHandle object) override;
    uint8_t GetObjectType() override { return RVObjectType::kParametric; }
    TXString GetObjectName() override;
    uint64_t GetFieldCount() override;
    TXString GetFieldName(uint64_t field) override;
    TXString GetFieldDisplayName(uint64_t field) override;
    TXString FormatFieldValue(const TXString& parameter, uint8_t withUnitMarks) override;

    bool IsTaggableField(int32_t index) const;

private:
    std::unique_ptr<RVFC::RVObjects::RVParametricObj> m_object;
};

}  // namespace Irrigation::Data
