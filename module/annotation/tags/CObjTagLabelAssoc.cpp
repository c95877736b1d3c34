/*
 * Tells, for one annotated object, where its tag label anchors and which provider gives the tag
 * its field values, and records the link to a new tag. EnsureProvider asks the extension of the
 * object's parametric type, found by its record format's name, for a tag provider; without one it
 * makes and owns a CProvider_ParametricNode. GetProvider binds that provider to the object on
 * every call. AssociateTagLabel sends the host an add-link message of the tag-label kind.
 */
#include "annotation/tags/CObjTagLabelAssoc.h"

#include "HostExtensionServices.h"
#include "annotation/tags/CProvider_ParametricNode.h"
#include "rvfc/RVCOMPtr.h"
#include "rvfc/SDKLayer.h"

namespace Irrigation::Data {
namespace {
// Association kind of a tag label.
}  // namespace

CObjTagLabelAssoc::CObjTagLabelAssoc(RVHandle object) : m_object(object) {}

CObjTagLabelAssoc::~CObjTagLabelAssoc() {
    m_ownedProvider.reset();
    // m_provider may point into the released provider, so it is cleared too.
    m_provider = nullptr;
}

RVPoint2D CObjTagLabelAssoc::GetAnchorPoint() const {
    HostSDK* sdk = gSDK;
    switch (sdk->GetObjectTypeCode(m_object)) {
        case RVObjectType::kParametric: {
            RVTransformMatrix placement;
            sdk->GetObjectMatrix(m_object, placement);
            return {placement.offset.x, placement.offset.y};
        }
        case RVObjectType::kLine2D: {
            RVPoint2D start, end;
            sdk->GetLinePoints(m_object, start, end);
            return start;
        }
        default: {
            RVRect2D box{0, 1, 0, -1};
            sdk->GetObjectBounds2D(m_object, box);
            // Bounds that come back inverted give (0, 0); otherwise the centre, e.g. left 2, right
            // 6, top 5, bottom 1 gives (4, 3).
            if (box.left > box.right || box.bottom > box.top) return {};
            return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        }
    }
}

void CObjTagLabelAssoc::EnsureProvider() {
    HostSDK* sdk = gSDK;
    // A provider once found is kept, and objects that are not parametric never get one.
    if (m_provider || sdk->GetObjectTypeCode(m_object) != RVObjectType::kParametric) return;
    RVFC::RVCOMPtr<HostExtensionServices> extensions(HostExtensionServices::kID);
    if (extensions) {
        const TXString universalName = sdk->GetObjectName(sdk->GetRecordFormat(sdk->GetParametricRecord(m_object)));
        if (IExtensionParametric* extension = extensions->GetParametricExtension(universalName))
            m_provider = static_cast<IProviderTagLabel*>(extension->GetProvider(IProviderTagLabel::kID));
    }
    if (!m_provider) {
        m_ownedProvider = std::make_unique<CProvider_ParametricNode>();
        m_provider = m_ownedProvider.get();
    }
}

IProviderTagLabel* CObjTagLabelAssoc::GetProvider() {
    EnsureProvider();
    // Binding on each call keeps the provider pointed at this object even when it is shared.
    if (m_provider) m_provider->AttachObject(m_object);
    return m_provider;
}

void AssociateTagLabel(RVHandle object, RVHandle tagLabel) {
    using Block = HostCallback::MessageBlock;
    HostCallback* callback = RVFC::GetHostCallback();
    // Without the host callback no link is recorded.
    if (!callback) return;
    Block block;
    block.operation = HostCallback::kAddLink;
    block.arguments[0] = {Block::kArgObject, 0, 0, object, nullptr};
    block.arguments[1] = {Block::kArgNumber, RVLinkKind::kTagLabel, 0, nullptr, nullptr};
    block.arguments[2] = {Block::kArgObject, 0, 0, tagLabel, nullptr};
    callback->Call(HostCallback::kObjectAssociation, &block);
}

}  // namespace Irrigation::Data
