#pragma once
// The parameters of the object a widget message is about: the record the
// message names, else the object's own parameter record, else the object
// itself when the pane shows a record format's defaults. And the record a
// pane reads an object's parameters from.
#include "IProviderShapePane.h"
#include "rvfc/RVFieldListObj.h"

namespace RVFC::PluginSupport {

class WidgetParameters : public RVObjects::RVFieldListObj {
public:
    explicit WidgetParameters(const WidgetChangeMessage& change);
};

// The record a pane shows an object's parameters from: a record format is
// the tool's default values, a parametric object has its own record; null
// for anything else.
RVHandle PaneParameterSource(RVHandle object);

// The fields of such a record.
class PaneParameters final : public RVObjects::RVFieldListObj {
public:
    explicit PaneParameters(RVHandle record) : RVFieldListObj(record) {}
};

}  // namespace RVFC::PluginSupport
