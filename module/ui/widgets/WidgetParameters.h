#pragma once
// The parameters of the object a widget message is about: the record the
// message names, else the object's own parameter record, else the object
// itself when the pane shows a record format's defaults.
#include "IProviderShapePane.h"
#include "rvfc/RVFieldListObj.h"

namespace RVFC::PluginSupport {

class WidgetParameters : public RVObjects::RVFieldListObj {
public:
    explicit WidgetParameters(const WidgetChangeMessage& change);
};

}  // namespace RVFC::PluginSupport
