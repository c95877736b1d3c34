#pragma once
// The link between a tag label and the object it annotates, seen from that
// object: where the tag is anchored and the provider through which the tag
// reads the object's fields.
#include <memory>

#include "IProviderTagLabel.h"
#include "RVGeometry.h"

namespace Irrigation::Data {

class CObjTagLabelAssoc {
public:
    // The provider of a parametric object whose type offers none.
    class CProvider_ParametricNode;

    explicit CObjTagLabelAssoc(RVHandle object);
    virtual ~CObjTagLabelAssoc();
    CObjTagLabelAssoc(const CObjTagLabelAssoc&) = delete;
    CObjTagLabelAssoc& operator=(const CObjTagLabelAssoc&) = delete;

    // A parametric object's insertion point, a line's start, otherwise the
    // centre of the object's box ((0, 0) for an empty box).
    RVPoint2D GetAnchorPoint() const;
    // The provider bound to the object; null for an object that is no
    // parametric object.
    IProviderTagLabel* GetProvider();
    void EnsureProvider();

private:
    RVHandle m_object;
    std::unique_ptr<CProvider_ParametricNode> m_ownedProvider;
    IProviderTagLabel* m_provider = nullptr;
};

// Records the link between the annotated object and its new tag label.
void AssociateTagLabel(RVHandle object, RVHandle tagLabel);

}  // namespace Irrigation::Data
