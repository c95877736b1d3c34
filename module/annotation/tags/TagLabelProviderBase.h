#pragma once
// What both tag-label field providers share: fields are the bound parametric
// object's shown parameters, and every value that is no integer, boolean or
// real number is written as the host writes it.
#include "IProviderTagLabel.h"
#include "core/host/ObjectParameters.h"
#include "rvfc/RVParametricObj.h"

namespace Norvaskel {

class TagLabelProviderBase : public RVCOMImpl<Irrigation::Data::IProviderTagLabel> {
public:
    uint8_t GetObjectType() override { return RVObjectType::kParametric; }
    TXString GetObjectName() override { return m_object.GetFormatName(); }
    uint64_t GetFieldCount() override;
    TXString GetFieldName(uint64_t field) override;
    TXString GetFieldDisplayName(uint64_t field) override;
    // Empty while nothing is bound; the host's unit-mark setting holds the
    // flag for the length of the call.
    TXString FormatFieldValue(const TXString& parameter, uint8_t withUnitMarks) final;

    bool IsTaggableField(int32_t index) const;

protected:
    // An object of another kind binds as none: it has no fields to offer.
    void Bind(RVHandle object) {
        m_object =
            IsParametricObject(object) ? RVFC::RVObjects::RVParametricObj(object) : RVFC::RVObjects::RVParametricObj();
        m_bound = true;
    }
    // The text of an integer, boolean or real parameter.
    virtual TXString NumberText(const TXString& parameter, bool withUnitMarks) = 0;

    RVFC::RVObjects::RVParametricObj m_object;
    bool m_bound = false;
};

}  // namespace Norvaskel
