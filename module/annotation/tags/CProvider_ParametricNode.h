#pragma once
// The default tag-label field provider: every parameter in the host's text
// form; the irrigation quantities it leaves empty.
#include "annotation/tags/CObjTagLabelAssoc.h"
#include "annotation/tags/TagLabelProviderBase.h"

namespace Irrigation::Data {

class CObjTagLabelAssoc::CProvider_ParametricNode final : public Norvaskel::TagLabelProviderBase {
public:
    // Binds any handle it is given.
    void AttachObject(RVHandle object) override { Bind(object); }

private:
    TXString NumberText(const TXString& parameter, bool withUnitMarks) override;
};

}  // namespace Irrigation::Data
