#pragma once
// The tag-label field provider of the module's MEP objects: their flows,
// pressures, velocities, slopes, loads and voltages in the document's MEP
// units, every other parameter as the host writes it.
#include "annotation/tags/TagLabelProviderBase.h"
#include "rvfc/RVExtension.h"

namespace RVFC::PluginSupport {

class CProviderTagLabel_ParametricNode final : public Norvaskel::TagLabelProviderBase {
public:
    // Made by the object type's extension, which keeps it for its own life.
    explicit CProviderTagLabel_ParametricNode(RVExtensionParametric*) {}

    // Binds only a parametric object; anything else keeps the earlier binding.
    void AttachObject(RVHandle object) override;

private:
    TXString NumberText(const TXString& parameter, bool withUnitMarks) override;
};

}  // namespace RVFC::PluginSupport
