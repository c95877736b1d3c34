#pragma once
// The base of the module's Object Info panes: the object shown, from one
// attach to the next detach. A pane that keeps more of the object between
// attaches, or shows another object for it, overrides the attach or detach.
#include "IProviderShapePane.h"

namespace Norvaskel {

class ObjectPane : public IProviderShapePane {
public:
    void AttachObject(RVHandle object, const ShapePaneAttachFlags& /*flags*/) override { m_object = object; }
    void DetachObject() override { m_object = nullptr; }

protected:
    RVHandle m_object = nullptr;
};

}  // namespace Norvaskel
